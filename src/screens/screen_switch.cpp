/*
 * Carries out every change of screen. setScreenMode shifts the history, has
 * reSetAnimationsInCurScreen hide the 3D figures and run the new screen's entry step, and then
 * chooses the music from the pair of old and new screens. The entry steps rewind buttons and
 * tweens and prepare flags that the screens read later. Several screens share the same tweens, so
 * each must rewind those it uses on entry. All state lives in the view's static members, the hero
 * and the stored settings.
 */
#include <initializer_list>

#include "missions/map_api.h"
#include "missions/missions.h"
#include "opponents/ai_player.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/rendering.h"
#include "run/path_info.h"
#include "screens/screen_kit.h"
#include "social/rate_it.h"
#include "store/channel_ads.h"
#include "store/lucky_wheel.h"

using namespace screens;

namespace {

constexpr float kSecondsBetweenUnloads = 50;

// Takes pointers because an initializer_list copies its elements; with values, copies would be
// reset instead of the view's own buttons.
void replay(std::initializer_list<ZUQ_Button*> buttons) {
    for (ZUQ_Button* button : buttons) button->ResetAnimationDatas();
}

bool isResultScreen(int screen) {
    return screen == Screen_GameOverScreen || screen == Screen_MissionCompleted;
}

bool opensWithInterstitial(int screen) {
    return isResultScreen(screen) || screen == Screen_PauseScreen || screen == Screen_PurchaseScreen ||
           screen == Screen_Menu || screen == Screen_DailyChallenge;
}

void showCarousel(bool shown) {
    // The first switch comes before the carousel is built.
    if (!View::heroSelection_3dCam) return;
    View::heroSelection_3dCam.setActive(shown);
    for (SceneObject character : View::characters_List) character.setActive(shown);
}

// Switches off all the figures and not just the current hero's, so it need not know which one was
// shown last.
void hideResultHeroes() {
    if (!View::is3dObjNeeded) return;
    View::resultCamera.setActive(false);
    for (SceneObject character : View::resultHeroes) character.setActive(false);
}

// Relies on hideResultHeroes having run earlier in the same switch; otherwise a second figure
// could stand beside this one. The hero index must lie within resultHeroes, since at() throws
// beyond it.
void showResultHero(bool defeated) {
    if (!View::is3dObjNeeded) return;
    const SceneObject character = View::resultHeroes.at(hero().nHeroIndex);
    View::resultCamera.setActive(true);
    character.setActive(true);
    const auto animator = character.getInChildren<platform::Animator>();
    animator->speed = 1;
    // Written for a win as well as a defeat, so the animator is told the outcome each time.
    animator->setBool("Isgameover", defeated);
}

void stopCountingSound() {
    if (hero()._AudioSource2) hero()._AudioSource2->stop();
}

// Sets the value in memory and in the stored settings together, so that the two agree after a
// restart. Running it again just writes the same 1.
void retireChaseBadge() {
    hero().nChaseNewBadge = 1;
    settings()._Set(Constants::playerPref_chaseNewBadge, 1);
    settings()._SaveAll();
}

/// A coin mission's coins count as items, and pay out only the first time it is won.
bool earnedMissionCoins() {
    if (isChase()) return false;
    const ZUQ_Missions& level = hero().pMissionData;
    return level.nMissionType == MT_Collection && level.nCollectionInnerItemType == Coins &&
           hero().nCollectedItemCount >= 1 && level.nLevelStarCount == kNeverCompleted;
}

// The order of the two tests matters, because the second overrides the first. A coin mission won
// for the first time with 12 items but no counted coins is switched off and then on again. With
// coins counted, the flag keeps the value it had, which enterRun sets to true.
void prepareCoinVideoButton() {
    View::fCoinWatchVideo_HandTap_StrtTime = now();
    View::But_CoinWatchVideo.ResetAnimationDatas();
    if (Constants::nNoOfCollectedCoins < 1) View::bCoinWatchVideoEnable = false;
    if (earnedMissionCoins()) View::bCoinWatchVideoEnable = true;
}

bool canSkipLevel() {
    constexpr int kFailuresBeforeSkip = 3;
    // With level 7 as the unlocked one, mission ID 6 passes and 5 does not, so levels already left
    // behind offer no skip. The retry count must exceed three, which makes 4 the first that
    // counts.
    return !isChase() && hero().nMissionID + 1 >= View::pMapObj->getUnlockedLevel() &&
           hero().pMissionData.nRetryCount > kFailuresBeforeSkip;
}

void startFrameRateProbe() {
    if (!hero().bFpsBased3dModelUsage_FirstTime) return;
    // Start time and frame count are reset together so that they cover the same span. The
    // calculation is called from setScreenMode when a result screen opens.
    hero().fTimeForFpsBased3dModelUsage = now();
    hero().nDispFrames_3dModelUsage = 0;
    hero().nTargetFrameRate = 60;
}

void restartHomeHints() {
    View::fNewBadgeAnimStrtTime = now();
    View::bNewBadgeIsInAnim = false;
    // All the hint clocks restart at the moment of arrival, so time spent on other screens does
    // not count towards them.
    View::fChaseNewTap_StrtTime = View::fMissionNewTap_StrtTime = View::fLuckyWheel_HandTap_StrtTime = now();
    // True as soon as a second level has been unlocked.
    hero().nMissionNewBadge = View::pMapObj->getUnlockedLevel() > 1;
    if (hero().nLuckyWheelHandAnim == 0) View::bNewBadgeInMoreGames = false;
    View::bDailyChallenge_HandAnimEnabled = hero().nDailyChalleng_HandAnim == 0 && hero().bCan_DC_Play();
}

void enterHome() {
    replay({&View::But_HS_Life, &View::But_HS_FreeLife, &View::But_HS_Shop, &View::But_HS_Menu,
            &View::But_HS_Missions, &View::But_HS_Missions_Icon, &View::But_HS_Chase,
            &View::But_HS_LuckyWheel, &View::But_HS_DailyChallenge, &View::But_HS_MailBox,
            &View::But_HS_SendLife, &View::But_Menu_GoogleLB, &View::But_Menu_FBLB,
            &View::But_Menu_LeaderBoard});
    View::pAnim_HS_menuBG.resetAllValues();
    View::pAnim_HS_menudwn.resetAllValues();
    View::pAnim_MailBox.resetAllValues();
    if (View::bGameUpdateAlert) View::pAnim_GameUpdateAlert.resetAllValues();

    isLoggedIn();  // refreshes the client's own flag
    // Assigned rather than only raised, so coming home also lowers the notice once either
    // condition no longer holds.
    View::bChaseLockedAlert = hero().nChaseUnlockAlert == 0 && hero().nTutorial == 1;
    startFrameRateProbe();
    restartHomeHints();

    // Assets stay loaded here, since all of them fit in memory; only the time is kept.
    if (now() - View::fGcCollectStrtTime > kSecondsBetweenUnloads) View::fGcCollectStrtTime = now();

    // Icons still flying from the lucky wheel keep their curves; otherwise the list is emptied.
    // The count is taken afterwards, so it matches what is left, 0 after a clear.
    if (!View::bLuckywheelAddingAnimEnabled) hero().pBezierAnimation.clear();
    hero().nBezierAnimUIelementCount = static_cast<int>(hero().pBezierAnimation.size());
    View::bDailyChallenge_GiftAddingAnim = false;
    View::nDailyChallenge_GiftIdx = -1;
}

// Sets the coin video flag to true for the run, which prepareCoinVideoButton may lower at the
// result. Lowering the lucky wheel flag lets the next visit home clear any leftover flying icons.
void enterRun() {
    View::But_Gamescreen_Pause.ResetAnimationDatas();
    stopCountingSound();
    View::pRateit->setCloseButEvents(false);
    View::bCoinWatchVideo_Sound = false;
    View::bCoinWatchVideoEnable = true;
    View::bLuckywheelAddingAnimEnabled = false;
}

void enterSaveMe() {
    replay({&View::But_Survive_UseKey, &View::But_Survive_Watchvideo});
    // The offer's slide runs on the same tween as the home, pause and result windows. Without the
    // rewind drawOfferTimer could find it already finished and start draining at once.
    View::pAnim_HS_menuBG.resetAllValues();
    View::bSuriviveRewardedVideoAvailable = true;
    // The run may look at the offer's clock before the window is first drawn.
    Constants::useKeyLifeStartTime = now();
}

void enterResult(bool defeated) {
    replay({&View::But_GameoverscreenHome, &View::But_GameoverscreenRestart, &View::But_MissonCompleted_Next,
            &View::But_MissonCompleted_Retry, &View::But_MissonCompleted_Home});
    View::pAnim_HS_menuBG.resetAllValues();
    View::pAnim_MissionCompleted_star1.resetAllValues();
    showResultHero(defeated);
    prepareCoinVideoButton();
}

/// A daily challenge posts no score, so its board asks for the mission lists itself.
void enterMissionCompleted() {
    enterResult(false);
    if (View::bDailyChallenge) View::getScoreFromInternet(Lists_Mission);
}

void enterGameOver() {
    // A mission that ends here always counts as a defeat; a chase does too, unless the last robber
    // has been caught.
    enterResult(!(isChase() && hasCaughtEveryRobber()));
    View::nCurBustedFaceIdx = 0;
    View::bSkipButEnable = canSkipLevel();
    if (isChase()) retireChaseBadge();
}

void enterMap() {
    View::But_Mapback.ResetAnimationDatas();
    // Loaded on each entry to the map, not just the first.
    View::loadMapButtons();

    // The figures of the run are moved away rather than destroyed. The opponent and the heroine
    // may be absent and are tested first, while the player is taken to exist.
    const Vec3 outOfSight{-100, -100, -100};
    hero().player.setPosition(outOfSight);
    if (hero().isAIplayerAvailable && ZUQ_AIPlayer::AI_Player)
        ZUQ_AIPlayer::AI_Player.setPosition(outOfSight);
    if (hero().Heroine) hero().Heroine.setPosition(outOfSight);
    hero().PlayerObj->Disable_Enable_All_Streets(true);
}

void enterMenu() {
    replay({&View::But_Menu_back, &View::But_Menu_Shop, &View::But_Menu_Free, &View::But_Menu_GoogleLB,
            &View::But_Menu_FBLB});
    // Works only because the carousel is hidden before the entry steps run; hiding it afterwards
    // would undo this.
    showCarousel(true);
    View::pAnim_coinsBG.resetAllValues();
}

// At most one branch acts, and the first match wins. Going from pause to home changes the track,
// while going from pause back to the run matches nothing and leaves the music alone. Leaving a
// result screen for home only silences the counting sound.
void switchMusic(int from, int to) {
    const bool quitRun = from == Screen_PauseScreen && (to == Screen_HomeScreen || to == Screen_MapScreen);
    const bool sceneEnded = from == Screen_None && to == Screen_GameScreen;
    const bool declinedMission = from == Screen_MissionInfoScreen && to == Screen_MapScreen;

    if (quitRun || sceneEnded || declinedMission)
        changeMusic();
    else if (isResultScreen(to))
        hero().startMusicFade(MusicFade::StopMusicWithFadeAndPlayAfterDelay);
    else if (isResultScreen(from))
        stopCountingSound();
}

}  // namespace

void ZUQ_GameView::setScreenMode(int screenIDx) {
    // Shifted oldest first, or a value would be overwritten before it was passed on. From home to
    // the map to the mission info, the three end as home, map and mission info. Setting the mode
    // already on show shifts too, and the previous mode then equals the current one.
    nBeforePrevScreenMode = nPrevScreenMode;
    nPrevScreenMode = nScreenMode;
    nScreenMode = screenIDx;
    // Home and the map each show a world of their own; the screens of a run share the street's.
    if (screenIDx == Screen_HomeScreen || screenIDx == Screen_MapScreen) platform::changeSight();

    if (nPrevScreenMode == Screen_PurchaseScreen) stopCountingSound();
    if (screenIDx == Screen_MissionCompleted) ADManager::Instance().ShowBox();
    if (screenIDx == Screen_HomeScreen && (bLuckyWheel || pLuckyWheel->bNoSpinAlert)) LuckyWheel_Setup(true);
    reSetAnimationsInCurScreen(screenIDx);
    // Gets the previous mode from the history, which has already been shifted, so it sees the
    // screen just left.
    switchMusic(nPrevScreenMode, screenIDx);

    // The map's camera changes the viewport.
    if (screenIDx != Screen_MapScreen && pHero->_MainCam.activeSelf())
        platform::Camera::main()->viewport = {0, 0, 1, 1};
    if (isResultScreen(screenIDx)) pHero->FpsBased3dModelUsage_Calc();
}

// Hides all the 3D figures first, so each entry step needs only to show its own and no screen has
// to tidy up on leaving. Modes without a case, such as the mission info, still get this hiding and
// the raised ad flag.
void ZUQ_GameView::reSetAnimationsInCurScreen(int screenID) {
    hideResultHeroes();
    showCarousel(false);

    switch (screenID) {
        case Screen_HomeScreen: enterHome(); break;
        case Screen_GameScreen: enterRun(); break;
        case Screen_PauseScreen:
            replay({&But_Pause_Boost, &But_Pause_Back, &But_Pause_Resume});
            pAnim_HS_menuBG.resetAllValues();
            break;
        case Screen_SurviveScreen: enterSaveMe(); break;
        case Screen_LevelupScreen: retireChaseBadge(); break;
        case Screen_GameOverScreen: enterGameOver(); break;
        case Screen_PurchaseScreen:
            // The shop and the daily challenge share this back button, so both rewind it.
            But_DailyChallenge_Back.ResetAnimationDatas();
            View::bBoostUpgradeAnim = false;
            break;
        case Screen_CountDownScreen: pAnim_HS_menuBG.resetAllValues(); break;
        case Screen_MapScreen: enterMap(); break;
        case Screen_MissionCompleted: enterMissionCompleted(); break;
        case Screen_Menu: enterMenu(); break;
        case Screen_NotEnoughKeys: replay({&But_NotEnoughKeys_Close, &But_NotEnoughKeys_Offer}); break;
        case Screen_Tutorial:
            stopCountingSound();
            pAnim_MissionCompleted_star3.resetAllValues();
            break;
        case Screen_DailyChallenge: But_DailyChallenge_Back.ResetAnimationDatas(); break;
    }

    if (opensWithInterstitial(screenID)) ADManager::Instance().ShowBlackAd();
    bCanShowAdd = true;
}
