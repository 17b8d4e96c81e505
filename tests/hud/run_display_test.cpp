/*
 * Checks what the booted game draws over a run (power icons, direction maps, lesson alerts, the
 * coin sound) and how its lists scroll and take taps. Some tests put values straight into the
 * static state of the view and the hero, call one update and read the result back; others press
 * buttons and let game time pass. Many waits stop just before or just after an expected change, so
 * a new animation length in the game can fail a test here. Map offsets and finger movements go
 * through sx and sy to follow the screen's scale.
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/hero.h"
#include "hud/direction_maps.h"
#include "opponents/ai_player.h"
#include "platform/audio.h"
#include "playtest/navigation.h"
#include "support/fixtures.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using RunDisplay = BootedGame;
using ScrollingLists = BootedGame;
using testing::ElementsAre;

std::vector<int> iconColumns() {
    std::vector<int> columns;
    for (const ZUQ_DisplayProperties& icon : View::pZuqDispProp)
        columns.push_back(platform::roundToInt(ZUQ_UIcommonFunc::reScaleX(icon.drawPos.x)));
    return columns;
}

// A draw x of 0 means that the icon has no column yet. ID 4 gets 0 because the other three hold
// 120, 144 and 170, and the first removal lets all that remain be placed. The second leaves 144
// empty instead of closing the gap.
TEST_F(RunDisplay, AFourthPowerIconWaitsForRoom) {
    View::pZuqDispProp = {{.ID = 1}, {.ID = 2}, {.ID = 3}, {.ID = 4}};
    hero().update_SplPowerDisplayPos();
    EXPECT_THAT(iconColumns(), ElementsAre(120, 144, 170, 0));
    hero().remove_SplPowerDisplayPos(2);
    EXPECT_THAT(iconColumns(), ElementsAre(120, 144, 170));
    hero().remove_SplPowerDisplayPos(1);
    EXPECT_THAT(iconColumns(), ElementsAre(120, 170));
}

TEST_F(RunDisplay, TheMapShowsTheRobberWhereTheHeroWouldSeeHim) {
    const SceneObject runner = hero().player;
    runner.setPosition({});
    runner.setRotation(platform::fromEuler({0, 90, 0}));
    const SceneObject robber = ZUQ_AIPlayer::AI_Player = platform::instantiate(runner, {});
    // The hero faces +x, so a robber at +x belongs at the top of the map (y -25) and one at -z on
    // its right (x 25). The marker sits 25 out in all four cases, and the height of 9 adds nothing
    // to the distance. Metres keep one decimal, halves going to the even digit: 3.25 gives 3.2 and
    // 3.75 gives 3.8.
    const struct {
        Vec3 position;
        Vec2 onMap;
        float metres;
    } cases[] = {{{3.25f, 9, 0}, {0, -25}, 3.2f},
                 {{-3.75f, 0, 0}, {0, 25}, 3.8f},
                 {{0, 0, -2}, {25, 0}, 2},
                 {{0, 0, 2}, {-25, 0}, 2}};
    for (const auto& [position, onMap, metres] : cases) {
        robber.setPosition(position);
        hero().DisplayDirectionOfEnemy();
        EXPECT_NEAR(View::rect_DirMapEnemy.x, sx(onMap.x), 0.5f);
        EXPECT_NEAR(View::rect_DirMapEnemy.y, sy(onMap.y), 0.5f);
        EXPECT_FLOAT_EQ(View::fDirMapDist, metres);
    }
}

TEST_F(RunDisplay, TheCompassesWriteTheDistanceWithItsDecimals) {
    const SceneObject runner = hero().player;
    runner.setPosition({});
    const SceneObject target = platform::instantiate(runner, {});
    // The bring-back figures are rounded to one decimal before they are multiplied by 2.2: 1.25
    // becomes 1.2 and then 2.64, not 2.75. Whole results are written without decimals.
    const struct {
        bool bringBack;
        float unitsAway;
        const char* text;
    } cases[] = {{false, 3.25f, "3.2 m"},    {false, 3.75f, "3.8 m"}, {false, 2, "2 m"},
                 {true, 12.3f, "27.06 m"},   {true, 1.25f, "2.64 m"}, {true, 10, "22 m"}};
    for (const auto& [bringBack, unitsAway, text] : cases) {
        target.setPosition({unitsAway, 0, 0});
        if (bringBack) {
            hero().bHasPicked_BBitem = false;
            hero().BB_CollectionItem = target;
            hero().display_BringBackHereMap();
        } else {
            ZUQ_AIPlayer::AI_Player = target;
            hero().DisplayDirectionOfEnemy();
        }
        EXPECT_EQ(directionMapDistanceText(), text) << unitsAway << " units away";
    }
}

TEST_F(RunDisplay, AGroupFlightEndsWhenItsLastMemberHasLanded) {
    const ZUQ_BezierAnimation flight({}, {}, {}, 0, 6, 1, 1, 1, 1, 1, 1, Texture{}, false);
    hero().pBezierAnimation_Group.assign(3, flight);
    game.afterFrame = [] { hero().BezierMovementGroupAnimation(); };
    // The copies are identical but land one after another. A landed member stays in the list with
    // fTime 1 until the last one is down, and then the whole group is cleared at once.
    game.wait(0.6);
    ASSERT_EQ(hero().pBezierAnimation_Group.size(), 3u);
    EXPECT_EQ(hero().pBezierAnimation_Group[1].fTime, 1);
    EXPECT_LT(hero().pBezierAnimation_Group[2].fTime, 1);
    game.wait(0.15);
    EXPECT_TRUE(hero().pBezierAnimation_Group.empty());
}

TEST_F(RunDisplay, TheBringBackLessonStopsTheRunToExplainTheMap) {
    View::mission_ButtonEvents(ZUQ_Constants::nBB_Demo_LevelID);
    game.wait(3);
    game.tap({160, 240});
    ASSERT_TRUE(game.waitUntil([] { return View::bBringBackAlert; }, 5));
    // The prompt must appear between 1.8 and 2.3 seconds after the alert. Until a tap answers it
    // the hero stands still, however long the player reads.
    game.wait(1.8);
    EXPECT_FALSE(View::bBringBackDemoTapToContinueAlert);
    ASSERT_TRUE(game.waitUntil([] { return View::bBringBackDemoTapToContinueAlert; }, 0.5));

    const Vec3 stoppedAt = hero().player.position();
    game.wait(4);
    EXPECT_EQ(hero().player.position(), stoppedAt);
    game.tap({160, 240});
    game.wait(1);
    EXPECT_NE(hero().player.position(), stoppedAt);
}

TEST_F(RunDisplay, DoubledCoinsAreCountedUpAloud) {
    View::setScreenMode(Screen_GameOverScreen);
    // These three lines set up by hand the moment after the video has paid, so no video has to be
    // watched.
    View::bCoinWatchVideoEnable = false;
    View::bCoinWatchVideo_Sound = true;
    View::pAnim_NoSpin.resetAllValues();
    game.wait(0.5);
    EXPECT_TRUE(hero()._AudioSource2->isPlaying());
    game.wait(1);
    EXPECT_FALSE(hero()._AudioSource2->isPlaying());
}

TEST_F(ScrollingLists, AListShorterThanItsViewScrollsInAndStaysAtTheTop) {
    playtest::press(game, View::But_HS_Shop);
    game.tap(playtest::middleOf(View::But_Free));
    ASSERT_TRUE(game.waitUntil([] { return View::bScrollAnim; }, 1));
    ASSERT_EQ(View::shopRowCount(View::nPurchaseType), 1);
    game.wait(0.1);
    const float top = ZUQ_UIcommonFunc::reScaleY(View::purchaseWindow_BarStrtPosY);
    EXPECT_GT(View::purchaseWindow_CurPos.y, top + 50);
    game.wait(1);

    game.tap({160, 350});
    game.wait(2);
    EXPECT_NEAR(View::purchaseWindow_CurPos.y, top, 1);
    game.drag({160, 260}, {160, 350}, 0.1);
    game.wait(7);
    EXPECT_NEAR(View::purchaseWindow_CurPos.y, top, 1);
}

TEST_F(ScrollingLists, ATapCountsUnlessTheListMovedUnderIt) {
    const Rect list{0, 100, 300, 400}, button{200, 10, 80, 30};
    // A touch at y 220 is 120 below the list's top, which is 2.4 rows of 50 and so index 2. The
    // button spans x 200 to 280, so 240 hits it and 100 misses. A touch that counts for no row
    // returns -1.
    const auto tapRowTwo = [&](float x, float moved) {
        View::OnClickEventsInPurchaseWindow(platform::Touch_Began, x, 220, 0, 50, list, button);
        return View::OnClickEventsInPurchaseWindow(platform::Touch_Ended, x, 220 + moved, moved, 50, list,
                                                   button);
    };
    EXPECT_EQ(tapRowTwo(240, sy(3)), 2);
    EXPECT_EQ(tapRowTwo(240, sy(6)), -1);
    EXPECT_EQ(tapRowTwo(100, 0), -1);
}

TEST_F(ScrollingLists, TheBustedListBouncesBackAtBothEnds) {
    View::setScreenMode(Screen_GameOverScreen);
    game.wait(2);
    playtest::press(game, View::But_BustedScroll);
    game.wait(1.5);
    // The quick drag throws the list towards its end, and the long wait lets it come back to rest
    // there.
    game.drag({160, 190}, {160, 50}, 0.1);
    game.wait(7);
    EXPECT_NEAR(View::GameoverScroll_CurPos.y, -239, 1);
    game.drag({160, 50}, {160, 190}, 0.1);
    game.wait(7);
    EXPECT_NEAR(View::GameoverScroll_CurPos.y, 5, 1);
}

}  // namespace
