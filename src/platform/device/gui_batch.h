#pragma once

#include "platform/device/gl.h"
#include "platform/engine/canvas.h"

namespace platform::device {

/// Draws GUI quads, those that share a picture and a clip area in one call unless something else
/// lies between them.
class GuiBatch {
public:
    explicit GuiBatch(Uploads& uploads);

    void add(engine::Image& image, const engine::Quad& quad);
    void flush();
    /// Lays a screen-sized, premultiplied render target over the picture so far.
    void drawLayer(GLuint texture);

private:
    struct Run {
        std::shared_ptr<engine::Image> image;
        std::optional<Rect> clip;
        bool repeats = false;
        QuadList quads;
        std::vector<Bounds> covered;
    };
    Run& runFor(Run wanted, const Bounds& area);
    void draw(const Run& run);

    Uploads& uploads_;
    GlProgram program_;
    GlMesh mesh_;
    GlSampler clamping_, repeating_;
    std::vector<Run> runs_;  ///< bottom first
};

}  // namespace platform::device
