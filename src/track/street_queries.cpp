// What stands on a street, and whether a spot on it is free.

#include <algorithm>
#include <cmath>
#include <functional>

#include "run/path_info.h"

namespace {

/// A driving vehicle's record, as seen on the street it has reached.
ZUQ_ObjInfo onItsPresentStreet(ZUQ_ObjInfo vehicle) {
    constexpr float kVehicleGap = 3;
    // The street filter in objDetInGivenPath compares nPathId, so a crossed vehicle has to carry
    // its destination there to be found where it now drives.
    if (vehicle.bVehicleCrossedCurPath) {
        vehicle.nPathId = vehicle.VehicleDestPathID;
        vehicle.bTravRev = vehicle.bVehicleDestPathTravRev;
    }
    // Replaces the record's own gap; crowds adds it to half the vehicle's width.
    vehicle.fMinDstBwObj = kVehicleGap;
    vehicle.VehicleReachTime = vehicle.fdistBtw2points = vehicle.fObjPlacedTime = vehicle.fLifeTime = 0;
    vehicle.bplyrCrsd = vehicle.bDisabled = false;
    return vehicle;
}

/// Of the records that come after `from` in that order, the first.
template <class Order>
int nearest(const ObjInfoList& records, float from, Order comesBefore) {
    // Stays -1 if no record qualifies, which callers must test before indexing.
    int result = -1;
    float best = 0;
    for (int i = 0; i < std::ssize(records); ++i) {
        const float distance = records[i].fDistFrmStrtPnt;
        // With std::less from 10 and distances 25, 5, 14, the 25 is taken, 5 is not beyond 10, and
        // 14 replaces 25, giving index 2. std::greater would give index 1. On a tie the earlier
        // record stays.
        if (comesBefore(from, distance) && (best == 0 || comesBefore(distance, best))) {
            best = distance;
            result = i;
        }
    }
    return result;
}

// Both bounds are exclusive, so spans that merely touch do not overlap.
bool isBetween(float low, float value, float high) {
    return low < value && value < high;
}

}  // namespace

ObjInfoList ZUQ_PathInfo::objDetInGivenPath(int pid) const {
    ObjInfoList found;
    const auto gather = [&](const ZUQ_ObjInfo& record) {
        if (record.nPathId == pid) found.push_back(record);
    };
    std::ranges::for_each(pObj->staticObj_PlacedDetails, gather);
    std::ranges::for_each(pObj->objFrDraw, gather);
    // The projection runs before gather, so vehicles are filtered by their present street and the
    // adjusted copy is stored.
    std::ranges::for_each(pObj->movingObj, gather, onItsPresentStreet);
    std::ranges::for_each(pObj->missionObj_PlacedDetails, gather);
    std::ranges::for_each(pObj->splPowersObj_PlacedDetails, gather);
    return found;
}

// Takes a snapshot of copies. Indexes from the two finders hold until the next call, and objects
// placed since are missing from it.
void ZUQ_PathInfo::objDetInCurPath(int pid) {
    pObj->obj = objDetInGivenPath(pid);
    pObj->nTotObjinCurPath = static_cast<int>(pObj->obj.size());
}

int ZUQ_PathInfo::findNxtObjIdBasedDistinFrwdPath(float givenDist) const {
    return nearest(pObj->obj, givenDist, std::less{});
}

int ZUQ_PathInfo::findNxtObjIdBasedDistinRevPath(float givenDist) const {
    return nearest(pObj->obj, givenDist, std::greater{});
}

// Lanes and fMinDstBwObj play no part here, unlike in the fixture check: a record in any lane
// blocks the pattern.
bool ZUQ_PathInfo::isSelectedPatternColllidedWithAlreadyPlacedObjects(int pathID, float strtDist,
                                                                      float endDist) const {
    return std::ranges::any_of(objDetInGivenPath(pathID), [&](const ZUQ_ObjInfo& record) {
        const float near = record.fDistFrmStrtPnt - record.fWidth / 2;
        const float far = record.fDistFrmStrtPnt + record.fWidth / 2;
        // A record at 18 with width 6 spans 15 to 21, so a pattern from 20 to 30 starts inside it.
        // The test on the middle catches a record whose edges equal the pattern's, which the
        // strict edge tests let through.
        return isBetween(near, strtDist, far) || isBetween(strtDist, record.fDistFrmStrtPnt, endDist) ||
               isBetween(strtDist, near, endDist) || isBetween(strtDist, far, endDist);
    });
}

bool ZUQ_PathInfo::isSelectedObjColllidedWithAlreadyPlacedPattern(int pathID, float ObjDistFrmStart,
                                                                  float ObjWid, float minDist) const {
    // At 40 with width 4 and minDist 3 the reach is 5, so the points tested are 35 and 45; a
    // pattern from 44 to 60 on that path blocks it.
    const float reach = minDist + ObjWid / 2;
    return std::ranges::any_of(nPatternPlacementDetails, [&](const PlacedPattern& laid) {
        return laid.path == pathID && (isBetween(laid.start, ObjDistFrmStart + reach, laid.end) ||
                                       isBetween(laid.start, ObjDistFrmStart - reach, laid.end));
    });
}

float ZUQ_PathInfo::offset_Adjustment_fr_Splpowers(float oldOffset, int curPid, float distFrmStrt) const {
    const auto firstNeighbourSharesLane = [&](const ObjInfoList& records) {
        const auto neighbour = std::ranges::find_if(records, [&](const ZUQ_ObjInfo& record) {
            return record.nPathId == curPid && std::abs(record.fDistFrmStrtPnt - distFrmStrt) < 1;
        });
        // Compares signs, not values: any two negative offsets count as one lane, as do two
        // positive ones or two zeros.
        return neighbour != records.end() && (neighbour->fOffset <=> 0) == (oldOffset <=> 0);
    };
    if (!firstNeighbourSharesLane(pObj->pCoinDatas) &&
        !firstNeighbourSharesLane(pObj->missionObj_PlacedDetails))
        return oldOffset;
    // A side offset is mirrored, 2 becoming -2; the middle has no mirror image and goes to the
    // negative side.
    return oldOffset == 0 ? -fTotalOffsetDeviation : -oldOffset;
}
