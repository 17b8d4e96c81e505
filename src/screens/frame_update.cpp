/*
 * Does the per-frame work that is not drawing: touches, prompts, the hero carousel, music, list
 * movement, life requests and the save warning. Touches are routed first, because the carousel
 * reads the position and phase they leave in the view. The other steps mostly check a flag or the
 * screen mode and do nothing when it does not apply.
 */
#include "missions/map_api.h"
#include "platform/preferences.h"
#include "run/touch_handler.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "social/face_book.h"
#include "store/lucky_wheel.h"

using namespace screens;

namespace {

// Each touch is stored and checked before the next overwrites it, so with several fingers the last
// one is what later steps see.
void routeTouches() {
    for (const platform::Touch& touch : platform::touches()) {
        View::CS_touchPosition = View::pTouchPositon = touch.position;
        View::CS_touchPhase = View::pTouchPhase = touch.phase;
        View::ButtonTouchChecking();
    }
}

/// Any swipe or tap answers a "tap to continue".
void answerPrompts() {
    const bool goalWaits = View::nScreenMode == Screen_MissionInfoScreen && View::bShowMissionTapToContinue;
    if (!goalWaits && !(isBringBackDemonstration() && canEndBringBackDemonstration())) return;

    hero().TchObj->TouchProcessingArea();
    if (ZUQ_Hero::userInputQueue.empty()) return;
    // Emptied here so that the gesture which answers the prompt is not taken again as input for
    // the run.
    ZUQ_Hero::userInputQueue = {};

    if (View::nScreenMode == Screen_MissionInfoScreen)
        dismissMissionGoal();
    else if (View::nScreenMode == Screen_GameScreen)
        endBringBackDemonstration();
    playClick();
}

void turnCarousel() {
    if (!View::heroSelection_3dCam.activeSelf()) return;
    const Vec2 touch = View::CS_touchPosition;
    // The y axis is flipped: on a screen 1920 high, a touch at y 500 is passed on as 1420.
    View::playing_character =
        View::character_Selection_movement(touch.x, platform::screenHeight() - touch.y, View::CS_touchPhase);
}

// The result screens count only when entered straight from the run; reached from elsewhere they
// leave the music alone.
bool playsChaseMusic() {
    switch (View::nScreenMode) {
        case Screen_GameScreen: return isChase();
        case Screen_LevelupScreen:
        case Screen_GameOverScreen:
        case Screen_MissionCompleted: return View::nPrevScreenMode == Screen_GameScreen;
        default: return false;
    }
}

// A track of length 60 started at 10 begins to fade once the clock passes 66.
void crossFadeAtEndOfTrack() {
    constexpr float kCrossFadeSeconds = 4;
    constexpr float kAlreadyFading = 9999;
    if (View::audioclipstartTime == kAlreadyFading) return;
    if (now() <= View::audioclipstartTime + View::audioclipLength - kCrossFadeSeconds) return;
    // The marker stops the fade from being started again on the following frames, until a new
    // start time is stored.
    View::audioclipstartTime = kAlreadyFading;
    hero().startMusicFade(MusicFade::StopMusicWithFadeAndPlayAnother);
}

// Eases the active list from minY to maxY. The clock runs even when no list is active, so
// bScrollAnim is still lowered in the end.
void advanceScrollIn() {
    const std::optional<ScrollList> list = activeScrollList();
    if (list) {
        const float y = ZUQ_EaseFunction::Quad_easeOut(View::fScrollAnimTime, list->minY, list->maxY,
                                                       View::fScrollAnimTotTime);
        list->offset = ZUQ_UIcommonFunc::reScaleY(y);
    }
    View::fScrollAnimTime += platform::frameTime();
    if (View::fScrollAnimTime < View::fScrollAnimTotTime) return;
    View::bScrollAnim = false;
    if (list) list->scroller.forceStopFlingAction();
}

// Asks only at home with the mail box closed. timeDiff holds the time of the last request, and a
// timeDifference of 5 means waiting 300 on the clock of now().
void pollLifeRequests() {
    if (View::nScreenMode != Screen_HomeScreen || View::bHS_mailbox) return;
    if (now() < View::timeDiff + View::timeDifference * 60) return;
    View::pFacebook->ProcessAppRequest(View::ProcessAppRequestComplete);
    View::timeDiff = now();
}

/// Once when the progress stops reaching the disk, and once more each time it stops again after
/// saving came back.
void warnWhenProgressIsNotSaved() {
    static bool told = false;
    if (platform::preferences::areSaved()) {
        told = false;
        return;
    }
    // Over the loading picture or the intro it would be missed.
    if (told || View::nScreenMode == Screen_None) return;
    told = true;
    View::Start_Toast(Texts::Tst_ProgressNotSaved);
}

}  // namespace

void ZUQ_GameView::update() {
    routeTouches();
    answerPrompts();
    if (nScreenMode == Screen_Menu) turnCarousel();
    if (playsChaseMusic()) crossFadeAtEndOfTrack();
    if (bScrollAnim) advanceScrollIn();
    pollLifeRequests();
    grantPendingShareReward();
    // The button animated is the one after the current mission: with nMissionID 4 it is number 5.
    if (bStartAnimMapBtn && bMapButtonAnim && nScreenMode == Screen_MapScreen)
        pMapObj->animMapButton1(pHero->nMissionID + 1);
    if (bLuckyWheel) pLuckyWheel->wheelRotationSpdDataSel();
    warnWhenProgressIsNotSaved();
}
