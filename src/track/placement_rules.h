#pragma once

// What the choices of obstacles, coins, items and powers have in common.

#include <array>
#include <optional>

#include "missions/missions.h"
#include "platform/random.h"
#include "run/path_info.h"
#include "track/object_lines.h"

class ZUQ_Hero;

/// Placement starts this far into a street ...
inline constexpr float kStreetStartMargin = 4;
/// ... and keeps coins and items this far from its other end.
inline constexpr float kStreetEndMargin = 3;

/// The most patterns that one pass lays, over all exits.
inline constexpr std::size_t kMaxPatternsInPass = 10;

/// The hero whose streets are being filled.
ZUQ_Hero& placingHero();
/// The level record in play.
const ZUQ_Missions& currentLevel();
bool isChase();

/// The kind of object that a ChallengesTypes is about.
constexpr int challengeCollisionType(int challenge) {
    switch (challenge) {
        case CT_Kick: return Collision_Type_Kick;
        case CT_Throw: return Collision_Type_Throw;
        case CT_Jump: return Collision_Type_Jump;
        case CT_Slide: return Collision_Type_Slide;
        default: return Collision_Type_Escape;
    }
}

/// 0 to 99.
inline int percentDraw() {
    return platform::randomInt(0, 100);
}

template <class List>
auto pickOne(const List& choices) {
    return choices[platform::randomInt(0, static_cast<int>(std::size(choices)))];
}

/// Left, centre and right.
inline std::array<float, 3> lanesOf(const ZUQ_PathInfo& walker) {
    return {-walker.fTotalOffsetDeviation, 0, walker.fTotalOffsetDeviation};
}

/// The same place on the ground, whatever the heights.
inline bool sameSpot(Vec3 a, Vec3 b) {
    return platform::samePoint({a.x, 0, a.z}, {b.x, 0, b.z});
}

/// Removes the first record that stands there. False when there is none.
bool removeRecordAt(ObjInfoList& records, Vec3 position);

/// A distance along a street as a runner counts it, from the end at which he entered.
inline float alongRun(float distance, float pathLength, bool reverse) {
    return reverse ? pathLength - distance : distance;
}

/// The record, placed now at that spot of the street and turned along the segment that holds it.
ZUQ_ObjInfo placedAt(ZUQ_PathInfo& walker, ZUQ_ObjInfo record, int path, float distance, float offset);

/// The record of a collectable, a letter or a bring-back target, not yet placed.
struct MissionItemShape {
    float length = 0, width = 0, height = 0, height1 = 0;
    float lifetime = 0;
};
ZUQ_ObjInfo missionItem(int code, const MissionItemShape& shape, float gap);

/// The next thing in the way on the street last gathered by `objDetInCurPath`.
struct Obstruction {
    int kind = kNoCollisionType;
    float distance = 0;
    float width = 0;
    float gap = 0;
    float offset = 0;

    float nearEdge() const { return distance - width / 2; }
    /// Where the half of its gap that items respect begins.
    float approach() const { return nearEdge() - gap / 2; }
    float farEdge() const { return distance + width / 2; }
    bool isJumpOrSlide() const { return kind == Collision_Type_Jump || kind == Collision_Type_Slide; }
};
/// The nearest object beyond `distance`, or else `streetEnd`.
Obstruction obstructionBeyond(const ZUQ_PathInfo& walker, float distance, const Obstruction& streetEnd);
/// The same, as long along the street as the longest of the objects that stand at its distance.
Obstruction longestAtItsDistance(const ZUQ_PathInfo& walker, Obstruction next);

struct FreeSpot {
    float distance = 0;
    int next = -1, previous = -1;  ///< its neighbours in the gathered street
};
/// The first spot of the street, at strides of `gap`, that is clear of objects and patterns.
std::optional<FreeSpot> findFreeSpot(ZUQ_PathInfo& walker, int path, float width, float gap, int maxTries);

/// True when the street has had no mission items for that many seconds.
bool isDueForMissionItems(const ZUQ_PathInfo& walker, int path, float seconds);

/// A little extra room between items, less as the streets get busier.
float itemSpacingDraw();

/// An item that rewards a jump or a slide: its height, and the lane of the obstacle.
float rewardHeight(const Obstruction& obstacle);
float rewardLane(const ZUQ_PathInfo& walker, const Obstruction& obstacle);
/// The height of an item on open road, and over a hurdle. Items are shown at half their record's
/// height.
inline constexpr float kOpenRoadItemHeight = 0.3f;
inline constexpr float kOverHurdleItemHeight = 0.75f;

/// Gives the hero, and the robber if there is one, fresh copies of what stands on their streets.
void refreshRunnersLists(ZUQ_PathInfo& walker, int heroPath);
