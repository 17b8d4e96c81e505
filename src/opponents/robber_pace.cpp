// The robber's speed is steered, not simulated: he keeps a set lead, and every hit shortens it.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "social/achivements.h"
#include "track/projectiles.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Robber = ZUQ_AIPlayer;
using View = ZUQ_GameView;

// Lies below the exhaustion limit in chooseSpeed, so in a chase he can tire out but his meter does
// not show empty.
constexpr float kLeastEnergy = 0.02f;
constexpr float kLeastSpeed = 2;
constexpr float kBlinkSeconds = 2;

ZUQ_PathInfo& walker() {
    return *Robber::AI_PlayerObj;
}

float secondsSince(float start) {
    return platform::gameTime() - start;
}

void setAnimationSpeed(float speed) {
    Robber::pAIPlayerAnimController->AIHeroAnimator->speed = speed;
}

void startBlink() {
    View::bLowEnergy_Enemy = true;
    View::fLowEnergy_Enemy_StrtTime = platform::gameTime();
}

void endBlinkInTime() {
    if (secondsSince(View::fLowEnergy_Enemy_StrtTime) > kBlinkSeconds) View::bLowEnergy_Enemy = false;
}

// Writes the limited value back to the walker, so this bounds the energy itself and not just the
// display.
void showEnergy(float least) {
    walker().nEnergyMeter = std::clamp(walker().nEnergyMeter, least, 1.0f);
    View::nHelath_Enemy = walker().nEnergyMeter;
}

float hitsToCatch(int kind) {
    const auto& hits = kind == Robber::Hit_Ball ? C::Wanted_Kick_Count : C::Wanted_Throw_Count;
    return static_cast<float>(hits.at(Robber::pHero->nAIPlayerIndex));
}

// Raises the caller's counter in place before saving it, so storage and the achievement check both
// see the new total.
void countLifetimeHit(int& total, const char* key, int objectType) {
    ZUQ_Preference::getInstance()->_Set(key, ++total);
    ZUQ_Achivements::completeAchivements(AchiveGameObjectsUsed, total, objectType);
}

/// The first lesson ends with one hit, and the hero must catch up before its last street does.
void takeFirstLessonHit(ZUQ_Hero& hero) {
    constexpr int kLastStreet = 17;
    constexpr float kRoomToCatch = 1.75f;
    const bool isOnLastStreet = walker().currentPathIndex == kLastStreet &&
                                walker().fDistFrmStrtPnt < walker().pathLength.at(kLastStreet) - kRoomToCatch;
    // This lies under the tired limit of 0.1 in keepTutorialPace, which then slows him further
    // once the meter has fallen.
    walker().nEnergyMeterNext = 0.05f;
    // The hero closes in at 3 - 2.2 = 0.8, or at 3.25 - 1.75 = 1.5 on the last street while more
    // than 1.75 of it remains.
    hero.PlayerObj->speed = isOnLastStreet ? 3.25f : 3;
    walker().speed = isOnLastStreet ? 1.75f : 2.2f;
}

void takeTutorialHit(ZUQ_Hero& hero) {
    constexpr float kStagger = 0.75f, kWinded = 0.25f;
    const auto loseEnergy = [](float loss) {
        // Only the target value changes here; blendEnergy brings the meter to it over the
        // following frames.
        walker().nEnergyMeterNext = std::max(walker().nEnergyMeter - loss, 0.0f);
    };
    switch (hero.nMissionID) {
        case Tutorial_Chase: takeFirstLessonHit(hero); break;
        case Tutorial_Throw:
        case Tutorial_Kick:
            loseEnergy(hero.nMissionID == Tutorial_Throw ? 0.4f : 0.45f);
            // From an energy of 0.6 a bottle leads to 0.2, which is below 0.25, so he drops to
            // three quarters of his speed. From 1.0 it leads to 0.6 and he keeps his pace.
            if (walker().nEnergyMeterNext < kWinded) walker().speed *= kStagger;
            ++hero.nCollectedItemCount;
            break;
        case Tutorial_Catch:
            loseEnergy(0.3f);
            walker().speed *= kStagger;
            break;
        default: break;
    }
}

void takeChallengeHit(ZUQ_Hero& hero, int kind) {
    const ZUQ_Missions& level = hero.pMissionData;
    // A hit with the wrong kind of object neither counts towards the target nor lowers the energy
    // goal.
    if (level.nChallengesInnerItemType != (kind == Robber::Hit_Ball ? CT_Kick : CT_Throw)) return;
    // A target of 5 hits costs 0.2 each. The lower bound of 1 prevents a division by zero, and
    // showEnergy later holds the meter at 0 or above.
    walker().nEnergyMeterNext =
        walker().nEnergyMeter - 1.0f / static_cast<float>(std::max(level.nTargetCount, 1));
    ++hero.nCollectedItemCount;
}

/// Eases off when he is too far ahead and spurts when he is too near. The steps are per frame.
void keepLead(float cruisingFactor) {
    constexpr float kSlack = 0.25f, kEaseOff = 0.015f, kSpurt = 0.05f;
    // With a wanted gap of 6 he slows above 6, speeds up below 5.75 and cruises in between.
    // Spurting is over three times as strong as easing off, so a lead that is too short is mended
    // faster.
    const float lead = Robber::distanceToHero();
    if (lead > C::INITIAL_DISTGAP_BTW_HERO_ENEMY)
        walker().speed -= kEaseOff;
    else if (lead < C::INITIAL_DISTGAP_BTW_HERO_ENEMY - kSlack)
        walker().speed += kSpurt;
    else
        walker().speed = Robber::pHero->PlayerObj->BaseSpeed * cruisingFactor;
}

void runAway() {
    constexpr float kSprintSeconds = 5, kSprintFactor = 1.25f;
    const float baseSpeed = Robber::pHero->PlayerObj->BaseSpeed;
    // After 5 seconds the sprint flag drops and he runs at base speed from the next frame on. With
    // a base of 4 he sprints at 5.
    if (!Robber::bRobberHighSpd)
        walker().speed = baseSpeed;
    else if (secondsSince(Robber::fRobberHighSpdStrtTime) > kSprintSeconds)
        Robber::bRobberHighSpd = false;
    else
        walker().speed = baseSpeed * kSprintFactor;
}

void chooseSpeed() {
    constexpr float kExhausted = 0.05f, kFade = 0.0015f;
    // The order is the priority. While he is staggering from a hit, the speed set by
    // spdCalc_inAttackedState must stand, so none of the other rules may touch it.
    if (Robber::bAttacked) {
        if (secondsSince(Robber::dAttackedStartTime) > Robber::dAttackedTotTime) Robber::bAttacked = false;
    } else if (walker().nEnergyMeter < kExhausted) {
        // Once exhausted he no longer holds his lead but fades a little each frame, down to the
        // least speed set in limitSpeed.
        walker().speed -= kFade;
        // Started only when off, since a restart would keep resetting the blink's start time.
        if (!View::bLowEnergy_Enemy) startBlink();
    } else if (Robber::bRobberDisconnect) {
        runAway();
    } else {
        keepLead(Robber::pHero->nGameMode == GMT_Missions
                     ? C::fDiffSpd_CurVal_Mission * C::fMission_Spd_Multiplier
                     : C::fGlobal_Spd_Multiplier);
    }
}

void limitSpeed() {
    // The lower bound is applied last, so it wins if MaxSpeed is smaller. This also catches the
    // steps of keepLead, which have no limits of their own.
    walker().speed = std::max(std::min(walker().speed, walker().MaxSpeed), kLeastSpeed);
    walker().PrevSpeed = walker().speed;
    setAnimationSpeed(C::nAnimation_Default_Spd - 0.1f);
}

}  // namespace

void ZUQ_AIPlayer::onCollisionEnter(SceneObject other) {
    // A contact at the same place as the previous one is taken as a repeat. The place is stored
    // before the tag is checked, so contacts with other things replace it too.
    if (platform::samePoint(other.position(), lastCollidedEnergyItemPos)) return;
    lastCollidedEnergyItemPos = other.position();

    const bool isBottle = other.tag() == C::Tag_ThrowObj;
    if ((!isBottle && other.tag() != C::Tag_KickObj) || !wasLaunchedByHero(other)) return;

    // The energy is settled before the speed, so in a chase spdCalc_inAttackedState has the last
    // word on how fast he staggers.
    animate(Human_Anim_Attacked);
    EnergyMeterCalcFrEnemy(other.tag());
    if (const auto box = other.get<platform::BoxCollider>()) box->isTrigger = true;
    spdCalc_inAttackedState(isBottle ? Hit_Bottle : Hit_Ball);

    if (isBottle) {
        shatterBottle(other);
        pHero->playSound(Sound_GlassBreak, 1, false);
        countLifetimeHit(pHero->nTot_ThrowCount, C::playerPref_ThrowCount, Collision_Type_Throw);
    } else {
        pHero->playSound(Sound_Kick, 1, false);
        countLifetimeHit(pHero->nTot_KickCount, C::playerPref_KickCount, Collision_Type_Kick);
    }
}

void ZUQ_AIPlayer::EnergyMeterCalcFrEnemy(const std::string& tag) {
    constexpr float kLossOverAllHits = 0.6f;
    const int kind = tag == C::Tag_ThrowObj ? Hit_Bottle : Hit_Ball;
    // The blend runs from this value to nEnergyMeterNext, so both ends and its time must be set
    // before it is switched on below. A hit during a blend starts a new one from the present
    // level.
    walker().nEnergyMeterPrev = walker().nEnergyMeter;

    if (pHero->isTutorialLevel())
        takeTutorialHit(*pHero);
    else if (pHero->isMissionOf(MT_Challenges))
        takeChallengeHit(*pHero, kind);
    else
        walker().nEnergyMeterNext =
            std::max(walker().nEnergyMeter - kLossOverAllHits / hitsToCatch(kind), kLeastEnergy);

    walker().fTimeForEnergyMeterChanges = 0;
    walker().bEnergyMeterChangesinBezier = true;
    startBlink();
}

void ZUQ_AIPlayer::spdCalc_inAttackedState(int type) {
    // In challenges hits cost energy only, and the wanted gap stays the same.
    if (pHero->isMissionOf(MT_Challenges)) return;
    dAttackedStartTime = platform::gameTime();
    bAttacked = true;

    // With radii of 10 and 4 and 3 hits needed, each hit costs 2 of his lead.
    const float lostLead = (C::ChasingRadius - C::fLevelUpOuterRadius) / hitsToCatch(type);
    // Sized so that the loss is spread over the stagger: against a hero at 5, losing 2 in 2
    // seconds means running at 4. In the tutorial levels takeTutorialHit sets the speed instead.
    if (pHero->nGameMode == GMT_EndlessRun || pHero->nMissionID >= pHero->nTutorialLevelCount)
        walker().speed = pHero->PlayerObj->speed - lostLead / dAttackedTotTime;
    // The wanted gap shrinks for good, otherwise keepLead would win the lost ground back.
    C::INITIAL_DISTGAP_BTW_HERO_ENEMY -= lostLead;
}

void ZUQ_AIPlayer::SpeedCalc_AI() {
    constexpr float kRecoveredEnergy = 0.06f, kBackInTouch = 1.1f, kShakenOff = 13;
    // Until the robbery scene is over, or during a special action, energy and speed choice rest,
    // but the limits below still apply.
    if (pHero->nAIPlayerActionState == ActionState_None && ZUQ_Hero::bRobbingSceneFinished) {
        AI_EnergyMeterChanges();
        chooseSpeed();
    }
    limitSpeed();
    // He is exhausted below 0.05 but the blink ends only above 0.06, so it stays on for as long as
    // he is exhausted and does not flicker at the limit.
    if (walker().nEnergyMeter > kRecoveredEnergy) endBlinkInTime();

    // He counts as back in touch only after the sprint and within 1.1 times the wanted gap, which
    // is 6.6 for a gap of 6.
    if (!bRobberHighSpd && distanceToHero() < kBackInTouch * C::INITIAL_DISTGAP_BTW_HERO_ENEMY)
        bRobberDisconnect = false;
    if (!bRobberDisconnect && !isOnHerosStreet() && distanceToHero() > kShakenOff) setDissconnectSpdCalc();
}

void ZUQ_AIPlayer::AI_EnergyMeterChanges() {
    constexpr float kOutOfSight = 25;
    if (walker().bEnergyMeterChangesinBezier) {
        walker().blendEnergy();
    } else {
        const float change = platform::frameTime() * walker().EnergyDeAcceleratorFactorPerSecond;
        // Energy drains with time, and recovers only while he is on another street and more than
        // 25 away. During a blend neither happens, so the hit's target is reached exactly.
        walker().nEnergyMeter += !isOnHerosStreet() && distanceToHero() > kOutOfSight ? change : -change;
        walker().nEnergyMeterPrev = walker().nEnergyMeter;
    }
    showEnergy(kLeastEnergy);
}

void ZUQ_AIPlayer::energyMeterChanges_ChallengeMode() {
    if (walker().bEnergyMeterChangesinBezier) walker().blendEnergy();
    // The floor is 0 here, so the last hit can empty the meter. Energy does not drain with time in
    // a challenge.
    showEnergy(0);
    keepLead(C::fDiffSpd_CurVal_Mission);
    limitSpeed();
    endBlinkInTime();
}

void ZUQ_AIPlayer::keepTutorialPace() {
    constexpr float kTired = 0.1f;
    const int lesson = pHero->nMissionID;
    if (lesson != Tutorial_Chase && lesson != Tutorial_Catch) return;

    AI_EnergyMeterChanges();
    const bool isTired = walker().nEnergyMeter < kTired;
    // When tired he loses 0.04 per frame down to 1.5, which is below the least speed of a chase;
    // limitSpeed is not called in lessons. In the catching lesson he fades more gently and stops
    // at 2.
    if (lesson == Tutorial_Chase)
        walker().speed = std::max(walker().speed - (isTired ? 0.04f : 0), 1.5f);
    else
        walker().speed = std::max(walker().speed - (isTired ? 0.005f : 0), kLeastSpeed);
    setAnimationSpeed(C::nAnimation_Default_Spd * (lesson == Tutorial_Catch && isTired ? 0.75f : 1));
}

void ZUQ_AIPlayer::setDissconnectSpdCalc() {
    // The two flags end separately: runAway drops the sprint after its time, while the
    // disconnection lasts until SpeedCalc_AI finds him close again. That way one loss of contact
    // brings one sprint.
    bRobberDisconnect = bRobberHighSpd = true;
    fRobberHighSpdStrtTime = platform::gameTime();
}
