/*
 * Decides when the hero has caught the robber and stages the catch. While the hero is close
 * behind, `closeIn` tires the robber, matches his speed to the hero's and waits for enough free
 * street before it starts the animation. `nAIPlayerActionState` carries this from one call to the
 * next: none, waiting to die, died, and back to none when the robber gets far enough away. The
 * tutorial check skips the tests for room, and `Game_LevelUp` switches the game into its ending.
 */
#include <algorithm>
#include <limits>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Robber = ZUQ_AIPlayer;
using HeroAnimation = ZUQ_AnimStatesCntrler;

// The room that the catch needs in order to play out
constexpr float kRoomBehind = 1.5f, kRoomToJunction = 5, kRoomToObstacle = 8;

bool isPlayingCatch() {
    return HeroAnimation::nHeroAnimState == Human_Anim_LevelUp ||
           HeroAnimation::nHeroAnimState == Human_Anim_Walking;
}

// Once the animation has begun, the state is `ActionState_Died`, so one catch cannot start a
// second.
bool canStartCatch(const ZUQ_Hero& hero) {
    return hero.nAIPlayerActionState != ActionState_Died && !hero.bLevelUp && !isPlayingCatch();
}

/// Both run the same way along one street, and neither is still in the junction before it.
bool isOnHisHeels(const ZUQ_PathInfo& chaser) {
    const ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    return Robber::isOnHerosStreet() && robber.bTraverseReverse == chaser.bTraverseReverse &&
           robber.fDistFrmStrtPnt != 0 && chaser.fDistFrmStrtPnt != 0;
}

// Meaningful only when both run the same way on one street, since each distance counts from the
// runner's own entry; callers check `isOnHisHeels` first. A robber at 12 and a hero at 9.5 give
// 2.5.
float leadOver(const ZUQ_PathInfo& chaser) {
    return Robber::AI_PlayerObj->fDistFrmStrtPnt - chaser.fDistFrmStrtPnt;
}

// Either measure is enough. The lead turns negative when the hero has passed the robber, and that
// counts as within range too.
bool isRobberWithin(const ZUQ_PathInfo& chaser, float range) {
    return Robber::distanceToHero() < range || leadOver(chaser) < range;
}

// The comparison is exact on purpose: during a lane change the offset lies between these three
// values and does not count as settled.
bool isSettled(const ZUQ_Hero& hero, float lane) {
    const float spacing = hero.PlayerObj->fTotalOffsetDeviation;
    return lane == hero.centerOffset || lane == -spacing || lane == spacing;
}

void shiftLane(ZUQ_Hero& hero, bool left, float lane) {
    (left ? hero.bLeftLaneShift : hero.bRightLaneShift) = true;
    hero.fprevOffet = hero.offset_Laneoffset;
    hero.fDestinationLaneOffset = lane;
}

void startCatchAnimation(ZUQ_Hero& hero) {
    HeroAnimation::nHeroAnimState = Human_Anim_LevelUp;
    HeroAnimation::HeroAnimator->play("GameOverHit", 1);
    hero.nAIPlayerActionState = ActionState_Died;
}

void tireRobber() {
    constexpr float kLeastEnergy = 0.02f;
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    // The floor is tested before the drain, so one frame may end slightly below 0.02 and the next
    // lifts the meter back. The drain is twice his normal rate: 0.047 a second becomes 0.094.
    if (robber.nEnergyMeter <= kLeastEnergy)
        robber.nEnergyMeter = kLeastEnergy;
    else
        robber.nEnergyMeter -= 2 * robber.EnergyDeAcceleratorFactorPerSecond * platform::frameTime();
    ZUQ_GameView::nHelath_Enemy = robber.nEnergyMeterPrev = robber.nEnergyMeter;
}

/// The hero cannot dodge while he makes the catch.
void clearHarmfulPowers(const ZUQ_PathInfo& chaser) {
    // Takes the harmful powers on the hero's street out of the placed list itself, then has the
    // powers placed anew from what is left.
    ObjInfoList& powers = chaser.pObj->splPowersObj_PlacedDetails;
    std::erase_if(powers, [&](const ZUQ_ObjInfo& power) {
        return power.nPathId == chaser.currentPathIndex &&
               (power.objID == Code_SmokeBomb || power.objID == Code_Trap);
    });
    ZUQ_ObjPlacing::splPowersPlacing(powers);
}

void closeIn(ZUQ_Hero& hero) {
    constexpr float kMatchSpeed = 0.1f, kFallBack = 0.75f, kStumble = 0.85f;
    const ZUQ_PathInfo& chaser = *hero.PlayerObj;
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    // This state keeps the attempt alive: `Checking_LevelUp` goes on calling here even if the
    // robber slips back outside the outer radius.
    hero.nAIPlayerActionState = ActionState_WaitingToDie;
    tireRobber();

    // With no objects listed on the hero's street, the wait for the inner radius is dropped, and
    // having covered more than 1.5 units replaces the full check for room.
    const bool isStreetEmpty = chaser.pObj->ObjListInCurPathOfHero.empty();
    if (!isStreetEmpty && !isRobberWithin(chaser, C::fLevelUpInnerRadius)) return;
    // Each call closes a tenth of the difference, so the change is not abrupt: a robber at 4
    // behind whom the hero runs at 3 goes to 3.9, then 3.81.
    robber.speed = (1 - kMatchSpeed) * robber.speed + kMatchSpeed * chaser.speed;
    if (!(isStreetEmpty && chaser.fDistFrmStrtPnt > kRoomBehind) && !hero.CanPlayLevelUpSeq()) return;

    hero.offsetSel_HeroMovingTowardsAI();
    // There is room, but he is still too far off for the animation. At three quarters of the
    // hero's speed he falls back, and a later call tries again.
    if (Robber::distanceToHero() > C::fLevelUpInnerRadius) {
        robber.speed = kFallBack * chaser.speed;
        robber.nEnergyMeter = 0;
        return;
    }
    startCatchAnimation(hero);
    robber.speed *= kStumble;
    hero.ReducingPlayerAlphaWhileUsingUseKey(true);
    clearHarmfulPowers(chaser);
}

/// Where the catch cannot be played, the hero must not run through the robber.
void keepRobberAhead(const ZUQ_Hero& hero) {
    constexpr float kLeastLead = 0.2f, kSpurt = 0.8f;
    const ZUQ_PathInfo& chaser = *hero.PlayerObj;
    // In the junction, sharing a lane allows a gap of 0.25, while different lanes need 0.35.
    const float leastInJunction = hero.offset_Laneoffset == Robber::AI_offset_Laneoffset ? 0.25f : 0.35f;
    if ((isOnHisHeels(chaser) && leadOver(chaser) < kLeastLead) ||
        (chaser.bMovingFinishdInPath && Robber::distanceToHero() < leastInJunction))
        Robber::AI_PlayerObj->speed = chaser.speed + kSpurt;
}

bool isAttackerStandingNear(const ZUQ_Hero& hero) {
    using Attacker = ZUQ_SurpriseAIplayer;
    return hero.isSurpriseAiAvailable && Attacker::SurpriseAI && Attacker::playerAction != Run_Slide &&
           Attacker::nCurPathID == hero.PlayerObj->currentPathIndex &&
           glm::distance(Attacker::SurpriseAI.position(), hero.player.position()) < kRoomToObstacle;
}

// The room to leave on either side of an object's centre, somewhat more than half its width: a
// width of 1.5 gives 1.
float clearanceOf(const ZUQ_ObjInfo& object) {
    return object.fWidth / 1.5f;
}

bool isClearAhead(const ZUQ_PathInfo& chaser, float streetLength) {
    float nearest = std::numeric_limits<float>::infinity(), clearance = 0;
    for (const ZUQ_ObjInfo& object : chaser.objDetInGivenPath(chaser.currentPathIndex)) {
        if (object.isBallOrBottle() || object.objType == Collision_Type_SpcialObj) continue;
        // Object distances count from the first waypoint and have to be turned round for a hero in
        // reverse: on a street of 40, an object at 10 lies 30 along his way.
        const float along =
            chaser.bTraverseReverse ? streetLength - object.fDistFrmStrtPnt : object.fDistFrmStrtPnt;
        if (along <= chaser.fDistFrmStrtPnt || along >= nearest) continue;
        nearest = along;
        clearance = clearanceOf(object);
    }
    // With a hero at 10 and an object of clearance 1 at 20, 9 units are free, which is enough. If
    // nothing lies ahead, `nearest` is still infinite and the test passes.
    return nearest - clearance - chaser.fDistFrmStrtPnt > kRoomToObstacle;
}

bool isClearBehind(ZUQ_PathInfo& chaser, float streetLength) {
    constexpr float kRoom = 1;
    const float remaining = streetLength - chaser.fDistFrmStrtPnt;
    chaser.objDetInCurPath(chaser.currentPathIndex);
    const int behind = chaser.bTraverseReverse
                           ? chaser.findNxtObjIdBasedDistinFrwdPath(remaining)
                           : chaser.findNxtObjIdBasedDistinRevPath(chaser.fDistFrmStrtPnt);
    if (behind < 0) return true;
    const ZUQ_ObjInfo& object = chaser.pObj->obj.at(behind);
    return object.fDistFrmStrtPnt - clearanceOf(object) >= remaining + kRoom;
}

/// The lesson on energy: the robber keeps to the middle of its second street, and a hero who
/// strays from the route soon tires.
void guideEnergyLesson(ZUQ_PathInfo& chaser) {
    constexpr int kFirstStreet = 29, kSecondStreet = 13;
    constexpr float kStrayDrain = 0.075f;
    if (Robber::AI_PlayerObj->currentPathIndex == kSecondStreet && Robber::AI_offset_Laneoffset != 0)
        Robber::changeLane(0);
    if (chaser.currentPathIndex != kFirstStreet && chaser.currentPathIndex != kSecondStreet)
        chaser.EnergyDeAcceleratorFactorPerSecond = kStrayDrain;
}

// Makes room beside the robber for the ending. If he is in the middle, the hero goes to the left
// lane; if he is in a side lane, the hero goes to the middle. While the robber is between lanes,
// nothing is started.
void stepOutOfRobbersLane(ZUQ_Hero& hero) {
    const float lane = Robber::AI_offset_Laneoffset;
    if (lane == hero.centerOffset)
        shiftLane(hero, true, -hero.PlayerObj->fTotalOffsetDeviation);
    else if (isSettled(hero, lane))
        shiftLane(hero, lane > hero.centerOffset, hero.centerOffset);
}

}  // namespace

void ZUQ_Hero::Checking_LevelUp() {
    if (isMissionOf(MT_Challenges)) return;

    if (canStartCatch(*this) && isOnHisHeels(*PlayerObj) &&
        (nAIPlayerActionState == ActionState_WaitingToDie ||
         isRobberWithin(*PlayerObj, C::fLevelUpOuterRadius)))
        closeIn(*this);
    // Asked again here because `closeIn` may just have started the catch, and the robber must not
    // be sped up during it.
    if (!isPlayingCatch()) keepRobberAhead(*this);

    // Letting go takes twice the radius that starts the attempt, so a robber hovering around the
    // outer radius does not switch it on and off. The reset also allows a new catch after one that
    // had already begun.
    if (nAIPlayerActionState != ActionState_None && Robber::distanceToHero() > 2 * C::fLevelUpOuterRadius) {
        bLevelUp = false;
        nAIPlayerActionState = ActionState_None;
    }
}

void ZUQ_Hero::DemoLevels_LevelUp_Checking() {
    // Street, direction and free room are not checked in the lessons: being within the outer
    // radius is enough.
    if (canStartCatch(*this) && Robber::distanceToHero() < C::fLevelUpOuterRadius) {
        offsetSel_HeroMovingTowardsAI();
        startCatchAnimation(*this);
    }
    if (nMissionID == Tutorial_Catch) guideEnergyLesson(*PlayerObj);
}

bool ZUQ_Hero::CanPlayLevelUpSeq() {
    const float length = PlayerObj->pathLength.at(PlayerObj->currentPathIndex);
    const float along = PlayerObj->fDistFrmStrtPnt;
    // The limits along the street come first: on one of length 30, the hero has to be between 1.5
    // and 25. The searches through the objects run only if those pass.
    return along >= kRoomBehind && length - along >= kRoomToJunction && !isAttackerStandingNear(*this) &&
           isClearAhead(*PlayerObj, length) && isClearBehind(*PlayerObj, length);
}

void ZUQ_Hero::offsetSel_HeroMovingTowardsAI() {
    C::AI_dStrtTimefrOffsetSwitchng = platform::gameTime();
    const float lane = Robber::AI_offset_Laneoffset;
    // Both lanes have to be settled, so a change already in progress is not restarted from
    // halfway. The time above is noted even when no shift follows.
    if (lane != offset_Laneoffset && isSettled(*this, lane) && isSettled(*this, offset_Laneoffset))
        shiftLane(*this, lane < offset_Laneoffset, lane);
}

void ZUQ_Hero::Game_LevelUp() {
    bGameOver = bLevelUp = true;
    if (isMissionOf(MT_Challenges)) bMissionManualEnding = true;
    dropHeldBottle();
    ZUQ_GameView::setScreenMode(Screen_None);

    C::fLevelUpStartTime = platform::gameTime();
    stepOutOfRobbersLane(*this);
    // Start and current direction begin equal, so the ending's view sets out from where the robber
    // really is as seen from the hero.
    AIplayerToHeroStrtVecInGameLevelUpScreen = AIplayerToHeroCurVecInGameLevelUpScreen =
        directionTo(player.position(), Robber::AI_Player.position());

    removeCoinAnimationDatas();
    C::fGlobal_Spd_Multiplier = C::fGlobal_Spd_Multiplier_Min;
    splPower_Hide();
    ReducingPlayerAlphaWhileUsingUseKey(true);
}
