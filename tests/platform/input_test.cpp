/*
 * Sends finger and key events to a running game and checks what later frames report: touch phases,
 * pointer position and text field contents. phasesOver() itself runs the frames it reports on, so
 * a test sends its events first and then calls it.
 */
#include "platform/input.h"

#include <gmock/gmock.h>

#include "platform/behaviour.h"
#include "platform/gui.h"
#include "support/fixtures.h"

using namespace platform;
using testing::ElementsAre;

namespace {

struct Input : PlatformTest {
    std::vector<TouchPhase> phasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            game.frame();
            for (const Touch& touch : touches()) phases.push_back(touch.phase);
        }
        return phases;
    }
};

struct NameField : Behaviour {
    void onGui() override {
        // Drawn twice a pass, so a key taken by both draws would appear twice in text.
        for (int i = 0; i < 2; ++i) text = gui::textField("name", {0, 0, 720, 100}, text, 4, {});
    }
    std::string text;
};

}  // namespace

TEST_F(Input, GesturesWithinOneFrameStillShowEveryPhase) {
    engine::pressFinger(0, {10, 20});
    engine::liftFinger(0, {10, 20});
    engine::pressFinger(0, {10, 20});
    engine::liftFinger(0, {300, 20});
    EXPECT_THAT(phasesOver(9), ElementsAre(Touch_Began, Touch_Ended, Touch_Began, Touch_Moved, Touch_Ended));
    // Pointer y runs opposite to finger y: 20 comes out as 1260.
    EXPECT_EQ(pointerPosition(), Vec2(300, 1260));
}

TEST_F(Input, TheLastMotionBelongsToTheRelease) {
    engine::pressFinger(0, {0, 0});
    engine::moveFinger(0, {50, 0});
    EXPECT_THAT(phasesOver(3), ElementsAre(Touch_Began, Touch_Moved, Touch_Stationary));
    engine::moveFinger(0, {90, 0});
    engine::liftFinger(0, {90, 0});
    EXPECT_THAT(phasesOver(1), ElementsAre(Touch_Ended));
    // Counted from the position last shown: 90 - 50 = 40.
    EXPECT_EQ(touches().front().delta, Vec2(40, 0));
}

TEST_F(Input, GoingToTheBackgroundCancelsATouch) {
    engine::pressFinger(0, {0, 0});
    game.frame();
    engine::setInBackground(true);
    engine::setInBackground(false);
    EXPECT_THAT(phasesOver(3), ElementsAre(Touch_Cancelled));
}

TEST_F(Input, AFieldTakesEachKeyOnceAndOnlyAfterATap) {
    const Ref<NameField> field = createObject().add<NameField>();
    game.type("no");
    game.tap({100, 10});
    game.type("Jö");
    game.type("x\brgen");
    // The backspace removes the x, and the limit of 4 counts characters, not bytes: Jörgen stops
    // at g.
    EXPECT_EQ(field->text, "Jörg");
    EXPECT_EQ(gui::focusedControl(), "name");
}
