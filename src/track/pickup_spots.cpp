#include "track/pickup_spots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/hero.h"
#include "track/obj_placing.h"
#include "track/object_codes.h"
#include "track/object_lines.h"
#include "track/placement_rules.h"

namespace {

/// Pickups whose shown heights are closer than this stand on each other; further apart, one is
/// over the other and the player can take both.
constexpr float kSameHeight = 0.2f;

/// What a pickup covers of the street, and the height of its middle as it is shown.
struct Footprint {
    float distance = 0, offset = 0;
    float along = 0, across = 0;
    float height = 0;

    bool isOn(const Footprint& other) const {
        return std::abs(distance - other.distance) < (along + other.along) / 2 &&
               std::abs(offset - other.offset) < (across + other.across) / 2 &&
               std::abs(height - other.height) < kSameHeight;
    }
};

enum class Shown { Pooled, Raised };

/// Pooled coins are shown at their record's full height, everything else at half of it.
Footprint footprintOf(const ZUQ_ObjInfo& record, Shown shown) {
    return {.distance = record.fDistFrmStrtPnt,
            .offset = record.fOffset,
            .along = record.fWidth,
            .across = record.fLength,
            .height = record.ObjPos.y + (shown == Shown::Pooled ? record.fHeight : record.fHeight / 2)};
}

/// One list of pickups, and how its records are shown.
struct PickupList {
    ObjInfoList& records;
    Shown shown = Shown::Raised;
    bool areCoins = false;
    /// Drawn as long along the street as across it, whatever its records say: a mission coin's
    /// record and a letter's are a metre long, while the coin is as round as any other and a letter
    /// spins about its upright axis.
    bool isRound = false;

    Footprint footprint(const ZUQ_ObjInfo& record) const {
        Footprint footprint = footprintOf(record, shown);
        if (isRound) footprint.along = footprint.across;
        return footprint;
    }

    bool holdsOn(int path, const Footprint& pickup) const {
        return std::ranges::any_of(records, [&](const ZUQ_ObjInfo& record) {
            return record.nPathId == path && pickup.isOn(footprint(record));
        });
    }
};

struct PickupLists {
    PickupList coins, missionItems, powers;
};

PickupLists pickupLists(ZUQ_PathInfo& walker) {
    ZUQ_Objects& placed = *walker.pObj;
    const bool missionCoins = placingHero().isCoinMission();
    return {.coins = {placed.pCoinDatas, Shown::Pooled, true},
            .missionItems = {placed.missionObj_PlacedDetails, Shown::Raised, missionCoins,
                             missionCoins || placingHero().isMissionOf(MT_WordFinding)},
            .powers = {placed.splPowersObj_PlacedDetails}};
}

/// The footprint of a pickup about to be placed: a mission item is shown as the level's others are.
Footprint footprintToPlace(const PickupLists& pickups, const ZUQ_ObjInfo& pickup) {
    return pickup.objType == kNoCollisionType ? pickups.missionItems.footprint(pickup)
                                              : footprintOf(pickup, Shown::Raised);
}

bool isObstacle(const ZUQ_ObjInfo& record) {
    return takesUpItsLane(record.objType) && !record.bDisabled;
}

/// The pickup's centre lies inside the obstacle's width across the street, and the two overlap
/// along it.
bool standsIn(const ZUQ_ObjInfo& pickup, const ZUQ_ObjInfo& obstacle) {
    return std::abs(pickup.fDistFrmStrtPnt - obstacle.fDistFrmStrtPnt) <
               (pickup.fWidth + obstacle.fWidth) / 2 &&
           std::abs(pickup.fOffset - obstacle.fOffset) < obstacle.fLength / 2;
}

/// A driving vehicle counts on the street it has turned into.
int streetOf(const ZUQ_ObjInfo& record) {
    return record.bVehicleCrossedCurPath ? record.VehicleDestPathID : record.nPathId;
}

/// The height that the obstacles in the pickup's lane ask of it; none when they leave no room.
std::optional<float> heightAmong(const ZUQ_Objects& placed, const ZUQ_ObjInfo& pickup, Lift lift) {
    bool isOverHurdle = false, isUnderBoard = false;
    for (const ObjInfoList* list : {&placed.staticObj_PlacedDetails, &placed.objFrDraw, &placed.movingObj}) {
        for (const ZUQ_ObjInfo& record : *list) {
            if (streetOf(record) != pickup.nPathId || !isObstacle(record) || !standsIn(pickup, record))
                continue;
            if (lift == Lift::Fixed) return std::nullopt;
            if (record.objType == Collision_Type_Jump)
                isOverHurdle = true;
            else if (record.objType == Collision_Type_Slide)
                isUnderBoard = true;
            else
                return std::nullopt;
        }
    }
    if (isOverHurdle && isUnderBoard) return std::nullopt;
    if (isOverHurdle) return kOverHurdleItemHeight;
    return isUnderBoard ? 0 : pickup.fHeight;
}

/// Takes the shown coin at that spot off the street until the next redraw.
void hideShown(std::vector<SceneObject>& shown, Vec3 position) {
    const auto coin = std::ranges::find_if(shown, [&](SceneObject candidate) {
        return candidate && candidate.activeSelf() && sameSpot(candidate.position(), position);
    });
    if (coin != shown.end()) coin->setActive(false);
}

void leaveOutCoinsUnder(const PickupList& coins, std::vector<SceneObject>& shown, const Footprint& pickup,
                        int path) {
    std::erase_if(coins.records, [&](const ZUQ_ObjInfo& coin) {
        if (coin.nPathId != path || !pickup.isOn(coins.footprint(coin))) return false;
        hideShown(shown, coin.ObjPos);
        return true;
    });
}

}  // namespace

std::optional<ZUQ_ObjInfo> placedClear(ZUQ_PathInfo& walker, const ZUQ_ObjInfo& pickup, int path,
                                       float distance, const std::vector<float>& lanes, Lift lift) {
    const PickupLists pickups = pickupLists(walker);
    for (const float lane : lanes) {
        ZUQ_ObjInfo placed = placedAt(walker, pickup, path, distance, lane);
        const std::optional<float> height = heightAmong(*walker.pObj, placed, lift);
        if (!height) continue;
        placed.fHeight = *height;
        const Footprint footprint = footprintToPlace(pickups, placed);
        if (!pickups.coins.holdsOn(path, footprint) && !pickups.missionItems.holdsOn(path, footprint) &&
            !pickups.powers.holdsOn(path, footprint))
            return placed;
    }
    return std::nullopt;
}

std::vector<float> lanesFrom(const ZUQ_PathInfo& walker, float tested, float wanted) {
    std::vector<float> lanes{tested};
    if (wanted != tested) lanes.push_back(wanted);
    for (const float lane : lanesOf(walker))
        if (std::ranges::find(lanes, lane) == lanes.end()) lanes.push_back(lane);
    return lanes;
}

bool putInSlot(ZUQ_PathInfo& walker, ObjInfoList& list, const ZUQ_ObjInfo& pickup) {
    const PickupLists pickups = pickupLists(walker);
    const Footprint footprint = footprintToPlace(pickups, pickup);
    const int path = pickup.nPathId;
    if (pickups.powers.holdsOn(path, footprint)) return false;
    if (!pickups.missionItems.areCoins && pickups.missionItems.holdsOn(path, footprint)) return false;

    leaveOutCoinsUnder(pickups.coins, ZUQ_ObjPlacing::Coin_PlacingList, footprint, path);
    if (pickups.missionItems.areCoins)
        leaveOutCoinsUnder(pickups.missionItems, ZUQ_ObjPlacing::missionObjInstanceList, footprint, path);
    list.push_back(pickup);
    return true;
}
