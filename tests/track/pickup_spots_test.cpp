/*
 * Lays coins, mission items and powers on one street and checks that they do not stand on one
 * another or inside obstacles. A test puts obstacles, slots or coins into the walker's lists,
 * calls the game's placing methods, and then reads the same lists back as the footprints and
 * heights a player would see. Since placing is partly random, most checks repeat a layout up to
 * hundreds of times and report the first bad one. Coins go down before mission items, and those
 * before powers, because the later steps have to work round what already lies there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/random.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

namespace {

constexpr int kStreet = 21;

/// A pickup as the player sees it: what it covers of the street, and how high it is shown.
struct Seen {
    // Points into one of the lists of placed(), so a Seen is good only until that list changes.
    // The finders below build their lists anew for each layout.
    const ZUQ_ObjInfo* record = nullptr;
    float along = 0, across = 0;
    float height = 0;  ///< above the road
    bool isCoin = false;

    /// The sense of "on": footprints overlap and shown heights are less than 0.2 apart.
    bool isOn(const Seen& other) const {
        // Half of the summed lengths is the distance at which two footprints touch, and touching
        // does not count. Two pickups 0.3 long overlap at 0.29 apart but not at 0.3.
        return std::abs(record->fDistFrmStrtPnt - other.record->fDistFrmStrtPnt) <
                   (along + other.along) / 2 &&
               std::abs(record->fOffset - other.record->fOffset) < (across + other.across) / 2 &&
               std::abs(height - other.height) < 0.2f;
    }

    std::string describe() const {
        return fmt::format("{} {}@{:.3f}/{:.2f} shown {:.3f}", isCoin ? "coin" : "pickup", record->objID,
                           record->fDistFrmStrtPnt, record->fOffset, height);
    }
};

ZUQ_PathInfo& walker() {
    return *hero().PlayerObj;
}

ZUQ_Objects& placed() {
    return *walker().pObj;
}

// World height of the road under the record. Subtracting it makes heights comparable between
// places where the road itself is higher or lower.
float roadHeight(const ZUQ_ObjInfo& record) {
    return walker().findPos(record.nPathId, record.fDistFrmStrtPnt, record.fOffset).y;
}

/// Pooled coins are shown at their record's height, mission items and powers at half of it. A
/// mission coin and a letter are drawn as long along the street as across it, whatever their
/// records say.
std::vector<Seen> pickupsSeen() {
    std::vector<Seen> seen;
    for (const ZUQ_ObjInfo& record : placed().pCoinDatas)
        seen.push_back({&record, record.fWidth, record.fLength,
                        record.ObjPos.y + record.fHeight - roadHeight(record), true});
    // The "round" kinds take fLength for both directions. Items of a coin mission are also marked
    // as coins, so that a neighbouring pair of them is not reported.
    const bool areCoins = hero().isCoinMission(), areRound = areCoins || hero().isMissionOf(MT_WordFinding);
    for (const ZUQ_ObjInfo& record : placed().missionObj_PlacedDetails)
        seen.push_back({&record, areRound ? record.fLength : record.fWidth, record.fLength,
                        record.ObjPos.y + record.fHeight / 2 - roadHeight(record), areCoins});
    for (const ZUQ_ObjInfo& record : placed().splPowersObj_PlacedDetails)
        seen.push_back({&record, record.fWidth, record.fLength,
                        record.ObjPos.y + record.fHeight / 2 - roadHeight(record), false});
    return seen;
}

std::optional<std::string> pickupOnAnother() {
    // Both loops must run over this one vector, because the address comparison is what keeps a
    // pickup from being found on itself.
    const std::vector<Seen> seen = pickupsSeen();
    // The first of a pair must not be a coin, but the second may be. Coins on coins are thus left
    // out, while a power on a coin is found from the power's side.
    for (const Seen& pickup : seen)
        for (const Seen& other : seen)
            if (!pickup.isCoin && &pickup != &other && pickup.isOn(other))
                return pickup.describe() + " on " + other.describe();
    return std::nullopt;
}

/// Inside the obstacle's footprint and between the heights of its solid part; under a board is
/// not inside it.
std::optional<std::string> pickupInsideObstacle() {
    for (const Seen& pickup : pickupsSeen()) {
        // Coins are not tested against obstacles here.
        if (pickup.isCoin) continue;
        const ZUQ_ObjInfo& item = *pickup.record;
        for (const ZUQ_ObjInfo& obstacle : placed().objFrDraw) {
            // For a sliding obstacle fHeight1 is the underside of the board. A pickup shown lower
            // than that is beneath it, which is allowed.
            const bool isUnder =
                obstacle.objType == Collision_Type_Slide && pickup.height < obstacle.fHeight1;
            // Along the street both lengths count, but across it only the item's centre is tested
            // against the obstacle. An item whose edge merely reaches over from the next lane is
            // therefore not inside.
            if (std::abs(item.fDistFrmStrtPnt - obstacle.fDistFrmStrtPnt) <
                    (pickup.along + obstacle.fWidth) / 2 &&
                std::abs(item.fOffset - obstacle.fOffset) < obstacle.fLength / 2 &&
                pickup.height <= obstacle.fHeight && !isUnder)
                return fmt::format("{} inside {} at {}/{}", pickup.describe(), obstacle.objName,
                                   obstacle.fDistFrmStrtPnt, obstacle.fOffset);
        }
    }
    return std::nullopt;
}

class PickupSpots : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        hero().nGameMode = GMT_EndlessRun;
        // At 100 percent, chance does not leave a layout without the pickups that a test wants to
        // look at.
        ZUQ_Constants::nSplPowers_PlacingProb = ZUQ_Constants::nCollItemPlacingProb =
            ZUQ_Constants::nCoin_PlacingProb = 100;
        ZUQ_Constants::fMinDistBtwCollectionItems = 1;
        // Runs after the settings above, so that the cumulative sums are worked out with them in
        // place.
        walker().CumulativeProbCalc();
    }

    static void collectRings() { playMission(MT_Collection).nCollectionInnerItemType = Rings; }

    static void findWords() {
        ZUQ_Missions& level = playMission(MT_WordFinding);
        level.WordTobeFind = "CAT";
        level.nWF_NoOfCharPer_20Meters = 4;
        hero().pCharArray = {{.character = 'C'}, {.character = 'A'}, {.character = 'T'}};
    }

    // Objects, pattern details and the per-street item entries are all reset. Anything kept from
    // the layout before would influence where the next one puts its items.
    static void clearStreet() {
        walker().DestroyAllTypesofObjects(false);
        walker().nPatternPlacementDetails.clear();
        walker().collItemPlacdTimeInPath.assign(walker().pathCount(), 0);
    }

    static void put(ObjInfoList& list, const ZUQ_ObjInfo& kind, float distance, float lane) {
        list.push_back(placedAt(walker(), kind, kStreet, distance, lane));
    }
    static void putObstacle(int code, float distance, float lane) {
        put(placed().objFrDraw, ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(code)->record, distance,
            lane);
    }
    static void putCoin(float distance, float lane) {
        put(placed().pCoinDatas, energyLines().front().record, distance, lane);
    }
    // fOffset holds a column number here and not an offset in metres, unlike in the records of
    // placed objects. The marker goes into objPlaceType and tells which kind of pickup may fill
    // the slot.
    static void putSlot(int marker, float distance, int column) {
        placed().patternBasedTrapItemsDetails.push_back({.objPlaceType = marker,
                                                         .nPathId = kStreet,
                                                         .fDistFrmStrtPnt = distance,
                                                         .fOffset = static_cast<float>(column)});
    }

    /// Only the coins of the arcs, and of the lines under boards.
    static void layArcs() {
        walker().Coin_PlacingInfoSel({kStreet}, false);
        std::erase_if(placed().pCoinDatas, [](const ZUQ_ObjInfo& coin) {
            return std::ranges::none_of(placed().objFrDraw, [&](const ZUQ_ObjInfo& obstacle) {
                // The stretch that is kept starts half the obstacle's spacing before its near edge
                // and ends 1.4 beyond its centre. A coin outside the stretches of all obstacles is
                // erased.
                const float start =
                    obstacle.fDistFrmStrtPnt - obstacle.fMinDstBwObj / 2 - obstacle.fWidth / 2;
                return coin.fDistFrmStrtPnt > start && coin.fDistFrmStrtPnt < obstacle.fDistFrmStrtPnt + 1.4f;
            });
        });
    }

    static void layMissionItems() {
        if (hero().isMissionOf(MT_WordFinding))
            walker().WF_CharPlacementSel({kStreet}, currentLevel().nWF_NoOfCharPer_20Meters);
        else
            walker().CollectionObjPlacementInObjstacles({kStreet});
    }

    /// Lays the street many times over, and gives the first fault that `find` sees, if any.
    std::optional<std::string> firstFault(int layouts, const std::function<void()>& lay,
                                          const std::function<std::optional<std::string>()>& find) {
        // Each round clears, lays, looks and only then runs a frame, so `find` sees the lists just
        // as the placing left them.
        for (int layout = 0; layout < layouts; ++layout) {
            clearStreet();
            lay();
            // The layout number goes into the text, because a random layout cannot be told from
            // the case name alone.
            if (auto fault = find()) return fmt::format("layout {}: {}", layout, *fault);
            game.frame();
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_F(PickupSpots, NoPowerItemOrLetterStandsOnACoinOrAnotherPickup) {
    // `setUp` runs once for a case and `lay` once for each layout. Nothing here undoes a `setUp`,
    // so a mission or distance set by one case is still there when the next begins.
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> lay;
        int layouts;
    } cases[] = {
        {"a power slot over a row of coins", [] {},
         [] {
             // The coins run from 18.2 to 21.8, and the fifth lies at 18.2 + 4 * 0.45 = 20,
             // exactly where the slot is.
             for (int i = 0; i < 9; ++i) putCoin(18.2f + 0.45f * i, 0);
             putSlot(PTI_Special, 20, Column_Centre);
             walker().splPowersInfoSelection({kStreet});
         },
         1},
        {"a coin in another lane listed before the one in its own", [] {},
         [] {
             // On an empty street the power's first spot is 6.5 m in.
             putCoin(6.2f, -walker().fTotalOffsetDeviation);
             // This coin is 0.05 from the power's first spot and in its lane. A search that
             // stopped at the first coin near enough along the street would find the one at 6.2, a
             // lane aside, and miss this one.
             putCoin(6.55f, 0);
             walker().splPowersInfoSelection({kStreet});
         },
         1},
        {"a row whose second item would stand on a hurdle's arc",
         [] {
             collectRings();
             ZUQ_Constants::fMinDistBtwCollectionItems = 3;
         },
         [] {
             // The row's second item is 10.125 m in, where the arc begins.
             putObstacle(Code_HurdleRed, 11.925f, pickOne(lanesOf(walker())));
             // The arc must lie there before the items are placed, since they can only keep off
             // coins that are already in the list.
             layArcs();
             layMissionItems();
         },
         300},
        {"a board's item moved onto the item of the board's pattern", collectRings,
         [] {
             // Board and slot share the distance of 9, so an item moved aside for the board can
             // end up where the slot's own item is.
             putObstacle(Code_TwoLaneBar, 9, 0);
             putSlot(PTI_Collection, 9, Column_Left);
             putCoin(8.55f, 0);
             layMissionItems();
         },
         200},
    };
    for (const auto& c : cases) {
        c.setUp();
        EXPECT_EQ(firstFault(c.layouts, c.lay, pickupOnAnother), std::nullopt) << c.name;
    }
}

TEST_F(PickupSpots, AFilledSlotKeepsItsLaneAndTheCoinsUnderItGo) {
    clearStreet();
    for (int i = 0; i < 9; ++i) putCoin(18.2f + 0.45f * i, 0);
    // Brings the coins into the scene before the power is placed. Taking a coin away must then
    // hide its scene object as well as erase its record.
    ZUQ_ObjPlacing::Coin_Placing(placed().pCoinDatas);
    putSlot(PTI_Special, 20, Column_Centre);
    walker().splPowersInfoSelection({kStreet});

    ASSERT_EQ(placed().splPowersObj_PlacedDetails.size(), 1u);
    EXPECT_EQ(placed().splPowersObj_PlacedDetails[0].fOffset, 0);
    // Only the coin at 20 goes. Its neighbours at 19.55 and 20.45 stay.
    EXPECT_EQ(placed().pCoinDatas.size(), 8u);
    // Counts the active objects rather than the list's size, because a hidden coin could still be
    // listed.
    const auto shown = std::ranges::count_if(ZUQ_ObjPlacing::Coin_PlacingList,
                                             [](SceneObject coin) { return coin.activeSelf(); });
    EXPECT_EQ(shown, 8);
}

TEST_F(PickupSpots, AnItemMovedToAnotherLaneGoesOverItsHurdleOrUnderItsBoardAndNeverIntoABarrel) {
    const float side = walker().fTotalOffsetDeviation;
    // The barrel can be neither jumped nor slid under, so an item has to leave the middle lane.
    // The two rows mirror each other, which makes both directions of the move meet both a hurdle
    // and a board.
    const struct {
        const char* name;
        int left, right;  ///< a barrel stands between them
    } rows[] = {
        {"a hurdle, a barrel and a board abreast", Code_HurdleRed, Code_BarOrange},
        {"a board, a barrel and a hurdle abreast", Code_BarOrange, Code_HurdleRed},
    };
    for (const auto& mission : {collectRings, findWords}) {
        mission();
        for (const auto& row : rows) {
            const auto lay = [&] {
                putObstacle(row.left, 9, -side);
                putObstacle(Code_RedBarrel, 9, 0);
                putObstacle(row.right, 9, side);
                // Coins are laid first, as in the game's order, so the items also have to make
                // room for arcs and for lines under the board.
                walker().Coin_PlacingInfoSel({kStreet}, false);
                layMissionItems();
            };
            EXPECT_EQ(firstFault(200, lay, pickupInsideObstacle), std::nullopt)
                << row.name << ", mission " << currentLevel().nMissionType;
        }
    }
}

TEST_F(PickupSpots, ARowOfItemsEndsBeforeTheLongestOfTheObjectsAbreast) {
    collectRings();
    const float side = walker().fTotalOffsetDeviation;
    // A row's third item stands at 10.875 m, just short of the hurdle and 0.02 into the crates.
    const auto lay = [&] {
        // All three objects have their centre at 11.16, but they are not equally long, so their
        // near edges differ. The row has to end before the nearest of these edges, even if it runs
        // in the hurdle's lane.
        putObstacle(Code_HurdleRed, 11.16f, -side);
        putObstacle(Code_BlockOrange, 11.16f, 0);
        putObstacle(Code_BlockOrange, 11.16f, side);
        layMissionItems();
    };
    EXPECT_EQ(firstFault(300, lay, pickupInsideObstacle), std::nullopt);
}

TEST_F(PickupSpots, AStreetWithoutObstaclesGetsItsPickupsAsEver) {
    // How many coins, and every pickup as "distance/lane", from one random start for each kind of
    // pickup.
    const struct {
        // The expected text depends on the number and order of random draws. A change that draws
        // once more, or in another order, alters it even when the layout is still a good one.
        std::uint64_t seed;
        std::function<void()> mission;
        const char* laid;
    } cases[] = {
        {4, collectRings,
         "30 coins | 5.24/-0.4 6.59/0 7.93/0.4 9.33/-0.4 10.62/0 12.05/0.4 13.27/-0.4 14.58/0 15.91/0.4 "
         "17.28/-0.4 18.63/0 20.00/0.4 21.23/-0.4 22.65/0 24.02/-0.4 25.36/-0.4 26.71/0 28.12/-0.4 "
         "29.36/-0.4 "
         "30.62/0 31.98/0.4 33.34/-0.4 34.62/0 35.85/0.4 37.26/-0.4 38.59/0 39.84/0.4 41.12/-0.4 42.52/0 "
         "43.79/0.4 45.16/-0.4 46.55/0 47.91/-0.4 49.33/-0.4 50.63/0 51.94/-0.4 53.57/-0.4 55.19/-0.4 "
         "58.94/-0.4 | 57.82/0 | "},
        {5, findWords,
         "40 coins | 4.00/-0.4 11.79/0 19.48/-0.4 27.28/-0.4 34.88/0 42.61/0.4 50.29/-0.4 58.07/-0.4 | "
         "6.50/0 | "},
        {6, [] { hero().nGameMode = GMT_EndlessRun; }, "30 coins | | 6.50/0 | "},
    };
    for (const auto& c : cases) {
        c.mission();
        clearStreet();
        // Seeded after the clearing and just before the first placing call, so that nothing else
        // draws from the sequence in between.
        platform::seedRandom(c.seed);
        walker().Coin_PlacingInfoSel({kStreet}, false);
        if (hero().nGameMode == GMT_Missions) layMissionItems();
        walker().splPowersInfoSelection({kStreet});
        std::string laid = fmt::format("{} coins | ", placed().pCoinDatas.size());
        // This order gives the sections of the text: mission items, then powers. An empty list
        // still adds its bar, as in "30 coins | | 6.50/0 | ".
        for (const ObjInfoList* list :
             {&placed().missionObj_PlacedDetails, &placed().splPowersObj_PlacedDetails}) {
            for (const ZUQ_ObjInfo& record : *list)
                laid += fmt::format("{:.2f}/{:g} ", record.fDistFrmStrtPnt, record.fOffset);
            laid += "| ";
        }
        EXPECT_EQ(laid, c.laid) << c.seed;
    }
}
