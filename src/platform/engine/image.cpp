#include "platform/engine/image.h"

#include <fmt/format.h>
#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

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

/// A PNG file read from the top a few rows at a time, as RGBA with eight bits a channel, the same
/// pixels that the whole-picture decoder gives.
class PngRows {
public:
    /// Throws FatalError if the file is not a PNG.
    explicit PngRows(const std::filesystem::path& file) : file_(file) {
        stream_.reset(std::fopen(file.c_str(), "rb"));
        png_byte signature[8] = {};
        if (!stream_ || std::fread(signature, 1, sizeof signature, stream_.get()) != sizeof signature ||
            png_sig_cmp(signature, 0, sizeof signature) != 0)
            failOn(file_);
        reader_.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (reader_.png) reader_.info = png_create_info_struct(reader_.png);
        if (!reader_.info) throw std::bad_alloc();
        // The library reports a damaged file by jumping back here, past its own frames only.
        if (setjmp(png_jmpbuf(reader_.png))) failOn(file_);
        png_init_io(reader_.png, stream_.get());
        png_set_sig_bytes(reader_.png, sizeof signature);
        png_read_info(reader_.png, reader_.info);
        expandToRgba();
        png_read_update_info(reader_.png, reader_.info);
        width_ = static_cast<int>(png_get_image_width(reader_.png, reader_.info));
        height_ = static_cast<int>(png_get_image_height(reader_.png, reader_.info));
        interlaced_ = png_get_interlace_type(reader_.png, reader_.info) != PNG_INTERLACE_NONE;
        if (png_get_rowbytes(reader_.png, reader_.info) != std::size_t(width_) * kChannels) failOn(file_);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    /// An interlaced picture's rows come whole only at its last pass.
    bool isInterlaced() const { return interlaced_; }

    /// Reads the next `count` rows. Throws FatalError if the file is damaged.
    void read(Image::Pixel* pixels, int count) {
        if (setjmp(png_jmpbuf(reader_.png))) failOn(file_);
        for (int y = 0; y < count; ++y)
            png_read_row(reader_.png, reinterpret_cast<png_bytep>(pixels + std::size_t(y) * width_), nullptr);
    }

private:
    struct Reader {
        png_structp png = nullptr;
        png_infop info = nullptr;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    [[noreturn]] static void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void onWarning(png_structp, png_const_charp) {}

    void expandToRgba() {
        const int type = png_get_color_type(reader_.png, reader_.info);
        png_set_expand(reader_.png);  // palettes, fewer bits than eight, and a transparent colour
        png_set_strip_16(reader_.png);
        if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(reader_.png);
        if (!(type & PNG_COLOR_MASK_ALPHA)) png_set_filler(reader_.png, 0xFF, PNG_FILLER_AFTER);
    }

    std::filesystem::path file_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, std::fclose};
    Reader reader_;  // made after the file, so gone before it is closed
    int width_ = 0, height_ = 0;
    bool interlaced_ = false;
};

}  // namespace

Image::Image(int width, int height, Pixel fill) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    const std::size_t count = std::size_t(width_) * height_;
    pixels_.reset(static_cast<Pixel*>(std::malloc(count * sizeof(Pixel))));
    if (!pixels_) throw std::bad_alloc();
    std::fill_n(pixels_.get(), count, fill);
}

Image::Image(int width, int height, Layout layout)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), layout_(layout) {
    coverage_ = std::make_unique<std::uint8_t[]>(std::size_t(width_) * height_);
}

std::shared_ptr<Image> Image::coverage(int width, int height) {
    return std::shared_ptr<Image>(new Image(width, height, Layout::Coverage));
}

Image::Image(std::filesystem::path file) : file_(std::move(file)) {
    int channels = 0;
    if (!stbi_info(file_.c_str(), &width_, &height_, &channels)) failOn(file_);
    opaque_ = channels == 1 || channels == 3;
}

std::shared_ptr<Image> Image::decode(std::string_view bytes) {
    // Pictures come from the network too: only the two common formats, and only at a sane size.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return nullptr;
    if (std::max(width, height) > kLongestSide) return nullptr;

    auto image = std::make_shared<Image>(1, 1, Pixel{});
    stbi_uc* decoded =
        stbi_load_from_memory(data, size, &image->width_, &image->height_, &channels, kChannels);
    image->pixels_ = Pixels(reinterpret_cast<Pixel*>(decoded), stbi_image_free);
    return decoded ? image : nullptr;
}

const Image::Pixel* Image::row(int y) {
    if (!pixels_) {
        const CostOf cost(Work::Decoding);
        const auto decoded = decode(readFile(file_));
        if (!decoded || decoded->width_ != width_ || decoded->height_ != height_) failOn(file_);
        pixels_ = std::move(decoded->pixels_);
    }
    return &pixels_[std::size_t(y) * width_];
}

void Image::readRows(Rows rows, int bandRows,
                     const std::function<void(Rows band, const Pixel* pixels)>& use) {
    const auto inBands = [&](int from, auto each) {
        for (int first = from; first < rows.end; first += bandRows)
            each(Rows{first, std::min(first + bandRows, rows.end)});
    };
    std::optional<PngRows> png;
    if (!pixels_ && !file_.empty() && file_.extension() == ".png") {
        const CostOf cost(Work::Decoding);
        png.emplace(file_);
        if (png->width() != width_ || png->height() != height_) failOn(file_);
        if (png->isInterlaced()) png.reset();
    }
    if (!png) {
        inBands(rows.first, [&](Rows band) { use(band, row(band.first)); });
        return;
    }
    std::vector<Pixel> pixels(std::size_t(bandRows) * width_);
    inBands(0, [&](Rows band) {
        // Counted as one decoding, with the time of all its bands but not of what `use` does.
        const auto start = std::chrono::steady_clock::now();
        png->read(pixels.data(), band.end - band.first);
        frameCosts().millisecondsOf(Work::Decoding) +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const Rows wanted{std::max(band.first, rows.first), band.end};
        if (wanted.first < wanted.end)
            use(wanted, pixels.data() + std::size_t(wanted.first - band.first) * width_);
    });
}

Image::Pixel* Image::editRow(int y) {
    row(y);
    file_.clear();
    opaque_ = false;
    noteEdited(y);
    return &pixels_[std::size_t(y) * width_];
}

const std::uint8_t* Image::coverageRow(int y) const {
    return &coverage_[std::size_t(y) * width_];
}

std::uint8_t* Image::editCoverageRow(int y) {
    noteEdited(y);
    return &coverage_[std::size_t(y) * width_];
}

void Image::noteEdited(int y) {
    edited_ =
        edited_.end == 0 ? Rows{y, y + 1} : Rows{std::min(edited_.first, y), std::max(edited_.end, y + 1)};
}

Image::Rows Image::takeEditedRows() {
    return std::exchange(edited_, {});
}

void Image::dropDecodedPixels() {
    if (!file_.empty()) pixels_.reset();
}

void Image::saveAsPng(const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), width_, height_, kChannels, row(0), 0))
        throw FatalError(fmt::format("Cannot write {}", file.string()));
}

}  // namespace engine

using engine::Image;

Texture::Texture(int width, int height)
    : image_(std::make_shared<Image>(width, height, Image::Pixel{255, 255, 255, 255})) {}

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
    if (x < 0 || x >= width() || y < 0 || y >= height()) return colors::kClear;
    const auto [r, g, b, a] = image_->row(height() - 1 - y)[x];
    return Color::fromBytes(r, g, b, a);
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || x >= width() || y < 0 || y >= height()) return;
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(roundToInt(lerpClamped(0.0f, 255.0f, value)));
    };
    image_->editRow(height() - 1 - y)[x] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture Texture::mirrored() const {
    if (!image_) return {};
    Texture mirror(width(), height());
    for (int y = 0; y < height(); ++y)
        std::reverse_copy(image_->row(y), image_->row(y) + width(), mirror.image_->editRow(y));
    return mirror;
}

}  // namespace platform
