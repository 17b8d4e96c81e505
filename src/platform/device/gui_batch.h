#pragma once

#include "platform/device/gl.h"
#include "platform/engine/canvas.h"

namespace platform::device {

/// Draws GUI quads, as many in one call as share a picture and a clip area.
class GuiBatch {
public:
    explicit GuiBatch(Uploads& uploads);

    void add(engine::Image& image, const engine::Quad& quad);
    void flush();
    /// Lays a screen-sized, premultiplied render target over the picture so far.
    void drawLayer(GLuint texture);

private:
    void draw();

    Uploads& uploads_;
    GlProgram program_;
    GlMesh mesh_;
    GlSampler clamping_, repeating_;

    QuadList quads_;
    std::shared_ptr<engine::Image> image_;
    std::optional<Rect> clip_;
    bool repeats_ = false;
};

}  // namespace platform::device
