// The panel that drops in with a level's goal, waits for a tap, and starts the run as it leaves.

#include "missions/missions.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/animator.h"
#include "run/anim_states_cntrler.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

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
    hero().dMissionStrtTime = now() - 1;
}

// ---- The goal

void drawHeading(Rect panel, int size) {
    drawText({panel.x + sx(10), panel.y + sy(3), panel.width - sx(20), sy(22)}, View::MissionInfo,
             {.size = size, .fit = true, .shadow = 2});
}

void drawWordGoal(Rect panel) {
    drawHeading(panel, fontPixels(18));
    drawText(movedBy(panel, 0, sy(12)), hero().pMissionData.WordTobeFind,
             {.size = fontPixels(28), .color = colors::kYellow, .stroke = 2});
}

void drawCatchGoal(Rect panel) {
    const bool firstLesson = hero().nMissionID == Tutorial_Chase;
    drawPicture(firstLesson ? Pictures::_GameIcon : Constants::AIPlayer_FacePicx.at(hero().nAIPlayerIndex),
                squareAround({panel.x + sx(57), panel.center().y}, sx(68)));
    drawText({panel.x + sx(100), panel.y, panel.width - sx(115), panel.height}, View::MissionInfo,
             {.size = fontPixels(19), .wrap = true, .fit = true, .shadow = 2});
}

/// The line under the heading.
Rect goalLine(Rect panel) {
    return {panel.x + sx(10), panel.y + sy(25), panel.width - sx(20), sy(50)};
}

void drawItemCount(Rect place, const std::string& picture, int target) {
    drawIconAndText(place, picture, sx(46), "×" + std::to_string(target),
                    {.size = fontPixels(30), .shadow = 2});
}

void drawItemKinds(Rect panel) {
    const ZUQ_Missions& level = hero().pMissionData;
    const int kinds = level.nNumOfMultipleCollection == 3 ? 3 : 2;
    Rect place = goalLine(panel);
    place.width /= kinds;
    for (int kind = 0; kind < kinds; ++kind, place.x += place.width) {
        const auto& item = level.nMultipleCollectionDatas[kind];
        drawItemCount(narrowedBy(place, sx(4)), Constants::collectionItemsImg.at(item[MCD_ObjType]),
                      item[MCD_Target]);
    }
}

void drawGoal(Rect panel) {
    const int kind = hero().pMissionData.nMissionType;
    if (View::pMissionInfo_TextureName == kNoGoalPicture)
        return kind == MT_WordFinding ? drawWordGoal(panel) : drawCatchGoal(panel);

    drawHeading(panel, View::fontSize_missionPopupInfo);
    switch (kind) {
        case MT_MultipleCollection: return drawItemKinds(panel);
        case MT_BringBackHere:
            return drawPicture(View::pMissionInfo_TextureName,
                               squareAround(goalLine(panel).center(), sx(50)));
        default:
            return drawItemCount(goalLine(panel), View::pMissionInfo_TextureName,
                                 hero().pMissionData.nTargetCount);
    }
}

void promptForTap() {
    drawTapPrompt();
    if (!std::exchange(View::bShowMissionTapToContinue, true))
        View::fMissionInfoTapToContinue_StartTime = now();

    const float waited = now() - View::fMissionInfoTapToContinue_StartTime;
    if (waited > 5 && waited <= 6)
        drawTappingHand(View::pZUQ_Sprites_MissionInfoTap, scaledRect(180, 285, 60, 60));
}

}  // namespace

void screens::dismissMissionGoal() {
    View::bShowMissionTapToContinue = false;
    View::pAnim_menu_LeaderBoard.restartReversed();
}

void ZUQ_GameView::MissionInfoScreenAnimation() {
    drawPicture(Pictures::_countDown_Bg, wholeScreen());
    Rect panel = rect_MissionPopup;
    panel.y = panelTop();
    if (pAnim_menu_LeaderBoard.hasClosed()) return startRun();

    drawPicture(Pictures::_PopupInfoBG, {panel.x, panel.y - sy(7), panel.width, panel.height * 1.2f});
    drawGoal(panel);
    if (pAnim_menu_LeaderBoard.isAnimFinished()) promptForTap();
}
