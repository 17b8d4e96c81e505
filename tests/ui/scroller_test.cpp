/*
 * Feeds touches to a scroller that moves a list position through its listener's callbacks. Drags
 * add to `position` directly, while a fling or a bounce is started by a callback and then read
 * back frame by frame in `coast`. The fixture owns the position and its limits and passes them in
 * with each call, so a test may change them midway.
 */
#include "ui/scroller.h"

#include "support/fixtures.h"

namespace {

using namespace platform;

/// A list in the top half of the screen, whose position may run from `lowest` to 0.
class Scroller : public PlatformTest, public ZUQ_GestureDetector {
protected:
    static constexpr float kOvershoot = 100;

    Scroller() { scroller.setListener(this); }

    void OnScroll(float, float y) override { position += y; }
    void OnFling(float, float, float vx, float vy) override {
        scroller.fling(0, position, vx, vy, 0, 0, lowest, 0);
    }
    void OnViewRectBounceChecking() override { scroller.checkOutOfEdge(0, position, 0, 0, lowest, 0); }
    void onOutOfRectScroll() override { OnViewRectBounceChecking(); }

    void touch(float yFromTop, TouchPhase phase) {
        // The touch counts y from the bottom of the 1280 pixel screen, the window from the top.
        scroller.handleTouch({10, 1280 - yFromTop}, phase, {0, 0, 720, 640});
    }

    void coast(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game.frame();
            if (scroller.computeFlingScroller()) position = scroller.getFlingY();
            // Read after the fling, so that a bounce has the last word in a frame where both run.
            if (scroller.CalcEdgeEffect()) position = scroller.getEdgeY();
        }
    }

    ZUQ_Scroller scroller{kOvershoot, {50, 50}, Vertical_Scroll};
    float position = 0;
    float lowest = -1000;
};

TEST_F(Scroller, AFlingCoversItsSpeedInPixelsAndSlowsDown) {
    touch(500, Touch_Began);
    game.frame();
    touch(490, Touch_Ended);
    coast(2.5);
    // Ten pixels in one frame of 1/60 second make 600 pixels a second, so the fling covers 600 in
    // all, three quarters of them in these first 2.5 seconds.
    EXPECT_NEAR(position, -450, 2);
    coast(3);
    EXPECT_NEAR(position, -600, 1);
}

TEST_F(Scroller, AListPulledPastItsEndBouncesBackAndIgnoresTouchesMeanwhile) {
    touch(100, Touch_Began);
    touch(300, Touch_Moved);
    game.frame();
    touch(300, Touch_Ended);
    touch(400, Touch_Moved);
    EXPECT_EQ(position, 200);
    coast(1.1);
    EXPECT_EQ(position, 0);
}

TEST_F(Scroller, AReleaseThatTookNoTimeRunsToTheLimitAndComesBack) {
    touch(500, Touch_Began);
    touch(500, Touch_Ended);
    EXPECT_FALSE(scroller.isFling);

    touch(500, Touch_Began);
    // Ten pixels in no time give no finite speed: one frame later the list is at -1000 - 100 =
    // -1100, from where it bounces back.
    touch(490, Touch_Ended);
    EXPECT_EQ(scroller.getFlingY(), 0);
    coast(1.0 / 60);
    EXPECT_EQ(position, lowest - kOvershoot);
    coast(1.2);
    EXPECT_EQ(position, lowest);
}

TEST_F(Scroller, ADragThatBeginsOutsideOrDuringABounceIsTakenUpWithoutAJump) {
    // 650 lies below the 640 pixel window, yet the drag is measured from there: 630 - 650 = -20.
    touch(650, Touch_Began);
    touch(630, Touch_Moved);
    EXPECT_EQ(position, -20);

    position = 50;
    OnViewRectBounceChecking();
    touch(300, Touch_Began);
    coast(1.1);
    touch(290, Touch_Moved);
    EXPECT_EQ(position, -10);
}

TEST_F(Scroller, RowsTooFewToFillTheWindowStayAtTheTop) {
    // The lower limit now lies above the upper one, 0; a list pulled to 70 must still return to 0,
    // not go on to 80.
    lowest = 80;
    touch(100, Touch_Began);
    touch(170, Touch_Moved);
    game.frame();
    touch(170, Touch_Ended);
    coast(1.1);
    EXPECT_EQ(position, 0);
}

}  // namespace
