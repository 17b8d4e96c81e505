#include "platform/device/gui_batch.h"

#include <algorithm>

#include "platform/engine/image.h"
#include "platform/system.h"

namespace platform::device {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    gl_Position = vec4(position.xy, 0, 1);
    uv = coordinates;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

void setUp(GLuint sampler, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

/// Repeating bleeds a picture's opposite edges into each other, so it is used only when asked for.
bool leavesPicture(Rect part) {
    constexpr float kSlack = 1e-3f;
    return std::min({part.x, part.xMax(), part.y, part.yMax()}) < -kSlack ||
           std::max({part.x, part.xMax(), part.y, part.yMax()}) > 1 + kSlack;
}

Vec3 toClipSpace(Vec2 pixel) {
    return {pixel.x / screenWidth() * 2 - 1, 1 - pixel.y / screenHeight() * 2, 0};
}

}  // namespace

GuiBatch::GuiBatch(Uploads& uploads) : uploads_(uploads), program_("", kVertexShader, kFragmentShader) {
    setUp(clamping_, GL_CLAMP_TO_EDGE);
    setUp(repeating_, GL_REPEAT);
}

void GuiBatch::add(engine::Image& image, const engine::Quad& quad) {
    const bool repeats = leavesPicture(quad.part);
    if (&image != image_.get() || quad.clip != clip_ || repeats != repeats_) {
        flush();
        image_ = image.shared_from_this();
        clip_ = quad.clip;
        repeats_ = repeats;
    }
    std::array<Vec3, 4> corners;
    std::ranges::transform(quad.corners, corners.begin(), toClipSpace);
    quads_.add(corners, quad.part, quad.tint);
}

void GuiBatch::flush() {
    if (quads_.indices.empty()) return;
    uploads_.bind(*image_, Uploads::Use::Gui);
    draw();
}

void GuiBatch::drawLayer(GLuint texture) {
    flush();
    clip_.reset();
    glBindTexture(GL_TEXTURE_2D, texture);
    quads_.add({Vec3{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}, {0, 1, 1, -1}, colors::kWhite);
    draw();
}

void GuiBatch::draw() {
    const Rect area = clip_.value_or(Rect{0, 0, float(screenWidth()), float(screenHeight())});
    glViewport(0, 0, screenWidth(), screenHeight());
    glScissor(roundToInt(area.x), screenHeight() - roundToInt(area.yMax()), roundToInt(area.width),
              roundToInt(area.height));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, repeats_ ? repeating_ : clamping_);
    program_.use();
    mesh_.fill(quads_.vertices, quads_.indices, GL_STREAM_DRAW);
    mesh_.draw({0, static_cast<int>(quads_.indices.size())});
    quads_.clear();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::device
