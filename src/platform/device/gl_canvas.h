#pragma once

#include "platform/device/gui_batch.h"
#include "platform/device/scene_renderer.h"

namespace platform::device {

/// Draws frames into a screen-sized picture. Needs a current OpenGL ES 3 context all its life.
class GlCanvas final : public engine::Canvas {
public:
    GlCanvas();

    void beginFrame() override;
    void drawCamera(const Camera& camera) override;
    void beginGui() override;
    void drawQuad(engine::Image& image, const engine::Quad& quad) override { gui_.add(image, quad); }
    void flush() override { gui_.flush(); }
    void endFrame() override { gui_.flush(); }

    /// Copies the last frame into that part of the window.
    void present(Rect area) const;
    std::shared_ptr<engine::Image> readPicture() const;
    const Uploads& uploads() const { return uploads_; }

private:
    struct Target {
        /// With samples it has a depth buffer for the scene; with none, its colour is a texture.
        explicit Target(int samples);
        /// Binds it, its colour cleared.
        void beginScene();

        GlFramebuffer framebuffer;
        GlTexture texture;
        GlRenderbuffer color, depth;
    };
    static void resolve(const Target& from, const Target& to);
    void settleSight();
    void drawOverGui(const Camera& camera);

    Uploads uploads_;
    SceneRenderer scene_{uploads_};
    GuiBatch gui_{uploads_};
    Target picture_{0};
    // Smoothing is set when the window opens, at the best quality. A quality chosen while the game
    // runs changes only the scene's detail: making the smoothing again would cost a frame.
    Target multisampled_;
    bool inGui_ = false;
};

}  // namespace platform::device
