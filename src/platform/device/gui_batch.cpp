/*
 * Turns GUI quads given in screen pixels into triangles in clip space and gathers them into runs,
 * each drawn with one call. Adding a quad only stores it: nothing is drawn until `flush`, which
 * takes the runs bottom first, or `copyPicture`, which flushes before it draws. Colours are
 * premultiplied by alpha throughout, in the shader as in the blending.
 */
#include "platform/device/gui_batch.h"

#include <algorithm>

#include "platform/engine/image.h"
#include "platform/system.h"

namespace platform::device {
namespace {

// Positions arrive in clip space already. The tint is premultiplied here: red at half alpha, (1,
// 0, 0, 0.5), becomes (0.5, 0, 0, 0.5).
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
    // Forgives rounding: a part that ends at 1.0005 still clamps, one that ends at 2 repeats. Both
    // ends are tested against both limits because a part may have a negative size.
    constexpr float kSlack = 1e-3f;
    return std::min({part.x, part.xMax(), part.y, part.yMax()}) < -kSlack ||
           std::max({part.x, part.xMax(), part.y, part.yMax()}) > 1 + kSlack;
}

// Pixels count down from the top left, clip space up from the middle. On a screen 800 by 600,
// pixel (200, 150) becomes (-0.5, 0.5).
Vec3 toClipSpace(Vec2 pixel) {
    return {pixel.x / screenWidth() * 2 - 1, 1 - pixel.y / screenHeight() * 2, 0};
}

}  // namespace

GuiBatch::GuiBatch(Uploads& uploads) : uploads_(uploads), program_("", kVertexShader, kFragmentShader) {
    setUp(clamping_, GL_CLAMP_TO_EDGE);
    setUp(repeating_, GL_REPEAT);
}

// Searches from the top run down for one that matches, and gives up at the first run with a quad
// under `area`, since joining anything lower would put the new quad beneath it. The reference
// holds only until the next run is added.
GuiBatch::Run& GuiBatch::runFor(Run wanted, const Bounds& area) {
    const auto overlapsArea = [&](const Bounds& other) {
        // Twice the distance between centres less both sizes: negative where the two overlap, 0
        // where they merely touch.
        const Vec3 gap = glm::abs(other.center - area.center) * 2.0f - other.size - area.size;
        return gap.x < 0 && gap.y < 0;
    };
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        if (run->image == wanted.image && run->clip == wanted.clip && run->repeats == wanted.repeats)
            return *run;
        if (std::ranges::any_of(run->covered, overlapsArea)) break;
    }
    return runs_.emplace_back(std::move(wanted));
}

void GuiBatch::add(engine::Image& image, const engine::Quad& quad) {
    std::array<Vec3, 4> corners;
    std::ranges::transform(quad.corners, corners.begin(), toClipSpace);
    const Vec3 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec3 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    const Bounds area{(low + high) / 2.0f, high - low};

    // The run shares ownership of the picture, so it lives until the run is drawn.
    Run& run = runFor({image.shared_from_this(), quad.clip, leavesPicture(quad.part)}, area);
    run.quads.add(corners, quad.part, quad.tint);
    run.covered.push_back(area);
}

void GuiBatch::flush() {
    for (const Run& run : std::exchange(runs_, {})) {
        uploads_.bind(*run.image, Uploads::Use::Gui);
        draw(run);
    }
}

void GuiBatch::copyPicture(GLuint texture) {
    flush();
    Run whole;
    // The part starts at 1 and runs down to 0, because a render target's first row is its bottom
    // one.
    whole.quads.add({Vec3{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}, {0, 1, 1, -1}, colors::kWhite);
    glBindTexture(GL_TEXTURE_2D, texture);
    draw(whole, Blending::Off);
}

void GuiBatch::draw(const Run& run, Blending blending) {
    const Rect area = run.clip.value_or(Rect{0, 0, float(screenWidth()), float(screenHeight())});
    glViewport(0, 0, screenWidth(), screenHeight());
    // The scissor counts from the bottom: on a screen 600 high, an area from 50 to 150 starts at
    // 450.
    glScissor(roundToInt(area.x), screenHeight() - roundToInt(area.yMax()), roundToInt(area.width),
              roundToInt(area.height));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    (blending == Blending::Over ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, run.repeats ? repeating_ : clamping_);
    program_.use();
    mesh_.fill(run.quads.vertices, run.quads.indices, GL_STREAM_DRAW);
    mesh_.draw({0, static_cast<int>(run.quads.indices.size())});
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::device
