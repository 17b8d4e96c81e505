#include "playtest/pickup_clearance.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>

#include "core/constants.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"
#include "run/path_info.h"
#include "run/run_types.h"
#include "track/object_lines.h"
#include "track/objects.h"
#include "track/pattern_data_loading.h"
#include "track/placement_rules.h"

namespace playtest {
namespace {

using platform::Json;

/// What a pickup is, by the way it came to the street.
enum class Pickup { RowItem, SingleItem, PatternItem, Letter, MissionCoin, Coin, Power, PatternPower };

constexpr const char* nameOf(Pickup pickup) {
    switch (pickup) {
        case Pickup::RowItem: return "row_items";
        case Pickup::SingleItem: return "single_items";
        case Pickup::PatternItem: return "pattern_items";
        case Pickup::Letter: return "letters";
        case Pickup::MissionCoin: return "mission_coins";
        case Pickup::Coin: return "coins";
        case Pickup::Power: return "powers";
        case Pickup::PatternPower: return "pattern_powers";
    }
    return "";
}

constexpr Pickup kPickups[] = {Pickup::RowItem, Pickup::SingleItem,  Pickup::PatternItem,
                               Pickup::Letter,  Pickup::MissionCoin, Pickup::Coin,
                               Pickup::Power,   Pickup::PatternPower};

/// Judged: items that the mission asks for, and coins. Powers are counted only.
constexpr bool isJudged(Pickup pickup) {
    return pickup != Pickup::Power && pickup != Pickup::PatternPower;
}

constexpr bool isCoin(Pickup pickup) {
    return pickup == Pickup::Coin || pickup == Pickup::MissionCoin;
}

constexpr float kSameDistance = 0.001f;

const char* kindName(int kind) {
    switch (kind) {
        case Collision_Type_Jump: return "hurdles";
        case Collision_Type_Slide: return "boards";
        case Collision_Type_Pit: return "pits";
        case Collision_Type_Vehicle: return "vehicles";
        case Collision_Type_Blocked: return "blocks";
        default: return "other";
    }
}

bool isObstacle(const ZUQ_ObjInfo& record) {
    switch (record.objType) {
        case Collision_Type_Jump:
        case Collision_Type_Slide:
        case Collision_Type_Pit:
        case Collision_Type_Vehicle:
        case Collision_Type_Blocked: return !record.bDisabled;
        default: return false;
    }
}

ZUQ_PathInfo& walker() {
    return *hero().PlayerObj;
}

class Tally {
public:
    /// Counts the pickups that the last pass laid on the street.
    void countStreet(int path) {
        obstacles.clear();
        for (const ZUQ_ObjInfo& record : walker().objDetInGivenPath(path))
            if (isObstacle(record)) obstacles.push_back(record);

        const ZUQ_Objects& placed = *walker().pObj;
        countMissionItems(placed.missionObj_PlacedDetails, path);
        countCoins(Pickup::Coin, placed.pCoinDatas, path);
        for (const ZUQ_ObjInfo& power : placed.splPowersObj_PlacedDetails)
            if (power.nPathId == path)
                count(isFromPattern(power, PTI_Special) ? Pickup::PatternPower : Pickup::Power, power, true);
    }

    Json result() const { return figures; }

private:
    void countMissionItems(const ObjInfoList& items, int path) {
        const ZUQ_Missions& level = hero().pMissionData;
        if (level.nMissionType == MT_Collection && level.nCollectionInnerItemType == Coins)
            return countCoins(Pickup::MissionCoin, items, path);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ZUQ_ObjInfo& item = items[i];
            if (item.nPathId != path) continue;
            if (level.nMissionType == MT_WordFinding) {
                count(Pickup::Letter, item, item.fHeight == kOpenRoadItemHeight);
            } else if (isFromPattern(item, PTI_Collection)) {
                count(Pickup::PatternItem, item, true);
            } else if (const std::size_t length = rowLengthAt(items, i); length > 1) {
                countRow(items, i, length);
                i += length - 1;
            } else {
                count(Pickup::SingleItem, item, item.fHeight == kOpenRoadItemHeight);
            }
        }
    }

    /// Also counts the coins that overlap another coin, and the exits that hold such coins.
    void countCoins(Pickup pickup, const ObjInfoList& all, int path) {
        ObjInfoList coins;
        std::ranges::copy_if(all, std::back_inserter(coins),
                             [&](const ZUQ_ObjInfo& coin) { return coin.nPathId == path; });
        if (coins.empty()) return;
        Json& figure = figures[nameOf(pickup)];
        bump(figure["exits"]);
        bool onCoins = false, inObstacle = false;
        for (const ZUQ_ObjInfo& coin : coins) {
            inObstacle |= count(pickup, coin, isOnTheRoad(coin));
            const auto isOnIt = [&](const ZUQ_ObjInfo& other) {
                return &other != &coin && coinsOverlap(coin, other);
            };
            if (std::ranges::none_of(coins, isOnIt)) continue;
            onCoins = true;
            bump(figure["on_coins"]);
        }
        if (onCoins) bump(figure["exits_on_coins"]);
        if (inObstacle) bump(figure["exits_in_obstacle"]);
    }

    void countRow(const ObjInfoList& items, std::size_t first, std::size_t length) {
        bool isHit = false;
        for (std::size_t i = first; i < first + length; ++i) isHit |= count(Pickup::RowItem, items[i], true);
        Json& rows = figures["rows"];
        const std::string gap = fmt::format("{:g}", items[first].fMinDstBwObj);
        bump(rows["laid"]);
        bump(rows["by_gap"][gap]["laid"]);
        bump(rows["by_length"][std::to_string(length)]);
        if (!isHit) return;
        bump(rows["in_obstacle"]);
        bump(rows["by_gap"][gap]["in_obstacle"]);
    }

    /// True when it stands inside an obstacle.
    bool count(Pickup pickup, const ZUQ_ObjInfo& item, bool atOpenRoadHeight) {
        Json& figure = figures[nameOf(pickup)];
        bump(figure["laid"]);
        if (!atOpenRoadHeight) return false;
        // A sliding player takes the coins under a board.
        const ZUQ_ObjInfo* obstacle = obstacleAt(item, reachOf(pickup, item), !isCoin(pickup));
        if (!obstacle) return false;
        bump(figure["in_obstacle"]);
        bump(figure["by_obstacle"][obstacle->objName]);
        if (!isCoin(pickup)) return true;
        bump(figure["by_kind"][kindName(obstacle->objType)]);
        bump(figure[isOnACoinLane(item) ? "on_a_lane" : "between_lanes"]);
        return true;
    }

    static float reachOf(Pickup pickup, const ZUQ_ObjInfo& item) {
        // A mission coin's record is a metre long, to keep letters and items off it; the coin is not.
        if (pickup == Pickup::MissionCoin) return coinSize().fWidth / 2;
        return item.fWidth / 2;
    }

    const ZUQ_ObjInfo* obstacleAt(const ZUQ_ObjInfo& item, float reach, bool withBoards) const {
        for (const ZUQ_ObjInfo& obstacle : obstacles)
            if ((withBoards || obstacle.objType != Collision_Type_Slide) &&
                standsInside(item, reach, obstacle))
                return &obstacle;
        return nullptr;
    }

    static bool isFromPattern(const ZUQ_ObjInfo& item, int marker) {
        return std::ranges::any_of(walker().pObj->patternBasedTrapItemsDetails, [&](const ZUQ_ObjInfo& slot) {
            return slot.objPlaceType == marker && slot.nPathId == item.nPathId &&
                   std::abs(slot.fDistFrmStrtPnt - item.fDistFrmStrtPnt) < kSameDistance;
        });
    }

    static void bump(Json& counter) { counter = counter.is_null() ? 1 : counter.get<int>() + 1; }

    ObjInfoList obstacles;
    Json figures = Json::object();
};

Json measureLevel(const Options& options, int number, int passes) {
    GameDriver game(freshProfile(options, number));
    bootToHome(game);
    startLevel(game, number);

    ZUQ_PathInfo& streets = walker();
    Tally tally;
    for (int path = 0; path < streets.pathCount(); ++path) {
        if (path == kIntroPath) continue;
        for (int pass = 0; pass < passes; ++pass) {
            const bool reverse = pass % 2 == 1;
            streets.DestroyAllTypesofObjects(false);
            streets.collItemPlacdTimeInPath.assign(streets.pathCount(), 0);
            streets.PathInit(path, reverse ? streets.pointCount[path] : 0);
            for (int step = 0; step < ZUQ_Constants::PartialObjPlacement_MaxStep; ++step)
                streets.objplaceInfo(step);
            for (const int exit : streets.nAdjPIDs) tally.countStreet(exit);
            game.frame();  // the placement's own random source changes once a millisecond
        }
    }
    if (!platform::engine::faults().empty()) throw std::runtime_error(platform::engine::faults().front());
    Json result = tally.result();
    result["kind"] = hero().pMissionData.nMissionType;
    return result;
}

void addUp(Json& total, const Json& part) {
    if (total.is_null()) total = Json::object();
    for (const auto& [key, value] : part.items()) {
        if (value.is_object())
            addUp(total[key], value);
        else if (value.is_number_integer())
            total[key] = total.value(key, 0) + value.get<int>();
    }
}

}  // namespace

const ZUQ_ObjInfo& coinSize() {
    return energyLines().front().record;
}

bool coinsOverlap(const ZUQ_ObjInfo& coin, const ZUQ_ObjInfo& other) {
    return std::abs(other.fDistFrmStrtPnt - coin.fDistFrmStrtPnt) < coinSize().fWidth &&
           std::abs(other.fOffset - coin.fOffset) < coinSize().fLength;
}

bool isOnTheRoad(const ZUQ_ObjInfo& coin) {
    constexpr float kLiftTolerance = 0.001f;
    const Vec3 ground = walker().findPos(coin.nPathId, coin.fDistFrmStrtPnt, coin.fOffset);
    return coin.ObjPos.y - ground.y < kLiftTolerance;
}

bool isOnACoinLane(const ZUQ_ObjInfo& coin) {
    const float side = 0.5f * walker().pathWidth.at(coin.nPathId) * walker().fTotalOffsetDeviation;
    return std::ranges::any_of(std::array{-side, 0.0f, side},
                               [&](float lane) { return std::abs(coin.fOffset - lane) < kSameDistance; });
}

bool standsInside(const ZUQ_ObjInfo& item, float reach, const ZUQ_ObjInfo& obstacle) {
    return std::abs(item.fDistFrmStrtPnt - obstacle.fDistFrmStrtPnt) < reach + obstacle.fWidth / 2 &&
           std::abs(item.fOffset - obstacle.fOffset) < obstacle.fLength / 2;
}

std::size_t rowLengthAt(const ObjInfoList& items, std::size_t first) {
    // A row lays its items this far apart: the first to the second, the second to the third.
    constexpr float kRowSteps[] = {1.625f, 3.75f};
    std::size_t length = 1;
    for (const float step : kRowSteps) {
        const std::size_t next = first + length;
        if (next >= items.size()) break;
        const ZUQ_ObjInfo &last = items[next - 1], &item = items[next];
        if (item.nPathId != last.nPathId || item.fOffset != last.fOffset ||
            std::abs(item.fDistFrmStrtPnt - last.fDistFrmStrtPnt - step) > kSameDistance)
            break;
        ++length;
    }
    return length;
}

bool checkPickupClearance(const Options& options, int from, int to, int passes) {
    const auto results =
        runInOwnProcesses(from, to, [&](int number) { return measureLevel(options, number, passes); });
    Json total = Json::object();
    for (const Json& result : results) {
        if (result.contains("error")) continue;
        Json figures = result;
        figures.erase("kind");
        addUp(total, figures);
    }
    int judgedInObstacle = 0;
    for (const Pickup pickup : kPickups)
        if (isJudged(pickup) && total.contains(nameOf(pickup)))
            judgedInObstacle += total[nameOf(pickup)].value("in_obstacle", 0);
    for (const Pickup pickup : {Pickup::Coin, Pickup::MissionCoin}) {
        if (!total.contains(nameOf(pickup))) continue;
        Json& coins = total[nameOf(pickup)];
        coins["per_exit"] = coins.value("laid", 0) / coins.value("exits", 1.0);
    }
    total["levels"] = results.size();
    const int stuck = countErrors(results);
    total["stuck"] = stuck;
    std::cout << total << std::endl;
    return stuck == 0 && judgedInObstacle == 0;
}

}  // namespace playtest
