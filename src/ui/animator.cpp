/*
 * Computes eased values, Bezier points and a dropping rectangle for animations run by the game
 * clock. resetAllValues stamps the start, after which easeFunctions and comingfrm_Top share
 * fAnimCurTime and bAnimFinished, so one animator can time one of them at once. Both evaluate at
 * the stored time and refresh it afterwards, so the first call after a reset works at time zero.
 * The Bezier functions keep no state and take their time from the caller.
 */
#include "ui/animator.h"

#include <algorithm>
#include <iterator>

#include "platform/clock.h"

namespace {

using Ease = ZUQ_EaseFunction;

/// By EASE_ANIMATION_TYPES.
constexpr float (*kCurves[])(float, float, float, float) = {
    Ease::Linear_ease,                                                     //
    Ease::Cubic_easeIn,   Ease::Cubic_easeOut,   Ease::Cubic_easeInOut,    //
    Ease::Expo_easeIn,    Ease::Expo_easeOut,    Ease::Expo_easeInOut,     //
    Ease::Circle_easeIn,  Ease::Circle_easeOut,  Ease::Circle_easeInOut,   //
    Ease::Quad_easeIn,    Ease::Quad_easeOut,    Ease::Quad_easeInOut,     //
    Ease::Bounce_easeIn,  Ease::Bounce_easeOut,  Ease::Bounce_easeInOut,   //
    Ease::Elastic_easeIn, Ease::Elastic_easeOut, Ease::Elastic_easeInOut,  //
    Ease::Quart_easeIn,   Ease::Quart_easeOut,   Ease::Quart_easeInOut,    //
    Ease::Quint_easeIn,   Ease::Quint_easeOut,   Ease::Quint_easeInOut,    //
    Ease::Sine_easeIn,    Ease::Sine_easeOut,    Ease::Sine_easeInOut,     //
    Ease::Back_easeIn,    Ease::Back_easeOut,    Ease::Back_easeInOut,     //
};

}  // namespace

// Members not named return to their defaults, isReverse included, so restartReversed has to set it
// afterwards.
void ZUQ_Animator::resetAllValues() {
    *this = {.fAnimStartTime = platform::gameTime()};
}

float ZUQ_Animator::easeFunctions(float strt, float end, float fTotDuration, int EaseType) {
    if (isReverse) std::swap(strt, end);
    // Once past the duration the clock is no longer refreshed, and the end value holds until a
    // reset.
    if (fAnimCurTime > fTotDuration) {
        bAnimFinished = true;
        return end;
    }
    // A type outside the table falls back to Linear.
    const auto curve = kCurves[EaseType >= 0 && EaseType < std::ssize(kCurves) ? EaseType : Linear];
    const float value = curve(fAnimCurTime, strt, end, fTotDuration);
    fAnimCurTime = platform::gameTime() - fAnimStartTime;
    return value;
}

Vec2 ZUQ_Animator::Bezier_2D(Vec2 srcPos, Vec2 cenPos, Vec2 tarPos, float curTime) {
    return quadraticBezier(srcPos, cenPos, tarPos, std::min(curTime, 1.0f));
}

Vec3 ZUQ_Animator::Bezier_3D(Vec3 strt, Vec3 centre, Vec3 endpos, float curTime, float totTime) {
    return quadraticBezier(strt, centre, endpos, std::min(curTime, totTime));
}

Rect ZUQ_Animator::comingfrm_Top(Rect originalDimension, float srcY, float fTotDuration, float fAmplitude,
                                 float fFrequency, float fDecay) {
    if (fAnimCurTime > fTotDuration) {
        bAnimFinished = true;
        return originalDimension;
    }
    const auto [x, restY, width, height] = originalDimension;
    const float y = Ease::Bounce_easeOut(fAnimCurTime, srcY, restY, fTotDuration);
    fAnimCurTime = platform::gameTime() - fAnimStartTime;
    // The flag stays set even if the bounce lifts the rectangle again. With restY 100 and height
    // 40 the wobble begins at 60.
    if (y >= restY - height) bEndingAnimStart = true;

    float squash = 0;
    if (bEndingAnimStart) {
        squash = Ease::customeBounce(fEndAnimCurTime, fAmplitude, fFrequency, fDecay);
        fEndAnimCurTime += platform::frameTime();
    }
    // A squash of 8 moves x by 4 and narrows by 4, so the right edge stays put; y rises 2 while
    // the height grows 4, keeping the vertical centre.
    return {x + squash / 2, y - squash / 4, width - squash / 2, height + squash / 2};
}
