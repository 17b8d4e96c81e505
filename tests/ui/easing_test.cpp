/*
 * Evaluates the animator's easing curves at chosen moments, steps one tween forwards and then in
 * reverse, and samples both Bezier helpers past their end. The curve checks set the elapsed time
 * by hand; the stepping test takes it from the running game, so there the order of waits and calls
 * matters.
 */
#include "support/fixtures.h"
#include "ui/animator.h"

namespace {

float valueAt(int curve, float seconds) {
    // From 10 to 110, a curve that is p percent of the way returns 10 + p: at 0.5 of 2 seconds
    // `Cubic_easeIn` gives 0.25^3, so 11.5625.
    ZUQ_Animator tween{.fAnimCurTime = seconds};
    return tween.easeFunctions(10, 110, 2, curve);
}

using Tweens = PlatformTest;

TEST_F(Tweens, EveryCurveStartsAndEndsOnItsValues) {
    for (int curve = Linear; curve <= Back_easeInOut; ++curve) {
        EXPECT_NEAR(valueAt(curve, 0), 10, 1e-3) << curve;
        EXPECT_NEAR(valueAt(curve, 2), 110, 1e-3) << curve;
    }
}

TEST_F(Tweens, CurvesFollowTheClassicEquations) {
    // Worked out by hand, as percentages of the way, a quarter into the motion.
    const std::pair<int, float> cases[] = {
        {Linear, 25},
        {Cubic_easeIn, 1.5625f},
        {Cubic_easeOut, 57.8125f},
        {Cubic_easeInOut, 6.25f},
        {Expo_easeOut, 82.32f},
        {Circle_easeOut, 66.14f},
        {Quad_easeInOut, 12.5f},
        {Bounce_easeOut, 47.27f},
        {Bounce_easeIn, 2.73f},
        {Elastic_easeOut, 91.16f},
        {Elastic_easeInOut, 1.20f},
        {Quart_easeOut, 68.36f},
        {Quint_easeIn, 0.1f},
        {Sine_easeOut, 38.27f},
        {Back_easeIn, -6.41f},
        {Back_easeOut, 81.74f},
        {Back_easeInOut, -9.97f},
        {99, 25},
    };
    for (const auto& [curve, percent] : cases) EXPECT_NEAR(valueAt(curve, 0.5f), 10 + percent, 0.01) << curve;
}

TEST_F(Tweens, LagOneCallAndFinishOnlyWhenEvaluated) {
    ZUQ_Animator tween;
    tween.resetAllValues();
    game.wait(0.5);
    // A call returns the value for the time counted before it, so the wait shows only in the
    // second one.
    EXPECT_EQ(tween.easeFunctions(0, 100, 1, Linear), 0);
    EXPECT_NEAR(tween.easeFunctions(0, 100, 1, Linear), 50, 2);

    tween.restartReversed();
    game.wait(1.5);
    EXPECT_EQ(tween.easeFunctions(0, 100, 1, Linear), 100);
    EXPECT_FALSE(tween.hasClosed());
    EXPECT_EQ(tween.easeFunctions(0, 100, 1, Linear), 0);
    EXPECT_TRUE(tween.hasClosed());
}

TEST(Bezier, StopsAtItsEndInTwoDimensionsAndRunsOnToItsCapInThree) {
    // At t = 2 the flat curve is held at t = 1; the other stops at 1.75, where its evenly spaced
    // points give x = 2t = 3.5.
    EXPECT_EQ(ZUQ_Animator::Bezier_2D({0, 0}, {1, 2}, {2, 0}, 2), Vec2(2, 0));
    EXPECT_EQ(ZUQ_Animator::Bezier_3D({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 2, 1.75f), Vec3(3.5f, 0, 0));
}

}  // namespace
