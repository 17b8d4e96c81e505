#pragma once

#include <array>
#include <optional>

#include "platform/math.h"

namespace platform {
class Camera;
}

namespace platform::engine {

class Image;

/// One picture of the GUI, in pixels from the top left.
struct Quad {
    std::array<Vec2, 4> corners;  ///< clockwise from the picture's top left
    Rect part;                    ///< texture coordinates from the top left
    Color tint;
    std::optional<Rect> clip;
};

/// Where a frame is drawn.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void beginFrame() = 0;
    virtual void drawCamera(const Camera& camera) = 0;
    /// The frame's cameras are done. Any that follows draws over the GUI so far.
    virtual void beginGui() = 0;
    virtual void drawQuad(Image& image, const Quad& quad) = 0;
    /// Finishes the quads so far, before their image is changed.
    virtual void flush() = 0;
    virtual void endFrame() = 0;
};

}  // namespace platform::engine
