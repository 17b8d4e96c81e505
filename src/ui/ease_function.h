/*
 * Supplies the in-between values of animations: curves that run from a start to an end value over
 * a duration, and a quadratic Bezier for paths through space. The curves are static functions
 * without state, so the caller keeps the start, the end and the elapsed time and passes them in at
 * each call. EASE_ANIMATION_TYPES numbers the curves so that a choice of curve can be stored as an
 * int.
 */
#pragma once

#include "core/types.h"

// Values count up from 0 in steps of three after Linear (In, Out, InOut): Cubic_easeIn is 1,
// Expo_easeIn 4, Back_easeInOut 30. A new entry in the middle shifts the later numbers. The enum
// is unscoped, so its names land in the surrounding scope; inside ZUQ_EaseFunction the member
// functions of the same names hide them.
enum EASE_ANIMATION_TYPES : int {
    Linear,
    Cubic_easeIn,
    Cubic_easeOut,
    Cubic_easeInOut,
    Expo_easeIn,
    Expo_easeOut,
    Expo_easeInOut,
    Circle_easeIn,
    Circle_easeOut,
    Circle_easeInOut,
    Quad_easeIn,
    Quad_easeOut,
    Quad_easeInOut,
    Bounce_easeIn,
    Bounce_easeOut,
    Bounce_easeInOut,
    Elastic_easeIn,
    Elastic_easeOut,
    Elastic_easeInOut,
    Quart_easeIn,
    Quart_easeOut,
    Quart_easeInOut,
    Quint_easeIn,
    Quint_easeOut,
    Quint_easeInOut,
    Sine_easeIn,
    Sine_easeOut,
    Sine_easeInOut,
    Back_easeIn,
    Back_easeOut,
    Back_easeInOut,
};

// Point may be any type that offers Point * float and Point + Point, with the scalar on the right.
template <class Point>
Point quadraticBezier(Point from, Point control, Point to, float t) {
    // The three weights add up to 1 for any t. At 0 the result is `from`, at 1 it is `to`, and at
    // 0.5 the weights are 0.25, 0.5 and 0.25, so 0, 10, 0 gives 5: the curve bends towards
    // `control` without reaching it. A t outside 0 to 1 runs on past the ends.
    return from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
}

/// Easing curves: how far between `startVal` and `endVal` a tween is after `fTime` out of
/// `fDuration`. None clamps the time.
class ZUQ_EaseFunction {
public:
    // Same argument order as the curves below, under other names: time, start, end, duration. All
    // four are floats, so the compiler won't notice a swapped pair.
    static float Linear_ease(float t, float fCurrentPos, float fTargetPos, float fDuration);
    static float Cubic_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Cubic_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Cubic_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeInOut(float fTime, float startVal, float endVal, float fDuration);

    /// An elastic ease-out with an amplitude of the caller's choosing.
    static float easeOutElastic(float t, float fBeginPos, float fTargetPos, float fDuration, float fAmplitude,
                                float fPeriod);

    /// A sine of `fFrequency` hertz that starts at 0 and dies away exponentially.
    static float customeBounce(float ftime, float fAmplitude, float fFrequency, float fDecay);
    /// The point of a quadratic Bezier curve; `time` is not clamped.
    static Vec2 getBezierCurve(Vec2 src, Vec2 cen, Vec2 dst, float time);
};
