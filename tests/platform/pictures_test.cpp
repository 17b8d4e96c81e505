/*
 * Checks that pictures read from their files in bands match whole decoding, and that a broken file
 * is reported by name. rowsOf() joins the bands into one run of pixels and checks their order on
 * the way; samePixels() then compares that run with rows taken from a second Image of the same
 * file.
 */
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>

#include "platform/engine/asset_files.h"
#include "platform/engine/image.h"
#include "support/fixtures.h"

using namespace platform;
using engine::Image;

namespace {

std::vector<Image::Pixel> rowsOf(Image& image, Image::Rows rows, int bandRows) {
    std::vector<Image::Pixel> pixels;
    int next = rows.first;
    // Each band must start where the one before ended and hold at most bandRows rows: seven rows
    // by three can come as 3, 3 and 1.
    image.readRows(rows, bandRows, [&](Image::Rows band, const Image::Pixel* first) {
        EXPECT_EQ(band.first, next);
        EXPECT_LE(band.end - band.first, bandRows);
        pixels.insert(pixels.end(), first, first + std::size_t(band.end - band.first) * image.width());
        next = band.end;
    });
    EXPECT_EQ(next, rows.end);
    return pixels;
}

bool samePixels(const std::vector<Image::Pixel>& a, const std::vector<Image::Pixel>& b) {
    // Sizes first, or memcmp could read past the shorter one.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Image::Pixel)) == 0;
}

}  // namespace

// Pictures that are only uploaded are read from their files a band at a time: they must come out
// as the whole-picture decoding that everything else reads gives them.
TEST(FilePictures, ReadInBandsHaveThePixelsOfTheWholeDecoding) {
    const TemporaryFolder folder;
    // Grey, with and without alpha, which no asset has yet.
    std::vector<std::uint8_t> shades(5 * 7 * 2);
    // Wraps round at 256, so neighbouring samples differ widely. The plain grey picture uses the
    // first 35 bytes, the one with alpha all 70.
    for (std::size_t i = 0; i < shades.size(); ++i) shades[i] = static_cast<std::uint8_t>(i * 37);
    const auto grey = folder.path / "grey.png", greyAlpha = folder.path / "grey_alpha.png";
    ASSERT_TRUE(stbi_write_png(grey.c_str(), 5, 7, 1, shades.data(), 0));
    ASSERT_TRUE(stbi_write_png(greyAlpha.c_str(), 5, 7, 2, shades.data(), 0));

    const std::filesystem::path files[] = {
        engine::assetFile("AIPlayer/Materials/AIPlayer0", ".png"),              // RGB
        engine::assetFile("Objects/Materials/Texture/contact_shadow", ".png"),  // RGBA
        engine::assetFile("Images/UI/Eng_Shop_Tabs", ".png"),                   // palette with transparency
        engine::assetFile("Images/UI/Rateit_BG", ".png"),                       // opaque palette
        engine::assetFile("Images/UI/GreyOverlay", ".png"),                     // one bit a pixel
        grey,
        greyAlpha,
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        // Kept apart, as row() leaves whole with decoded pixels and banded has to be read from the
        // file.
        Image banded(file), whole(file);
        const int height = whole.height();
        std::vector<Image::Pixel> decoded;
        for (int y = 0; y < height; ++y)
            decoded.insert(decoded.end(), whole.row(y), whole.row(y) + whole.width());
        EXPECT_TRUE(samePixels(rowsOf(banded, {0, height}, 3), decoded));

        // Leaves out rows at both ends, so reading has to begin and stop inside the picture.
        const Image::Rows middle{2, height - 1};
        const std::vector<Image::Pixel> part(decoded.begin() + middle.first * whole.width(),
                                             decoded.begin() + middle.end * whole.width());
        Image again(file);
        EXPECT_TRUE(samePixels(rowsOf(again, middle, 2), part));
        EXPECT_TRUE(samePixels(rowsOf(whole, middle, 2), part)) << "from the decoded pixels";
    }
}

TEST(FilePictures, ADamagedFileFailsNamingItHoweverItIsRead) {
    const TemporaryFolder folder;
    const std::string png = engine::readFile(engine::assetFile("AIPlayer/Materials/AIPlayer0", ".png"));
    const auto cut = folder.path / "cut.png";
    // The stream is a temporary, closed and flushed at the end of this statement, before anything
    // reads the file.
    std::ofstream(cut, std::ios::binary) << png.substr(0, png.size() / 2);

    const auto failsNamingIt = [&](auto read) {
        try {
            read();
            ADD_FAILURE() << "read a damaged picture";
        } catch (const FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(cut.string()), std::string::npos) << error.what();
        }
    };
    failsNamingIt([&] { Image(cut).readRows({0, 512}, 64, [](Image::Rows, const Image::Pixel*) {}); });
    failsNamingIt([&] { Image(cut).row(0); });
    std::ofstream(cut, std::ios::binary) << "\x89PNG but no more";
    // Braces are needed: Image(cut); would declare a variable named cut instead of opening the
    // file.
    failsNamingIt([&] { Image{cut}; });
}
