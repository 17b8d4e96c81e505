/*
 * Drives two overlapping buttons with scripted touches and records the IDs of the clicks they
 * report, then draws a third through its entrance and spin. The fixture is the click listener
 * itself, and each touch reaches `first` before `second`, an order the overlap test relies on.
 */
#include "ui/button.h"

#include <gmock/gmock.h>

#include "core/constants.h"
#include "platform/behaviour.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public PlatformTest, public ButtonClickListner {
protected:
    Buttons() {
        // The flag is static, so a value left by an earlier test in the same process would carry
        // over.
        ZUQ_Constants::isButtonClicked = false;
        first.setListener(this);
        second.setListener(this);
    }

    void OnButtonClick(ZUQ_Button& button) override { clicks.push_back(button.ID); }

    void touch(float x, TouchPhase phase) {
        first.checkBounce(x, 50, phase);
        second.checkBounce(x, 50, phase);
    }

    void stroke(float fromX, float toX) {
        touch(fromX, Touch_Began);
        touch(toX, Touch_Ended);
    }

    ZUQ_Button first{1, 0, 0, 100, 100};
    ZUQ_Button second{2, 80, 0, 100, 100};
    std::vector<int> clicks;
};

TEST_F(Buttons, ClickOnlyWhenATouchBeginsAndEndsInside) {
    stroke(10, 300);
    stroke(300, 10);
    EXPECT_THAT(clicks, IsEmpty());
    // Edges count as inside: 100 is the right edge of `first`, 180 that of `second`. `second` also
    // covers 100 but stays silent, as that touch began outside it.
    stroke(10, 100);
    stroke(180, 150);
    EXPECT_THAT(clicks, ElementsAre(1, 2));
}

TEST_F(Buttons, OnlyTheFirstOfTwoOverlappingOnesIsPressed) {
    stroke(90, 90);
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(Buttons, OneDisabledWhilePressedLetsGoWithoutAClick) {
    touch(10, Touch_Began);
    first.setEnable(false);
    touch(10, Touch_Ended);
    EXPECT_FALSE(first.isBtnDown);
    EXPECT_THAT(clicks, IsEmpty());
}

struct Painter : Behaviour {
    void onGui() override { button.Draw(); }
    ZUQ_Button button;
};

TEST_F(Buttons, DropInRestAndThenSpinOncePerPeriod) {
    const Rect rest{100, 200, 40, 40};
    ZUQ_Button& button = createObject().add<Painter>()->button;
    button =
        ZUQ_Button(rest, Texture::white(), 1, 0, false, 0, {}, Entrance_FromTop, 1, Attention_Spin, 2, 1);
    button.setAnimProperties(-40, 200, 1);

    // The checks fall at 0.1, 3.8, 5.0 and 6.5 seconds; a two-second turn that starts at 4 is half
    // done at 5 and over by 6.
    game.wait(0.1);
    EXPECT_LT(button.CurrentButtonDimensions.y, 50);
    game.wait(3.7);
    EXPECT_EQ(button.CurrentButtonDimensions, rest);
    EXPECT_EQ(button.fRotationAngle, 0);
    game.wait(1.2);
    EXPECT_NEAR(button.fRotationAngle, 180, 40);
    game.wait(1.5);
    EXPECT_EQ(button.fRotationAngle, 0);
}

}  // namespace
