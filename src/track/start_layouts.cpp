// The street on which a run starts, and the hand-set layouts of the teaching levels.

#include <cmath>

#include "core/constants.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

namespace {

// The values are factors: put multiplies them by the lane deviation, so with a deviation of 2 the
// lanes lie at -2, 0 and 2.
enum Lane : int { Lane_Left = -1, Lane_Centre, Lane_Right };

constexpr float kStreetMouth = 0.1f;

// This only adds a record; nothing appears in the scene until showLayout runs.
void put(ZUQ_PathInfo& walker, int line, int path, float distance, Lane lane) {
    const float offset = static_cast<int>(lane) * walker.fTotalOffsetDeviation;
    walker.pObj->objFrDraw.push_back(placedAt(walker, objectLine(line).record, path, distance, offset));
}

/// Three objects at the quarters of a street.
void putEvenly(ZUQ_PathInfo& walker, int line, int path, const std::array<Lane, 3>& lanes) {
    // On a street 40 long they stand at 10, 20 and 30.
    for (int i = 0; i < 3; ++i)
        put(walker, line, path, walker.pathLength.at(path) * 0.25f * (i + 1), lanes[i]);
}

void closeStreet(ZUQ_PathInfo& walker, int path, float distance) {
    // One block in each lane, all at the same distance, leaves no lane to pass by.
    for (const Lane lane : {Lane_Centre, Lane_Right, Lane_Left})
        put(walker, Line_TutorialBlock, path, distance, lane);
}

/// Leaves only the way to the gate on street 17.
void closeTutorialSideStreets(ZUQ_PathInfo& walker) {
    closeStreet(walker, 12, kStreetMouth);
    closeStreet(walker, 9, kStreetMouth);
    // Street 8 is closed at its full length, the end opposite to the one from which its distances
    // count. Streets 12 and 9 are closed near distance 0.
    closeStreet(walker, 8, walker.pathLength.at(8));
}

void layDodgingLesson(ZUQ_PathInfo& walker, int startPath) {
    put(walker, Line_TutorialBlock, startPath, 10, Lane_Centre);
    put(walker, Line_TutorialHurdle, startPath, 16, Lane_Centre);
    put(walker, Line_TutorialBarrel, startPath, 22, Lane_Left);
    put(walker, Line_TutorialBlock, startPath, 25, Lane_Right);
    put(walker, Line_TutorialBar, startPath, 30, Lane_Centre);

    constexpr struct {
        int path;
        float distance;
        Lane lane;
    } kBottles[] = {
        {10, 5, Lane_Centre}, {10, 18, Lane_Left},  {11, 5, Lane_Centre}, {11, 12, Lane_Right},
        {11, 18, Lane_Left},  {17, 5, Lane_Centre}, {17, 12, Lane_Right},
    };
    for (const auto& [path, distance, lane] : kBottles)
        put(walker, Line_TutorialBottle, path, distance, lane);
}

// Levels without a case add no records, so the list stays as the caller left it.
void layTeachingLevel(ZUQ_PathInfo& walker, int level, int startPath) {
    switch (level) {
        case Tutorial_Chase:
            layDodgingLesson(walker, startPath);
            closeTutorialSideStreets(walker);
            break;
        case Tutorial_Throw:
            putEvenly(walker, Line_TutorialBottle, startPath, {Lane_Centre, Lane_Right, Lane_Left});
            closeTutorialSideStreets(walker);
            break;
        case Tutorial_Kick:
            put(walker, Line_TutorialBall, startPath, 4.5f, Lane_Centre);
            put(walker, Line_TutorialBall, startPath, walker.pathLength.at(startPath) * 0.75f, Lane_Left);
            closeTutorialSideStreets(walker);
            break;
        case ZUQ_Constants::nBB_Demo_LevelID:
            closeStreet(walker, 22, kStreetMouth);
            closeStreet(walker, 6, kStreetMouth);
            closeStreet(walker, 1, walker.pathLength.at(1));
            break;
        default: break;
    }
}

// Patterns must fit between the hero and the end towards which he runs. On a street 60 long, a
// forward start at 8.4 gives a cursor of 14 and an end of 57. In reverse from 40, he runs towards
// 0, so the cursor starts at 5 and the end is 60 - 26 = 34, which is 6 short of him.
void choosePatternsAheadOfHero(ZUQ_PathInfo& walker, int path) {
    constexpr int kMaxTries = 50;
    constexpr int kRunUp = 5, kReverseRunUp = 6;
    const float length = walker.pathLength.at(path);
    const bool reverse = walker.bTraverseReverse;
    int cursor = reverse ? kRunUp : static_cast<int>(std::ceil(walker.fGameStrtDist + kRunUp));
    const float end =
        length - (reverse ? std::ceil(length - walker.fGameStrtDist + kReverseRunUp) : kStreetEndMargin);

    std::vector<PlacedPattern>& laid = walker.nPatternPlacementDetails;
    laid.clear();
    for (int tries = 0; tries < kMaxTries && cursor < end && laid.size() < kMaxPatternsInPass; ++tries) {
        const int pattern = walker.patternIDselectionMethod(0, path);
        const std::vector<int>& header = walker.pZUQ_PatternDataLoading.nPatternParams.at(pattern);
        const int span = header[PD_MaxDist], clearance = header[PD_MinDistBtwPatterns];
        // With a clearance of 2 and a span of 10, a cursor at 14 moves to 19, the pattern takes 19
        // to 29, and the cursor goes on to 33. The next one starts at 38 if its clearance is also
        // 2, so 9 units lie between them.
        cursor += clearance + 3;
        if (cursor + span < end) laid.push_back({path, pattern, span, cursor, cursor + span});
        // The cursor moves on even when the pattern did not fit. With a clearance of 0 or more
        // that carries it past the end, so no shorter pattern is tried in its place.
        cursor += span + clearance + 2;
    }
}

// The old objects are destroyed before the records are shown, so calling this again with a longer
// list does not double them. The runners' lists come last, from the finished records.
void showLayout(ZUQ_PathInfo& walker, int heroPath) {
    ZUQ_ObjPlacing::objDestruction();
    ZUQ_ObjPlacing::objPlaceAtRuntime(walker.pObj->objFrDraw);
    walker.pObj->nPathID = walker.currentPathIndex;
    refreshRunnersLists(walker, heroPath);
}

}  // namespace

void ZUQ_PathInfo::placingObjAtStartPah(int pathID) {
    choosePatternsAheadOfHero(*this, pathID);
    // Emptied before the patterns add their records, so nothing from an earlier run is shown.
    pObj->objFrDraw.clear();
    patternBasedDynamicObjPlacement();
    showLayout(*this, pathID);
}

void ZUQ_PathInfo::tutorial_ObjPlacing_atStarting(int pathID, int missionID) {
    pObj->objFrDraw.clear();
    layTeachingLevel(*this, missionID, pathID);
    showLayout(*this, pathID);
}

// Unlike the two methods above, this keeps objFrDraw: the objects on the exits join those already
// laid. For other missions the list is unchanged and is just shown again.
void ZUQ_PathInfo::tutorial_ObjPlacing_AdjPath(int missionID, int curPid, bool travRev) {
    if (missionID == Tutorial_Throw || missionID == Tutorial_Kick) {
        const int line = missionID == Tutorial_Throw ? Line_TutorialBottle : Line_TutorialBall;
        for (const int exit : findAdjPathFrObjPlacing(curPid, travRev))
            putEvenly(*this, line, exit, {Lane_Centre, Lane_Left, Lane_Right});
    }
    showLayout(*this, currentPathIndex);
}
