#include "platform/device/gl_canvas.h"

#include <malloc.h>

#include "platform/engine/image.h"
#include "platform/engine/world.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace platform::device {
namespace {

constexpr int kSamples = 4;

void attachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, screenWidth(), screenHeight());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void bindCleared(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlCanvas::Target::Target(int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 0) {
        attachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        attachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, screenWidth(), screenHeight());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("The graphics driver cannot draw a picture of this size");
}

void GlCanvas::Target::beginScene() {
    bindCleared(framebuffer);
}

GlCanvas::GlCanvas() : multisampled_(kSamples) {
    // Pictures and meshes come and go. Mapping each on its own hands its memory back to the system.
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void GlCanvas::beginFrame() {
    drawStats() = {};
    inGui_ = false;
    uploads_.dropUnused();
    multisampled_.beginScene();
}

void GlCanvas::drawCamera(const Camera& camera) {
    settleSight();
    gui_.flush();
    if (inGui_)
        drawOverGui(camera);
    else
        scene_.draw(camera);
}

void GlCanvas::beginGui() {
    settleSight();
    inGui_ = true;
    resolve(multisampled_, picture_);
}

// The GUI is drawn without multisampling. A camera amid it draws over a multisampled copy of the
// picture so far, so that its edges are smoothed against what lies under them, and the result takes
// the picture's place.
void GlCanvas::drawOverGui(const Camera& camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer);
    gui_.copyPicture(picture_.texture);
    scene_.draw(camera);
    resolve(multisampled_, picture_);
}

// By now the frame's cameras stand where they will draw from, and nothing has been drawn yet, so the
// pictures that only the old sight showed can go before any of the new sight's come in.
void GlCanvas::settleSight() {
    if (!uploads_.isSightUnsettled()) return;
    engine::forEachLive<Camera>([&](const Camera& camera) { scene_.keepInSight(camera); });
    uploads_.settleSight();
}

void GlCanvas::resolve(const Target& from, const Target& to) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBlitFramebuffer(0, 0, screenWidth(), screenHeight(), 0, 0, screenWidth(), screenHeight(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlCanvas::present(Rect area) const {
    bindCleared(0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    glBlitFramebuffer(0, 0, screenWidth(), screenHeight(), roundToInt(area.x), roundToInt(area.y),
                      roundToInt(area.xMax()), roundToInt(area.yMax()), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

std::shared_ptr<engine::Image> GlCanvas::readPicture() const {
    auto image = std::make_shared<engine::Image>(screenWidth(), screenHeight(), engine::Image::Pixel{});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    for (int y = 0; y < screenHeight(); ++y) {
        engine::Image::Pixel* row = image->editRow(screenHeight() - 1 - y);
        glReadPixels(0, y, screenWidth(), 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
        for (int x = 0; x < screenWidth(); ++x) row[x].a = 255;
    }
    return image;
}

}  // namespace platform::device
