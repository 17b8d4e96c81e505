// Fills a street with patterns and single obstacles, walking it from its first waypoint.

#include "core/constants.h"
#include "core/hero.h"
#include "track/placement_rules.h"

namespace {

// Bottles stand off the lanes' centres, on the side of the hero's right hand.
constexpr float kBottleInside = 0.35f;
// Forward offsets are -0.35 and 0.5. For travel in reverse the two distances swap sides, giving
// 0.35 and -0.5, as AdjustThrowObjOffset does.
constexpr float kBottleOutside = 0.5f;

/// Levels that need their balls, bottles and hurdles leave most of the street to single obstacles.
bool wantsPattern() {
    // The draws are separate, so their chances multiply: with a placing chance of 50, a chase
    // wants a pattern about 38 times in 100, a challenge about 15.
    constexpr int kChasePercent = 75, kFeatPercent = 30;
    const ZUQ_Hero& hero = placingHero();
    if (isChase() && percentDraw() > kChasePercent) return false;
    if ((hero.isMissionOf(MT_Challenges) || hero.isMissionOf(MT_Catching)) && percentDraw() > kFeatPercent)
        return false;
    return percentDraw() < ZUQ_Constants::nDynamicObj_PlacingProb;
}

// Decides whether a single obstacle is also tried right after a pattern was placed. Without it,
// singles are tried only where a pattern was not.
bool followsPatternsWithSingles() {
    constexpr int kCoinTutorial = 4, kStrugglingRetries = 3;
    const ZUQ_Hero& hero = placingHero();
    if (isChase()) return false;
    return hero.nMissionID == kCoinTutorial ||
           (currentLevel().nRetryCount >= kStrugglingRetries &&
            (hero.isMissionOf(MT_Challenges) || hero.isMissionOf(MT_Catching)));
}

// Lays out one street. The cursor marks how far the street has been dealt with and moves only
// forward; each step either places something beyond it, skips ahead or leaves it for another try.
class ObstacleLayout {
public:
    ObstacleLayout(ZUQ_PathInfo& walker, int path)
        : walker(walker), path(path), end(walker.pathLength.at(path) - kStreetStartMargin) {}

    void fill() {
        constexpr int kMaxIterations = 200;
        constexpr float kTightSpacing = 0.75f;
        walker.objDetInCurPath(path);
        spacing = percentDraw() < ZUQ_Constants::nValfrStaticObjEnablingInPath ? kTightSpacing : 1;
        // A refused pattern or draw can leave the cursor where it was, so the number of rounds is
        // limited as well as the distance.
        for (int iteration = 0; iteration < kMaxIterations && cursor < end; ++iteration)
            if (!tryPattern() || followsPatternsWithSingles()) trySingleObstacle();
    }

private:
    bool tryPattern() {
        constexpr int kPatternMargin = 3;
        // The list is shared by the streets of one pass, so patterns on earlier streets count
        // towards the limit.
        if (walker.nPatternPlacementDetails.size() >= kMaxPatternsInPass || !wantsPattern()) return false;

        const int pattern = walker.patternIDselectionMethod(0, path);
        const std::vector<int>& header = walker.pZUQ_PatternDataLoading.nPatternParams.at(pattern);
        const int span = header[PD_MaxDist];
        const int clearance = header[PD_MinDistBtwPatterns] + kPatternMargin;
        // With the cursor at 10 and a required distance of 4, the clearance is 7: a pattern of
        // span 20 runs from 17 to 37, the stretch from 10 to 44 must be free, and the cursor moves
        // on to 44.
        const int start = static_cast<int>(cursor) + clearance;
        if (start + span >= end) return false;
        // Both sides must be clear: a pit or roadworks just before the first row could close the street.
        if (walker.isSelectedPatternColllidedWithAlreadyPlacedObjects(path, cursor, start + span + clearance))
            return false;

        walker.nPatternPlacementDetails.push_back({path, pattern, span, start, start + span});
        cursor = start + span + clearance;
        return true;
    }

    void trySingleObstacle() {
        const int line = walker.DynObjSeletion(path);
        if (line == Line_None) return;
        const ZUQ_ObjInfo& kind = objectLine(line).record;
        if (lastWasBallOrBottle && kind.isBallOrBottle()) return;

        const Obstruction next = obstructionBeyond(walker, cursor, {.distance = end});
        const float scale = ZUQ_Constants::fRandValFrObjPlacing;
        // With the cursor at 20, a minimum of 5, a scale of 10 and tight spacing, the spot falls
        // between 27.25 and 32.5.
        const float distance =
            cursor + kind.fMinDstBwObj + spacing * platform::randomFloat(0.3f * scale, scale);
        // Too close to the next obstruction, so nothing is placed and the walk resumes behind it.
        // Tight spacing also shortens this gap: for a distance of 50, a width of 4 and a gap of 6
        // the limit is 43.5 instead of 42.
        if (distance >= next.distance - next.width / 2 - spacing * next.gap) {
            cursor = next.farEdge();
            return;
        }

        // The cursor moves before the chance is drawn, so a spot that loses the draw stays empty
        // instead of being tried again.
        cursor = distance + kind.fWidth / 2;
        if (distance >= end || percentDraw() >= ZUQ_Constants::nDynamicObj_PlacingProb) return;
        if (walker.isSelectedPatternColllidedWithAlreadyPlacedObjects(path, distance - 1, distance + 1))
            return;
        const float offset = walker.fndRandOffset(kind.objType, kind.fLength, path);
        walker.pObj->objFrDraw.push_back(placedAt(walker, kind, path, distance, offset));
        // Set only on placement, so skipped spots do not lift the ban on two balls or bottles in a
        // row.
        lastWasBallOrBottle = kind.isBallOrBottle();
    }

    ZUQ_PathInfo& walker;
    const int path;
    const float end;
    float cursor = kStreetStartMargin;
    float spacing = 1;
    bool lastWasBallOrBottle = false;
};

}  // namespace

// The pattern list starts afresh with each pass, whereas single obstacles are appended to
// objFrDraw. A new layout for each street resets the cursor, the spacing and the ball-or-bottle
// memory.
void ZUQ_PathInfo::DynamicObjInfoSelection(const std::vector<int>& PIDx) {
    nPatternPlacementDetails.clear();
    for (const int path : PIDx) ObstacleLayout(*this, path).fill();
}

float ZUQ_PathInfo::fndRandOffset(int Objtyp, float objLen, int pId) const {
    constexpr float kWideObstacle = 0.8f;
    if (Objtyp == Collision_Type_Throw) return pickOne(std::array{-kBottleInside, kBottleOutside});

    // The upper bound is one past the last column, so that the right one can be drawn too.
    int column = platform::randomInt(Column_Left, Column_Right + 1);
    // In the middle, a two-lane obstacle would close all three lanes.
    const bool mustHugKerb =
        objLen >= kWideObstacle && (Objtyp == Collision_Type_Slide || Objtyp == Collision_Type_Blocked);
    if (mustHugKerb && column == Column_Centre) column = pickOne(std::array{Column_Left, Column_Right});
    return patternBasedOffsetSel(Objtyp, objLen, pId, column);
}

// Moves the bottles on the streets that the hero could enter in reverse from the coming junction,
// so that they suit his direction. The side is read from the sign and the new offset keeps that
// sign, so repeated calls give the same result.
void ZUQ_PathInfo::AdjustThrowObjOffset() {
    for (const int side : {Swipe_Straight, Swipe_Left, Swipe_Right}) {
        const JunctionExit exit = findPathBasedInput(currentPathIndex, bTraverseReverse, side);
        if (exit.path == kNoPath || !exit.reverse()) continue;
        for (ZUQ_ObjInfo& bottle : pObj->objFrDraw) {
            if (bottle.nPathId != exit.path || bottle.objType != Collision_Type_Throw || bottle.fOffset == 0)
                continue;
            // The bottle in his hand is known by its record's position.
            if (platform::samePoint(bottle.ObjPos, ZUQ_Objects::ThrowObj_Placed_Pos)) continue;
            bottle.fOffset = bottle.fOffset < 0 ? -kBottleOutside : kBottleInside;
            // The position follows from the offset, so the two have to be changed together.
            bottle.ObjPos = findPos(exit.path, bottle.fDistFrmStrtPnt, bottle.fOffset);
        }
    }
}
