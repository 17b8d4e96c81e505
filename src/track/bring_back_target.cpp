// Where a bring-back level hides its item.

#include "core/constants.h"
#include "platform/clock.h"
#include "track/placement_rules.h"
#include "track/suffle.h"

namespace {

Vec3 recordTarget(ZUQ_PathInfo& walker, const MissionItemShape& shape, int path, float distance, float lane,
                  float time) {
    ZUQ_ObjInfo target = placedAt(
        walker, missionItem(kNoCode, shape, ZUQ_Constants::fMinDistBtwCollectionItems), path, distance, lane);
    // The list takes a copy of the record, so the time has to be set before the push.
    target.fObjPlacedTime = time;
    walker.pObj->missionObj_PlacedDetails.push_back(target);
    return target.ObjPos;
}

/// A free spot some way into the street, if a random try finds one.
std::optional<float> tryFreeSpot(ZUQ_PathInfo& walker, int path) {
    const float end = walker.pathLength.at(path) - kStreetEndMargin;
    // The search below is given the walker but no street, so this call for the street has to come
    // first.
    walker.objDetInCurPath(path);
    // Gives a start 7 to 9 units into the street. The item then lies a minimum gap and a random
    // spacing further on, and the try fails if that reaches the next obstruction's approach or the
    // end margin.
    const float from = 5 + platform::randomFloat(2, 4);
    const Obstruction next = obstructionBeyond(walker, from, {.distance = end});
    const float distance = from + ZUQ_Constants::fMinDistBtwCollectionItems + itemSpacingDraw();
    if (distance >= next.approach() || distance >= end) return std::nullopt;
    return distance;
}

}  // namespace

// Walks the other streets in random order, in random steps of 1 to 3 units, and takes the first
// point whose straight-line distance from the start waypoint fits. For an absDist of 100 that
// means 80 to 150. If no point fits, a default vector comes back and nothing is recorded.
Vec3 ZUQ_PathInfo::findPos_Based_AbsoluteDist(int strtPID, int strtPointID, bool /*travRev*/, float absDist) {
    constexpr MissionItemShape kShape{
        .length = 0.25f, .width = 0.25f, .height = 0.35f, .height1 = 0.35f, .lifetime = 10};
    constexpr int kMaxSteps = 50;
    constexpr float kNearest = 0.8f, kFarthest = 1.5f, kEndMargin = 2.5f;

    std::vector<int> candidates;
    for (int path = 0; path < pathCount(); ++path)
        if (path != strtPID && path != kIntroPath) candidates.push_back(path);
    ZUQ_Suffle::Shuffle(candidates);

    const Vec3 start = waypoint(strtPID, strtPointID);
    for (const int path : candidates) {
        float distance = platform::randomFloat(1, 3);
        for (int step = 0; step < kMaxSteps && distance < pathLength.at(path) - kEndMargin; ++step) {
            const float away = glm::distance(findPos(path, distance, 0), start);
            if (away >= kNearest * absDist && away <= kFarthest * absDist)
                return recordTarget(*this, kShape, path, distance, 0, platform::gameTime());
            distance += platform::randomFloat(1, 3);
        }
    }
    return {};
}

Vec3 ZUQ_PathInfo::bringBackHere_DataSel(int curPathID) {
    constexpr MissionItemShape kShape{
        .length = 0.5f, .width = 0.25f, .height = 0.35f, .height1 = 0.25f, .lifetime = 10};
    constexpr int kMaxTries = 200;

    // Each try draws a new street as well as a new spot, so one crowded street does not use up all
    // the tries.
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const int path = selectRandom_StartPath(curPathID);
        if (const std::optional<float> distance = tryFreeSpot(*this, path))
            return recordTarget(*this, kShape, path, *distance, pickOne(lanesOf(*this)),
                                platform::frameTime());
    }
    // A level without its item could not be won.
    const int path = selectRandom_StartPath(curPathID);
    // The fallback takes the middle of the street, 20 for a length of 40, without asking what
    // stands there.
    return recordTarget(*this, kShape, path, pathLength.at(path) / 2, 0, platform::frameTime());
}
