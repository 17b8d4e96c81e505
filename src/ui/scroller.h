#pragma once

#include "core/types.h"
#include "platform/input.h"
#include "ui/reference_space.h"

enum ScrollType : int { Horizontal_Scroll, Vertical_Scroll, BothHorizVert };

/// Receives a scroller's gestures, in pixels with y growing downwards.
class ZUQ_GestureDetector {
public:
    /// The finger moved by this much since its last event.
    virtual void OnScroll(float x, float y) = 0;
    /// The finger let go at speed: answer with ZUQ_Scroller::fling.
    virtual void OnFling(float startx, float starty, float velocityX, float velocityY) = 0;
    /// The finger let go at rest: answer with ZUQ_Scroller::checkOutOfEdge.
    virtual void OnViewRectBounceChecking() = 0;
    /// The finger is outside the list: answer likewise.
    virtual void onOutOfRectScroll() = 0;

protected:
    ~ZUQ_GestureDetector() = default;
};

/// Turns the touches over a list into scroll steps, flings and a bounce back into bounds. The
/// list's owner keeps its position, in pixels here, and reads the fling and the bounce as it draws.
class ZUQ_Scroller : public ZUQ_UIcommonFunc {
public:
    ZUQ_Scroller() = default;
    ZUQ_Scroller(float edgeDistance, Vec2 minVelocity, int scrollType)
        : mMinVelocity(minVelocity), fEdgeDistance(edgeDistance), nScrollType(scrollType) {}

    void setListener(ZUQ_GestureDetector* listener) { gesture = listener; }

    /// The touch's y counts from the bottom, the rectangle's from the top. Ignored during a bounce.
    void handleTouch(const platform::Touch& touch, Rect viewRect);
    void handleTouch(Vec2 touchPosition, platform::TouchPhase touchPhase, Rect viewRect);
    /// Notes where the finger is, so that a drag taken up half way starts from there and not with a jump.
    void trackFinger(Vec2 touchPosition);

    /// Starts a fling at the speed that handleTouch measured; the velocity given here is not used.
    void fling(float startX, float startY, float velocityX, float velocityY, float minX, float maxX,
               float minY, float maxY);
    /// Advances the fling by a frame. True while there is a position to read.
    bool computeFlingScroller();
    float getFlingX();
    float getFlingY();

    /// Starts a bounce if the position is out of bounds.
    void checkOutOfEdge(float x, float y, float minX, float maxX, float minY, float maxY);
    /// Advances the bounce by a frame. True while there is a position to read.
    bool CalcEdgeEffect();
    float getEdgeX() const;
    float getEdgeY() const;

    void forceStopFlingAction() { isFling = isOutOfEdge = false; }

    static float easeOutQuad(float t, float fBeginPos, float fTargetPos, float fDuration);
    static float easeInQuad(float t, float fBeginPos, float fTargetPos, float fDuration);
    static float lineartwean(float t, float fCurrentPos, float fTargetPos, float fDuration);

    ZUQ_GestureDetector* gesture = nullptr;
    Vec2 downTouchPos{};  ///< the previous event, y from the bottom
    Vec2 moveTouchPos{};
    Vec2 diffPos{};  ///< the last step, y downwards
    float downTime = 0, upTime = 0, diffTime = 0;
    Vec2 mStartPos{};
    Vec2 mMinMaxX{}, mMinMaxY{};  ///< the list's bounds as (min, max)
    Vec2 flingVelocity{};         ///< pixels a second, and also the distance the fling covers
    Vec2 flingPos{};              ///< where the last fling met its overshoot limit
    Vec2 mMinVelocity{};          ///< the slowest fling, in reference units a second
    bool isFling = false;
    float fFlingTimeInterval = 0;
    float fFlingTotTmeInterval = 5;
    float fEdgeTimeInterval = 0;
    float fEdgeTotTmeInterval = 3;  ///< the bounce's clock covers this in one second
    bool isOutOfEdge = false;       ///< a bounce is running
    Vec2 edgeStartPos{}, edgeEndPos{};
    float fEdgeDistance = 0;  ///< the give at either end when flung
    int nScrollType = Horizontal_Scroll;
};
