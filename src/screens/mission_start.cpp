// From a level on the map to its goal panel.

#include "missions/map_api.h"
#include "missions/missions.h"
#include "run/path_info.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

// Leads to mission_ButtonEvents() by two ways: a tap on the map, which must first pass the life
// check, and loadMapNextLevelAnim(), which plays a timed button press before it. There the robbery
// is either prepared or marked as over, the level's data is loaded, and the goal screen opens with
// its tween and tap prompt reset. Both ways remove the map's buttons only after that.
void playLevelTap() {
    hero().playSound(Sound_BallBounce, 0.5f, false);
}

void setLessonGoal(int levelIndex) {
    constexpr int kHitsToLearn = 2;
    if (levelIndex == Tutorial_Chase) {
        View::MissionInfo = Texts::LearnChase;
        View::pMissionInfo_TextureName = kNoGoalPicture;
        return;
    }
    // Any lesson other than the chase and the kick is taken as the bottle throw.
    const bool kicks = levelIndex == Tutorial_Kick;
    View::MissionInfo = kicks ? Texts::KickBall : Texts::ThrowBottle;
    View::pMissionInfo_TextureName = kicks ? Pictures::_Ball : Pictures::_Bottle;
    hero().pMissionData.nTargetCount = kHitsToLearn;
}

void prepareLessonRobbery(int levelIndex) {
    hero().Chase_RobbScene_DataSel();
    rewindRobbery();
    hero().pMissionData.nMissionType = -1;
    hero().nMissionID = levelIndex;
    setLessonGoal(levelIndex);
    hero().ChasingMode_AIPlayerInfoSel(hero().nTutorialAIindex.at(levelIndex), kRobberyPath, 0);
}

}  // namespace

bool ZUQ_GameView::canPlayGameUsingLife() {
    return lifeCount() > 0;
}

void ZUQ_GameView::buttonClickPoint(int _clickedLevelPoint) {
    // Map points count from 1 and levels from 0, so point 1 is level index 0.
    const int levelIndex = _clickedLevelPoint - 1;
    playLevelTap();
    // mission_ButtonEvents() reads this flag to decide on the robbery, so it must be cleared
    // before that call.
    bDailyChallenge = false;

    if (levelIndex == 0 && settings()._Get(Constants::playerPref_firstMissionFbConnect, 0) == 0) {
        // Closing the prompt taps the level again.
        bFirstMissionFbAlert = true;
        return View::frstMissionFbalertCloseButEvents();
    }
    // On a refusal the map buttons are still in place and the player can tap again.
    if (!requireLife(isFreeLevel(levelIndex))) return;

    mission_ButtonEvents(levelIndex);
    pMapObj->destroyMapBtnObjs();
    fadeMusicOut();
}

void ZUQ_GameView::mission_ButtonEvents(int buttonID) {
    pHero->nGameMode = GMT_Missions;
    // The level's set-up reads whether a robbery is still to be played.
    if (buttonID < Tutorial_Catch && !bDailyChallenge)
        prepareLessonRobbery(buttonID);
    else
        ZUQ_Hero::bRobbingSceneFinished = ZUQ_Hero::bAIplayerStart = true;
    ZUQ_Hero::bMissionIntro = false;

    pHero->setLevelData(buttonID);
    ZUQ_Hero::bStrtButton = true;
    ZUQ_Hero::bPauseButton = false;
    set_MissionInfoScreenData();
}

void ZUQ_GameView::set_MissionInfoScreenData() {
    setScreenMode(Screen_MissionInfoScreen);
    // The goal panel's tween may be left finished or reversed from its last use; without the reset
    // the panel would not drop in again.
    pAnim_menu_LeaderBoard.resetAllValues();
    bShowMissionTapToContinue = false;
}

void ZUQ_GameView::loadMapButtons() {
    pMapObj->placeLevelObjects1();
    pHero->PlayerObj->DestroyAllTypesofObjects(false);
}

void ZUQ_GameView::mapBackButtonEvents() {
    // goToNextLevel() raises this flag, and it stays up until loadMapNextLevelAnim() has opened
    // the level, so Back cannot remove buttons that the animation still uses.
    if (bMapButtonAnim) return;
    pMapObj->destroyMapBtnObjs();
    homeScreenButtonEvents();
}

Task ZUQ_GameView::loadMapNextLevelAnim(int _nMapPointIndex) {
    constexpr float kPulseSeconds = 1.65f;
    bStartAnimMapBtn = true;
    pMapObj->setObject(_nMapPointIndex);
    co_await platform::waitSeconds(kPulseSeconds);

    bStartAnimMapBtn = false;
    // The press runs beside this task, and both measure the same interval from here.
    View::instance().startTask(animScaleButton(_nMapPointIndex));
    co_await platform::waitSeconds(fMapBtnAnimTimeInter);

    fadeMusicOut();
    mission_ButtonEvents(_nMapPointIndex);
    pMapObj->destroyMapBtnObjs();
    bMapButtonAnim = false;
}

Task ZUQ_GameView::animScaleButton(int _nButtonIndex) {
    constexpr float kPressedSeconds = 0.3f;
    // The press lands 0.3 seconds before the waiting task opens the level: with an interval of 1
    // second, it comes at 0.7.
    co_await platform::waitSeconds(fMapBtnAnimTimeInter - kPressedSeconds);
    pMapObj->setGlowAnim(_nButtonIndex);
    pMapObj->animMapButtonScale(_nButtonIndex);
    playLevelTap();
}
