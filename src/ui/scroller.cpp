/*
 * Moves a list in three stages: drag, fling and bounce. handleTouch measures the finger's steps
 * and calls the listener, which must be set beforehand and answers a release with fling or
 * checkOutOfEdge. From then on the owner calls computeFlingScroller and CalcEdgeEffect once a
 * frame and, while they return true, reads the position from the getters. A fling that ends out of
 * bounds starts the bounce itself, and a running bounce shuts out gestures.
 */
#include "ui/scroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "platform/system.h"
#include "ui/ease_function.h"
#include "ui/reference_space.h"

namespace {

/// A step that took no time is as fast as can be, yet finite: infinity times a clock of 0 is NaN.
float speedOf(float step, float seconds) {
    // A quarter of the largest float leaves room for flingPosition, which at most doubles it and
    // then adds the start, to stay finite.
    constexpr float kFastest = std::numeric_limits<float>::max() / 4;
    if (seconds > 0) return step / seconds;
    return step == 0 ? 0 : std::copysign(kFastest, step);
}

/// Rows too few to fill their window give a lower bound above the upper one; they stay at the top.
Vec2 orderedBounds(float min, float max) {
    // std::clamp needs a lower bound that is not above the upper one. Bounds of 81 and 5 become 5
    // and 5, which pins the list.
    return {std::min(min, max), max};
}

float flingPosition(ZUQ_Scroller& scroller, int axis, Vec2 bounds) {
    const float progress = scroller.fFlingTimeInterval / scroller.fFlingTotTmeInterval;
    // The motion slows towards its end: with a velocity of 200, half the time covers 200 * 0.5 *
    // 1.5 = 150 and the full time 200.
    const float free = scroller.mStartPos[axis] + scroller.flingVelocity[axis] * progress * (2 - progress);
    const float held = std::clamp(free, bounds.x - scroller.fEdgeDistance, bounds.y + scroller.fEdgeDistance);
    // Meeting the overshoot limit winds the clock to its end, so the next computeFlingScroller
    // finishes the fling, on both axes, and begins the bounce.
    if (held != free) {
        scroller.flingPos[axis] = held;
        scroller.fFlingTimeInterval = scroller.fFlingTotTmeInterval;
    }
    return held;
}

// Call this before trackFinger, which overwrites downTouchPos. A finger rising from y 300 to 340
// gives a step of -40.
void measureStep(ZUQ_Scroller& scroller, Vec2 position) {
    scroller.moveTouchPos = position;
    scroller.diffPos = {position.x - scroller.downTouchPos.x, scroller.downTouchPos.y - position.y};
}

// The speed comes from the last step alone: 6 pixels in 0.02 seconds make 300 a second.
void release(ZUQ_Scroller& scroller) {
    scroller.upTime = platform::gameTime();
    scroller.diffTime = scroller.upTime - scroller.downTime;
    Vec2 velocity{0, 0};
    if (scroller.nScrollType != Vertical_Scroll)
        scroller.flingVelocity.x = velocity.x = speedOf(scroller.diffPos.x, scroller.diffTime);
    if (scroller.nScrollType != Horizontal_Scroll)
        scroller.flingVelocity.y = velocity.y = speedOf(scroller.diffPos.y, scroller.diffTime);

    if (std::abs(velocity.x) > sx(scroller.mMinVelocity.x) ||
        std::abs(velocity.y) > sy(scroller.mMinVelocity.y)) {
        scroller.downTouchPos = scroller.moveTouchPos;
        scroller.gesture->OnFling(scroller.flingPos.x, scroller.flingPos.y, velocity.x, velocity.y);
    } else {
        scroller.isFling = false;
        scroller.gesture->OnViewRectBounceChecking();
    }
}

}  // namespace

void ZUQ_Scroller::handleTouch(const platform::Touch& touch, Rect viewRect) {
    handleTouch(touch.position, touch.phase, viewRect);
}

void ZUQ_Scroller::handleTouch(Vec2 touchPosition, platform::TouchPhase touchPhase, Rect viewRect) {
    if (isOutOfEdge) return trackFinger(touchPosition);
    if (!isOnOrInside(viewRect, {touchPosition.x, platform::screenHeight() - touchPosition.y})) {
        trackFinger(touchPosition);
        return gesture->onOutOfRectScroll();
    }

    switch (touchPhase) {
        case platform::Touch_Began:
            trackFinger(touchPosition);
            // Touching the list stops a fling; the release then decides between a new fling and a
            // bounce check.
            isFling = false;
            break;
        case platform::Touch_Moved:
            measureStep(*this, touchPosition);
            trackFinger(touchPosition);
            gesture->OnScroll(diffPos.x, diffPos.y);
            break;
        case platform::Touch_Ended:
            measureStep(*this, touchPosition);
            release(*this);
            break;
        default: break;
    }
}

void ZUQ_Scroller::trackFinger(Vec2 touchPosition) {
    downTouchPos = touchPosition;
    downTime = platform::gameTime();
}

// flingVelocity must be set by now; release does so before it calls OnFling.
void ZUQ_Scroller::fling(float startX, float startY, float /*velocityX*/, float /*velocityY*/, float minX,
                         float maxX, float minY, float maxY) {
    mStartPos = {startX, startY};
    mMinMaxX = orderedBounds(minX, maxX);
    mMinMaxY = orderedBounds(minY, maxY);
    fFlingTimeInterval = 0;
    isFling = true;
}

bool ZUQ_Scroller::computeFlingScroller() {
    if (!isFling) return false;
    // The end is tested before the clock advances and the result is still true, so the final
    // position can be read once more before the next call returns false.
    if (fFlingTimeInterval >= fFlingTotTmeInterval) {
        isFling = false;
        checkOutOfEdge(getFlingX(), getFlingY(), mMinMaxX.x, mMinMaxX.y, mMinMaxY.x, mMinMaxY.y);
    }
    fFlingTimeInterval = std::min(fFlingTimeInterval + platform::frameTime(), fFlingTotTmeInterval);
    return true;
}

float ZUQ_Scroller::getFlingX() {
    return flingPosition(*this, 0, mMinMaxX);
}

float ZUQ_Scroller::getFlingY() {
    return flingPosition(*this, 1, mMinMaxY);
}

void ZUQ_Scroller::checkOutOfEdge(float x, float y, float minX, float maxX, float minY, float maxY) {
    const Vec2 across = orderedBounds(minX, maxX);
    const Vec2 down = orderedBounds(minY, maxY);
    const Vec2 inside{std::clamp(x, across.x, across.y), std::clamp(y, down.x, down.y)};
    // With bounds of -239 and 5, a y of 25 bounces back to 5. A position within them changes
    // nothing, not even a bounce already running.
    if (inside == Vec2(x, y)) return;
    edgeStartPos = {x, y};
    edgeEndPos = inside;
    fEdgeTimeInterval = 0;
    isOutOfEdge = true;
}

bool ZUQ_Scroller::CalcEdgeEffect() {
    if (!isOutOfEdge) return false;
    if (fEdgeTimeInterval >= fEdgeTotTmeInterval) isOutOfEdge = false;
    fEdgeTimeInterval =
        std::min(fEdgeTimeInterval + fEdgeTotTmeInterval * platform::frameTime(), fEdgeTotTmeInterval);
    return true;
}

// Unlike getFlingX, this changes no state, so reading it does not affect the bounce's clock.
float ZUQ_Scroller::getEdgeX() const {
    return easeOutQuad(fEdgeTimeInterval, edgeStartPos.x, edgeEndPos.x, fEdgeTotTmeInterval);
}

float ZUQ_Scroller::getEdgeY() const {
    return easeOutQuad(fEdgeTimeInterval, edgeStartPos.y, edgeEndPos.y, fEdgeTotTmeInterval);
}

float ZUQ_Scroller::easeOutQuad(float t, float fBeginPos, float fTargetPos, float fDuration) {
    return ZUQ_EaseFunction::Quad_easeOut(t, fBeginPos, fTargetPos, fDuration);
}

float ZUQ_Scroller::easeInQuad(float t, float fBeginPos, float fTargetPos, float fDuration) {
    return ZUQ_EaseFunction::Quad_easeIn(t, fBeginPos, fTargetPos, fDuration);
}

float ZUQ_Scroller::lineartwean(float t, float fCurrentPos, float fTargetPos, float fDuration) {
    return ZUQ_EaseFunction::Linear_ease(t, fCurrentPos, fTargetPos, fDuration);
}
