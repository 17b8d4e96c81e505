/*
 * Works out, frame by frame, the hero's remaining energy, his speed and the rate of his clips.
 * Energy drains with frame time or follows a blend, and the run is failed when it reaches zero.
 * Speed is the base speed times the mode's multipliers, up to a maximum; while the opening ramp
 * lasts, it replaces that speed. The clip rate is taken from the final speed, so `SpeedCalc` has
 * to run before `AnimationSpeedCalc`.
 */
#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/lagrange_inter_polation.h"
#include "run/path_info.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr float kLowEnergy = 0.05f;
constexpr float kShortestBlinkSeconds = 2;
/// With the robber this far off on another street, the hero tires twice as fast.
constexpr float kRobberLostDistance = 25;

// Setting off
constexpr float kRampStartShare = 0.1f;
constexpr float kChaseRampSeconds = 1;
constexpr float kMissionRampSeconds = 1.5f;
/// The levels before it open with the theft, out of which he is already running.
constexpr int kFirstLevelWithRamp = 3;

constexpr float kExtraAnimationSpeed = 0.15f;

bool hasLostRobber(const ZUQ_Hero& hero) {
    return hero.isAIplayerAvailable &&
           hero.PlayerObj->currentPathIndex != ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex &&
           glm::distance(hero.player.position(), ZUQ_AIPlayer::AI_Player.position()) > kRobberLostDistance;
}

// The lost robber is tested first, so the doubled drain applies whatever the catch state: 0.02 a
// second becomes 0.04. Otherwise the drain stops as soon as a catch is under way.
float drainPerSecond(const ZUQ_Hero& hero) {
    float drain = hero.PlayerObj->EnergyDeAcceleratorFactorPerSecond;
    if (hero.nGameMode == GMT_Missions) drain *= C::fDiffSpd_CurVal_Mission;
    if (hasLostRobber(hero)) return 2 * drain;
    return hero.nAIPlayerActionState == ActionState_None ? drain : 0;
}

void warnOfLowEnergy(ZUQ_Hero& hero) {
    if (hero.nSound == Toggle_On && !hero._AudioSource3->isPlaying()) hero._AudioSource3->play();
    // The start time is stamped only when the warning begins. Stamping it each frame would keep
    // pushing back the two seconds that it must last.
    if (View::bLowEnergy_Hero) return;
    View::bLowEnergy_Hero = true;
    View::fLowEnergy_Hero_StrtTime = platform::gameTime();
}

void collapse(ZUQ_Hero& hero) {
    hero._AudioSource3->stop();
    View::sAlertText = C::OutOfEnergy;
    hero.setMissionFailedInCatchMode();
    View::nSizeAlertText = View::nSizeOutOfEnergy;
}

// The star's animation serves as the timer. For a full speed of 10 over one second, he starts at 1
// and reaches 5.5 halfway. `beginChase` marks the timer finished, which skips the ramp.
void rampUp(ZUQ_Hero& hero, float fullSpeed, float seconds) {
    ZUQ_Animator& ramp = View::pAnim_MissionCompleted_star1;
    if (!ramp.bAnimFinished)
        hero.PlayerObj->speed = ramp.easeFunctions(kRampStartShare, 1, seconds, Linear) * fullSpeed;
}

}  // namespace

void ZUQ_Hero::EnergyMeterCalcHero() {
    ZUQ_PathInfo& walker = *PlayerObj;
    float& energy = walker.nEnergyMeter;
    if (walker.bEnergyMeterChangesinBezier) {
        walker.blendEnergy();
    } else {
        energy -= drainPerSecond(*this) * platform::frameTime();
        walker.nEnergyMeterPrev = energy;
    }
    // The clamp lets an overshoot such as -0.01 count as exactly empty, and keeps the meter on
    // screen within 0 to 1.
    energy = std::clamp(energy, 0.0f, 1.0f);
    View::nHealth_hero = energy;

    if (energy < kLowEnergy) warnOfLowEnergy(*this);
    if (energy <= 0) collapse(*this);
    if (energy > kLowEnergy && platform::gameTime() - View::fLowEnergy_Hero_StrtTime > kShortestBlinkSeconds)
        View::bLowEnergy_Hero = false;
}

void ZUQ_Hero::SpeedCalc() {
    ZUQ_PathInfo& walker = *PlayerObj;
    if (nGameMode == GMT_Missions)
        walker.speed = fTempMissionSpdStrtUpAdj =
            walker.BaseSpeed * C::fDiffSpd_CurVal_Mission * C::fMission_Spd_Multiplier;
    else
        walker.speed = fTempChaseSpdStrtUpAdj = walker.BaseSpeed * C::fGlobal_Spd_Multiplier;
    // A product of 15 with a maximum of 12 gives 12, for both the speed and its saved copy.
    walker.PrevSpeed = walker.speed = std::min(walker.speed, walker.MaxSpeed);
}

void ZUQ_Hero::AnimationSpeedCalc() {
    if (nGameMode == GMT_EndlessRun)
        rampUp(*this, fTempChaseSpdStrtUpAdj, kChaseRampSeconds);
    else if (nMissionID >= kFirstLevelWithRamp)
        rampUp(*this, fTempMissionSpdStrtUpAdj, kMissionRampSeconds);

    // A nearly exhausted hero keeps the clip rate that he last had.
    if (PlayerObj->nEnergyMeter < kLowEnergy) return;
    // Above his base speed the curve climbs ever more steeply, and nothing holds it back.
    ZUQ_AnimStatesCntrler::HeroAnimator->speed =
        pLegrangeInterPolation_AI->getResultValue(PlayerObj->speed / PlayerObj->BaseSpeed) + kExtraAnimationSpeed;
}

void ZUQ_Hero::GlobalSpdMultiplierCalc() {
    // Going from 1 to 2 over an interval of 100 seconds would gain 0.01 a second. The clamp then
    // holds the multiplier at its maximum.
    constexpr float kGainPerSecond =
        (C::fGlobal_Spd_Multiplier_Max - C::fGlobal_Spd_Multiplier_Min) / C::fGlobal_Spd_Multiplier_Interval;
    C::fGlobal_Spd_Multiplier = std::clamp(C::fGlobal_Spd_Multiplier + kGainPerSecond * platform::frameTime(),
                                           C::fGlobal_Spd_Multiplier_Min, C::fGlobal_Spd_Multiplier_Max);
}
