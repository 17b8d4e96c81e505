/*
 * Sets up one attacker near the hero: it picks a street ahead, then an action, and puts him in
 * place for it. Standing attackers get a free spot on the picked street, while a runner is moved
 * to the street straight ahead and turned to face the hero. `start` has to find the hero first,
 * because each later step reads the hero's walker, and it leaves `bCanStart` false, so `update`
 * does nothing yet.
 */
#include <vector>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/random.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

namespace {

using C = ZUQ_Constants;

JunctionExit exitAhead(const ZUQ_PathInfo& hero, int side) {
    return hero.findPathBasedInput(hero.currentPathIndex, hero.bTraverseReverse, side);
}

/// One of the streets that the hero can take next; none at a dead end.
int randomStreetAhead(const ZUQ_PathInfo& hero) {
    const std::vector<int> streets =
        hero.findAdjPathFrObjPlacing(hero.currentPathIndex, hero.bTraverseReverse);
    return streets.empty() ? kNoPath : pickOne(streets);
}

}  // namespace

void ZUQ_SurpriseAIplayer::start() {
    phero = platform::findWithTag(C::Tag_Player).get<ZUQ_Hero>();
    SurpriseAI = object();
    surpriseAIAnimator = SurpriseAI.getInChildren<platform::Animator>();
    Surprise_PlayerObj = std::make_unique<ZUQ_PathInfo>();
    bCanStart = false;

    nCurPathID = randomStreetAhead(*phero->PlayerObj);
    if (nCurPathID == kNoPath) {
        // At a dead end he is given up before an action is chosen. Neither route nor bottle is set
        // up by then, so nothing below may run.
        phero->destroy_SurprisePlayer();
        return;
    }

    playerAction = playerActionSel();
    if (playerAction == Run_Slide)
        takeRunningStart();
    else
        idle_StandingPos_Selection();
    // Comes after he has been placed, because the bottle is created at the position of his wrist.
    if (playerAction == stand_Throw) armBottle();
}

int ZUQ_SurpriseAIplayer::playerActionSel() const {
    constexpr int kThrowChance = 31, kStandChance = 61;
    // Without a street straight ahead there is nowhere to run from, so the draw is limited to the
    // two standing actions. Draws below 31 throw, 31 to 60 stand and distract, and 61 or more run.
    const bool canRunHeadOn = exitAhead(*phero->PlayerObj, Swipe_Straight).path != kNoPath;
    const int draw = platform::randomInt(0, canRunHeadOn ? 100 : kStandChance);
    if (draw >= kStandChance) return Run_Slide;
    return draw < kThrowChance ? stand_Throw : Idle_Distraction;
}

void ZUQ_SurpriseAIplayer::idle_StandingPos_Selection() {
    ZUQ_PathInfo& streets = *phero->PlayerObj;
    const std::array<float, 3> offsetRange = lanesOf(streets);
    // The distance is chosen before the lane, because the lane is adjusted to the special powers
    // around that distance.
    fDistfrmStart = DistanceSel();
    offset_Laneoffset =
        streets.offset_Adjustment_fr_Splpowers(pickOne(offsetRange), nCurPathID, fDistfrmStart);
    Standing_Pos = streets.findPos(nCurPathID, fDistfrmStart, offset_Laneoffset);

    // A standing attacker does not walk, but his walker is filled in so that it agrees with the
    // place where he stands.
    Surprise_PlayerObj->currentPathIndex = nCurPathID;
    Surprise_PlayerObj->fDistFrmStrtPnt = fDistfrmStart;
    Surprise_PlayerObj->bTraverseReverse = false;
    SurpriseAI.setPosition(Standing_Pos);
    SurpriseAI.lookAt(phero->player.position());
}

float ZUQ_SurpriseAIplayer::DistanceSel() const {
    constexpr int kMaxTries = 200;
    constexpr float kOwnDepth = 1, kRoom = 2;
    const std::optional<FreeSpot> spot =
        findFreeSpot(*phero->PlayerObj, nCurPathID, kOwnDepth, kRoom, kMaxTries);
    // If 200 tries find no room, he stands 3 to 5 units into the street, whatever is there.
    return spot ? spot->distance : platform::randomFloat(3, 5);
}

void ZUQ_SurpriseAIplayer::armBottle() {
    constexpr float kHeldScale = 75;
    Wrist = SurpriseAI.findChild(C::Path_AIPlayerWrist_Right);
    ThrwObj = platform::instantiate(ZUQ_ObjPlacing::Throw_Bottle, Wrist.position(), Wrist.rotation());
    ThrwObj.setName(ZUQ_ObjPlacing::attackerBottleName());
    ThrwObj.setTag("Untagged");
    ThrwObj.setLocalScale(Vec3(kHeldScale));
    ThrwObj.setActive(true);
}

void ZUQ_SurpriseAIplayer::takeRunningStart() {
    constexpr int kWaypointsIn = 3;
    constexpr float kSpeed = 1.75f;
    ZUQ_PathInfo& walker = *Surprise_PlayerObj;
    const JunctionExit nxtPathDet = exitAhead(*phero->PlayerObj, Swipe_Straight);
    // Replaces the randomly picked street: a head-on run needs the one straight ahead of the hero.
    nCurPathID = nxtPathDet.path;

    // Entered from the junction, the street leads away from the hero.
    const int start = nxtPathDet.reverse() ? nxtPathDet.entryPoint - kWaypointsIn : kWaypointsIn;
    // He starts three waypoints in from the junction: entry at 0 gives 3, and a reverse entry at
    // 20 gives 17. The street therefore needs at least four waypoints.
    walker.PathInit(nCurPathID, start);
    turnAbout(walker);
    // Measured after the turn, because the distance counts from the end that lies behind him, and
    // turning swaps the ends.
    walker.fDistFrmStrtPnt =
        distanceFromEntry(walker, nCurPathID, walker.currentPoint, walker.bTraverseReverse);
    walker.speed = kSpeed;
    // With offset, origin and destination all equal, no lane change is pending when he sets off.
    offset_Laneoffset = fDestinationLaneOffset = fprevOffet = 0;

    route.restart(walker);
    route.AI_animPointVec = route.AI_PlayerCurPos;
    route.ObjListInCurPathOfAIPlayer = phero->PlayerObj->objDetInGivenPath(nCurPathID);
    SurpriseAI.setPosition(walker.waypoint(nCurPathID, start));
    SurpriseAI.lookAt(walker.waypoint(nCurPathID, walker.currentPoint + (walker.bTraverseReverse ? -1 : 1)));
}
