/*
 * Computes animation values from elapsed time, without keeping anything between calls. Each named
 * curve pairs a shape on 0 to 1 with one of three helpers, which scale time by the duration and
 * map the result onto the range from a to b. The duration must not be 0, and time is not clamped,
 * so callers stop at the end themselves.
 */
#include "ui/ease_function.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family of curves is one shape: its ease-in from (0, 0) to (1, 1). The ease-out is that shape
// turned half round, and the in-out joins the two.
using Shape = float (*)(float);

template <int Degree>
float power(float u) {
    return std::pow(u, static_cast<float>(Degree));
}

float exponential(float u) {
    // The formula gives 2^-10, about 0.001, at 0. Returning 0 there makes an ease-in start, and an
    // ease-out end, exactly on its position.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

float circle(float u) {
    // Beyond 1 the root is of a negative number and the result is NaN, so an ease-in must not run
    // past its duration.
    return 1 - std::sqrt(1 - u * u);
}

float sine(float u) {
    return 1 - std::cos(u * kPi / 2);
}

// Reads the curve backwards through v, so the last and highest hop is tested first. As 7.5625 is
// 2.75 squared, a hop is 1 - ((2.75v - peakAt)^2 + height): it peaks at 1 - height and touches 0
// where it meets the next. From u = 0 the peaks are 1/64, 1/16, 1/4 and 1.
float bounce(float u) {
    const float v = 1 - u;
    const auto hop = [v](float peakAt, float height) {
        return 1 - (7.5625f * (v - peakAt / 2.75f) * (v - peakAt / 2.75f) + height);
    };
    if (v < 1 / 2.75f) return hop(0, 0);
    if (v < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (v < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

float spring(float u, float period) {
    // Pins both ends, since the swing has not quite died out at 0. In between, the curve leaves
    // the range 0 to 1: with a period of 0.3 it is about -0.35 at u = 0.85.
    if (u == 0 || u == 1) return u;
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * 2 * kPi / period);
}
float elastic(float u) {
    return spring(u, 0.3f);
}
// For the in-out, where each half takes half the time: a period of 0.45 there is 0.225 of the
// whole duration.
float slowElastic(float u) {
    return spring(u, 0.45f);
}

constexpr float kOvershoot = 1.70158f;
// Dips below 0 before it rises to 1. With kOvershoot the lowest point is about -0.1, near u =
// 0.42.
float windUp(float u, float overshoot) {
    return u * u * (overshoot * (u - 1) + u);
}
float back(float u) {
    return windUp(u, kOvershoot);
}
// Dips to about -0.2. The in-out halves the shape, which brings the dip back to the 0.1 of the
// plain curve.
float deepBack(float u) {
    return windUp(u, kOvershoot * 1.525f);
}

float easeIn(Shape shape, float t, float from, float to, float duration) {
    return (to - from) * shape(t / duration) + from;
}

float easeOut(Shape shape, float t, float from, float to, float duration) {
    // Halfway through a cubic from 0 to 100, the shape gives 0.125, so the value is 87.5.
    return (to - from) * (1 - shape(1 - t / duration)) + from;
}

float easeInOut(Shape shape, float t, float from, float to, float duration) {
    // Runs from 0 to 2, and both branches give one half at 1, so the halves meet. For a cubic from
    // 0 to 100 at three quarters of the time, u is 1.5 and the value 100 * (1 - 0.125 / 2) =
    // 93.75.
    const float u = t / (duration / 2);
    return (to - from) * (u < 1 ? shape(u) / 2 : 1 - shape(2 - u) / 2) + from;
}

}  // namespace

// clang-format off
float ZUQ_EaseFunction::Cubic_easeIn(float t, float a, float b, float d) { return easeIn(power<3>, t, a, b, d); }
float ZUQ_EaseFunction::Cubic_easeOut(float t, float a, float b, float d) { return easeOut(power<3>, t, a, b, d); }
float ZUQ_EaseFunction::Cubic_easeInOut(float t, float a, float b, float d) { return easeInOut(power<3>, t, a, b, d); }
float ZUQ_EaseFunction::Expo_easeIn(float t, float a, float b, float d) { return easeIn(exponential, t, a, b, d); }
float ZUQ_EaseFunction::Expo_easeOut(float t, float a, float b, float d) { return easeOut(exponential, t, a, b, d); }
float ZUQ_EaseFunction::Expo_easeInOut(float t, float a, float b, float d) { return easeInOut(exponential, t, a, b, d); }
float ZUQ_EaseFunction::Circle_easeIn(float t, float a, float b, float d) { return easeIn(circle, t, a, b, d); }
float ZUQ_EaseFunction::Circle_easeOut(float t, float a, float b, float d) { return easeOut(circle, t, a, b, d); }
float ZUQ_EaseFunction::Circle_easeInOut(float t, float a, float b, float d) { return easeInOut(circle, t, a, b, d); }
float ZUQ_EaseFunction::Quad_easeIn(float t, float a, float b, float d) { return easeIn(power<2>, t, a, b, d); }
float ZUQ_EaseFunction::Quad_easeOut(float t, float a, float b, float d) { return easeOut(power<2>, t, a, b, d); }
float ZUQ_EaseFunction::Quad_easeInOut(float t, float a, float b, float d) { return easeInOut(power<2>, t, a, b, d); }
float ZUQ_EaseFunction::Bounce_easeIn(float t, float a, float b, float d) { return easeIn(bounce, t, a, b, d); }
float ZUQ_EaseFunction::Bounce_easeOut(float t, float a, float b, float d) { return easeOut(bounce, t, a, b, d); }
float ZUQ_EaseFunction::Bounce_easeInOut(float t, float a, float b, float d) { return easeInOut(bounce, t, a, b, d); }
float ZUQ_EaseFunction::Elastic_easeIn(float t, float a, float b, float d) { return easeIn(elastic, t, a, b, d); }
float ZUQ_EaseFunction::Elastic_easeOut(float t, float a, float b, float d) { return easeOut(elastic, t, a, b, d); }
float ZUQ_EaseFunction::Elastic_easeInOut(float t, float a, float b, float d) { return easeInOut(slowElastic, t, a, b, d); }
float ZUQ_EaseFunction::Quart_easeIn(float t, float a, float b, float d) { return easeIn(power<4>, t, a, b, d); }
float ZUQ_EaseFunction::Quart_easeOut(float t, float a, float b, float d) { return easeOut(power<4>, t, a, b, d); }
float ZUQ_EaseFunction::Quart_easeInOut(float t, float a, float b, float d) { return easeInOut(power<4>, t, a, b, d); }
float ZUQ_EaseFunction::Quint_easeIn(float t, float a, float b, float d) { return easeIn(power<5>, t, a, b, d); }
float ZUQ_EaseFunction::Quint_easeOut(float t, float a, float b, float d) { return easeOut(power<5>, t, a, b, d); }
float ZUQ_EaseFunction::Quint_easeInOut(float t, float a, float b, float d) { return easeInOut(power<5>, t, a, b, d); }
float ZUQ_EaseFunction::Sine_easeIn(float t, float a, float b, float d) { return easeIn(sine, t, a, b, d); }
float ZUQ_EaseFunction::Sine_easeOut(float t, float a, float b, float d) { return easeOut(sine, t, a, b, d); }
float ZUQ_EaseFunction::Sine_easeInOut(float t, float a, float b, float d) { return easeInOut(sine, t, a, b, d); }
float ZUQ_EaseFunction::Back_easeIn(float t, float a, float b, float d) { return easeIn(back, t, a, b, d); }
float ZUQ_EaseFunction::Back_easeOut(float t, float a, float b, float d) { return easeOut(back, t, a, b, d); }
float ZUQ_EaseFunction::Back_easeInOut(float t, float a, float b, float d) { return easeInOut(deepBack, t, a, b, d); }
// clang-format on

float ZUQ_EaseFunction::Linear_ease(float t, float fCurrentPos, float fTargetPos, float fDuration) {
    // Past the duration it carries on along the line: from 10 to 30 in 2, a time of 3 gives 40.
    return (fTargetPos - fCurrentPos) * t / fDuration + fCurrentPos;
}

float ZUQ_EaseFunction::easeOutElastic(float t, float fBeginPos, float fTargetPos, float fDuration,
                                       float fAmplitude, float /*fPeriod*/) {
    if (t == 0) return fBeginPos;
    // Lands exactly on the target, where the formula would still leave up to about a thousandth of
    // the amplitude.
    if (t == fDuration) return fTargetPos;
    const float change = fTargetPos - fBeginPos;
    const float period = 0.3f * fDuration;
    // An amplitude no larger than the distance is replaced by the distance, sign included.
    // Otherwise change / amplitude lies between -1 and 1, as asin needs. Either phase makes the
    // wave start at -change, so the motion begins at fBeginPos.
    const bool tooWeak = fAmplitude <= std::abs(change);
    const float amplitude = tooWeak ? change : fAmplitude;
    const float phase = tooWeak ? period / 4 : period / (2 * kPi) * std::asin(change / amplitude);
    return amplitude * std::exp2(-10 * t / fDuration) * std::sin((t - phase) * 2 * kPi / period) + fTargetPos;
}

// Returns an offset around 0, not a position: a sine wave that fades with time. With amplitude 10,
// frequency 2 and decay 3, a time of 0.125 gives 10 * sin(pi / 2) / e^0.375, about 6.9.
float ZUQ_EaseFunction::customeBounce(float ftime, float fAmplitude, float fFrequency, float fDecay) {
    return fAmplitude * std::sin(2 * kPi * fFrequency * ftime) / std::exp(fDecay * ftime);
}

Vec2 ZUQ_EaseFunction::getBezierCurve(Vec2 src, Vec2 cen, Vec2 dst, float time) {
    return quadraticBezier(src, cen, dst, time);
}
