#include "core/hero.h"
#include "missions/level_button.h"
#include "missions/map_api.h"
#include "missions/map_level_cam_move.h"
#include "playtest/navigation.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

MapAPI& theMap() {
    return *ZUQ_GameView::pMapObj;
}

int levelAtCamera() {
    return theMap().loop.placeAt(theMap().fCameraTravesDistance).levelNumber();
}

SceneObject buttonOf(int level) {
    return platform::findObject(std::to_string(level) + "_mbtn");
}

void openMap(playtest::GameDriver& game) {
    playtest::press(game, ZUQ_GameView::But_HS_Missions);
    if (ZUQ_GameView::bShowNickName) playtest::press(game, ZUQ_GameView::btnNickNameOk);
    ASSERT_TRUE(reachScreen(game, Screen_MapScreen));
    game.frame();
    ASSERT_TRUE(game.waitUntil([] { return !MapLevelCamMove::bMapScreenStartAnim; }, 5));
}

void expectButtonsShowTheirOwnLevels() {
    for (const SceneObject& button : theMap().levelButtonObjs) {
        if (!button.activeSelf()) continue;
        const int level = level_button::levelOf(button).value();
        EXPECT_TRUE(button.findChild("LevelID/" + std::to_string(level) + "_0")) << level;
    }
    EXPECT_TRUE(buttonOf(levelAtCamera() + 2)) << levelAtCamera();
}

class MissionMap : public BootedGame {
protected:
    /// Swipes across the sky, where no button is.
    void travelTo(int level) {
        const bool forwards = level > levelAtCamera();
        for (int swipes = 0; swipes < 100 && (forwards ? levelAtCamera() < level : levelAtCamera() > level);
             ++swipes) {
            game.drag({160, forwards ? 70 : 150}, {160, forwards ? 150 : 70}, 0.2);
            game.wait(0.5);
            expectButtonsShowTheirOwnLevels();
        }
    }
};

TEST_F(MissionMap, OpensAtTheFirstTenLevelsAndCannotGoFartherBack) {
    openMap(game);
    EXPECT_TRUE(buttonOf(1));
    EXPECT_TRUE(buttonOf(10));
    EXPECT_FALSE(buttonOf(11));
    travelTo(4);
    travelTo(0);
    EXPECT_EQ(theMap().fCameraTravesDistance, 0);
}

TEST_F(MissionMap, ButtonsShowTheirOwnNumbersBackAndForthAcrossTheSeam) {
    theMap().setClickedPoint(188);
    openMap(game);
    for (const int level : {212, 186, 212}) {
        travelTo(level);
        EXPECT_NEAR(levelAtCamera(), level, 2);
    }

    // Hidden under the next lap's name, with this lap's digits still on it
    theMap().btnObjectActived(50, 0);
    theMap().btnObjectDeActived(50, 1);
    theMap().btnObjectActived(50, 1);
    expectButtonsShowTheirOwnLevels();
}

TEST_F(MissionMap, TheGlideEndsShortOfTheChosenLevel) {
    for (const int level : {1, 2, 3, 4, 10, 199, 200, 201, 202, 203, 204, 1000}) {
        theMap().setClickedPoint(level);
        openMap(game);
        ASSERT_TRUE(buttonOf(level)) << level;
        EXPECT_LE(levelAtCamera(), level);
        EXPECT_GE(levelAtCamera(), level - 4);
        playtest::goHome(game);
    }
}

TEST_F(MissionMap, ATapStartsThatLevel) {
    playtest::startLevel(game, 9);
    EXPECT_EQ(hero().nMissionID, 8);
    EXPECT_EQ(theMap().getCurrentClickedBtnPosIdx(), 9);
    EXPECT_TRUE(theMap().levelButtonObjs.empty());
}

TEST(MapStars, SurviveARestart) {
    const TemporaryFolder folder;
    inOwnProcess({.dataFolder = folder.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        theMap().insertLevelStarData(7, 2);
        game.frame();
    });
    inOwnProcess({.dataFolder = folder.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        openMap(game);
        EXPECT_EQ(theMap().nClickedBtnId, 8);
        EXPECT_TRUE(buttonOf(7).findChild("star2").activeSelf());
        EXPECT_FALSE(buttonOf(7).findChild("star3").activeSelf());
        EXPECT_FALSE(buttonOf(8).findChild("star1").activeSelf());
    });
}

}  // namespace
