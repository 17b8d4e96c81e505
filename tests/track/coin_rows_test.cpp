/*
 * Lays coins on small streets built by hand and checks where they end up, both for ordinary coins
 * and for coins that a mission asks for. The fixture empties the street, lists the obstacles in a
 * chosen order and has the walker lay one layout; the tests repeat this a thousand times for each
 * street, count the faulty layouts and keep the text of the first fault. Each test does its
 * ordinary pass first, because the mission settings stay in force once made.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/hero.h"
#include "playtest/pickup_clearance.h"
#include "support/coin_checks.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

using playtest::hero;

namespace {

// The index of a path, not a length.
constexpr int kLongStreet = 21;
constexpr int kLayouts = 1000;

/// An obstacle of a street built for a test: its code, distance and lane.
struct Put {
    int code = 0;
    float distance = 0;
    float lane = 0;
};

class CoinRows : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        hero().nGameMode = GMT_EndlessRun;
    }

    static ZUQ_PathInfo& walker() { return *hero().PlayerObj; }
    static ZUQ_Objects& placed() { return *walker().pObj; }

    // Makes coins the mission's item; layCoins then has to be called with forMission set, so that
    // it reads the mission's list.
    static void layCoinsOnMissions() {
        playMission(MT_Collection).nCollectionInnerItemType = Coins;
        ZUQ_Constants::nCollItemPlacingProb = 100;
    }

    /// Lays the coins of one layout on the street, with its obstacles listed in the order given.
    static const ObjInfoList& layCoins(const std::vector<Put>& street, bool forMission) {
        // Each layout starts from an empty street and zeroed path entries, so that nothing left by
        // the layout before can affect it.
        walker().DestroyAllTypesofObjects(false);
        walker().collItemPlacdTimeInPath.assign(walker().pathCount(), 0);
        // The obstacles are not sorted by distance, because some cases depend on a nearer one
        // being listed after a farther one.
        for (const Put& put : street)
            placed().objFrDraw.push_back(
                placedAt(walker(), ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(put.code)->record,
                         kLongStreet, put.distance, put.lane));
        walker().Coin_PlacingInfoSel({kLongStreet}, forMission);
        // This is the walker's own list, not a copy, so read it before the next layout is laid.
        return forMission ? placed().missionObj_PlacedDetails : placed().pCoinDatas;
    }
};

/// A row's coin is missing where it would have stood inside the obstacle.
bool isLeftOutAt(const ObjInfoList& coins, const ZUQ_ObjInfo& obstacle) {
    // Looks for neighbours two steps apart, which means exactly one coin is missing between them.
    // If the step were 0.5, coins at 10 and 11 would put the missing one at 10.5; an obstacle at
    // 10.8 with a width of 0.6 and coins 0.2 wide give 0.3 < 0.4, so true. Longer gaps between
    // rows do not count, and a list of fewer than two coins gives false.
    for (std::size_t i = 1; i < coins.size(); ++i) {
        const float before = coins[i - 1].fDistFrmStrtPnt;
        const float missing = before + coinStep();
        if (std::abs(coins[i].fDistFrmStrtPnt - before - 2 * coinStep()) < 0.001f &&
            std::abs(missing - obstacle.fDistFrmStrtPnt) <
                (obstacle.fWidth + playtest::coinSize().fWidth) / 2)
            return true;
    }
    return false;
}

// Looks at the distance alone, whatever the coin's lane. Half a step is the limit, so that a
// distance within an unbroken row finds its nearest coin.
bool hasCoinAt(const ObjInfoList& coins, float distance) {
    return std::ranges::any_of(coins, [&](const ZUQ_ObjInfo& coin) {
        return std::abs(coin.fDistFrmStrtPnt - distance) < coinStep() / 2;
    });
}

}  // namespace

TEST_F(CoinRows, NeverStandOnEachOther) {
    const struct {
        const char* name;
        std::vector<Put> street;
    } cases[] = {
        // The long gap is measured from the last arc laid, which here is not the farthest.
        {"a row after the long gap over a later arc",
         {{Code_HurdleRed, 30.75f, 0}, {Code_HurdleRed, 17.25f, 0}}},
        {"a row after the long gap over a later flat line",
         {{Code_WideBarRed, 30.75f, 0}, {Code_HurdleRed, 17.25f, 0}}},
        {"a row ending a step before a flat line", {{Code_WideBarRed, 13, 0}}},
        {"a row after the long gap starting just past a flat line",
         {{Code_WideBarRed, 28.15f, 0}, {Code_HurdleRed, 17.25f, 0}}},
        {"two arcs, the farther laid last", {{Code_HurdleRed, 20, 0}, {Code_HurdleRed, 23.1f, 0}}},
        {"two arcs, the nearer laid last", {{Code_HurdleRed, 21.8f, 0}, {Code_HurdleRed, 20, 0}}},
    };
    for (const bool forMission : {false, true}) {
        if (forMission) layCoinsOnMissions();
        for (const auto& c : cases) {
            int faults = 0;
            std::string first;
            for (int layout = 0; layout < kLayouts; ++layout) {
                const std::optional<std::string> fault = coinOnCoin(layCoins(c.street, forMission));
                // The increment counts each fault, while the comparison keeps only the first one's
                // text, so a bad case fails once with an example instead of up to a thousand
                // times.
                if (fault && faults++ == 0) first = fmt::format("layout {}: {}", layout, *fault);
            }
            EXPECT_EQ(faults, 0) << c.name << (forMission ? " (mission)" : "") << ", " << first;
        }
    }
}

TEST_F(CoinRows, GoBesideBallsAndBottlesNeverThroughThem) {
    const struct {
        const char* name;
        // The last entry is the one whose distance tells whether a row has come past: for the
        // bottle that is the barrel at 17, not the basketball at 13.
        std::vector<Put> behind;  ///< in the order listed, the nearest last
        Put ball;
    } cases[] = {
        {"a ball with crates just behind",
         {{Code_BlockRed, 33, -0.4f}, {Code_BlockRed, 33, 0.4f}},
         {Code_Football, 36, 0}},
        {"a bottle with a barrel just behind",
         {{Code_Basketball, 13, 0.4f}, {Code_RedBarrel, 17, 0}},
         {Code_Bottle, 21, 0.5f}},
    };
    for (const bool forMission : {false, true}) {
        if (forMission) layCoinsOnMissions();
        for (const auto& c : cases) {
            std::vector<Put> street = c.behind;
            // The ball goes in last, so that it can be found again at the back of the street's
            // list.
            street.push_back(c.ball);
            int inside = 0, leftOut = 0;
            std::string first;
            for (int layout = 0; layout < kLayouts; ++layout) {
                const ObjInfoList& coins = layCoins(street, forMission);
                // Fetched anew for each layout, because layCoins empties and refills the list that
                // this refers to.
                const ZUQ_ObjInfo& ball = placed().objFrDraw.back();
                for (const ZUQ_ObjInfo& coin : coins)
                    if (isOnTheRoadInside(coin, ball) && inside++ == 0)
                        first = fmt::format("layout {}: a coin at {}/{}", layout, coin.fDistFrmStrtPnt,
                                            coin.fOffset);
                // A row that has come past what lies behind goes on beside the ball, and loses no coin in it.
                leftOut += hasCoinAt(coins, c.behind.back().distance) && isLeftOutAt(coins, ball);
            }
            const std::string name = std::string(c.name) + (forMission ? " (mission)" : "");
            EXPECT_EQ(inside, 0) << name << ", " << first;
            EXPECT_EQ(leftOut, 0) << name;
        }
    }
}
