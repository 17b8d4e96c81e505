// Choosing a pattern, and turning its cells into obstacles, collectables and powers.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "track/collectables.h"
#include "track/pickup_spots.h"
#include "track/placement_rules.h"

namespace {

/// How far from the centre line an object of that kind may reach.
float reachFor(const ZUQ_PathInfo& walker, int kind, int path) {
    switch (kind) {
        case Collision_Type_Kick: return walker.fTotalOffsetDeviation + 0.15f;
        case Collision_Type_Throw: return walker.fTotalOffsetDeviation + 0.1f;
        case Collision_Type_SpcialObj:
        case kNoCollisionType: return walker.fTotalOffsetDeviation;
        // Every other kind scales with its own street instead of the walker's lane deviation: a
        // street 10 wide gives a reach of 3.5.
        default: return walker.pathWidth.at(path) * 0.35f;
    }
}

void layObject(ZUQ_PathInfo& walker, int code, int path, float distance, int column) {
    constexpr float kVehicleGap = 3, kVehicleLifetime = 5;
    const ObjectLine* line = ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(code);
    if (!line) return;

    // A copy, because the gap and lifetime set below for vehicles must not change the shared line
    // that later lookups return.
    ZUQ_ObjInfo kind = line->record;
    if (kind.objType == Collision_Type_Vehicle) {
        kind.fMinDstBwObj = kVehicleGap;
        kind.fLifeTime = kVehicleLifetime;
    }
    const float offset = walker.patternBasedOffsetSel(kind.objType, kind.fLength, path, column);
    walker.pObj->objFrDraw.push_back(placedAt(walker, kind, path, distance, offset));
}

// Cells from 100 up are object codes, cells from 10 to 99 are slots, and lower ones, kEmptyCell
// included, lay nothing. A row of 120, 120, 10 lays object 120 once, from the left column, and
// keeps one collectable slot on the right.
void layRow(ZUQ_PathInfo& walker, const ZUQ_PatternDataLoading::Row& row, int path, float distance) {
    for (int column = 0; column < std::ssize(row); ++column) {
        const int cell = row[column];
        if (column > 0 && cell == row[column - 1]) continue;  // the rest of a wide object
        if (cell >= 100) {
            layObject(walker, cell, path, distance, column);
        } else if (cell >= 10) {
            // Only a note for later: objPlaceType holds the cell's code and fOffset the column
            // number, not a distance from the centre line. patternBased_TrapItems_Placement reads
            // both back in that sense.
            walker.pObj->patternBasedTrapItemsDetails.push_back({.objPlaceType = cell,
                                                                 .nPathId = path,
                                                                 .fDistFrmStrtPnt = distance,
                                                                 .fOffset = static_cast<float>(column)});
        }
    }
}

void fillCollectableSlot(ZUQ_PathInfo& walker, int path, float distance, int column) {
    constexpr MissionItemShape kShape{
        .length = 0.4f, .width = 0.25f, .height = 0.35f, .height1 = 0.25f, .lifetime = 2};
    const CollectableRule rule = drawCollectableRule({.kind = currentLevel().nCollectionInnerItemType,
                                                      .percent = ZUQ_Constants::nCollItemPlacingProb,
                                                      .gap = 1.5f});
    if (percentDraw() >= rule.percent) return;

    const float lane = walker.patternBasedOffsetSel(kNoCollisionType, kShape.length, path, column);
    ZUQ_ObjInfo item = placedAt(walker, missionItem(rule.kind, kShape, rule.gap), path, distance, lane);
    // Replaces the scene time that placedAt has just stamped with the frame time.
    item.fObjPlacedTime = platform::frameTime();
    putInSlot(walker, walker.pObj->missionObj_PlacedDetails, item);
}

void fillPowerSlot(ZUQ_PathInfo& walker, int path, float distance, int column) {
    constexpr float kPowersApart = 10;
    ObjInfoList& powers = walker.pObj->splPowersObj_PlacedDetails;
    // Looks only at powers on the same street: one 8 away blocks the slot, one exactly 10 away
    // does not. This comes before the chance draw, so a blocked slot uses up no draw.
    const bool hasNeighbour = std::ranges::any_of(powers, [&](const ZUQ_ObjInfo& power) {
        return power.nPathId == path && std::abs(power.fDistFrmStrtPnt - distance) < kPowersApart;
    });
    if (hasNeighbour || percentDraw() >= ZUQ_Constants::nSplPowers_PlacingProb) return;

    const int line = walker.specialPowerObjIndexSeletion(path);
    if (line == Line_None) return;
    const ZUQ_ObjInfo& kind = objectLine(line).record;
    const float lane = walker.patternBasedOffsetSel(kind.objType, kind.fLength, path, column);
    putInSlot(walker, powers, placedAt(walker, kind, path, distance, lane));
}

}  // namespace

int ZUQ_PathInfo::patternIDselectionMethod(int /*difficulty*/, int pathid) const {
    // A player who keeps failing a mission only meets the gentle patterns.
    if (!isChase() && currentLevel().nRetryCount >= 11) return pickOne(std::array{0, 1, 3, 6, 10});
    // Reached with 6 to 10 retries. The higher threshold has to be tested first, since 11 retries
    // would pass this test too.
    if (!isChase() && currentLevel().nRetryCount >= 6) return pickOne(std::array{0, 1, 3});

    constexpr int kMaxDraws = 11;
    int pattern = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        pattern = platform::randomInt(0, pZUQ_PatternDataLoading.nTotalPatternCount);
        // Stops at the first pattern that suits the street. After eleven refusals the last draw is
        // returned all the same, so the search is bounded and the caller gets an index either way.
        if (isSelectedPatternCanPlace(pathid, pattern)) break;
    }
    return pattern;
}

// Only curved streets and ramps are choosy: there a single vehicle code in any row rules the whole
// pattern out.
bool ZUQ_PathInfo::isSelectedPatternCanPlace(int pathId, int patternID) const {
    const int shape = path_Shape_Type.at(pathId);
    if (shape != PS_Curved && shape != PS_Ramp) return true;
    return std::ranges::none_of(pZUQ_PatternDataLoading.nPatternDatas.at(patternID),
                                [](const auto& row) { return std::ranges::any_of(row, isVehicleCode); });
}

void ZUQ_PathInfo::patternBasedDynamicObjPlacement() {
    for (const PlacedPattern& laid : nPatternPlacementDetails) {
        const auto& rows = pZUQ_PatternDataLoading.nPatternDatas.at(laid.pattern);
        const int rowCount = static_cast<int>(rows.size());
        // The first row stands at the start and the others follow at a whole-number spacing: 4
        // rows over a span of 10 are 3 apart, so the last stands 9 from the start. A single row
        // gets spacing 0, which also avoids dividing by zero.
        const int rowSpacing = rowCount > 1 ? laid.span / (rowCount - 1) : 0;
        for (int row = 0; row < rowCount; ++row)
            layRow(*this, rows[row], laid.path, laid.start + row * rowSpacing);
    }
}

// Gives the signed distance from the centre line, negative on the left; a column other than left
// or right gives 0. Obstacles are pulled in by half their length so that their outer edge, not
// their middle, meets the reach. With a deviation of 2, a kick object 1 long lands at 2.15 - 0.5 =
// 1.65, while a power stands at 2.
float ZUQ_PathInfo::patternBasedOffsetSel(int Objtyp, float objLen, int pId, int offsetPatternID) const {
    if (offsetPatternID != Column_Left && offsetPatternID != Column_Right) return 0;
    const bool isCentredOnLane = Objtyp == Collision_Type_SpcialObj || Objtyp == kNoCollisionType;
    const float offset = reachFor(*this, Objtyp, pId) - (isCentredOnLane ? 0 : objLen / 2);
    return offsetPatternID == Column_Left ? -offset : offset;
}

// Vehicles are searched before obstacles, so a code found in both lists gives the vehicle. An
// unknown code gives null, which layObject takes as nothing to lay.
const ObjectLine* ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(int index) {
    for (const auto lines : {vehicleLines(), obstacleLines()})
        for (const ObjectLine& line : lines)
            if (line.record.objID == index) return &line;
    return nullptr;
}

// Serves the slots of one street and one code per call, after patternBasedDynamicObjPlacement has
// noted them. The slots stay in the list, so a second call with the same arguments draws for them
// again.
void ZUQ_PathInfo::patternBased_TrapItems_Placement(int pid, int objTypId) {
    for (const ZUQ_ObjInfo& slot : pObj->patternBasedTrapItemsDetails) {
        if (slot.nPathId != pid || slot.objPlaceType != objTypId) continue;
        const int column = static_cast<int>(slot.fOffset);
        if (objTypId == PTI_Collection) fillCollectableSlot(*this, pid, slot.fDistFrmStrtPnt, column);
        if (objTypId == PTI_Special) fillPowerSlot(*this, pid, slot.fDistFrmStrtPnt, column);
    }
}
