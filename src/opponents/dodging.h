#pragma once

// How the robber and the attacker get past what stands on their street.

#include <optional>

#include "run/run_types.h"
#include "track/obj_info.h"

/// A runner's place. Distance and lane are in his direction of travel.
struct StreetPlace {
    int path = 0;
    float pathLength = 0;
    bool reverse = false;
    float distance = 0;
    float lane = 0;

    /// His lane as the street's objects count it.
    float streetLane() const { return reverse ? -lane : lane; }
};

/// The stretch before an object in which a runner reacts to it.
struct Reflexes {
    float obstacleFrom = 0;   ///< before its near edge
    float obstacleUntil = 0;  ///< before its centre
    float fixtureFrom = 0;    ///< before its near edge; until its centre
    bool untilFixtureIsPassed = false;
};

struct Dodge {
    int move = Collision_Type_Escape;  ///< or `_Jump` or `_Slide`
    std::optional<float> lane;
};

/// The first object that must be jumped or slid decides the move, unless `animation` is that move
/// already. Of the objects before it that must be passed, the last decides the lane.
Dodge findDodge(const ObjInfoList& objects, const StreetPlace& place, const Reflexes& reflexes,
                float laneSpacing, int animation = Human_Anim_None);

/// The lane, in the direction of travel, that passes an object of that half-width.
float laneBeside(float objectOffset, float halfWidth, bool reverse, float laneSpacing);

/// One frame of a steady move from one lane to another, which it ends on exactly.
void easeLane(float& lane, float from, float to, float& elapsed, float duration);
