// The panel that drops in with a level's goal, waits for a tap, and starts the run as it leaves.

#include <span>

#include "missions/missions.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/animator.h"
#include "run/anim_states_cntrler.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

// Draws the goal panel afresh on each call and places it by one tween, pAnim_menu_LeaderBoard,
// which carries it both in and out. While the panel stands, promptForTap() keeps the clock for the
// tapping hand. dismissMissionGoal() only turns the tween round; the drawing method notices that
// it has closed and calls startRun(), which moves on to another screen mode. What the panel shows
// depends on pMissionInfo_TextureName and the mission type, so both must be set before the screen
// opens.
float panelTop() {
    ZUQ_Animator& tween = View::pAnim_menu_LeaderBoard;
    const float height = View::rect_MissionPopup.height;
    const float centred = sy(kReferenceHeight / 2) - height / 2;
    if (tween.isReverse) return tween.easeFunctions(-height, centred, 1, Back_easeIn);
    return tween.easeFunctions(0, centred, 1.5f, Back_easeOut);
}

// ---- Starting the run

void raiseBringBackNotice() {
    View::bBringBackAlert = true;
    View::bBringBackAlert_Alpha = false;
    // One reading of the clock serves both timers, so the notice and its fade start from the same
    // instant.
    View::fBringBack_Alert_StrtTime = View::fBringBack_Alert_Alpha_StartTime = now();
    View::sBringBackAlertText = Texts::GoForIt;
    View::sBringBackDemoText = Texts::MapToItem;
}

void setOffRunning() {
    ZUQ_Hero::bMissionIntro = true;
    ZUQ_AnimStatesCntrler::HeroAnimator->play("IdleToRun", 0, 0.35f);
    View::pAnim_MissionCompleted_star1.resetAllValues();
    ZUQ_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    if (hero().isAIplayerAvailable)
        ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_Running;
}

void startRun() {
    // Tutorial_Catch itself still counts as a lesson here. A daily challenge goes to the game
    // screen whatever its mission index.
    if (hero().nMissionID > Tutorial_Catch || View::bDailyChallenge) {
        View::setScreenMode(Screen_GameScreen);
        if (hero().pMissionData.nMissionType == MT_BringBackHere) raiseBringBackNotice();
    } else {
        View::nArrowAnimType = Hint_None;
        View::setScreenMode(Screen_Tutorial);
        ZUQ_Hero::bMissionIntro = true;
    }
    if (ZUQ_Hero::bRobbingSceneFinished) setOffRunning();
    changeMusic();
    // The start is set one second back: at 50 it is stored as 49, so the elapsed time that
    // quitPausedRun() works out already includes that second.
    hero().dMissionStrtTime = now() - 1;
}

// ---- The goal

void drawHeading(Rect panel, int size) {
    drawText(panel, View::MissionInfo,
             {.size = size, .anchor = Anchor::UpperCenter, .wrap = true, .shadow = 2});
}

void drawWordGoal(Rect panel) {
    drawHeading(panel, fontPixels(18));
    drawText(movedBy(panel, 0, sy(12)), hero().pMissionData.WordTobeFind,
             {.size = fontPixels(28), .color = colors::kYellow, .stroke = 2});
}

void drawCatchGoal(Rect panel) {
    const bool firstLesson = hero().nMissionID == Tutorial_Chase;
    if (firstLesson)
        drawPicture(Pictures::_GameIcon,
                    centredVertically({panel.x + sx(35), 0, sx(80), sx(80)},
                                      {panel.x, panel.y - sy(13), panel.width, panel.height * 1.2f}));
    else
        drawPicture(Constants::AIPlayer_FacePicx.at(hero().nAIPlayerIndex),
                    centredVertically({panel.x + sx(25), 0, sx(64), sx(64)}, panel));

    const float indent = sx(firstLesson ? 80 : 90);
    // The width shrinks by the same indent that moves the text right, which keeps its right edge
    // on the panel's.
    const Rect text{panel.x + indent, panel.y, panel.width - indent, panel.height};
    drawText(text, View::MissionInfo,
             {.size = View::CalculateFontSize(text, 0.7f, View::MissionInfo, 0, fontPixels(17), 0.01f),
              .wrap = true,
              .shadow = 2});
}

/// A box in the line under the heading, by reference x and width.
Rect goalBox(Rect panel, float x, float width) {
    // Only y follows the panel. x counts from the screen's left edge, so these boxes stay in line
    // only while the panel moves vertically.
    return {sx(x), panel.y + sy(25), sx(width), sy(50)};
}

void drawItemKinds(Rect panel) {
    struct Group {
        float countX, timesX, timesWidth, pictureX;
    };
    // Each row holds the places for one kind: its count, its "x" and its picture. With three
    // kinds, the second count box spans 110 to 160 and its picture starts at 159.5.
    static constexpr Group kThreeKinds[] = {{8, 17, 80, 64}, {110, 120, 80, 159.5f}, {204, 213, 80, 258.5f}};
    static constexpr Group kTwoKinds[] = {{25, 20, 130, 90}, {175, 170, 130, 245}};

    const ZUQ_Missions& level = hero().pMissionData;
    // Any number other than 3 gets the two-kind layout, so the level needs at least two entries in
    // nMultipleCollectionDatas. The spans give two arrays of different lengths one common type.
    const auto groups = level.nNumOfMultipleCollection == 3 ? std::span<const Group>(kThreeKinds)
                                                            : std::span<const Group>(kTwoKinds);
    for (std::size_t kind = 0; kind < groups.size(); ++kind) {
        const Group& group = groups[kind];
        const auto& item = level.nMultipleCollectionDatas[kind];
        drawText(goalBox(panel, group.countX, 50), std::to_string(item[MCD_Target]),
                 {.size = fontPixels(30)});
        drawText(goalBox(panel, group.timesX, group.timesWidth), "x", {.size = fontPixels(15)});
        drawPicture(Constants::collectionItemsImg.at(item[MCD_ObjType]), goalBox(panel, group.pictureX, 50));
    }
}

void drawItemCount(Rect panel) {
    const int target = hero().pMissionData.nTargetCount;
    // The count starts further left the longer it is, up to three digits: 7 starts at 100, 25 at
    // 95, and both 100 and 1000 at 90.
    const Rect count = goalBox(panel, 105 - 5 * std::min(digitCount(target), 3), 60);
    drawText(count, std::to_string(target), {.size = fontPixels(30), .shadow = 2});
    drawText(goalBox(panel, 150, 20), "x", {.size = fontPixels(15), .shadow = 2});
    drawPicture(View::pMissionInfo_TextureName, centredVertically(scaledSquare(175, 0, 40), count));
}

void drawGoal(Rect panel) {
    const int kind = hero().pMissionData.nMissionType;
    // This has to come before the heading, because the word and catch goals draw MissionInfo
    // themselves, in their own size or place.
    if (View::pMissionInfo_TextureName == kNoGoalPicture)
        return kind == MT_WordFinding ? drawWordGoal(panel) : drawCatchGoal(panel);

    drawHeading(panel, View::fontSize_missionPopupInfo);
    switch (kind) {
        case MT_MultipleCollection: return drawItemKinds(panel);
        case MT_BringBackHere:
            return drawPictureInRatio(View::pMissionInfo_TextureName, goalBox(panel, 135, 50));
        default: return drawItemCount(panel);
    }
}

void promptForTap() {
    drawTapPrompt();
    // The exchange yields false only on the first call after the flag was cleared, so the start
    // time is taken once per showing and not moved by later frames.
    if (!std::exchange(View::bShowMissionTapToContinue, true))
        View::fMissionInfoTapToContinue_StartTime = now();

    const float waited = now() - View::fMissionInfoTapToContinue_StartTime;
    // The hand shows for one second only: at 5.5 seconds it is there, at 6.2 it is gone and does
    // not come back until the flag is cleared.
    if (waited > 5 && waited <= 6)
        drawTappingHand(View::pZUQ_Sprites_MissionInfoTap, scaledRect(180, 285, 60, 60));
}

}  // namespace

// The run does not start here. The panel first has to slide out, and clearing the flag lets the
// next panel time its own prompt.
void screens::dismissMissionGoal() {
    View::bShowMissionTapToContinue = false;
    View::pAnim_menu_LeaderBoard.restartReversed();
}

void ZUQ_GameView::MissionInfoScreenAnimation() {
    drawPicture(Pictures::_countDown_Bg, wholeScreen());
    Rect panel = rect_MissionPopup;
    // The panel is a copy, so rect_MissionPopup keeps its own y from frame to frame.
    panel.y = panelTop();
    // Asked after panelTop(), so it sees the tween as eased for this frame. On the closing frame
    // only the backdrop is drawn.
    if (pAnim_menu_LeaderBoard.hasClosed()) return startRun();

    drawPicture(Pictures::_PopupInfoBG, {panel.x, panel.y - sy(7), panel.width, panel.height * 1.2f});
    drawGoal(panel);
    if (pAnim_menu_LeaderBoard.isAnimFinished()) promptForTap();
}
