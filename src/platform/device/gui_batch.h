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
    /// Fills the bound target with a screen-sized render target, replacing what it held.
    void copyPicture(GLuint texture);

private:
    struct Run {
        std::shared_ptr<engine::Image> image;
        std::optional<Rect> clip;
        bool repeats = false;
        QuadList quads;
        std::vector<Bounds> covered;
    };
    enum class Blending { Over, Off };
    Run& runFor(Run wanted, const Bounds& area);
    void draw(const Run& run, Blending blending = Blending::Over);

    Uploads& uploads_;
    GlProgram program_;
    GlMesh mesh_;
    GlSampler clamping_, repeating_;
    std::vector<Run> runs_;  ///< bottom first
};

}  // namespace platform::device
