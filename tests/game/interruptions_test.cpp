// Leaving a run at an awkward moment.

#include "core/hero.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "social/rate_it.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

using namespace playtest;

namespace {

class Interruptions : public BootedGame {
protected:
    // Plays in slices of 0.1 seconds and looks before each one, so the run is left within a slice
    // of the wanted moment. It gives up after 3000 slices, 300 seconds of play. A failed ASSERT
    // here returns from this helper only, and the calling test goes on.
    void playUntil(const std::function<bool()>& moment) {
        Autopilot autopilot(game);
        for (int glance = 0; glance < 3000 && !moment(); ++glance) autopilot.play(0.1);
        ASSERT_TRUE(moment());
    }
};

}  // namespace

TEST_F(Interruptions, ACatchThatWasCutShortDoesNotEndTheNextRun) {
    startLevel(game, 1);
    playUntil([] { return hero().nAIPlayerActionState == ActionState_Died; });
    game.back();
    ASSERT_EQ(currentScreen(), Screen_PauseScreen);

    startLevel(game, 3);
    // Time enough for an ending left over from the interrupted run to take effect and move the new
    // level off its info screen.
    game.wait(5);
    EXPECT_EQ(currentScreen(), Screen_MissionInfoScreen);
    EXPECT_FALSE(ZUQ_Hero::bLevelUp);
}

TEST_F(Interruptions, TheBackKeyClosesTheRatingDialogBeforeThePostThatWaitsBehindIt) {
    startLevel(game, 1);
    playUntil([] { return currentScreen() == Screen_MissionCompleted; });
    ZUQ_GameView::pRateit->ForceShowRateitAlert();
    // Set while the rating dialog is open, so a single press of the back key must close the dialog
    // and leave this request standing.
    ZUQ_GameView::bPostFBAlert = true;
    game.wait(2);
    game.back();
    game.wait(2);
    EXPECT_FALSE(ZUQ_GameView::pRateit->bShowRateItAlert);
    EXPECT_TRUE(ZUQ_GameView::bPostFBAlert);
}
