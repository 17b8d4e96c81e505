// The three seconds before a paused or revived run goes on.

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Driver = ZUQ_AnimStatesCntrler;
using View = ZUQ_GameView;

constexpr float kEnergyAfterCollapse = 0.2f;
/// Where in "IdleToRun" he begins to move.
constexpr float kFirstStride = 0.35f;

struct PowerClock {
    ObjectCode power;
    bool PowerState::*isActive;
    float* startTime;
};

constexpr PowerClock kPowerClocks[] = {
    {Code_Magnet, &PowerState::bMagnet, &C::fMagnetPowerStartTime},
    {Code_DoubleCoins, &PowerState::bCoin_2x, &C::fCoin_2x_StartTime},
    {Code_TripleCoins, &PowerState::bCoin_3x, &C::fCoin_3x_StartTime},
    {Code_Invisibility, &PowerState::bInvisibleMode, &C::fInvisbleMode_StartTime},
    {Code_SpeedUp, &PowerState::bSpdInc, &C::fSpdInc_StartTime},
    {Code_SpeedDown, &PowerState::bSpdDec, &C::fSpdDec_StartTime},
};

/// Shows the number; true when it has run out.
bool countDown(float startTime, float seconds) {
    View::nCountDownNum = seconds - std::floor(platform::gameTime() - startTime);
    return View::nCountDownNum <= 0;
}

void returnToRun(ZUQ_Hero& hero) {
    ZUQ_Hero::bPauseButton = false;
    hero.bCanResume = false;
    // The last tutorial level already has the full display.
    const bool isTaught = hero.isTutorialLevel() && hero.nMissionID < hero.nTutorialLevelCount - 1;
    View::setScreenMode(isTaught ? Screen_Tutorial : Screen_GameScreen);
}

void delayLevelClock(ZUQ_Hero& hero, float seconds) {
    if (hero.nGameMode == GMT_EndlessRun) {
        hero.dChaseModeStrtTime += seconds;
    } else {
        hero.dMissionStrtTime += seconds;
        C::fWF_OriginalCharPlacedTime += seconds;
    }
}

void delayPowers(const ZUQ_Hero& hero, float seconds) {
    for (const PowerClock& clock : kPowerClocks) {
        if (hero.*clock.isActive) *clock.startTime += seconds;
        for (auto& icon : View::pZuqDispProp) {
            if (icon.ID == clock.power) icon.fStrtTime = *clock.startTime;
        }
    }
}

void delayDisplayTimers(ZUQ_Hero& hero, float seconds) {
    for (float* start : {&View::fLowEnergy_Hero_StrtTime, &View::fLowEnergy_Enemy_StrtTime,
                         &View::fCatchMode_StartTime, &View::fDirMapBlink_StartTime,
                         &View::fOutOfEnergyTextAlert_StrtTime, &View::fBringBack_Alert_StrtTime,
                         &View::fBringBack_Alert_Alpha_StartTime, &hero.fDispChaseScoreTime})
        *start += seconds;
}

/// Every timer of a run that reads the game clock belongs here, or it runs on through a pause. The
/// scene clock stops by itself.
void delayRunTimers(ZUQ_Hero& hero, float seconds) {
    delayLevelClock(hero, seconds);
    if (hero.bReduceAlpha) C::useKeyLifeStartTime += seconds;
    if (hero.bSplPowersActivated) delayPowers(hero, seconds);
    if (hero.nGameMode == GMT_EndlessRun) C::splPowers_Chase_LastPlacedTime += seconds;
    hero.PlayerObj->delayPlacementTimers(seconds);
    delayDisplayTimers(hero, seconds);
    C::fLevelUpStartTime += seconds;
    hero.dPickobjSelectdTime += seconds;
    ZUQ_Hero::fTimeFrObjDiffculty += seconds;
    C::AI_dStrtTimefrOffsetSwitchng += seconds;
    ZUQ_AIPlayer::dAttackedStartTime += seconds;
    ZUQ_AIPlayer::fRobberHighSpdStrtTime += seconds;
    View::pAnim_MissionCompleted_star1.fAnimStartTime += seconds;
    View::audioclipstartTime += seconds;
}

void releaseAnimators(const ZUQ_Hero& hero) {
    Driver::HeroAnimator->release();
    if (hero.isAIplayerAvailable) ZUQ_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->release();
    if (ZUQ_SurpriseAIplayer::surpriseAIAnimator) ZUQ_SurpriseAIplayer::surpriseAIAnimator->release();
}

bool awaitsTapInBringBackDemo(const ZUQ_Hero& hero) {
    return hero.isBringBackLesson() && View::bBringBackDemoTapToContinueAlert;
}

/// He is off once his robbery is over. Until then the robbery decides what he does, and would start a
/// grab cut short all over again.
bool hasRobberSetOff(const ZUQ_Hero& hero) {
    return hero.isAIplayerAvailable && ZUQ_Hero::bAIplayerStart;
}

/// Only the end of his stagger sets him running, and with it comes his recovery. A pause in the very
/// frame of the hit holds his animator before it has even begun the stagger.
bool isStaggering() {
    return ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState == Human_Anim_Attacked;
}

void resume(ZUQ_Hero& hero) {
    releaseAnimators(hero);
    returnToRun(hero);
    delayRunTimers(hero, platform::gameTime() - C::fPauseScreenStrtTime);
    // A jump or slide held over the pause is given up: his animator blends from it into running. A
    // stagger plays on.
    if (hasRobberSetOff(hero) && !isStaggering()) ZUQ_AIPlayer::animate(Human_Anim_Running);
    if (awaitsTapInBringBackDemo(hero)) {
        View::fBringBack_Demo__TaptoContinue_StartTime = platform::gameTime();
        View::freezeGame(true);
    }
    hero.isPausedSounds(false);
}

void restartRobber() {
    ZUQ_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->play("Running", 0);
    ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_Running;
}

void revive(ZUQ_Hero& hero) {
    Driver::nGameOverAnimFinshd = EndingClip_None;
    ZUQ_Hero::bGameOver = false;
    hero.bUseKey = false;
    if (hero.isAIplayerAvailable) restartRobber();
    hero.NxtPathSelectionWhileUsing_UseKey();
    ZUQ_Hero::nUserInput = Swipe_Straight;

    C::useKeyLifeStartTime = platform::gameTime();
    hero.bReduceAlpha = true;
    if (hero.PlayerObj->nEnergyMeter <= 0) {
        hero.PlayerObj->nEnergyMeter += kEnergyAfterCollapse;
        // The rest of the blow that felled him would take it all away again.
        hero.PlayerObj->bEnergyMeterChangesinBezier = false;
    }
    for (SceneObject shadow : {ZUQ_Hero::Hero_shadow_projector, ZUQ_Hero::Hero_shadow_projector1}) {
        if (shadow) shadow.setActive(false);
    }
    if (hero.bHasPicked_BBitem && hero.BB_CollectionItem) hero.BB_CollectionItem.setActive(true);

    returnToRun(hero);
    hero.setOff();
    // The count-down is given back twice, which makes up for setting off from a standstill.
    delayLevelClock(hero, platform::gameTime() - C::fSurviveScreenStrtTime + C::fUseKeyCountDownTotTime);
}

}  // namespace

void ZUQ_Hero::CountDownAnimation() {
    if (bCanResume && countDown(C::fResumeCountDownStartTime, C::fResumeCountDownTotTime)) resume(*this);
    if (bUseKey && countDown(C::fUseKeyCountDownStrtTime, C::fUseKeyCountDownTotTime)) revive(*this);
    if (bFpsBased3dModelUsage_FirstTime && View::nScreenMode == Screen_HomeScreen) probeFrameRate();
}

void ZUQ_Hero::setOff() {
    View::pAnim_MissionCompleted_star1.resetAllValues();
    // Now, or his first step would be taken at full speed.
    AnimationSpeedCalc();
    Driver::HeroAnimator->play("IdleToRun", 0, kFirstStride);
    Driver::nHeroAnimState = Human_Anim_Running;
}
