/*
 * Draws with OpenGL ES 3 through EGL without a window or surface. The constructor makes the
 * context current on the calling thread, so the canvas, `finish` and `savePicture` belong on that
 * thread. `savePicture` reads the canvas back and writes it as a PNG, while the counts come from
 * `drawStats` and the canvas's uploads.
 */
#include "platform/device/offscreen_display.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/device/gl_canvas.h"
#include "platform/engine/image.h"
#include "platform/errors.h"

namespace platform::device {
namespace {

class SurfacelessContext {
public:
    SurfacelessContext() {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr))
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        // If the display failed to initialise, `context_` is still empty and this throws too, so
        // one check covers all three steps.
        if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            throw FatalError("Cannot draw off screen: no OpenGL ES 3 driver answers");
    }
    SurfacelessContext(const SurfacelessContext&) = delete;
    // The display stays initialised: ending it would unload the driver under its own caches.
    ~SurfacelessContext() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

private:
    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

struct OffscreenDisplay::Graphics {
    // Must stay ahead of `canvas`: members are built in order and destroyed in reverse, so the
    // context is current for the canvas's whole life.
    SurfacelessContext context;
    GlCanvas canvas;
};

OffscreenDisplay::OffscreenDisplay() : graphics_(std::make_unique<Graphics>()) {}
OffscreenDisplay::~OffscreenDisplay() = default;

engine::Canvas& OffscreenDisplay::canvas() {
    return graphics_->canvas;
}
void OffscreenDisplay::finish() {
    glFinish();
}
void OffscreenDisplay::savePicture(const std::filesystem::path& file) {
    graphics_->canvas.readPicture()->saveAsPng(file);
}
int OffscreenDisplay::drawCalls() const {
    return drawStats().drawCalls;
}
int OffscreenDisplay::triangles() const {
    return drawStats().triangles;
}
std::size_t OffscreenDisplay::pictureBytes() const {
    return graphics_->canvas.uploads().pictureBytes();
}

}  // namespace platform::device
