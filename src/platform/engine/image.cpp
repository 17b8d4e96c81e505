/*
 * Stores RGBA pixels, decodes them from files or memory, and backs Texture with them. An Image
 * made from a file reads just the picture's size at first; row decodes the pixels on demand, and
 * dropDecodedPixels can free them again until editRow cuts the tie to the file. Texture counts y
 * from the bottom while Image counts rows from the top, so pixel access flips y.
 */
#include "platform/engine/image.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <utility>

#include "platform/engine/asset_files.h"
#include "platform/engine/frame_costs.h"
#include "platform/errors.h"
#include "platform/texture.h"

namespace platform {
namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 4096;

[[noreturn]] void failOn(const std::filesystem::path& file) {
    throw FatalError(fmt::format("{} is not a readable picture", file.string()));
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    const std::size_t count = std::size_t(width_) * height_;
    // Allocated with malloc because the default deleter of pixels_ is std::free.
    pixels_.reset(static_cast<Pixel*>(std::malloc(count * sizeof(Pixel))));
    if (!pixels_) throw std::bad_alloc();
    std::fill_n(pixels_.get(), count, fill);
}

Image::Image(std::filesystem::path file) : file_(std::move(file)) {
    int channels = 0;
    if (!stbi_info(file_.c_str(), &width_, &height_, &channels)) failOn(file_);
    // One channel is grey and three are RGB; two and four include alpha.
    opaque_ = channels == 1 || channels == 3;
}

std::shared_ptr<Image> Image::decode(std::string_view bytes) {
    // Pictures come from the network too: only the two common formats, and only at a sane size.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The size is read from the header and checked before decoding, so an oversized picture costs
    // no pixel memory. File pictures pass through here too when row decodes them.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return nullptr;
    if (std::max(width, height) > kLongestSide) return nullptr;

    // A placeholder whose size and pixels are replaced below.
    auto image = std::make_shared<Image>(1, 1, Pixel{});
    stbi_uc* decoded =
        stbi_load_from_memory(data, size, &image->width_, &image->height_, &channels, kChannels);
    // The whole pointer is assigned rather than reset, because the deleter has to change along
    // with the memory.
    image->pixels_ = Pixels(reinterpret_cast<Pixel*>(decoded), stbi_image_free);
    return decoded ? image : nullptr;
}

const Image::Pixel* Image::row(int y) {
    if (!pixels_) {
        const CostOf cost(Work::Decoding);
        const auto decoded = decode(readFile(file_));
        // The size was read earlier, and the file may have changed since; row offsets computed
        // from the old size would then be wrong.
        if (!decoded || decoded->width_ != width_ || decoded->height_ != height_) failOn(file_);
        pixels_ = std::move(decoded->pixels_);
    }
    return &pixels_[std::size_t(y) * width_];
}

Image::Pixel* Image::editRow(int y) {
    // Decoding needs the file's path, so this comes before the path is cleared. Once it is
    // cleared, dropDecodedPixels leaves the edited pixels alone.
    row(y);
    file_.clear();
    opaque_ = false;
    // An end of 0 means no edits yet. The range covers everything between the edits: rows 2 and 7
    // give {2, 8}.
    edited_ =
        edited_.end == 0 ? Rows{y, y + 1} : Rows{std::min(edited_.first, y), std::max(edited_.end, y + 1)};
    return &pixels_[std::size_t(y) * width_];
}

Image::Rows Image::takeEditedRows() {
    return std::exchange(edited_, {});
}

void Image::dropDecodedPixels() {
    if (!file_.empty()) pixels_.reset();
}

void Image::saveAsPng(const std::filesystem::path& file) {
    // Asking for row 0 decodes the pixels if necessary; the final 0 tells the writer that rows are
    // tightly packed.
    if (!stbi_write_png(file.c_str(), width_, height_, kChannels, row(0), 0))
        throw FatalError(fmt::format("Cannot write {}", file.string()));
}

}  // namespace engine

using engine::Image;

Texture::Texture(int width, int height)
    : image_(std::make_shared<Image>(width, height, Image::Pixel{255, 255, 255, 255})) {}

// Bytes that do not decode give a texture without an image, which has size 0 by 0.
Texture Texture::decode(std::string_view bytes) {
    return Texture(Image::decode(bytes));
}

std::string Texture::encodePng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (image_) stbi_write_png_to_func(append, &png, width(), height(), engine::kChannels, image_->row(0), 0);
    return png;
}

Texture Texture::white() {
    static const Texture shared(1, 1);
    return shared;
}

int Texture::width() const {
    return image_ ? image_->width() : 0;
}
int Texture::height() const {
    return image_ ? image_->height() : 0;
}

Color Texture::pixel(int x, int y) const {
    // This also catches a texture without an image, since its width is 0.
    if (x < 0 || x >= width() || y < 0 || y >= height()) return colors::kClear;
    // In a texture 4 pixels high, y = 0 is row 3.
    const auto [r, g, b, a] = image_->row(height() - 1 - y)[x];
    return Color::fromBytes(r, g, b, a);
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || x >= width() || y < 0 || y >= height()) return;
    const auto byte = [](float value) {
        // Values outside 0 to 1 are clamped, so 1.5 is stored as 255 and cannot wrap round.
        return static_cast<std::uint8_t>(roundToInt(lerpClamped(0.0f, 255.0f, value)));
    };
    image_->editRow(height() - 1 - y)[x] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture Texture::mirrored() const {
    if (!image_) return {};
    Texture mirror(width(), height());
    // Swaps left and right. Here y is an image row in both pictures, so no flip is needed.
    for (int y = 0; y < height(); ++y)
        std::reverse_copy(image_->row(y), image_->row(y) + width(), mirror.image_->editRow(y));
    return mirror;
}

}  // namespace platform
