// Starting, holding and leaving a run: what buttons, the back key and the app's life cycle share.

#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/animator.h"
#include "run/anim_states_cntrler.h"
#include "run/cam_control.h"
#include "run/path_info.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

// Changes the game between running, held and counting down. A pause holds the animators and sounds
// through freezeGame(true), while Resume only starts the countdown and sets bCanResume, so nothing
// is released at the tap itself. Reviving uses the same countdown but marks it with bUseKey and
// its own start time. The bring-back demonstration skips the countdown and releases the game at
// once.
void holdAnimators(bool held) {
    const auto set = [held](platform::Animator* animator) {
        if (animator) held ? animator->hold() : animator->release();
    };
    set(ZUQ_AnimStatesCntrler::HeroAnimator);
    // The opponents' animators are looked up only when their flags say they are there; set()
    // itself passes over a null animator.
    if (hero().isAIplayerAvailable) set(ZUQ_AIPlayer::pAIPlayerAnimController->AIHeroAnimator);
    if (hero().isSurpriseAiAvailable) set(ZUQ_SurpriseAIplayer::surpriseAIAnimator);
}

void startCountDown() {
    View::setScreenMode(Screen_CountDownScreen);
    View::nCountDownNum = 3;
    hero().playSound(Sound_Countdown, 1, false);
}

}  // namespace

void ZUQ_GameView::homeScreenButtonEvents() {
    setScreenMode(Screen_HomeScreen);
    pHero->ReducingPlayerAlphaWhileUsingUseKey(true);
    pHero->Chase_RobbScene_DataSel();
    bDailyChallenge = false;
    pHero->PlayerObj->ShowGiven_Streets(kRobberyPath, false, false);
}

void screens::rewindRobbery() {
    // The scene's clocks and the camera's tween go back together, so they are in step when the
    // robbery plays again.
    ZUQ_Hero::fdist_robbingscene = ZUQ_Hero::fTime_robbScene = ZUQ_Hero::fTime_CamJoint = 0;
    hero().pZuqCamControl->pCamFollow->pAnim->resetAllValues();
}

void ZUQ_GameView::Chase_ButtonEvents() {
    ZUQ_Hero::bStrtButton = true;
    ZUQ_Hero::bPauseButton = false;
    ZUQ_Hero::bMissionIntro = true;
    rewindRobbery();
    pHero->ChasingMode_AIPlayerInfoSel(0, kRobberyPath, 0);
    setScreenMode(Screen_None);
    pHero->nGameMode = GMT_EndlessRun;
    // An endless run has no level, so -1 stands in place of an index.
    pHero->setLevelData(-1);
    fadeMusicOut();
}

void ZUQ_GameView::freezeGame(bool flag) {
    ZUQ_Hero::bPauseButton = flag;
    // A new pause cancels an earlier wish to resume. Releasing leaves the flag alone.
    if (flag) pHero->bCanResume = false;
    holdAnimators(flag);
    pHero->isPausedSounds(flag);
}

void ZUQ_GameView::pauseButtonEvents() {
    setScreenMode(Screen_PauseScreen);
    // quitPausedRun() and abortRun() measure from this moment.
    Constants::fPauseScreenStrtTime = now();
    freezeGame(true);
}

void ZUQ_GameView::ResumeButtonEvents() {
    startCountDown();
    pHero->bCanResume = true;
    Constants::fResumeCountDownStartTime = now();
}

void ZUQ_GameView::abortAlertCloseButEvents() {
    // A tap while the alert is still sliding is ignored, so the slide is not restarted halfway.
    if (!pAnim_MissionCompleted_star2.isAnimFinished()) return;
    pAnim_MissionCompleted_star2.restartReversed();
    // The alert came in from the left; the new source lies beyond the right edge, so it leaves on
    // that side.
    SourceAbortAlert = sx(kReferenceWidth) + rect_AbortBg.xMax();
    DestAbortAlert = 1;
}

void ZUQ_GameView::UsekeyButEvent(bool bKey) {
    if (bKey) {
        // The balance is not checked here, so the caller must do it, as reviveWithKeys() does. The
        // current price is paid before it doubles: with 5 keys and a price of 2, 3 keys remain and
        // the next revival costs 4.
        Constants::nTotKeysCount -= Constants::nNoOfKeysToRevive;
        settings()._Set(Constants::playerPref_TotKeyCount, Constants::nTotKeysCount);
        Constants::nNoOfKeysToRevive *= 2;
    }
    pHero->bUseKey = true;
    Constants::fUseKeyCountDownStrtTime = now();
    startCountDown();
    ZUQ_AnimStatesCntrler::HeroAnimator->play("Idle", 0);
    if (pHero->isAIplayerAvailable) ZUQ_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->play("Idle", 0);
}

void ZUQ_GameView::surviveCloseButEvents() {
    ZUQ_Hero::bLevelFailed = true;
    ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = 0;
}

bool screens::isBringBackDemonstration() {
    return View::bBringBackDemoTapToContinueAlert && hero().isBringBackLesson();
}

bool screens::canEndBringBackDemonstration() {
    constexpr float kReadingSeconds = 3;
    // A tap counts only after more than three seconds, which leaves time to read.
    return now() - View::fBringBack_Demo__TaptoContinue_StartTime > kReadingSeconds;
}

void screens::endBringBackDemonstration() {
    View::bBringBackDemoTapToContinueAlert = false;
    View::freezeGame(false);
}
