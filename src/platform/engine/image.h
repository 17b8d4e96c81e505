#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace platform::engine {

/// Pixels, top row first: RGBA, or for ink such as glyphs a coverage of one byte a pixel, which
/// draws as white with that alpha. A file's pixels are decoded only when someone needs them.
class Image : public std::enable_shared_from_this<Image> {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };
    struct Rows {
        int first = 0, end = 0;
    };
    enum class Layout { Rgba, Coverage };

    Image(int width, int height, Pixel fill);
    /// A coverage picture with no ink.
    static std::shared_ptr<Image> coverage(int width, int height);
    /// Throws FatalError if the file is not a picture.
    explicit Image(std::filesystem::path file);
    /// Null if the bytes are not a picture.
    static std::shared_ptr<Image> decode(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    /// True for a file picture stored without an alpha channel, whose every pixel is opaque.
    bool isOpaque() const { return opaque_; }
    Layout layout() const { return layout_; }
    /// RGBA pictures only.
    const Pixel* row(int y);
    Pixel* editRow(int y);
    /// Coverage pictures only.
    const std::uint8_t* coverageRow(int y) const;
    std::uint8_t* editCoverageRow(int y);

    /// Hands `use` the rows, a band of at most `bandRows` at a time, top first. A PNG file's picture
    /// that is not decoded yet is read band by band and stays undecoded, so that only a band is held.
    /// Throws FatalError if the file is damaged. RGBA pictures only.
    void readRows(Rows rows, int bandRows, const std::function<void(Rows band, const Pixel* pixels)>& use);

    /// The rows edited since the last call.
    Rows takeEditedRows();
    /// Frees the pixels if they can be decoded again.
    void dropDecodedPixels();
    /// RGBA pictures only.
    void saveAsPng(const std::filesystem::path& file);

    /// The renderer's copy.
    std::shared_ptr<void> uploaded;

private:
    using Pixels = std::unique_ptr<Pixel[], void (*)(void*)>;  // as the decoder hands them over

    Image(int width, int height, Layout layout);
    void noteEdited(int y);

    std::filesystem::path file_;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    Pixels pixels_{nullptr, std::free};
    std::unique_ptr<std::uint8_t[]> coverage_;
    Layout layout_ = Layout::Rgba;
    Rows edited_;
};

}  // namespace platform::engine
