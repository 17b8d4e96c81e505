/*
 * Starts each level in a process of its own, fills its streets with objects again and again, and
 * tallies what was laid and how it stands. measureLevel gives the figures of one level as JSON,
 * and checkPickupClearance adds them up, works out rates and judges the totals. The small geometry
 * tests between them compare records by distance along the street and offset across it. Those that
 * go through walker() read the hero's present streets, so they need a started level in the same
 * process.
 */
#include "playtest/pickup_clearance.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>

#include "core/constants.h"
#include "core/hero.h"
#include "playtest/clearance_tally.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"
#include "playtest/pickup_geometry.h"
#include "run/path_info.h"
#include "track/object_lines.h"
#include "track/objects.h"

namespace playtest {
namespace {

using platform::Json;

ZUQ_PathInfo& walker() {
    return *hero().PlayerObj;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The processor time that this thread has had, which other programs on the machine barely change.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Json measureLevel(const Options& options, int number, int passes) {
    GameDriver game(freshProfile(options, number));
    bootToHome(game);
    startLevel(game, number);

    ZUQ_PathInfo& streets = walker();
    ClearanceTally tally;
    double placementSeconds = 0, placementCpuSeconds = 0;
    for (int path = 0; path < streets.pathCount(); ++path) {
        if (path == kIntroPath) continue;
        for (int pass = 0; pass < passes; ++pass) {
            // Even passes begin at point 0 and odd ones at the street's point count, so it takes
            // at least two passes to cover both directions.
            const bool reverse = pass % 2 == 1;
            streets.DestroyAllTypesofObjects(false);
            streets.collItemPlacdTimeInPath.assign(streets.pathCount(), 0);
            streets.PathInit(path, reverse ? streets.pointCount[path] : 0);
            const Clock::time_point placing = Clock::now();
            const double placingCpu = threadSeconds();
            // All steps run back to back, so that the fill is complete before it is counted.
            for (int step = 0; step < ZUQ_Constants::PartialObjPlacement_MaxStep; ++step)
                streets.objplaceInfo(step);
            // Both clocks cover the placement steps alone; clearing, counting and the extra frame
            // stay outside.
            placementSeconds += secondsSince(placing);
            placementCpuSeconds += threadSeconds() - placingCpu;
            tally.countFill(streets.nAdjPIDs);
            game.frame();  // the placement's own random source changes once a millisecond
        }
    }
    // Throwing turns the level into an error entry, which is left out of the sums and counted as
    // stuck.
    if (!platform::engine::faults().empty()) throw std::runtime_error(platform::engine::faults().front());
    Json result = tally.result();
    result["kind"] = hero().pMissionData.nMissionType;
    result["placement_seconds"] = placementSeconds;
    result["placement_cpu_seconds"] = placementCpuSeconds;
    return result;
}

// Adds part into total key by key, going down into nested objects and creating those that total
// lacks. Whole numbers stay whole, so 3 and 4 give 7, and other numbers add as doubles. Text,
// arrays and booleans are dropped.
void addUp(Json& total, const Json& part) {
    if (total.is_null()) total = Json::object();
    for (const auto& [key, value] : part.items()) {
        if (value.is_object())
            addUp(total[key], value);
        else if (value.is_number_integer())
            total[key] = total.value(key, 0) + value.get<int>();
        else if (value.is_number())
            total[key] = total.value(key, 0.0) + value.get<double>();
    }
}

}  // namespace

const ZUQ_ObjInfo& coinSize() {
    return energyLines().front().record;
}

// In these records fWidth runs along the street and fLength across it. Coins exactly one size
// apart do not overlap.
bool coinsOverlap(const ZUQ_ObjInfo& coin, const ZUQ_ObjInfo& other) {
    return std::abs(other.fDistFrmStrtPnt - coin.fDistFrmStrtPnt) < coinSize().fWidth &&
           std::abs(other.fOffset - coin.fOffset) < coinSize().fLength;
}

float riseOf(const ZUQ_ObjInfo& record) {
    return record.ObjPos.y - walker().findPos(record.nPathId, record.fDistFrmStrtPnt, record.fOffset).y;
}

bool isOnTheRoad(const ZUQ_ObjInfo& coin) {
    return riseOf(coin) < kLiftTolerance;
}

// The outer lanes follow from the street's width: a width of 6 and a deviation of 0.5 put them at
// -1.5 and 1.5, with the third at 0.
bool isOnACoinLane(const ZUQ_ObjInfo& coin) {
    const float side = 0.5f * walker().pathWidth.at(coin.nPathId) * walker().fTotalOffsetDeviation;
    return std::ranges::any_of(std::array{-side, 0.0f, side},
                               [&](float lane) { return std::abs(coin.fOffset - lane) < kSameDistance; });
}

// Across the street only the item's middle counts, not its size. Along it, a reach of 0.5 and an
// obstacle 2 wide give a limit of 1.5.
bool standsInside(const ZUQ_ObjInfo& item, float reach, const ZUQ_ObjInfo& obstacle) {
    return std::abs(item.fDistFrmStrtPnt - obstacle.fDistFrmStrtPnt) < reach + obstacle.fWidth / 2 &&
           std::abs(item.fOffset - obstacle.fOffset) < obstacle.fLength / 2;
}

// Items at 10, 11.625 and 15.375 on one lane give 3, the most it can return; a fourth would begin
// a row of its own. The steps are signed, so items must come in rising distance.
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
    const Clock::time_point start = Clock::now();
    const auto results =
        runInOwnProcesses(from, to, [&](int number) { return measureLevel(options, number, passes); });
    Json total = Json::object();
    for (const Json& result : results) {
        if (result.contains("error")) continue;
        Json figures = result;
        // A mission type is a label, and adding it over levels would give a meaningless number.
        figures.erase("kind");
        addUp(total, figures);
    }
    for (const char* kind : {"coins", "mission_coins"}) {
        if (!total.contains(kind)) continue;
        Json& coins = total[kind];
        // The 1.0 makes this a real division, 7 laid over 2 exits being 3.5, and is the divisor if
        // no exits were recorded.
        coins["per_exit"] = coins.value("laid", 0) / coins.value("exits", 1.0);
    }
    total["levels"] = results.size();
    const int stuck = countErrors(results);
    total["stuck"] = stuck;
    total["judged"] = judgedCounts(total);
    total["seconds"] = secondsSince(start);
    std::cout << total << std::endl;
    // A single stuck level fails the check, even if nothing was found wrong in the levels that
    // were measured.
    return stuck == 0 && total["judged"]["all"] == 0;
}

}  // namespace playtest
