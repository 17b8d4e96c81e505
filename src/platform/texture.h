#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace platform {

namespace engine {
class Image;
}

/// A shared picture. An empty texture is 0 by 0 and draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<engine::Image> image) : image_(std::move(image)) {}
    /// A new, white texture.
    Texture(int width, int height);
    /// From PNG or JPEG bytes; empty when they are not a picture.
    static Texture decode(std::string_view bytes);
    static Texture white();
    /// Empty for an empty texture.
    std::string encodePng() const;

    explicit operator bool() const { return image_ != nullptr; }
    bool operator==(const Texture&) const = default;
    int width() const;
    int height() const;

    /// Pixel (0, 0) is the bottom-left one. A change shows at the next draw.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    /// A new texture with left and right swapped.
    Texture mirrored() const;

    engine::Image* image() const { return image_.get(); }

private:
    std::shared_ptr<engine::Image> image_;
};

}  // namespace platform
