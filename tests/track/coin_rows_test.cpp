#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/hero.h"
#include "playtest/pickup_clearance.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

using playtest::hero;

namespace {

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

    static void layCoinsOnMissions() {
        hero().nGameMode = GMT_Missions;
        hero().nMissionID = 20;
        hero().pMissionData = {};
        hero().pMissionData.nMissionType = MT_Collection;
        hero().pMissionData.nCollectionInnerItemType = Coins;
        ZUQ_Constants::nCollItemPlacingProb = 100;
    }

    /// Lays the coins of one layout on the street, with its obstacles listed in the order given.
    static const ObjInfoList& layCoins(const std::vector<Put>& street, bool forMission) {
        walker().DestroyAllTypesofObjects(false);
        walker().collItemPlacdTimeInPath.assign(walker().pathCount(), 0);
        for (const Put& put : street)
            placed().objFrDraw.push_back(
                placedAt(walker(), ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(put.code)->record,
                         kLongStreet, put.distance, put.lane));
        walker().Coin_PlacingInfoSel({kLongStreet}, forMission);
        return forMission ? placed().missionObj_PlacedDetails : placed().pCoinDatas;
    }
};

/// Two coins of a lane closer than a coin's size, as "distance/lane distance/lane".
std::optional<std::string> coinOnCoin(const ObjInfoList& coins) {
    for (const ZUQ_ObjInfo& coin : coins)
        for (const ZUQ_ObjInfo& other : coins)
            if (&coin < &other && playtest::coinsOverlap(coin, other))
                return fmt::format("{}/{} on {}/{}", coin.fDistFrmStrtPnt, coin.fOffset,
                                   other.fDistFrmStrtPnt, other.fOffset);
    return std::nullopt;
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
                if (fault && faults++ == 0) first = fmt::format("layout {}: {}", layout, *fault);
            }
            EXPECT_EQ(faults, 0) << c.name << (forMission ? " (mission)" : "") << ", " << first;
        }
    }
}
