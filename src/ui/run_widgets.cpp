/*
 * Fills the static members of View that describe the screens around a run: rectangles, font sizes,
 * bars, hand sprites, list measurements and buttons. buildRunWidgets is the entry point and runs
 * one builder after another. Sizes become pixels as they are stored, so a later change of the
 * screen's size reaches them only when the builders run again. No builder reads a member that
 * another one sets, but inside a builder some rectangles are derived from earlier ones, and there
 * the order of lines counts.
 */
#include "ui/catalogue.h"

namespace catalogue {
namespace {

// Container and filler share one rectangle, so they line up edge to edge. Only Fill_FromRight
// turns the third value of the last rectangle to -1; bars that fill from the left or the bottom
// keep 1.
ZUQ_PrograssBar fullBar(const char* container, const char* filler, Rect rect, FillDirection direction) {
    const float mirror = direction == Fill_FromRight ? -1 : 1;
    return {picture(container), rect, picture(filler), rect, direction, 1, 1, {0, 0, mirror, 1}};
}

/// A mark of side 10 in vertical units, centred on a compass.
Rect markerOn(Rect map) {
    // sy serves both axes, so the mark stays square on a screen whose two scales differ. At 1.5
    // pixels to a vertical unit it is 15 pixels wide and starts 7.5 left of and above the centre.
    return {map.center().x - sy(5), map.center().y - sy(5), sy(10), sy(10)};
}

// In vertical units, a compass from 36 to 86 has its centre at 61 and its mark from 56 to 66; the
// result keeps the mark's size and starts at 68, after a gap of 2.
Rect distanceUnder(Rect marker) {
    return movedBy(marker, 0, marker.height + sy(2));
}

void buildHud() {
    build({{View::But_Gamescreen_Pause, BID_gamescreen_Pause, at(270, 430, 50, 50), Pictures::_Game_PauseBtn,
            SameRatio}});
    View::rect_Game_ChaseHeader = at(0, 0, 320, 42);
    View::rect_Game_ScroeText = at(110, 2, 100, 20);
    View::rect_Game_CoinImg = square(0, 31, 20);
    View::rect_Game_CoinBg = at(18, 36, 35, 15);
    View::rect_TickMark = at(0, 0, 32, 32);

    // The two sides mirror each other: the hero's bar starts at x 0 and the enemy's ends at 208 +
    // 112 = 320. Each text, 13 high, overlaps the bar below it by 3.
    View::rect_HeroHealthBar = at(0, 10, 112, 13);
    View::rect_HeroHealthBarText = at(0, 0, 112, 13);
    View::rect_EnemyHealthBar = at(208, 10, 112, 13);
    View::rect_EnemyHealthBarText = at(208, 0, 112, 13);
    View::pHero_Healthprograss = fullBar(Pictures::_Game_LifeBar_Red, Pictures::_Game_LifeBar_Green,
                                         View::rect_HeroHealthBar, Fill_FromLeft);
    View::pEnemy_Healthprograss = fullBar(Pictures::_Game_LifeBar_Red, Pictures::_Game_LifeBar_Green,
                                          View::rect_EnemyHealthBar, Fill_FromRight);
    // fontPixels drops the fraction: on a screen 400 pixels wide, size 10 gives 12.5 and is stored
    // as 12.
    View::nHero_Name_FontSize = fontPixels(10);
    View::nHero_Health_Fontsize = fontPixels(9);

    View::fontSize_MissionTargetCount = fontPixels(21);
    // An icon and its count share an index, so both lists must keep the same slot order. Slot 4,
    // for instance, has its icon at x 113 and its count at 138.
    View::rect_MultipleCollectionItemImg = {square(80, 0, 52), square(15, 0, 52),  square(185, 0, 52),
                                            at(0, 0, 50, 42),  at(113, 0, 50, 42), at(225, 0, 50, 42)};
    View::rect_MultipleCollectionItemCount = {at(115, 10, 90, 30), at(41, 10, 90, 30),  at(211, 10, 90, 30),
                                              at(25, 10, 70, 25),  at(138, 10, 70, 25), at(250, 10, 70, 25)};
}

void buildDirectionMaps() {
    View::rect_DirMap = at(260, 36, 50, 50);
    // Both marks start out on the compass's centre. The hero's must be set before the next line,
    // which places the distance by it.
    View::rect_DirMapHero = View::rect_DirMapEnemy = markerOn(View::rect_DirMap);
    View::rect_DirMapDist = distanceUnder(View::rect_DirMapHero);

    View::rect_BB_DirMap = at(262, 7, 50, 50);
    View::rect_BB_DirMapHero = markerOn(View::rect_BB_DirMap);
    View::rect_BB_DirMapDist = distanceUnder(View::rect_BB_DirMapHero);
    View::rect_BB_DirMapEnemy = tallSquare(20, 0, 10);
}

void buildPrompts() {
    View::rect_CountDownBG = wholeScreen();
    View::rect_AlertSize = at(5, 195, 310, 90);
    View::rect_BringBackAlert = at(150, 285, 80, 30);
    View::rect_ArrowDim = at(96, 176, 128, 128);
    View::rect_TapGlow = at(170, 175, 80, 80);
    View::pZUQ_Sprites_Tap = tappingHand(at(200, 180, 100, 100));

    View::rect_MissionPopup = at(0, 240, 320, 75);
    View::fontSize_missionPopupInfo = fontPixels(17);
    View::pZUQ_Sprites_MissionInfoTap = tappingHand(at(200, 290, 80, 80));
    // The two buttons given wholeScreen() have no picture, and their rectangles also cover
    // But_Mapback's corner.
    build({
        {View::But_Mapback, BID_Mapback, at(0, 430, 50, 50), Pictures::_GameOver_Home, SameRatio, kPlainQuick,
         kPopUp},
        {View::But_MissonInfoTapToContinue, BID_MissionTaptoContinue, wholeScreen()},
        {View::But_Levelupscreen_Play, BID_LevlupscreenPlay, wholeScreen()},
    });
}

void buildPauseScreen() {
    View::rect_PausescreenBG = at(20, 154, 280, 150);
    View::rect_AbortBg = at(62, 154, 196, 150);
    View::rect_Abort_Heart = at(135, 198.5f, 50, 47);
    // The three pause buttons are 53 wide with centres at x 83, 160 and 237, so a new width needs
    // a new x for each to keep them 77 apart. The two abort buttons end and start 16 units from x
    // 160.
    build({
        {View::But_Pause_Back, BID_Pause_Back, at(56.5f, 215, 53, 42), Pictures::_Pause_Back, Stretched,
         kPlainSlow, kStill},
        {View::But_Pause_Boost, BID_Pause_Boost, at(133.5f, 215, 53, 42), Pictures::_Pause_Boost, Stretched,
         kPlainSlow, kStill},
        {View::But_Pause_Resume, BID_Pause_Resume, at(210.5f, 215, 53, 42), Pictures::_Pause_Resume,
         Stretched, kPlainSlow, kStill},
        {View::But_Abort_Ok, BID_Abort_Ok, at(176, 254, 60, 30), Pictures::_Abort_Ok, Stretched, kPlainSlow,
         kStill},
        {View::But_Abort_Cancel, BID_Abort_Cancel, at(84, 254, 60, 30), Pictures::_Abort_Cancel, Stretched,
         kPlainSlow, kStill},
    });
}

void buildSaveMeScreen() {
    View::rect_SurviveWindowBG = at(40, 168, 240, 144);
    View::pSaveMeText =
        fullBar(Pictures::_SaveMeRed, Pictures::_SaveMeGreen, at(111, 188, 98, 22), Fill_FromLeft);
    View::pSmile = fullBar(Pictures::_SmileRed, Pictures::_SmileGreen, square(135, 210, 50), Fill_FromBottom);
    View::rect_NotEnoughKeysBG = at(30, 165, 260, 140);
    build({
        // The first two are placed as the window is drawn.
        {View::But_Survive_UseKey, BID_survive_UseKey, at(0, 250, 80, 40), Pictures::_SaveMeUseKey, Stretched,
         kPlainSlow, kStill},
        {View::But_Survive_Watchvideo, BID_survive_WatchVideo, at(0, 250, 80, 40),
         Pictures::_SaveMeWatchVideo, Stretched, kPlainSlow, kStill},
        {View::But_Survive_TotKey, BID_survive_TotKey, at(210, 182, 53, 15)},
        {View::But_NotEnoughKeys_Close, BID_NotEnoughKey_Close, at(255, 165, 30, 30), Pictures::_CloseRect,
         SameRatio, kPlainSlow, kStill},
        {View::But_NotEnoughKeys_Offer, BID_NotEnoughKey_Offer, at(115, 254, 90, 38),
         Pictures::_SaveMeWatchVideo},
    });
}

void buildResultList() {
    View::pScroller_GameoverScroll = verticalScroller();
    // The rows' window starts at 35.25, which is also the height of the chase's tabs, so the two
    // values must change together.
    View::ScrollViewRect_GameoverScreen = at(0, 35.25f, 320, 166);
    View::ScrollViewRectImg_GameoverScreen = at(0, 33.25f, 320, 176);
    View::Gameover_FBitems_StrtY = sy(41.25f);
    View::GameoverScroll_BarWid = sx(281);
    View::GameoverScroll_BarHeight = sy(38);
    View::GameoverScroll_BarGap_Busted = sy(2);
    View::GameoverScroll_BarStrtPosX = sx(19.5f);
    View::GameoverScroll_BarStrtPosY = sy(5);
    View::GameoverScroll_DatasGapFrmBar = sy(10);
    // CurPos is in reference units, so the plain 5 is the same place as
    // GameoverScroll_BarStrtPosY, which is in pixels: the list opens on its first row.
    View::GameoverScroll_CurPos = {0, 5, 0};

    View::rect_GameoverScroll_IdxBg = at(27.5f, -8, 28, 28);
    View::rect_GameoverScroll_Idx = at(34.5f, 1, 15, 15);
    View::rect_GameoverScroll_Dot = at(156, -3, 8, 16);
    View::rect_GameoverScroll_pic = tallSquare(69.5f, -2, 20);
    View::rect_GameoverScroll_Name = at(89.5f, -5, 100, 30);
    View::rect_GameoverScroll_Score = at(199.5f, -5, 80, 30);
    View::fontSize_GameoverScrollName = fontPixels(16);
    View::fontSize_GameoverScrollScore = fontPixels(14);
}

void buildResultScreens() {
    View::rect_GameoverBg = wholeScreen();
    View::rect_GameoverScrollTitleBar = at(0, 0, 320, 47);
    View::rect_Gameover_Life = square(230, 235, 52);
    View::rect_Gameover_Key = square(260, 285, 66);
    // Also the rectangle of But_CoinWatchVideo further down, so it has to be set before that
    // button is built.
    View::rect_Gameover_Coins = square(230, 345, 82);
    View::pZUQ_Sprites_CoinWatchVideo_HandTap = tappingHand(at(250, 370, 80, 80));
    View::rect_starPos = {at(103, 219, 32, 32), at(140, 204, 40, 40), at(185, 219, 32, 32)};

    const auto chaseTab = [](int index) {
        // kReferenceWidth is a float, so index * 320 / 3 keeps its fraction: the tabs start at 0,
        // 106.67 and 213.33.
        return at(index * kReferenceWidth / 3, 0, kReferenceWidth / 3, 35.25f);
    };
    // Retry's place, with Home directly above. Moving Home up by the rectangle's own height in
    // pixels, not by 46 vertical units, makes the two touch whatever the screen's shape.
    const Rect bottomLeft = square(10, 430, 46);
    constexpr Entrance kFromLeft{Entrance_FromLeft, 0.75f}, kFromRight{Entrance_FromRight, 0.75f};
    build({
        {View::But_FbScroll, BID_FacebookScroll, chaseTab(0)},
        {View::But_TopchaseScroll, BID_TopchaseScroll, chaseTab(1)},
        {View::But_BustedScroll, BID_BustedScroll, chaseTab(2)},
        {View::But_MC_FB_Friends, BID_MC_FB_Friends, at(0, 0, 152, 32.9f)},
        {View::But_MC_FB_Global, BID_MC_FB_Global, at(168, 0, 160, 32.9f)},
        {View::But_GetScoreRetry, BID_GetScoreRetry, at(120, 140, 80, 30), Pictures::_Button_Blue, Stretched,
         kPlainQuick},
        {View::But_CoinWatchVideo, BID_CoinWatchVideo, View::rect_Gameover_Coins,
         Pictures::_GameOver_CoinCountVideo, Stretched, kPlainQuick, kPopUp},
        {View::But_GameoverscreenHome, BID_gameoverHome, square(5, 430, 46), Pictures::_GameOver_Home,
         Stretched, kPlainSlow, kStill},
        {View::But_GameoverscreenRestart, BID_gameoverRestart, square(265, 430, 46), Pictures::_Retry,
         Stretched, kPlainSlow, kStill},
        {View::But_MissionFailedSkip,
         BID_SkipLevel,
         at(190, 435, 70, 35),
         Pictures::_skipLevel,
         Stretched,
         kPlainQuick,
         {Attention_None, 1, 5}},
        {View::But_MissonCompleted_Retry, BID_MC_Retry, bottomLeft, Pictures::_Retry, Stretched, kFromLeft,
         kPopUp},
        {View::But_MissonCompleted_Home, BID_MC_Home, movedBy(bottomLeft, 0, -bottomLeft.height),
         Pictures::_GameOver_Home, Stretched, kFromLeft, kPopUp},
        {View::But_MissonCompleted_Next, BID_MC_Next, square(264, 430, 46), Pictures::_Next, Stretched,
         kFromRight, kPopUp},
    });
}

}  // namespace

void buildRunWidgets() {
    buildHud();
    buildDirectionMaps();
    buildPrompts();
    buildPauseScreen();
    buildSaveMeScreen();
    buildResultList();
    buildResultScreens();
}

}  // namespace catalogue
