#include "platform/engine/input_queue.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "platform/engine/loop.h"
#include "platform/system.h"

namespace platform {
namespace {

/// One finger's stay on the screen, as far as the host has told it and as far as frames have shown it.
struct Stroke {
    int finger;
    Vec2 start, latest;
    std::optional<TouchPhase> ending;
    std::optional<Vec2> shown;
    bool shownMoving = false;
    bool over = false;
};

struct Input {
    std::deque<Stroke> strokes;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec3 acceleration;
    bool multiTouch = true;
    bool backQueued = false, back = false;
    std::string typingQueued, typing;
} input;

Vec2 fromBottom(Vec2 position) {
    return {position.x, screenHeight() - position.y};
}

Stroke* heldStroke(int finger) {
    const auto held = std::ranges::find_if(
        input.strokes, [&](const Stroke& stroke) { return stroke.finger == finger && !stroke.ending; });
    return held == input.strokes.end() ? nullptr : &*held;
}

Touch showNextPhase(Stroke& stroke) {
    if (!stroke.shown) {
        stroke.shown = stroke.start;
        return {stroke.finger, stroke.start, {}, Touch_Began};
    }
    const Vec2 delta = stroke.latest - *std::exchange(stroke.shown, stroke.latest);
    const bool moved = delta != Vec2{};
    // The last motion belongs to the release, which is what gives a fling its speed; but even the
    // quickest flick must be seen moving once.
    stroke.over = stroke.ending && (!moved || stroke.shownMoving);
    stroke.shownMoving |= moved;
    return {stroke.finger, stroke.latest, delta,
            stroke.over ? *stroke.ending
            : moved     ? Touch_Moved
                        : Touch_Stationary};
}

}  // namespace

namespace engine {

void pressFinger(int finger, Vec2 position) {
    if (!heldStroke(finger)) input.strokes.push_back({finger, fromBottom(position), fromBottom(position)});
}

void moveFinger(int finger, Vec2 position) {
    if (Stroke* stroke = heldStroke(finger)) stroke->latest = fromBottom(position);
}

void liftFinger(int finger, Vec2 position) {
    moveFinger(finger, position);
    if (Stroke* stroke = heldStroke(finger)) stroke->ending = Touch_Ended;
}

void cancelFingers() {
    std::erase_if(input.strokes, [](const Stroke& stroke) { return !stroke.shown; });
    for (Stroke& stroke : input.strokes) stroke.ending = Touch_Cancelled;
}

void releaseBackKey() {
    input.backQueued = true;
}
void typeText(const std::string& text) {
    input.typingQueued += text;
}
void setAcceleration(Vec3 acceleration) {
    input.acceleration = acceleration;
}
const std::string& typedText() {
    return input.typing;
}
void resetInput() {
    input = {};
}

void beginInputFrame() {
    input.back = std::exchange(input.backQueued, false);
    input.typing = std::exchange(input.typingQueued, {});
    input.touches.clear();
    for (Stroke& stroke : input.strokes) {
        // A stroke waits its turn behind an earlier one of the same finger, or of any finger if
        // only one counts at a time.
        const bool mustWait = std::ranges::any_of(input.touches, [&](const Touch& touch) {
            return !input.multiTouch || touch.fingerId == stroke.finger;
        });
        if (!mustWait) input.touches.push_back(showNextPhase(stroke));
    }
    std::erase_if(input.strokes, [](const Stroke& stroke) { return stroke.over; });
    if (!input.touches.empty()) input.pointer = input.touches.front().position;
}

void forgetTouches() {
    input.strokes.clear();
}

}  // namespace engine

std::span<const Touch> touches() {
    return input.touches;
}
Vec2 pointerPosition() {
    return input.pointer;
}
void setMultiTouch(bool enabled) {
    input.multiTouch = enabled;
}
bool backKeyReleased() {
    return input.back;
}
Vec3 acceleration() {
    return input.acceleration;
}

}  // namespace platform
