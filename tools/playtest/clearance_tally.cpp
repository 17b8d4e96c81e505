/*
 * Sorts what a fill laid on each exit into obstacles, pickups and rows, tests them against one
 * another, and adds the findings to nested JSON counters. `countFill` has `gatherStreet` build a
 * `Street` for one exit at a time and `countStreet` run the tests on it. The clearance test marks
 * pickups that are inside an obstacle, and the later counts of coins and rows read that mark.
 * `judgedCounts` finds its figures by the same key names that the counting code writes, so a
 * renamed key has to change in both places.
 */
#include "playtest/clearance_tally.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "core/hero.h"
#include "missions/missions.h"
#include "playtest/game_state.h"
#include "playtest/pickup_clearance.h"
#include "playtest/pickup_geometry.h"
#include "playtest/street_headings.h"
#include "run/path_info.h"
#include "track/objects.h"
#include "track/pattern_data_loading.h"

namespace playtest {
namespace {

using platform::Json;

/// What a pickup is, by the way it came to the street.
enum class Pickup {
    // Belongs to a run of at least two mission items, as `rowLengthAt` measures it.
    RowItem,
    SingleItem,
    // Matches a collection slot of the track pattern, which is tested before rows are looked for.
    PatternItem,
    Letter,
    MissionCoin,
    Coin,
    Power,
    PatternPower,
};

// The three kinds of item share the group "items", so a letter standing on any of them is counted
// under "on_items".
struct PickupKind {
    const char* name;  ///< of its figures
    PickupLook look;
    const char* group;  ///< what another pickup standing on it is counted as standing on
};

/// By `Pickup`.
constexpr std::array kPickupKinds = {
    PickupKind{"row_items", PickupLook::Item, "items"},
    PickupKind{"single_items", PickupLook::Item, "items"},
    PickupKind{"pattern_items", PickupLook::Item, "items"},
    PickupKind{"letters", PickupLook::Letter, "letters"},
    PickupKind{"mission_coins", PickupLook::MissionCoin, "coins"},
    PickupKind{"coins", PickupLook::Coin, "coins"},
    PickupKind{"powers", PickupLook::Power, "powers"},
    PickupKind{"pattern_powers", PickupLook::Power, "powers"},
};

const PickupKind& kindOf(Pickup pickup) {
    // The table is indexed by the enum's value, so both must keep the same order. `at` throws if a
    // new enumerator has no entry.
    return kPickupKinds.at(static_cast<std::size_t>(pickup));
}

bool isCoin(PickupLook look) {
    return look == PickupLook::Coin || look == PickupLook::MissionCoin;
}

bool isCoin(Pickup pickup) {
    return isCoin(kindOf(pickup).look);
}

struct ObstacleKind {
    int type;
    const char* name;
};

constexpr ObstacleKind kObstacleKinds[] = {
    {Collision_Type_Jump, "hurdles"},  {Collision_Type_Slide, "boards"},
    {Collision_Type_Pit, "pits"},      {Collision_Type_Vehicle, "vehicles"},
    {Collision_Type_Kick, "balls"},    {Collision_Type_Blocked, "blocks"},
    {Collision_Type_Throw, "bottles"},
};

/// Null for what is not an obstacle.
const char* obstacleKindName(int type) {
    const auto kind = std::ranges::find(kObstacleKinds, type, &ObstacleKind::type);
    return kind == std::end(kObstacleKinds) ? nullptr : kind->name;
}

bool isObstacle(const ZUQ_ObjInfo& record) {
    return obstacleKindName(record.objType) && !record.bDisabled;
}

// Off their street by more than this, obstacles are turned. An object may follow the curve that
// runners take through the waypoints instead of the straight stretch between them, which differs
// by a few degrees where a street bends.
constexpr float kTurnedDegrees = 10;

/// The bands, in degrees, of how far records stand off their street; an object turned 135
/// degrees stands as one turned 45.
struct TurnBand {
    // The upper limit, itself not in the band.
    float below;
    const char* name;
};
// The first band whose limit lies above the angle is taken, so the limits must rise. The last is
// 91 so that a full 90 degrees still finds a band: the search result is used without a check for
// the end.
constexpr TurnBand kTurnBands[] = {
    {1, "under_1"}, {kTurnedDegrees, "1_to_10"}, {45, "10_to_45"}, {91, "45_to_135"}};

ZUQ_PathInfo& walker() {
    return *hero().PlayerObj;
}

void bump(Json& counter) {
    // Looking up a missing key with `[]` creates a null, which becomes 1 here, so counters need no
    // setting up.
    counter = counter.is_null() ? 1 : counter.get<int>() + 1;
}

// Points to the record in the walker's own lists, so it is valid only until those lists change.
// `isInside` is filled in by `countClearance`.
struct Placed {
    const ZUQ_ObjInfo* record;
    Pickup pickup;
    Body body;
    HeightClass height;
    bool isInside = false;
};

struct Obstacle {
    // A copy, so the obstacle does not depend on how long the list it was gathered from lives.
    ZUQ_ObjInfo record;
    Body body;
};

struct Row {
    // Positions in `Street::pickups` rather than pointers, because that vector may move its
    // elements as it grows.
    std::size_t first, length;
};

/// What stands on one exit after a fill.
struct Street {
    int path = 0;
    std::vector<Obstacle> obstacles;
    std::vector<Placed> pickups;
    std::vector<Row> rows;

    // Keeps the address of `record`, so the caller must pass an element of a lasting list and not
    // a temporary or a loop's copy.
    void add(const ZUQ_ObjInfo& record, Pickup pickup) {
        const PickupLook look = kindOf(pickup).look;
        const float rise = riseOf(record);
        pickups.push_back(
            {&record, pickup, pickupBody(record, look, rise), heightClassOf(record, look, rise)});
    }
};

// An item carries no sign of its origin that is read here, so it is matched to a slot of the
// wanted marker on the same path and at nearly the same distance.
bool isFromPattern(const ZUQ_ObjInfo& item, int marker) {
    return std::ranges::any_of(walker().pObj->patternBasedTrapItemsDetails, [&](const ZUQ_ObjInfo& slot) {
        return slot.objPlaceType == marker && slot.nPathId == item.nPathId &&
               std::abs(slot.fDistFrmStrtPnt - item.fDistFrmStrtPnt) < kSameDistance;
    });
}

void gatherMissionItems(Street& street, const ObjInfoList& items) {
    const ZUQ_Missions& level = hero().pMissionData;
    const bool isCoinMission = level.nMissionType == MT_Collection && level.nCollectionInnerItemType == Coins;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ZUQ_ObjInfo& item = items[i];
        if (item.nPathId != street.path) continue;
        // The mission's type settles coins and letters for the whole level. Only the other
        // missions need each item looked at, for a pattern slot first and then for a row.
        if (isCoinMission) {
            street.add(item, Pickup::MissionCoin);
        } else if (level.nMissionType == MT_WordFinding) {
            street.add(item, Pickup::Letter);
        } else if (isFromPattern(item, PTI_Collection)) {
            street.add(item, Pickup::PatternItem);
        } else if (const std::size_t length = rowLengthAt(items, i); length > 1) {
            // The row's start has to be noted before its items are added. With 4 pickups gathered
            // and a row of 3 at `i` = 5, the row is {4, 3}, items 5 to 7 are added, and `i`
            // becomes 7 so that the loop goes on at 8.
            street.rows.push_back({street.pickups.size(), length});
            for (std::size_t j = i; j < i + length; ++j) street.add(items[j], Pickup::RowItem);
            i += length - 1;
        } else {
            street.add(item, Pickup::SingleItem);
        }
    }
}

Street gatherStreet(int path) {
    Street street{.path = path};
    for (const ZUQ_ObjInfo& record : walker().objDetInGivenPath(path))
        if (isObstacle(record)) street.obstacles.push_back({record, obstacleBody(record)});

    const ZUQ_Objects& placed = *walker().pObj;
    for (const ZUQ_ObjInfo& coin : placed.pCoinDatas)
        if (coin.nPathId == path) street.add(coin, Pickup::Coin);
    gatherMissionItems(street, placed.missionObj_PlacedDetails);
    for (const ZUQ_ObjInfo& power : placed.splPowersObj_PlacedDetails)
        if (power.nPathId == path)
            street.add(power, isFromPattern(power, PTI_Special) ? Pickup::PatternPower : Pickup::Power);
    return street;
}

/// Counts where the pickup stands against the obstacles: inside one, which is a fault, or over or
/// under one as the game means it to.
void countClearance(Json& figure, Placed& pickup, const Street& street) {
    // Only the first obstacle the pickup is over or under is remembered, and it is not counted
    // until the loop ends, since a later obstacle may turn out to contain the pickup.
    const Obstacle* designed = nullptr;
    Clearance designedClearance = Clearance::Apart;
    for (const Obstacle& obstacle : street.obstacles) {
        const Clearance clearance = clearanceOf(pickup.body, obstacle.body);
        if (clearance == Clearance::Inside) {
            const char* kind = obstacleKindName(obstacle.record.objType);
            pickup.isInside = true;
            bump(figure["in_obstacle"]);
            bump(figure["by_obstacle"][obstacle.record.objName]);
            bump(figure["by_kind"][kind]);
            bump(figure["by_height"][nameOf(pickup.height)][kind]);
            if (isCoin(pickup.pickup))
                bump(figure[isOnACoinLane(*pickup.record) ? "on_a_lane" : "between_lanes"]);
            // Stopping at the first hit counts a pickup once, even if it is inside two obstacles.
            return;
        }
        if (clearance != Clearance::Apart && !designed) {
            designed = &obstacle;
            designedClearance = clearance;
        }
    }
    if (!designed) return;
    const char* side = designedClearance == Clearance::Over ? "over_obstacle" : "under_obstacle";
    bump(figure[side][obstacleKindName(designed->record.objType)]);
}

/// True when a power, an item or a letter stands on another pickup at the height they are shown.
/// Those further apart in height, as over a coin arc, are counted apart.
bool countNeighbours(Json& figure, const Placed& pickup, const Street& street) {
    // Sets, so that a power standing on three coins adds one to "on_coins" and not three. A group
    // can be in both sets if one of its pickups is close in height and another is not.
    std::set<std::string> onGroups, overGroups;
    for (const Placed& other : street.pickups) {
        if (&other == &pickup || !footprintsOverlap(pickup.body, other.body)) continue;
        (areCloseInHeight(pickup.body, other.body) ? onGroups : overGroups)
            .insert(kindOf(other.pickup).group);
    }
    for (const std::string& group : onGroups) bump(figure[fmt::format("on_{}", group)]);
    for (const std::string& group : overGroups) bump(figure["at_other_height"][group]);
    return !onGroups.empty();
}

/// Coins in their lane closer than a coin's size, whatever their heights: two coins of a row,
/// an arc or a line never stand so close.
void countCoins(Json& figures, Pickup kind, const Street& street) {
    std::vector<const Placed*> coins;
    for (const Placed& pickup : street.pickups)
        if (pickup.pickup == kind) coins.push_back(&pickup);
    // Leaving before the lookup keeps streets without such coins out of "exits" and creates no
    // empty figure.
    if (coins.empty()) return;
    Json& figure = figures[kindOf(kind).name];
    bump(figure["exits"]);
    bool onCoins = false, inObstacle = false;
    for (const Placed* coin : coins) {
        inObstacle |= coin->isInside;
        const auto isOnIt = [&](const Placed* other) {
            return other != coin && coinsOverlap(*coin->record, *other->record);
        };
        // Both coins of an overlapping pair come by here, so one pair adds two to "on_coins" but
        // only one to "exits_on_coins".
        if (std::ranges::none_of(coins, isOnIt)) continue;
        onCoins = true;
        bump(figure["on_coins"]);
    }
    if (onCoins) bump(figure["exits_on_coins"]);
    if (inObstacle) bump(figure["exits_in_obstacle"]);
}

void countRows(Json& rows, const Street& street) {
    for (const Row& row : street.rows) {
        const auto items = std::span(street.pickups).subspan(row.first, row.length);
        // The gap the first item asks for stands for the whole row. The format drops trailing
        // zeros, so 1.50 gives the key "1.5".
        const std::string gap = fmt::format("{:g}", items.front().record->fMinDstBwObj);
        bump(rows["laid"]);
        bump(rows["by_gap"][gap]["laid"]);
        bump(rows["by_length"][std::to_string(row.length)]);
        // A row counts once however many of its items are inside an obstacle.
        if (std::ranges::none_of(items, &Placed::isInside)) continue;
        bump(rows["in_obstacle"]);
        bump(rows["by_gap"][gap]["in_obstacle"]);
    }
}

/// The obstacles, vehicles, balls and bottles that placement turned to their street's heading.
void countHeadings(Json& records, int path) {
    const std::vector<Vec3>& waypoints = walker().pointPos.at(path);
    for (const ZUQ_ObjInfo& record : walker().pObj->objFrDraw) {
        if (record.nPathId != path || record.objPlaceType != OPT_Dynamic || !obstacleKindName(record.objType))
            continue;
        // A record 5 degrees off lands in "1_to_10" and is not turned; one 12 degrees off lands in
        // "10_to_45" and is also counted as turned. Both add to "laid", which the turned ones can
        // be set against.
        const float off = degreesOffStreet(waypoints, record.fDistFrmStrtPnt, record.objRot.z);
        const char* band =
            std::ranges::find_if(kTurnBands, [&](const TurnBand& b) { return off < b.below; })->name;
        // Each count is looked up anew: adding a key to a JSON object moves its members.
        bump(records["laid"]);
        bump(records["by_name"][record.objName]["laid"]);
        bump(records["by_degrees"][band]);
        if (off <= kTurnedDegrees) continue;
        bump(records["turned"]);
        bump(records["by_name"][record.objName]["turned"]);
        bump(records["turned_by_kind"][obstacleKindName(record.objType)]);
    }
}

/// True when some pickup of the street stands on another.
bool countStreet(Json& figures, Street& street) {
    bool hasPickupOnPickup = false;
    for (Placed& pickup : street.pickups) {
        // Looked up again for each pickup. The reference holds through the pass because new keys
        // are added only beneath it.
        Json& figure = figures[kindOf(pickup.pickup).name];
        bump(figure["laid"]);
        if (pickup.pickup == Pickup::Power || pickup.pickup == Pickup::PatternPower)
            bump(figure["by_name"][pickup.record->objName]);
        countClearance(figure, pickup, street);
        // Coins are left to `countCoins`, which compares them only with their own kind and by a
        // rule that ignores height.
        if (!isCoin(pickup.pickup)) hasPickupOnPickup |= countNeighbours(figure, pickup, street);
    }
    // The coin and row counts must follow the loop above, which sets `isInside` for the whole
    // street.
    countCoins(figures, Pickup::Coin, street);
    countCoins(figures, Pickup::MissionCoin, street);
    countRows(figures["rows"], street);
    countHeadings(figures["records"], street.path);
    return hasPickupOnPickup;
}

int valueAt(const Json& figures, const char* kind, const char* name) {
    // A level without letters has no "letters" figure, so a missing kind or name counts as 0. A
    // kind that is present but null would make `value` throw, which is why `result` drops nulls.
    return figures.contains(kind) ? figures[kind].value(name, 0) : 0;
}

}  // namespace

// Reads the walker's lists as they stand, so it must run before another fill changes them. A fill
// of three exits, two of them with a pickup on a pickup, adds 3 to "exits", 2 to
// "exits_with_pickups_on_pickups", and 1 each to "laid" and "with_pickups_on_pickups".
void ClearanceTally::countFill(const std::vector<int>& exits) {
    bool hasPickupOnPickup = false;
    for (const int exit : exits) {
        Street street = gatherStreet(exit);
        const bool isOnPickup = countStreet(figures, street);
        bump(figures["fills"]["exits"]);
        if (isOnPickup) bump(figures["fills"]["exits_with_pickups_on_pickups"]);
        hasPickupOnPickup |= isOnPickup;
    }
    bump(figures["fills"]["laid"]);
    if (hasPickupOnPickup) bump(figures["fills"]["with_pickups_on_pickups"]);
}

Json ClearanceTally::result() const {
    Json result = Json::object();
    // Passing "rows" or "records" to its counter creates the key even when nothing is counted, and
    // such nulls are left out here.
    for (const auto& [name, figure] : figures.items())
        if (!figure.is_null()) result[name] = figure;
    return result;
}

Json judgedCounts(const Json& total) {
    const int turnedRecords = valueAt(total, "records", "turned");
    int coinsOnCoins = 0, pickupsOnPickups = 0, pickupsInObstacles = 0;
    for (const PickupKind& kind : kPickupKinds) {
        pickupsInObstacles += valueAt(total, kind.name, "in_obstacle");
        // The kind doing the standing picks the sum: a power on a coin goes to the pickups, a coin
        // on a coin to the coins.
        int& onOthers = isCoin(kind.look) ? coinsOnCoins : pickupsOnPickups;
        for (const char* group : {"on_coins", "on_items", "on_letters", "on_powers"})
            onOthers += valueAt(total, kind.name, group);
    }
    // "all" adds up faults, not pickups: a power that stands on a coin and is also inside a hurdle
    // adds 2. Pickups over or under an obstacle, or at another height than their neighbour, are
    // not judged.
    return {{"turned_records", turnedRecords},
            {"coins_on_coins", coinsOnCoins},
            {"pickups_on_pickups", pickupsOnPickups},
            {"pickups_in_obstacles", pickupsInObstacles},
            {"all", turnedRecords + coinsOnCoins + pickupsOnPickups + pickupsInObstacles}};
}

}  // namespace playtest
