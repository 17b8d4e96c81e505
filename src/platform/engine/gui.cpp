/*
 * Turns GUI drawing calls into quads on the current pass's canvas, working from one shared state.
 * beginGuiPass sets pass and canvas and clears the rest. The drawing functions end in drawImage,
 * which moves each corner by the innermost clip's origin, then through the matrix, and adds tint
 * and clip area. Without a canvas they draw nothing.
 */
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "platform/engine/gui_pass.h"
#include "platform/engine/image.h"

namespace platform {
namespace {

struct ClipArea {
    Vec2 origin;  ///< what draws inside it are moved by
    Rect onScreen;
};

struct State {
    gui::Pass pass = gui::Pass::Layout;
    engine::Canvas* canvas = nullptr;
    gui::Matrix matrix;
    Color tint = colors::kWhite;
    std::vector<ClipArea> clips;

    Vec2 origin() const { return clips.empty() ? Vec2{} : clips.back().origin; }
    Vec2 toScreen(Vec2 point) const { return matrix * Vec3(point + origin(), 1); }
} state;

void transformAround(glm::mat2 change, Vec2 pivot) {
    pivot += state.origin();
    gui::Matrix around(change);
    // This shift keeps the pivot in place: doubling around x = 10 shifts by 10 - 20 = -10, so 10
    // stays 10 and 12 becomes 14.
    around[2] = Vec3(pivot - change * pivot, 1);
    // Multiplied from the left, so the change applies after the matrix already set.
    state.matrix = around * state.matrix;
}

}  // namespace

namespace engine {

void beginGuiPass(gui::Pass pass, Canvas* canvas) {
    state = {pass, canvas};
}
void resetGuiState() {
    state = {state.pass, state.canvas};
}
void endGuiPass() {
    state = {};
}
Canvas* activeCanvas() {
    return state.canvas;
}

void drawImage(Rect rect, Image& image, Rect part, Color tint) {
    Quad quad{.corners = {state.toScreen({rect.x, rect.y}), state.toScreen({rect.xMax(), rect.y}),
                          state.toScreen({rect.xMax(), rect.yMax()}), state.toScreen({rect.x, rect.yMax()})},
              .part = part,
              .tint = tint * state.tint};
    if (!state.clips.empty()) quad.clip = state.clips.back().onScreen;
    const Vec2 diagonal = quad.corners[2] - quad.corners[0];
    // Infinity or NaN in either part leaves the sum non-finite, so one test covers both.
    if (quad.tint.a > 0 && std::isfinite(diagonal.x + diagonal.y)) state.canvas->drawQuad(image, quad);
}

Vec2 toGuiSpace(Vec2 screenPosition) {
    // Undoes toScreen in reverse order: first the matrix, then the origin.
    return Vec2(glm::inverse(state.matrix) * Vec3(screenPosition, 1)) - state.origin();
}

}  // namespace engine

namespace gui {

Pass pass() {
    return state.pass;
}
Color color() {
    return state.tint;
}
void setColor(Color tint) {
    state.tint = tint;
}
Matrix matrix() {
    return state.matrix;
}
void setMatrix(const Matrix& matrix) {
    state.matrix = matrix;
}

void rotateAround(float degrees, Vec2 pivot) {
    const float cosine = std::cos(degrees * kDegreesToRadians), sine = std::sin(degrees * kDegreesToRadians);
    // Given by columns: 90 degrees takes (1, 0) to (0, 1).
    transformAround({cosine, sine, -sine, cosine}, pivot);
}

void scaleAround(Vec2 scale, Vec2 pivot) {
    transformAround({scale.x, 0, 0, scale.y}, pivot);
}

void beginClip(Rect area, Vec2 scroll) {
    const Vec2 corner = state.toScreen({area.x, area.y}),
               opposite = state.toScreen({area.xMax(), area.yMax()});
    // A turning or flipping matrix can swap the corners, so they are sorted.
    Vec2 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    if (!state.clips.empty()) {
        const Rect outer = state.clips.back().onScreen;
        low = glm::max(low, {outer.x, outer.y});
        high = glm::min(high, {outer.xMax(), outer.yMax()});
    }
    // Areas that do not overlap get size zero, not a negative one: 150 to 200 inside 0 to 100
    // gives 100 - 150, so 0.
    const Vec2 size = glm::max(high - low, 0.0f);
    state.clips.push_back({state.origin() + Vec2(area.x, area.y) - scroll, {low.x, low.y, size.x, size.y}});
}

void endClip() {
    if (!state.clips.empty()) state.clips.pop_back();
}

void drawTexture(Rect rect, const Texture& texture) {
    drawTexture(rect, texture, {0, 0, 1, 1});
}

void drawTexture(Rect rect, const Texture& texture, Rect part) {
    if (!state.canvas || !texture) return;
    // `part` counts y from the opposite edge to drawImage: y 0 with height 0.25 becomes 0.75.
    engine::drawImage(rect, *texture.image(), {part.x, 1 - part.yMax(), part.width, part.height},
                      colors::kWhite);
}

void fillRect(Rect rect, Color fill) {
    if (state.canvas) engine::drawImage(rect, *Texture::white().image(), {0, 0, 1, 1}, fill);
}

void box(Rect rect) {
    fillRect(rect, {0.07f, 0.09f, 0.17f, 0.85f});
}

}  // namespace gui
}  // namespace platform
