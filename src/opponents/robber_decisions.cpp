/*
 * Decides on each frame what the robber does: run and dodge during the chase, or play out an
 * ending once the game is over. While he flees, update eases his lane, moves him, sets his pace,
 * looks for things to avoid and finally checks for a U-turn. The dodging helpers do not move him
 * sideways themselves; they set a destination lane, which OffsetFixing_AIPlayer eases towards on
 * later frames. Lanes are relative to the runner's own direction, so they change sign when
 * compared with those of someone going the other way.
 */
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/dodging.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "run/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Robber = ZUQ_AIPlayer;
using HeroAnimation = ZUQ_AnimStatesCntrler;

constexpr Reflexes kRobberReflexes{.obstacleFrom = 1.05f, .obstacleUntil = 0.75f, .fixtureFrom = 1.6f};
/// The levels before this one open with the robbery, which has the bag in its own hands.
constexpr int kFirstLevelWithoutRobbery = 3;

// At most one pace rule runs per frame. In an endless run or a catching mission a speeding hero
// suspends it, which leaves the robber's speed and energy as they are.
void keepPace(const ZUQ_Hero& hero) {
    if (hero.isTutorialLevel())
        Robber::keepTutorialPace();
    else if (hero.isMissionOf(MT_Challenges))
        Robber::energyMeterChanges_ChallengeMode();
    else if ((hero.nGameMode == GMT_EndlessRun || hero.isMissionOf(MT_Catching)) && !hero.bSpdInc)
        Robber::SpeedCalc_AI();
}

void flee(ZUQ_Hero& hero) {
    constexpr float kItemFlightSpeed = 5;
    Robber::OffsetFixing_AIPlayer();
    if (hero.bEnergyItemsAnimation && !hero.pCoinObj.empty())
        hero.GameOverScreen_CoinAnimation(kItemFlightSpeed);
    // Runs after the lane has been eased, so that the body is placed in this frame's lane. The
    // pace set afterwards counts from the next move.
    Robber::Movement_AiPlayer();
    if (!hero.bLevelUp) keepPace(hero);

    // Read after the move, because by then he may be on another street or farther along this one.
    const ZUQ_PathInfo& walker = *Robber::AI_PlayerObj;
    const int move = Robber::AI_CheckCollisions(
        walker.fDistFrmStrtPnt, Robber::AI_offset_Laneoffset, walker.bTraverseReverse,
        walker.pathLength.at(walker.currentPathIndex), walker.currentPathIndex);
    if (move == Collision_Type_Jump) Robber::animate(Human_Anim_Jumping);
    if (move == Collision_Type_Slide) Robber::animate(Human_Anim_Sliding);
    Robber::UTurn();
}

/// He stumbles on until his fall is over, and lies there until it is time to throw the bag.
void playCaught() {
    const bool isOnLevelUpScreen = ZUQ_GameView::nScreenMode == Screen_LevelupScreen;
    if (HeroAnimation::nHeroAnimState == Human_Anim_Pit)
        Robber::animate(Human_Anim_Idle);
    else if (!isOnLevelUpScreen)
        Robber::animate(Human_Anim_GameOver);

    // Movement stops when the ending clip is finished or the hero's animator reaches
    // MissionSuccess; until then he keeps running under the falling animation.
    if (HeroAnimation::nGameOverAnimFinshd == EndingClip_Finished) {
        if (!isOnLevelUpScreen) Robber::animate(Human_Anim_LevelUp);
    } else if (!HeroAnimation::HeroAnimator->isInState("MissionSuccess")) {
        Robber::Movement_AiPlayer();
    }
}

void endChase(const ZUQ_Hero& hero) {
    const bool isTargetPractice = hero.nGameMode == GMT_Missions && isHitLesson(hero.nMissionID);
    // The order of the tests is their priority. Once the button is pressed the later cases no
    // longer apply, and while no ending clip has begun his animation is left as it is.
    if (hero.bLevelUpButtonPressed) {
        if (HeroAnimation::nGameOverAnimFinshd != EndingClip_None) Robber::animate(Human_Anim_FallThrow);
    } else if (hero.bLevelUp) {
        playCaught();
    } else if (isTargetPractice) {
        Robber::animate(Human_Anim_GonnaDie);
    } else if (hero.isMissionOf(MT_Catching) && hero.bMissionManualEnding) {
        Robber::Movement_AiPlayer();
    } else {
        Robber::animate(Human_Anim_Idle);
    }
}

// Modes with a chase have their own endings. In a challenge he runs on during a manual ending, and
// otherwise goes down if the hero succeeded or stands idle if not; in the remaining missions he
// just stands idle.
void endRun(const ZUQ_Hero& hero) {
    if (hero.nGameMode == GMT_EndlessRun || hero.isMissionOf(MT_Catching) || hero.isTutorialLevel())
        endChase(hero);
    else if (!hero.isMissionOf(MT_Challenges))
        Robber::animate(Human_Anim_Idle);
    else if (hero.bMissionManualEnding)
        Robber::Movement_AiPlayer();
    else
        Robber::animate(hero.bLevelUp || hero.bMissionCompleted ? Human_Anim_GonnaDie : Human_Anim_Idle);
}

void carryBag(const ZUQ_Hero& hero) {
    // While the bag flies along its curve, placing it at the wrist would overwrite that flight.
    if (!hero.Endless_Bag || hero.bBagMovingInCurve) return;
    hero.Endless_Bag.setPosition(Robber::AI_Wrist.position());
    hero.Endless_Bag.setRotation(Robber::AI_Player.rotation());
}

void dodgeTraffic(const ZUQ_Hero& hero, const StreetPlace& place) {
    constexpr float kReach = 1, kReverseLead = 1.5f;
    const float spacing = Robber::AI_PlayerObj->fTotalOffsetDeviation;
    // Distances are turned into positions from the street's first end, so both directions can be
    // compared. In reverse on a street of length 50, a distance of 10 gives 50 - 10 - 1.5 = 38.5.
    const float along = place.reverse ? place.pathLength - place.distance - kReverseLead : place.distance;

    for (const ZUQ_ObjInfo& vehicle : hero.PlayerObj->pObj->movingObj) {
        const bool hasTurned = vehicle.bVehicleCrossedCurPath;
        const bool reverse = hasTurned ? vehicle.bVehicleDestPathTravRev : vehicle.bTravRev;
        const float offset = reverse ? -vehicle.fOffset : vehicle.fOffset;
        // A vehicle that has turned into its new street in reverse is counted from the far end: 12
        // covered of 50 gives 38, which is within reach of a runner at 38.5.
        const float at = hasTurned && reverse ? place.pathLength - vehicle.fDistFrmStrtPnt
                                              : vehicle.fDistFrmStrtPnt - vehicle.fWidth;
        if ((hasTurned ? vehicle.VehicleDestPathID : vehicle.nPathId) != place.path ||
            std::abs(along - at) > kReach || std::abs(place.streetLane() - offset) > spacing)
            continue;
        // Sets the lane without changeLane, so the waiting time for his next ordinary lane switch
        // is not restarted. If several vehicles match, the last one decides.
        Robber::AI_fprevOffet = Robber::AI_offset_Laneoffset;
        // He goes to the side of the street away from the vehicle. For an offset below 0 that is
        // spacing when he runs forward and -spacing in reverse, which is the same side of the
        // street.
        Robber::AI_DestinationOffset = (offset < 0) != place.reverse ? spacing : -spacing;
    }
}

bool isAtEndGate(const ZUQ_Hero& hero, const StreetPlace& place) {
    // The window is narrow and open at both ends: with the gate at 100 he must be between 96 and
    // 96.2.
    const float toGate = C::nDistBtwHero_MissionEndGate - place.distance;
    return hero.nGameMode == GMT_Missions && hero.bMissionManualEnding && hero.missionEndWall &&
           Robber::isOnHerosStreet() && toGate > 3.8f && toGate < 4;
}

void dodgeAttacker(const ZUQ_Hero& hero, const StreetPlace& place) {
    using Attacker = ZUQ_SurpriseAIplayer;
    constexpr float kReach = 3;
    if (!hero.isSurpriseAiAvailable || !Attacker::SurpriseAI) return;

    const ZUQ_PathInfo& attacker = *Attacker::Surprise_PlayerObj;
    // Turned into the street's own frame to match streetLane. The lanes are compared exactly, so a
    // difference during a lane change is enough to rule out a dodge.
    const float lane = attacker.bTraverseReverse ? -Attacker::offset_Laneoffset : Attacker::offset_Laneoffset;
    if (lane == place.streetLane() && attacker.currentPathIndex == place.path &&
        glm::distance(Attacker::SurpriseAI.position(), Robber::AI_Player.position()) < kReach)
        Robber::changeLane(
            Robber::FindDestinationOffset(lane, hero.PlayerObj->fTotalOffsetDeviation, place.reverse));
}

/// A speeding hero cannot catch him, and must not run through him either.
void makeWayForHero(const ZUQ_Hero& hero, const StreetPlace& place) {
    if (!hero.bSpdInc || !Robber::isOnHerosStreet()) return;
    const ZUQ_PathInfo& chaser = *hero.PlayerObj;
    const float spacing = chaser.fTotalOffsetDeviation;

    // Head-on, the same strip of street has opposite signs for the two runners: his lane 1 is the
    // hero's -1. He then crosses to the opposite side, or from the centre to -spacing.
    if (chaser.bTraverseReverse != place.reverse) {
        if (-place.lane == hero.offset_Laneoffset)
            Robber::changeLane(place.lane != 0 ? -place.lane : -spacing);
        return;
    }
    // Both run the same way, so the distances share a starting end and their difference is his
    // lead. He moves aside only when it is between 0.25 and 2.
    const float lead = place.distance - chaser.fDistFrmStrtPnt;
    if (place.lane == hero.offset_Laneoffset && lead > 0.25f && lead < 2)
        Robber::changeLane(Robber::FindDestinationOffset(hero.offset_Laneoffset, spacing, place.reverse));
}

}  // namespace

void ZUQ_AIPlayer::update() {
    ZUQ_Hero& hero = *pHero;
    if (hero.bStrtButton && hero.bAIplayerStart && hero.bMissionIntro && !hero.bPauseButton) {
        if (hero.bGameOver)
            endRun(hero);
        else if (!bUTurnAnimationPlaying)
            flee(hero);
        // Follows the move, so that the bag is at the wrist's new place. It is also carried during
        // a U-turn, when flee is skipped.
        carryBag(hero);
    } else if (hero.nGameMode == GMT_Missions && hero.nMissionID >= kFirstLevelWithoutRobbery) {
        carryBag(hero);
    }
    if (AI_Headforshadow && hero.AI_shadow_projector)
        hero.AI_shadow_projector.setPosition(AI_Headforshadow.position());
}

void ZUQ_AIPlayer::OffsetFixing_AIPlayer() {
    constexpr float kCentreLaneHalfWidth = 0.2f;
    const double inLane = platform::gameTime() - C::AI_dStrtTimefrOffsetSwitchng;
    // The random part is drawn anew on each frame, so the wait tends towards its short end. With a
    // base of 4 seconds, at 4.5 seconds a draw of 0 already triggers the switch.
    if (inLane > C::AI_dOffsetSwitchingTime + platform::randomInt(0, 5))
        changeLane(FindDestinationOffset(0, kCentreLaneHalfWidth, AI_PlayerObj->bTraverseReverse));
    // Called on each frame, not just when a lane is chosen, because a change takes several frames
    // to complete.
    easeLane(AI_offset_Laneoffset, AI_fprevOffet, AI_DestinationOffset, fTimeOffsetChange, fTarTime);
}

void ZUQ_AIPlayer::Movement_AiPlayer() {
    route.Movement_AiPlayer({*pHero, *AI_PlayerObj, AI_Player, AI_offset_Laneoffset});
}

int ZUQ_AIPlayer::AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev,
                                     float TotPathLength, int AIPlayerPathID) {
    constexpr float kGateDash = 1.25f;
    const ZUQ_Hero& hero = *pHero;
    const StreetPlace place{AIPlayerPathID, TotPathLength, TravRev, PlayerdistFrmStrtPnt, offset};

    // Traffic goes first and does not end the check, so a lane chosen by a later step replaces the
    // one set here.
    dodgeTraffic(hero, place);
    if (isAtEndGate(hero, place)) {
        AI_PlayerObj->speed *= kGateDash;
        changeLane(0);
        return Collision_Type_Slide;
    }

    const Dodge dodge =
        findDodge(ObjListInCurPathOfAIPlayer, place, kRobberReflexes, hero.PlayerObj->fTotalOffsetDeviation,
                  pAIPlayerAnimController->nHeroAnimState);
    // The lane is optional because 0 is a real lane, the centre, and cannot stand for no change. A
    // lane change may come together with a jump or slide.
    if (dodge.lane) changeLane(*dodge.lane);
    if (dodge.move != Collision_Type_Escape) return dodge.move;

    // Reached only when no jump or slide is due. If both helpers ask for a lane, making way for
    // the hero wins.
    dodgeAttacker(hero, place);
    makeWayForHero(hero, place);
    return Collision_Type_Escape;
}

void ZUQ_AIPlayer::UTurn() {
    constexpr float kTooNear = 8;
    ZUQ_PathInfo& walker = *AI_PlayerObj;
    const bool isHeadOn = isOnHerosStreet() && walker.bTraverseReverse != pHero->PlayerObj->bTraverseReverse;
    if (bUTurnAnimationPlaying || !isHeadOn || distanceToHero() >= kTooNear) return;

    turnAbout(walker);
    // Distance is counted from the end where he entered, so it is mirrored: 15 covered of 40
    // becomes 25.
    walker.fDistFrmStrtPnt = walker.pathLength.at(walker.currentPathIndex) - walker.fDistFrmStrtPnt;
    walker.bTotalTarReached = false;
    route.AI_bSelectDataFrMovingBWPath = false;
    // The progress within the segment is mirrored too: 2 covered of a chord of 5 leaves 3 to count
    // as done. Swapping the end points does not alter the chord, so it does not matter that they
    // are still the old ones.
    route.AI_fDistBw2Points = glm::distance(walker._curPos, walker._nextPos) - route.AI_fDistBw2Points;

    // Turning round swaps left and right, so the sign flips to keep him on the same spot. The
    // destination must be set as well, or easing would pull him towards a lane meant for the old
    // direction.
    AI_offset_Laneoffset = -AI_offset_Laneoffset;
    changeLane(AI_offset_Laneoffset);
    animate(Human_Anim_UTurn);
    // Keeps update from calling flee, and with it movement and further turns, until the flag is
    // cleared.
    bUTurnAnimationPlaying = true;
}

void ZUQ_AIPlayer::changeLane(float lane) {
    // Easing starts from where he is now, even halfway through an earlier change, and the wait for
    // the next ordinary switch begins again.
    AI_fprevOffet = AI_offset_Laneoffset;
    AI_DestinationOffset = lane;
    C::AI_dStrtTimefrOffsetSwitchng = platform::gameTime();
}

float ZUQ_AIPlayer::FindDestinationOffset(float objOff, float objLen, bool TravRev) {
    return laneBeside(objOff, objLen, TravRev, pHero->PlayerObj->fTotalOffsetDeviation);
}

float ZUQ_AIPlayer::distanceToHero() {
    return glm::distance(pHero->player.position(), AI_Player.position());
}

bool ZUQ_AIPlayer::isOnHerosStreet() {
    return AI_PlayerObj->currentPathIndex == pHero->PlayerObj->currentPathIndex;
}
