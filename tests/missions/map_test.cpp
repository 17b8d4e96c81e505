/*
 * Drives the mission map by touch and checks its camera, its level buttons and the way from a
 * button into a level. The camera's distance along a looping road tells which level is near, and
 * buttons exist only around that place, each found by its level number. Opening the map starts a
 * glide that has to end before the tests swipe or tap. Button numbers start at 1 and mission
 * numbers at 0, so button 9 opens mission 8. The last test uses separate processes to show that
 * stars are kept on disk.
 */
#include "core/hero.h"
#include "missions/level_button.h"
#include "missions/map_api.h"
#include "missions/map_level_cam_move.h"
#include "platform/contacts.h"
#include "playtest/navigation.h"
#include "run/cam_control.h"
#include "support/fixtures.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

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

// A failed assertion in here ends only this helper, and the calling test carries on.
void openMap(playtest::GameDriver& game) {
    playtest::press(game, ZUQ_GameView::But_HS_Missions);
    if (ZUQ_GameView::bShowNickName) playtest::enterNickname(game);
    ASSERT_TRUE(reachScreen(game, Screen_MapScreen));
    // One frame for the map to begin its glide. Without it, the wait below could find the flag
    // still unset and return at once.
    game.frame();
    ASSERT_TRUE(game.waitUntil([] { return !MapLevelCamMove::bMapScreenStartAnim; }, 5));
}

void expectButtonsShowTheirOwnLevels() {
    for (const SceneObject& button : theMap().levelButtonObjs) {
        // Hidden buttons are skipped, since they may still carry the digits of the level they last
        // showed.
        if (!button.activeSelf()) continue;
        const int level = level_button::levelOf(button).value();
        // The digit objects are named after their level, so digits left from another level are not
        // found under this name.
        EXPECT_TRUE(button.findChild("LevelID/" + std::to_string(level) + "_0")) << level;
    }
    EXPECT_TRUE(buttonOf(levelAtCamera() + 2)) << levelAtCamera();
}

void expectInPlainView(SceneObject button) {
    const auto bounds = button.get<platform::Collider>()->worldBounds();
    const Vec3 pixel = platform::Camera::main()->worldToScreen(bounds.center);
    const Rect clearOfCorners = scaledRect(55, 90, 210, 200);  // from the bottom
    // The ray through the button's centre must hit the button first, which shows that nothing in
    // the scene covers it.
    EXPECT_EQ(platform::raycast(platform::Camera::main()->screenToRay(pixel)).object, button);
    EXPECT_TRUE(clearOfCorners.contains(Vec2(pixel))) << pixel.x << ", " << pixel.y;
}

class MissionMap : public BootedGame {
protected:
    /// Swipes across the sky, where no button is.
    void travelTo(int level) {
        // The direction is fixed before the first swipe, so the loop ends once the level is
        // reached or passed and does not swing back and forth. The limit of 100 swipes ends it at
        // the edge of the map.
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
    // Swiping back towards level 0 has to stop the camera at exactly 0, not at a negative
    // distance.
    EXPECT_EQ(theMap().fCameraTravesDistance, 0);
}

TEST_F(MissionMap, ButtonsShowTheirOwnNumbersBackAndForthAcrossTheSeam) {
    theMap().setClickedPoint(188);
    openMap(game);
    for (const int level : {212, 186, 212}) {
        travelTo(level);
        // A swipe covers more than one level at times, so the camera may come to rest slightly
        // beyond the one asked for.
        EXPECT_NEAR(levelAtCamera(), level, 2);
    }

    // Hidden under the next lap's name, with this lap's digits still on it
    theMap().btnObjectActived(50, 0);
    theMap().btnObjectDeActived(50, 1);
    // The same button returns one lap later. Its name and its digits must change together, or it
    // would show one level and open another.
    theMap().btnObjectActived(50, 1);
    expectButtonsShowTheirOwnLevels();
}

TEST_F(MissionMap, TheGlideEndsTwoSegmentsPastItsStartOrAtTheChosenButton) {
    const struct {
        int point, segment;
    } cases[] = {{0, 0}, {3, 1}, {10, 8}, {57, 55}, {202, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        theMap().setClickedPoint(c.point);
        ZUQ_GameView::setScreenMode(Screen_MapScreen);
        game.wait(0.1);
        ASSERT_TRUE(game.waitUntil([] { return !MapLevelCamMove::bMapScreenStartAnim; }, 5));
        EXPECT_EQ(hero().pZuqCamControl->pMapCamMove->idx, c.segment);
        // Leaves the map, so that the next case opens it again and gets a glide of its own.
        game.back();
        game.wait(0.1);
    }
}

TEST_F(MissionMap, NextPulsesAndPressesTheFollowingButtonBeforeItsLevelOpens) {
    constexpr int kNext = 9;
    // Mission kNext - 2 is the level on button 8, so completing it makes button 9 the next one.
    ZUQ_GameView::mission_ButtonEvents(kNext - 2);
    game.wait(3);
    game.tap({160, 240});
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    hero().setData_MissionCompleted();
    ASSERT_TRUE(reachScreen(game, Screen_MissionCompleted));
    game.wait(3);
    game.tap(playtest::middleOf(ZUQ_GameView::But_MissonCompleted_Next));
    ASSERT_TRUE(game.waitUntil([] { return bool(buttonOf(kNext)); }, 2));

    // The button after the next one does not pulse, so its size serves as the measure for the
    // other.
    const float restingScale = buttonOf(kNext + 1).localScale().x;
    std::vector<float> scales;
    game.afterFrame = [&] {
        // The button is gone before it first appears and again once the level screen opens, so its
        // existence is checked on each frame.
        if (buttonOf(kNext)) scales.push_back(buttonOf(kNext).localScale().x / restingScale);
    };
    game.wait(1.5);
    expectInPlainView(buttonOf(kNext));
    ASSERT_TRUE(reachScreen(game, Screen_MissionInfoScreen, 2));
    // The hook refers to local variables and must not outlive them.
    game.afterFrame = nullptr;

    EXPECT_NEAR(std::ranges::max(scales), 1.2f, 0.01f);
    // Compares the last recorded size with the one 29 frames earlier. A ratio of 0.88 is the press
    // that follows the pulse, whose peak is 1.2.
    EXPECT_NEAR(scales.back() / scales.at(scales.size() - 30), 0.88f, 0.001f);
    EXPECT_EQ(hero().nMissionID, kNext - 1);
}

TEST_F(MissionMap, ATapStartsThatLevel) {
    playtest::startLevel(game, 9);
    EXPECT_EQ(hero().nMissionID, 8);
    EXPECT_EQ(theMap().getCurrentClickedBtnPosIdx(), 9);
    EXPECT_TRUE(theMap().levelButtonObjs.empty());
}

TEST_F(MissionMap, LevelsWhereTheRoadTurnsCanBeReachedByTouch) {
    // As the map scrolls up to them, their buttons slip past the picture's left edge.
    for (const int level : {62, 172}) {
        playtest::startLevel(game, level);
        EXPECT_EQ(hero().nMissionID, level - 1);
    }
}

TEST(MapStars, SurviveARestart) {
    // Both processes use this folder and share no memory, so the second one can only know of the
    // stars through what the first one stored.
    const TemporaryFolder folder;
    inOwnProcess({.dataFolder = folder.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        theMap().insertLevelStarData(7, 2);
        game.frame();
    });
    inOwnProcess({.dataFolder = folder.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        openMap(game);
        // Stars on level 7 make level 8 the current one. It is open but has no stars yet.
        EXPECT_EQ(theMap().nClickedBtnId, 8);
        EXPECT_TRUE(buttonOf(7).findChild("star2").activeSelf());
        EXPECT_FALSE(buttonOf(7).findChild("star3").activeSelf());
        EXPECT_FALSE(buttonOf(8).findChild("star1").activeSelf());
    });
}

}  // namespace
