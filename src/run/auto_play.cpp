// A developer's switch, `bAIMode`, under which the hero dodges, jumps and slides by himself.

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"

namespace {

constexpr float kDodgeSeconds = 0.25f;
constexpr float kSightDistance = 1.2f;
constexpr float kVehicleRange = 2;
constexpr float kVehicleLeadInReverse = 1.5f;

void steerTo(ZUQ_Hero& hero, float lane) {
    // A hazard can stay in view for many frames; without this check each one would restart the
    // glide.
    if (lane == hero.fDestinationLaneOffset) return;
    hero.fprevOffet = hero.offset_Laneoffset;
    hero.fDestinationLaneOffset = lane;
    hero.fTimeOffsetChange = 0;
}

// Glides from the old lane to the new one over kDodgeSeconds: from 0 to -1, 0.1 seconds in, the
// offset is -0.4. The end value is assigned, not blended, so that the exact comparison below holds
// from then on.
void easeIntoDodge(ZUQ_Hero& hero) {
    if (hero.offset_Laneoffset == hero.fDestinationLaneOffset) return;
    hero.fTimeOffsetChange += platform::frameTime();
    const float share = hero.fTimeOffsetChange / kDodgeSeconds;
    hero.offset_Laneoffset = hero.fLaneTempOffset =
        share < 1 ? glm::mix(hero.fprevOffet, hero.fDestinationLaneOffset, share)
                  : hero.fDestinationLaneOffset;
    if (share >= 1) hero.fTimeOffsetChange = 0;
}

/// Distance and offset follow the street's waypoint order.
bool covers(const ZUQ_ObjInfo& object, float distance, float offset) {
    // Across the street fLength counts, along it fWidth: a static object at offset 1 with fLength
    // 2 covers offsets 0 to 2, and a dynamic one a little more.
    const float margin = object.objPlaceType == OPT_Dynamic ? ZUQ_Constants::AIPlayerWidth / 3 : 0;
    return std::abs(offset - object.fOffset) <= object.fLength / 2 + margin &&
           std::abs(distance - object.fDistFrmStrtPnt) <= object.fWidth / 2;
}

}  // namespace

void ZUQ_Hero::autoPlay() {
    easeIntoDodge(*this);
    Movement();

    const ZUQ_PathInfo& walker = *PlayerObj;
    const int ahead =
        AIMode_CollisonCheck(walker.fDistFrmStrtPnt + kSightDistance, player.position(), offset_Laneoffset,
                             walker.bTraverseReverse, walker.pathLength.at(walker.currentPathIndex),
                             walker.speed, walker.currentPathIndex);
    if (ahead == Collision_Type_Jump) ZUQ_AnimStatesCntrler::nHeroAnimState = Human_Anim_Jumping;
    if (ahead == Collision_Type_Slide) ZUQ_AnimStatesCntrler::nHeroAnimState = Human_Anim_Sliding;
}

int ZUQ_Hero::AIMode_CollisonCheck(float PlayerdistFrmStrtPnt, Vec3, float offset, bool TravRev,
                                   float TotPathLength, float, int AIPlayerPathID) {
    const float laneWidth = PlayerObj->fTotalOffsetDeviation;
    // Turns the walker's own distance and side into waypoint order: in reverse on a path of length
    // 50, a probe at 11.2 lies at 38.8 and offset 1 becomes -1.
    const float distance = TravRev ? TotPathLength - PlayerdistFrmStrtPnt : PlayerdistFrmStrtPnt;
    if (TravRev) offset = -offset;

    for (const ZUQ_ObjInfo& vehicle : PlayerObj->pObj->movingObj) {
        const float tail = vehicle.fDistFrmStrtPnt - vehicle.fWidth;
        const float gap = (vehicle.bVehicleCrossedCurPath ? TotPathLength - tail : tail) -
                          (TravRev ? distance - kVehicleLeadInReverse : distance);
        // Dodges to the side away from the vehicle; in reverse the hero's sides are mirrored, so
        // the sign flips. Nothing returns here, so a later vehicle or obstacle may still choose
        // another lane.
        if (vehicle.nPathId == AIPlayerPathID && std::abs(gap) <= kVehicleRange &&
            std::abs(vehicle.fOffset - offset) <= laneWidth)
            steerTo(*this, (vehicle.fOffset > centerOffset) == TravRev ? laneWidth : -laneWidth);
    }

    for (const ZUQ_ObjInfo& object : PlayerObj->pObj->ObjListInCurPathOfHero) {
        if (object.nPathId != AIPlayerPathID || !covers(object, distance, offset)) continue;
        const int kind = object.objType;
        if (kind == Collision_Type_Jump || kind == Collision_Type_Slide) return kind;
        // A pit in the middle is jumped; one at the side is dodged like a blocked stretch, and the
        // search goes on, so a jump or slide can still be found.
        if (kind == Collision_Type_Pit && object.fOffset == centerOffset) return Collision_Type_Jump;
        if (kind == Collision_Type_Pit || kind == Collision_Type_Blocked)
            steerTo(*this, FindAImodeDestinationOffset(offset, object.fOffset, object.fLength / 2, TravRev));
    }
    return Collision_Type_Escape;
}
