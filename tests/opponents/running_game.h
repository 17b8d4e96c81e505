#pragma once

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "playtest/game_state.h"
#include "run/path_info.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

/// A run that is started without going through the menus.
class RunningGame : public BootedGame {
protected:
    using C = ZUQ_Constants;
    using View = ZUQ_GameView;

    static ZUQ_Hero& hero() { return playtest::hero(); }
    bool reaches(int screen, double seconds = 20) { return playtest::reachScreen(game, screen, seconds); }

    void startChase() {
        hero().Chase_RobbScene_DataSel();
        View::Chase_ButtonEvents();
        ASSERT_TRUE(reaches(Screen_GameScreen)) << playtest::describeState();
    }

    void startMission(int id) {
        constexpr int kLastGuidedLesson = 3;
        View::mission_ButtonEvents(id);
        game.wait(3);
        game.tap({160, 240});
        ASSERT_TRUE(reaches(id <= kLastGuidedLesson ? Screen_Tutorial : Screen_GameScreen))
            << playtest::describeState();
        game.frame();
    }

    /// The first mission of that kind after the lessons.
    void startMissionOf(int kind) {
        int id = hero().nTutorialLevelCount;
        while (hero().nPreDefinedMissionLevelInfo.at(id).missionType != kind || id == C::nBB_Demo_LevelID)
            ++id;
        startMission(id);
    }

    /// From now on no obstacle stops the hero.
    void shieldHero() {
        game.afterFrame = [] { C::useKeyLifeStartTime = platform::gameTime(); };
    }
};
