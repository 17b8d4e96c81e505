#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform::engine {

/// RGBA pixels, top row first. A file's pixels are decoded only when someone needs them.
class Image : public std::enable_shared_from_this<Image> {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };
    struct Rows {
        int first = 0, end = 0;
    };

    Image(int width, int height, Pixel fill);
    /// Throws FatalError if the file is not a picture.
    explicit Image(std::filesystem::path file);
    /// Null if the bytes are not a picture.
    static std::shared_ptr<Image> decode(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    /// True for a file picture stored without an alpha channel, whose every pixel is opaque.
    bool isOpaque() const { return opaque_; }
    const Pixel* row(int y);
    Pixel* editRow(int y);

    /// The rows edited since the last call.
    Rows takeEditedRows();
    /// Frees the pixels if they can be decoded again.
    void dropDecodedPixels();
    void saveAsPng(const std::filesystem::path& file);

    /// The renderer's copy.
    std::shared_ptr<void> uploaded;

private:
    using Pixels = std::unique_ptr<Pixel[], void (*)(void*)>;  // as the decoder hands them over

    std::filesystem::path file_;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    Pixels pixels_{nullptr, std::free};
    Rows edited_;
};

}  // namespace platform::engine
