/*
 * Fills streets with the game's own placing code and checks the result: a way through remains,
 * items and coins keep clear of obstacles, and the scene objects of cleared streets are gone. The
 * fixture walks over the junctions in both directions, fills the exits step by step and hands the
 * records to a search that tries the moves a player has. Other tests set one list or probability
 * by hand, call a single placing method and read the lists back. Much of the state is static or
 * belongs to the hero, so tests clear the streets and set densities before they place anything.
 * Random layouts are repeated, with lower bounds on what was found, so that an empty street cannot
 * pass for a good one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "platform/clock.h"
#include "platform/engine/loop.h"
#include "playtest/pickup_clearance.h"
#include "support/coin_checks.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"
#include "ui/game_view.h"

using playtest::hero;

namespace {

/// Searches all the ways of running a street at top speed, with a player's four swipes.
class PerfectRunner {
public:
    // Reduces the records to three kinds: to be jumped, to be slid under, or to be gone round.
    // Each record is copied because its distance is turned into the distance from the runner's end
    // of the street.
    PerfectRunner(const ObjInfoList& records, float length, bool reverse) : length(length) {
        for (ZUQ_ObjInfo record : records) {
            record.fDistFrmStrtPnt = alongRun(record.fDistFrmStrtPnt, length, reverse);
            // A smoke bomb or a vehicle counts as a block in every lane it covers, so the search
            // may not rely on getting over or under it.
            if (record.objID == Code_SmokeBomb || record.objType == Collision_Type_Vehicle)
                record.objType = Collision_Type_Blocked;
            if (record.objID == Code_Trap || record.objType == Collision_Type_Pit)
                record.objType = Collision_Type_Jump;
            // Records of other kinds are dropped, so they do not stand in the runner's way.
            if (record.objType == Collision_Type_Jump || record.objType == Collision_Type_Slide ||
                record.objType == Collision_Type_Blocked)
                obstacles.push_back(record);
        }
    }

    // The street must be passable from each of the three lanes, as a runner may come in on any of
    // them. The dead ends found from one lane hold for the others too, since they do not depend on
    // how he got there.
    bool getsThrough() { return canGoOn(0, -1) && canGoOn(0, 0) && canGoOn(0, 1); }

private:
    static constexpr float kStep = 0.2f;
    // At 7 units a second: 0.2 s for a lane change, and 0.7 s for a jump or a slide
    static constexpr int kLaneChangeSteps = 7, kActionSteps = 25, kClearFrom = 2, kClearUntil = 19;
    // No obstacle kept by the constructor has this type, so a runner who neither jumps nor slides
    // clears nothing.
    static constexpr auto kUpright = Collision_Type_Escape;

    bool isHit(int step, int lane, int clearing) const {
        constexpr float kHeroReach = 0.25f;
        return std::ranges::any_of(obstacles, [&](const ZUQ_ObjInfo& obstacle) {
            // An obstacle is passed only by the action of its own type, and a block has no such
            // action. One 1 long at distance 20 is hit within 0.75 of its centre, which is from
            // step 97 (19.4) to step 103 (20.6).
            return obstacle.objType != clearing &&
                   std::abs(obstacle.fDistFrmStrtPnt - step * kStep) < obstacle.fWidth / 2 + kHeroReach &&
                   std::abs(obstacle.fOffset - lane * 0.4f) < obstacle.fLength / 2;
        });
    }

    /// A move of that many steps. One that ends in another lane spends its last steps in both.
    bool survives(int step, int steps, int lane, int nextLane, int action) const {
        for (int i = 0; i < steps; ++i) {
            // A jump or slide helps only from step 2 to step 19 of its 25. In the first two and
            // the last five steps the runner is hit as if he were upright.
            const int clearing = i >= kClearFrom && i <= kClearUntil ? action : kUpright;
            if (isHit(step + i, lane, clearing)) return false;
            // While he changes lanes, both must be free for the last 7 steps. When he stays in his
            // lane this merely repeats the test above.
            if (i >= steps - kLaneChangeSteps && isHit(step + i, nextLane, clearing)) return false;
        }
        return true;
    }

    // Depth-first search over step and lane. Each move takes at least one step, so the recursion
    // ends at the latest when the street does.
    bool canGoOn(int step, int lane) {
        if (step * kStep > length) return true;
        if (deadEnds.contains({step, lane})) return false;
        // The lanes are -1, 0 and 1, and one move changes by one lane at most.
        for (int next = std::max(lane - 1, -1); next <= std::min(lane + 1, 1); ++next) {
            for (const int action : {kUpright, Collision_Type_Jump, Collision_Type_Slide}) {
                // A jump or slide takes 25 steps whether or not it also changes lane, a bare lane
                // change takes 7, and plain running goes on step by step.
                const int steps = action != kUpright ? kActionSteps : next != lane ? kLaneChangeSteps : 1;
                if (survives(step, steps, lane, next, action) && canGoOn(step + steps, next)) return true;
            }
        }
        // Only failures need remembering, because a success ends the whole search at once. Without
        // this the same places would be searched again for every way of reaching them.
        deadEnds.insert({step, lane});
        return false;
    }

    float length;
    ObjInfoList obstacles;
    // Holds for one set of obstacles and one direction, which is why each street and direction
    // gets a runner of its own.
    std::set<std::pair<int, int>> deadEnds;
};

class Placement : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        hero().nGameMode = GMT_EndlessRun;
        // Keeps the surprise AI out of the other tests. The one about dead ends raises this to 100
        // itself.
        ZUQ_Constants::nSurpriseAI_SelProb = -1;
        setDensity(100);
    }

    static ZUQ_PathInfo& walker() { return *hero().PlayerObj; }
    static ZUQ_Objects& placed() { return *walker().pObj; }

    // The spacing and the cumulative sums are derived from these probabilities, so both are worked
    // out again after every change.
    static void setDensity(int percent) {
        ZUQ_Constants::nDynamicObj_PlacingProb = ZUQ_Constants::nValfrStaticObjEnablingInPath = percent;
        ZUQ_Constants::nValArrForEachStaticObjEnableProbability.fill(percent);
        walker().updateObjectSpacing();
        walker().CumulativeProbCalc();
    }

    static void clearStreets() {
        walker().DestroyAllTypesofObjects(false);
        walker().collItemPlacdTimeInPath.assign(walker().pathCount(), 0);
    }

    // In reverse the walker starts from the street's last point. Placing is split into steps, and
    // all of them must run before the exits count as filled.
    static void fillExitsOf(int path, bool reverse) {
        walker().PathInit(path, reverse ? walker().pointCount[path] : 0);
        for (int step = 0; step < ZUQ_Constants::PartialObjPlacement_MaxStep; ++step)
            walker().objplaceInfo(step);
    }

    template <class Check>
    void forEveryJunction(Check check) {
        for (int path = 0; path < walker().pathCount(); ++path) {
            for (const bool reverse : {false, true}) {
                // The intro street is left out as a starting place.
                if (path == kIntroPath) continue;
                clearStreets();
                fillExitsOf(path, reverse);
                // The check runs before the frame, while the lists are as the placing left them.
                check();
                game.frame();
            }
        }
    }

    static bool isPassable(int path) {
        // A street can be entered from either end. Jumps need room before and after an obstacle,
        // so passing one way does not prove the other.
        const ObjInfoList records = walker().objDetInGivenPath(path);
        return PerfectRunner(records, walker().pathLength[path], false).getsThrough() &&
               PerfectRunner(records, walker().pathLength[path], true).getsThrough();
    }

    static std::string describe(int path) {
        std::ostringstream text;
        text << "street " << path << ':';
        for (const ZUQ_ObjInfo& record : walker().objDetInGivenPath(path))
            text << ' ' << record.objID << '@' << record.fDistFrmStrtPnt << '/' << record.fOffset;
        return text.str();
    }
};

constexpr int kLongStreet = 21;

}  // namespace

TEST_F(Placement, EveryPatternIsKnownObjectsWithAWayThrough) {
    const ZUQ_PatternDataLoading& patterns = walker().pZUQ_PatternDataLoading;
    for (int pattern = 0; pattern < patterns.nTotalPatternCount; ++pattern) {
        // Cells of 100 and more must be codes of known objects. Lower values are not looked up.
        for (const auto& row : patterns.nPatternDatas[pattern])
            for (const int cell : row)
                EXPECT_TRUE(cell < 100 || walker().getDynamicObjDatasBasedonObjIndex(cell)) << cell;

        clearStreets();
        const int span = patterns.nPatternParams[pattern][PD_MaxDist];
        // Lays the pattern from 8 to 8 plus its own span, so a span of 12 would fill 8 to 20.
        walker().nPatternPlacementDetails = {{kLongStreet, pattern, span, 8, 8 + span}};
        walker().patternBasedDynamicObjPlacement();
        // A slot may be filled with a smoke bomb, which the search treats as a block. Each special
        // slot gets one here, so the way through has to exist even then.
        for (const ZUQ_ObjInfo& slot : placed().patternBasedTrapItemsDetails) {
            if (slot.objPlaceType != PTI_Special) continue;
            // A slot's fOffset is a column number. It picks the lane, and at() throws if a pattern
            // names a column that does not exist.
            const float lane = lanesOf(walker()).at(static_cast<int>(slot.fOffset));
            placed().splPowersObj_PlacedDetails.push_back(placedAt(
                walker(), objectLine(Line_SmokeBomb).record, kLongStreet, slot.fDistFrmStrtPnt, lane));
        }
        EXPECT_TRUE(isPassable(kLongStreet)) << "pattern " << pattern;
    }
    for (const int gentle : {0, 1, 3, 6, 10})
        EXPECT_TRUE(walker().isSelectedPatternCanPlace(kLongStreet, gentle));
}

TEST_F(Placement, ThreeBlocksCloseAStreet) {
    clearStreets();
    walker().tutorial_ObjPlacing_atStarting(kRobbingPath, 0);
    EXPECT_TRUE(isPassable(kRobbingPath));
    // Shows that the search can also say no. Without such a street, a runner that passed
    // everything would go unnoticed in the tests that expect a way through.
    EXPECT_FALSE(isPassable(12));
}

TEST_F(Placement, EveryStreetFillsWithinItsPoolsAndLeavesAWayThrough) {
    // The repeated 103 gives four more rounds of random layouts at the highest density.
    for (const int density : {30, 60, 80, 100, 103, 103, 103, 103}) {
        setDensity(density);
        std::size_t obstacles = 0;
        forEveryJunction([&] {
            obstacles += placed().objFrDraw.size();
            // Each obstacle record must have got its scene object. A pool that ran dry would leave
            // fewer objects than records.
            EXPECT_EQ(ZUQ_ObjPlacing::dynObjList.size(), placed().objFrDraw.size());
            for (const int exit : walker().nAdjPIDs) EXPECT_TRUE(isPassable(exit)) << describe(exit);
        });
        // Empty streets are passable too, so this lower bound makes sure that the rounds really
        // tested something.
        EXPECT_GT(obstacles, 250u) << density;
    }
}

TEST_F(Placement, HundredsOfStreetsLeaveNothingBehind) {
    clearStreets();
    // Both counts are taken one frame after a clearing, so they compare the same condition.
    game.frame();
    const std::size_t objectsAtStart = platform::engine::sceneObjectCount();
    JunctionExit street{.path = kRobbingPath};
    for (int i = 0; i < 300; ++i) {
        fillExitsOf(street.path, street.reverse());
        // Mostly the walk hurries on after 0.1 s, and at every tenth street it waits 3 s, so both
        // quick and slow changes of street are covered.
        game.wait(i % 10 == 0 ? 3 : 0.1);
        // The loop overwrites `street` even with a turn that leads nowhere, so the junction to try
        // again from has to be kept apart.
        const JunctionExit from = street;
        do street = walker().findPathBasedInput(from.path, from.reverse(), platform::randomInt(0, 3));
        while (street.path == kNoPath);
    }
    clearStreets();
    game.frame();
    EXPECT_EQ(platform::engine::sceneObjectCount(), objectsAtStart);
}

TEST_F(Placement, CollectionLevelsGetTheirItemsAndOnlyPowersOfUse) {
    ZUQ_Missions& level = playMission(MT_MultipleCollection);
    level.nNumOfMultipleCollection = 2;
    level.nMultipleCollectionDatas = {{{Rings, 50, 5, 2, 100}, {Torcs, 50, 5, 2, 100}}};

    // Gathered over all junctions, since a single one need not offer every kind. The sets are
    // sorted, so the expected codes below must be listed in ascending order.
    std::set<int> items, powers;
    forEveryJunction([&] {
        for (const ZUQ_ObjInfo& item : placed().missionObj_PlacedDetails) items.insert(item.objID);
        for (const ZUQ_ObjInfo& power : placed().splPowersObj_PlacedDetails) powers.insert(power.objID);
    });
    EXPECT_THAT(items, testing::ElementsAre(Rings, Torcs));
    EXPECT_THAT(powers, testing::ElementsAre(Code_SmokeBomb, Code_Trap, Code_Invisibility, Code_SpeedUp));
}

TEST_F(Placement, ARowOfItemsEndsBeforeTheCarsAheadAndStillComesOnAFreeRoad) {
    // Cars abreast across the street; near the start only a row of items can reach them.
    const auto layWithCarsAt = [&](float nearEdge) {
        clearStreets();
        const ZUQ_ObjInfo& car = walker().getDynamicObjDatasBasedonObjIndex(Code_PoliceCar)->record;
        // One car in each lane, with its centre half a length beyond `nearEdge`, so that all the
        // near edges lie exactly there.
        for (const float lane : lanesOf(walker()))
            placed().objFrDraw.push_back(
                placedAt(walker(), car, kLongStreet, nearEdge + car.fWidth / 2, lane));
        walker().CollectionObjPlacementInObjstacles({kLongStreet});
        return car.fWidth;
    };
    const auto rowLengths = [](const ObjInfoList& items) {
        std::multiset<std::size_t> lengths;
        for (std::size_t i = 0; i < items.size();) {
            // Steps from row to row, not from item to item, so a row of three counts once. Single
            // items are left out.
            const std::size_t length = playtest::rowLengthAt(items, i);
            if (length > 1) lengths.insert(length);
            i += length;
        }
        return lengths;
    };
    const struct {
        int mission;
        float gap;
    } cases[] = {{MT_Collection, 1}, {MT_MultipleCollection, 3}};
    for (const auto& c : cases) {
        ZUQ_Missions& level = playMission(c.mission);
        level.nCollectionInnerItemType = Rings;
        level.nNumOfMultipleCollection = 1;
        level.nMultipleCollectionDatas = {{{Torcs, 100, 5, static_cast<int>(c.gap), 100}}};
        ZUQ_Constants::nCollItemPlacingProb = 100;
        ZUQ_Constants::fMinDistBtwCollectionItems = c.gap;

        const float tooNear = kStreetStartMargin + 6.1f;
        std::multiset<std::size_t> rowsOnFreeRoad;
        for (int layout = 0; layout < 300; ++layout) {
            const float carLength = layWithCarsAt(tooNear);
            // An item's centre must stay at least 0.125 clear of a car's edge, before it as well
            // as behind it.
            for (const ZUQ_ObjInfo& item : placed().missionObj_PlacedDetails)
                EXPECT_GE(std::abs(item.fDistFrmStrtPnt - (tooNear + carLength / 2)), 0.125f + carLength / 2)
                    << "gap " << c.gap << ": an item at " << item.fDistFrmStrtPnt;

            layWithCarsAt(kStreetStartMargin + 20);
            // The second layout has the cars much farther off. It collects the rows that do come
            // when the road near the start is free.
            rowsOnFreeRoad.merge(rowLengths(placed().missionObj_PlacedDetails));
        }
        // Without these two bounds the check above would also pass if rows were no longer laid at
        // all.
        EXPECT_GT(rowsOnFreeRoad.count(2), 5u) << c.gap;
        EXPECT_GT(rowsOnFreeRoad.count(3), 5u) << c.gap;
    }
}

TEST_F(Placement, ChoicesEndWhenNothingIsAllowed) {
    playMission(MT_Collection);
    // The only candidate is one that may not be chosen here, and its weight is also the whole sum.
    // The choice has to give up with Line_None instead of drawing for ever.
    placed().specialPowersIndexBasedProbability = {{.line = Line_SpeedDown, .weight = 10}};
    ZUQ_Constants::nSumOfProb_SplPowersObj = 10;
    EXPECT_EQ(walker().specialPowerObjIndexSeletion(kLongStreet), Line_None);

    placed().DynamicObjIndexBasedProbability = {{.line = Line_TutorialBall, .weight = 10}};
    // The sum is set by hand because the list was too. It has to match the weights for the draw to
    // cover the entry.
    ZUQ_Constants::nSumOfProb_DynamicObj = 10;
    EXPECT_EQ(walker().DynObjSeletion(kLongStreet), Line_None);

    ZUQ_Constants::nDynamicObj_PlacingProb = 0;
    walker().updateObjectSpacing();
    // With nothing to be placed, the spacing still gets a finite value.
    EXPECT_EQ(ZUQ_Constants::fRandValFrObjPlacing, 31);
}

TEST_F(Placement, AStreetOffersAtMostOneLetterThatTheWordNeeds) {
    ZUQ_Missions& level = playMission(MT_WordFinding);
    level.WordTobeFind = "CAT";
    level.nWF_NoOfCharPer_20Meters = 4;
    level.nWF_OringinalCharPlacingProb = 100;
    // C is already found, so only A and T are still needed. C may turn up any number of times
    // without counting.
    hero().pCharArray = {{.character = 'C', .isEnable = true}, {.character = 'A'}, {.character = 'T'}};
    setDensity(40);

    int streetsWithLetter = 0;
    forEveryJunction([&] {
        for (const int exit : walker().nAdjPIDs) {
            // A letter's objID is its distance from 'A': 0 for A and 19 for T.
            const auto needed =
                std::ranges::count_if(placed().missionObj_PlacedDetails, [&](const ZUQ_ObjInfo& letter) {
                    return letter.nPathId == exit && (letter.objID == 'A' - 'A' || letter.objID == 'T' - 'A');
                });
            EXPECT_LE(needed, 1);
            streetsWithLetter += needed;
        }
    });
    // At most one would also hold for streets with none, so enough streets must really have had a
    // needed letter.
    EXPECT_GT(streetsWithLetter, 100);
}

TEST_F(Placement, CoinsArcOverAHurdle) {
    clearStreets();
    // The hurdle is the only obstacle, so the highest coin on the street must belong to its arc.
    placed().objFrDraw = {placedAt(walker(), objectLine(Line_TutorialHurdle).record, kLongStreet, 20, 0)};
    walker().Coin_PlacingInfoSel({kLongStreet}, false);
    const ZUQ_ObjInfo highest =
        std::ranges::max(placed().pCoinDatas, {}, [](const ZUQ_ObjInfo& coin) { return coin.ObjPos.y; });
    EXPECT_NEAR(highest.fDistFrmStrtPnt, 20, 0.05);
    // Measured from the hurdle's own position, so the height of the road there does not matter.
    EXPECT_NEAR(highest.ObjPos.y - placed().objFrDraw[0].ObjPos.y, 0.295, 0.001);
}

namespace {

/// The coins of one layout, in the order they were laid.
struct CoinLayoutSeen {
    // Refers to the walker's list without copying it, so it must be read before the street is laid
    // again.
    const ObjInfoList& coins;

    /// Runs of coins one step apart: an arc, a flat line or a row, or the part of one that is left.
    std::vector<std::pair<float, float>> runs() const {
        const float step = coinStep();
        std::vector<std::pair<float, float>> found;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            const float distance = coins[i].fDistFrmStrtPnt;
            // Coins are compared in the order they were laid and are not sorted. With a step of
            // 0.45, coins at 5, 5.45 and 8 give the runs 5 to 5.45 and 8 to 8, and a coin laid
            // back behind the last one starts a new run as well.
            if (i > 0 && std::abs(distance - coins[i - 1].fDistFrmStrtPnt - step) < 0.001f)
                found.back().second = distance;
            else
                found.emplace_back(distance, distance);
        }
        return found;
    }

};

}  // namespace

TEST_F(Placement, CoinRowsGoOnPastAnArcAndNeverBackOverEachOther) {
    const ZUQ_ObjInfo& hurdle = ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_HurdleRed)->record;
    // The ordinary coins have to come first, because the mission started for the second pass is
    // not undone.
    for (const bool forMission : {false, true}) {
        if (forMission) {
            playMission(MT_Collection).nCollectionInnerItemType = Coins;
            ZUQ_Constants::nCollItemPlacingProb = 100;
        }
        for (int layout = 0; layout < 300; ++layout) {
            clearStreets();
            placed().objFrDraw = {placedAt(walker(), hurdle, kLongStreet, 8, pickOne(lanesOf(walker())))};
            walker().Coin_PlacingInfoSel({kLongStreet}, forMission);

            const CoinLayoutSeen seen{forMission ? placed().missionObj_PlacedDetails : placed().pCoinDatas};
            const auto runs = seen.runs();
            ASSERT_GE(runs.size(), 2u) << "an arc and at least one row";
            // Each run must begin beyond the end of the one before. A row that went back over an
            // arc would start a run at a smaller distance and fail here.
            for (std::size_t i = 1; i < runs.size(); ++i)
                ASSERT_GT(runs[i].first, runs[i - 1].second)
                    << forMission << ", layout " << layout << ", run " << i;
            // Looks at the coins one against another, which also covers overlaps inside a single
            // run.
            ASSERT_EQ(coinOnCoin(seen.coins), std::nullopt) << forMission << ", layout " << layout;
        }
    }
}

TEST_F(Placement, CoinRowsOnAnEmptyStreetAreLaidAsEver) {
    // Where each row begins and ends, and its lane, from three random starts.
    const struct {
        // As the rows come from a fixed seed, an additional random draw or a changed order of
        // draws shows up here as different rows.
        std::uint64_t seed;
        const char* rows;
    } cases[] = {
        {1, "5.196-11.496@0 15.890-22.190@0 44.599-50.899@0 "},
        {2, "5.199-11.499@0 33.594-39.894@-0.4 44.583-50.883@-0.4 55.172-61.472@0 "},
        {3, "5.150-11.450@-0.4 15.473-21.773@-0.4 43.724-50.024@0.4 "},
    };
    // Gives every lane used between two distances, so a run that bends to another lane yields more
    // than one.
    const auto lanesAlong = [](float first, float last) {
        std::set<float> lanes;
        for (const ZUQ_ObjInfo& coin : placed().pCoinDatas)
            if (coin.fDistFrmStrtPnt >= first && coin.fDistFrmStrtPnt <= last) lanes.insert(coin.fOffset);
        return lanes;
    };
    for (const auto& c : cases) {
        clearStreets();
        platform::seedRandom(c.seed);
        walker().Coin_PlacingInfoSel({kLongStreet}, false);
        std::string rows;
        for (const auto& [first, last] : CoinLayoutSeen{placed().pCoinDatas}.runs()) {
            const std::set<float> lanes = lanesAlong(first, last);
            // 9 is no lane, so a run spread over several lanes cannot match an expected row.
            rows += fmt::format("{:.3f}-{:.3f}@{} ", first, last, lanes.size() == 1 ? *lanes.begin() : 9);
        }
        EXPECT_EQ(rows, c.rows) << c.seed;
    }
}

TEST_F(Placement, CoinsOnTheRoadStayOutOfWhatIsSolidAndStillGoUnderBoards) {
    ZUQ_ObjInfo widePit = fixtureLines()[1].record;  // one lane across
    widePit.fWidth = 1.2f;                           // too long to arc over
    const struct {
        const char* name;
        ZUQ_ObjInfo obstacle;
        // Whether coins on the road must bend to another lane before the obstacle. A hurdle is
        // arced over instead, so no bends are demanded for it.
        bool bendsRound;
    } cases[] = {
        {"barrel", ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_RedBarrel)->record, true},
        {"crates", ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_BlockRed)->record, true},
        {"car", ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_PoliceCar)->record, true},
        {"hurdle", ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_HurdleRed)->record, false},
        {"wide pit", widePit, true},
    };
    for (const bool forMission : {false, true}) {
        if (forMission) {
            playMission(MT_Collection).nCollectionInnerItemType = Coins;
            ZUQ_Constants::nCollItemPlacingProb = 100;
        }
        // The list object itself stays the same through all clearings, so this reference can be
        // used for every layout.
        ObjInfoList& coins = forMission ? placed().missionObj_PlacedDetails : placed().pCoinDatas;
        for (const auto& c : cases) {
            int inside = 0, bends = 0;
            std::string firstInside;
            for (int layout = 0; layout < 300; ++layout) {
                clearStreets();
                const ZUQ_ObjInfo obstacle =
                    placedAt(walker(), c.obstacle, kLongStreet, 20, pickOne(lanesOf(walker())));
                placed().objFrDraw = {obstacle};
                walker().Coin_PlacingInfoSel({kLongStreet}, forMission);
                for (const ZUQ_ObjInfo& coin : coins) {
                    // Counts every coin inside but describes only the first, which is enough to
                    // find the layout.
                    if (isOnTheRoadInside(coin, obstacle) && inside++ == 0)
                        firstInside = fmt::format("layout {}: a coin at {}/{} in one at {}", layout,
                                                  coin.fDistFrmStrtPnt, coin.fOffset, obstacle.fOffset);
                    const float nearEdge = obstacle.fDistFrmStrtPnt - obstacle.fWidth / 2;
                    // A bend is a coin between the lanes, in the last fMinDstBwObj before the
                    // obstacle's near edge. Together with the zero above, this shows that rows go
                    // round the obstacle and do not simply stop or vanish.
                    bends += !playtest::isOnACoinLane(coin) &&
                             coin.fDistFrmStrtPnt > nearEdge - obstacle.fMinDstBwObj &&
                             coin.fDistFrmStrtPnt < nearEdge;
                }
            }
            EXPECT_EQ(inside, 0) << c.name << (forMission ? " (mission)" : "") << ", " << firstInside;
            if (c.bendsRound) {
                EXPECT_GT(bends, 5) << c.name;
            }
        }

        int underTheBoard = 0;
        for (int layout = 0; layout < 50; ++layout) {
            clearStreets();
            const ZUQ_ObjInfo board =
                placedAt(walker(), ZUQ_PathInfo::getDynamicObjDatasBasedonObjIndex(Code_BarRed)->record,
                         kLongStreet, 20, pickOne(lanesOf(walker())));
            placed().objFrDraw = {board};
            walker().Coin_PlacingInfoSel({kLongStreet}, forMission);
            // The same test that must find nothing for solid obstacles must find coins here, since
            // the road under a board is open.
            underTheBoard += std::ranges::count_if(
                coins, [&](const ZUQ_ObjInfo& coin) { return isOnTheRoadInside(coin, board); });
        }
        EXPECT_GT(underTheBoard, 20) << forMission;
    }
}

TEST_F(Placement, TheBringBackItemAlwaysFindsAPlace) {
    clearStreets();
    // Straight-line distance from the waypoint. It need not be exactly the 50 asked for, only
    // between 40 and 75.
    const float away =
        glm::distance(walker().findPos_Based_AbsoluteDist(22, 5, false, 50), walker().waypoint(22, 5));
    EXPECT_THAT(away, testing::AllOf(testing::Ge(40), testing::Le(75)));
    // No place is 5000 away, and the result for that is a zero vector.
    EXPECT_EQ(walker().findPos_Based_AbsoluteDist(22, 5, false, 5000), Vec3());

    clearStreets();
    ZUQ_Constants::fMinDistBtwCollectionItems = 1000;  // no street has room for that
    // Although no street meets the spacing, one item must still be placed. The position returned
    // has to be that of its record, and the street neither the one asked from nor the intro
    // street.
    const Vec3 position = walker().bringBackHere_DataSel(22);
    ASSERT_EQ(placed().missionObj_PlacedDetails.size(), 1u);
    EXPECT_EQ(placed().missionObj_PlacedDetails[0].ObjPos, position);
    EXPECT_THAT(placed().missionObj_PlacedDetails[0].nPathId, testing::Not(testing::AnyOf(22, kIntroPath)));
}

TEST_F(Placement, PatternsStopWhenAPassHasHadItsShare) {
    clearStreets();
    // The same street is asked for 20 times, so the limit for a pass ends the placing and not a
    // lack of requests.
    walker().DynamicObjInfoSelection(std::vector(20, kLongStreet));
    EXPECT_EQ(walker().nPatternPlacementDetails.size(), kMaxPatternsInPass);

    walker().PathInit(kLongStreet, 0);
    // At this length the street has room for many more patterns, which leaves the limit as the
    // only thing that stops them.
    walker().pathLength[kLongStreet] = 1000;
    walker().placingObjAtStartPah(kLongStreet);
    EXPECT_EQ(walker().nPatternPlacementDetails.size(), kMaxPatternsInPass);
}

TEST_F(Placement, AStreetMayHoldAnyNumberOfRecords) {
    clearStreets();
    for (int i = 1; i <= 600; ++i)
        placed().missionObj_PlacedDetails.push_back({.nPathId = kLongStreet, .fDistFrmStrtPnt = i * 0.1f});
    walker().objDetInCurPath(kLongStreet);
    // The records stand 0.1 apart, so 59.95 falls between the 599th at 59.9 and the 600th at 60.
    // The next one ahead is the last, with index 599.
    EXPECT_EQ(walker().findNxtObjIdBasedDistinFrwdPath(59.95f), 599);
}

TEST_F(Placement, NoAttackerIsChosenAtADeadEnd) {
    ZUQ_Constants::nSurpriseAI_SelProb = 100;
    walker().PathInit(kLongStreet, 0);
    // Closes all exits and keeps the real ones, which are needed again for the opposite check.
    const auto exits = std::exchange(walker().nAdjPaths_Frwd[kLongStreet], {kNoPath, kNoPath, kNoPath});
    hero().SurpriseAIPlayerDataSelection();
    EXPECT_FALSE(hero().isSurpriseAiAvailable);

    walker().nAdjPaths_Frwd[kLongStreet] = exits;
    hero().SurpriseAIPlayerDataSelection();
    // With the exits back, the same call does choose one, so the refusal above came from the
    // closed exits and not from some other setting.
    EXPECT_TRUE(hero().isSurpriseAiAvailable);

    // Nor does one stay who finds the way closed when he looks for his place.
    walker().nAdjPaths_Frwd[kLongStreet].fill(kNoPath);
    game.frame();
    EXPECT_FALSE(hero().isSurpriseAiAvailable);
}

TEST_F(Placement, DrivingVehiclesGoOnceTheyAreOffHisWayAndLongParked) {
    // Gives a vehicle that arrived `parkedFor` seconds ago. The cases use 4 and 6 seconds, one on
    // each side of the limit.
    const auto vehicle = [](int path, float parkedFor) {
        return ZUQ_ObjInfo{.nPathId = path,
                           .objType = Collision_Type_Vehicle,
                           .bvehicleReachd = true,
                           .bdataInit = true,
                           .VehicleReachTime = platform::sceneTime() - parkedFor};
    };
    walker().PathInit(kLongStreet, 0);
    walker().nAdjPIDs = {5};
    ZUQ_ObjInfo turnedIn = vehicle(9, 6);
    // Its record still names street 9, but it has crossed into street 5, which is one of the
    // hero's exits. That must keep it although it has been parked for 6 seconds.
    turnedIn.bVehicleCrossedCurPath = true;
    turnedIn.VehicleDestPathID = 5;

    const ObjInfoList staying = {vehicle(kLongStreet, 6), turnedIn, vehicle(9, 4)};
    ObjInfoList vehicles = staying;
    vehicles.push_back(vehicle(9, 6));
    // A vehicle on a street off his way with no arrival set goes as well.
    vehicles.push_back({.nPathId = 9, .objType = Collision_Type_Vehicle});
    walker().RemoveTimeExceeded_Vehicles(vehicles);
    // The comparison also covers the order, so removing must not shuffle those that stay.
    EXPECT_EQ(vehicles, staying);

    placed().movingObj = {turnedIn};
    // Once it has crossed, a vehicle belongs to the street it drove to and no longer to the one in
    // its nPathId.
    EXPECT_EQ(walker().objDetInGivenPath(5).size(), 1u);
    EXPECT_TRUE(walker().objDetInGivenPath(9).empty());
}

TEST_F(Placement, TheFirstLessonsHintAtWhatLiesAheadInHisLane) {
    const struct {
        int level, path;
        float distance, lane;
        int hint;
    } cases[] = {
        {0, kRobbingPath, 6, 0, Hint_None},
        {0, kRobbingPath, 8, 0, Hint_Right},
        {0, kRobbingPath, 8, 0.4f, Hint_None},
        {0, kRobbingPath, 14, 0.4f, Hint_Jump},
        {0, kRobbingPath, 23, 0.4f, Hint_Left},
        {0, kRobbingPath, 28, -0.4f, Hint_Slide},
        {0, 11, 8, 0, Hint_Right},  // towards a bottle
        {0, 11, 8, 0.4f, Hint_None},
        {2, kRobbingPath, 3, 0, Hint_Tap},
        {2, kRobbingPath, 3, 0.4f, Hint_None},
    };
    for (const auto& c : cases) {
        // The lesson is laid from kRobbingPath even for the cases on street 11, because the same
        // call also fills streets beyond the first.
        walker().tutorial_ObjPlacing_atStarting(kRobbingPath, c.level);
        placed().ObjListInCurPathOfHero = walker().objDetInGivenPath(c.path);
        placed().CheckCollisions_Tutorial(c.distance, {}, c.lane, false, walker().pathLength[c.path], 3,
                                          c.path, false, c.level);
        // The hint is static and carries over from case to case. A Hint_None after a Hint_Right
        // therefore also shows that an old hint does not stay up.
        EXPECT_EQ(ZUQ_GameView::nArrowAnimType, c.hint) << c.level << ": " << c.distance << ", " << c.lane;
    }
}

TEST_F(Placement, ARetryHidesTheItemAnewWhenItsStoredPlaceIsEmpty) {
    // Searches from just after the demo level. If no level had this mission type, at() would throw
    // at the end of the list instead of reading past it.
    int level = ZUQ_Constants::nBB_Demo_LevelID + 1;
    while (hero().nPreDefinedMissionLevelInfo.at(level).missionType != MT_BringBackHere) ++level;
    ZUQ_GameView::mission_ButtonEvents(level);
    // Replaces what the first start stored with an empty list, which is still a stored value and
    // not a missing one. The retry has to notice that, hide an item again and store its single
    // record.
    hero().Save_MissionObjPlacedInfo(level, SDT_ObjPlacedInfo, {});
    ZUQ_GameView::mission_ButtonEvents(level);
    EXPECT_THAT(hero().retrive_Saved_MissionObjPlacedInfos(level, SDT_ObjPlacedInfo),
                testing::Optional(testing::SizeIs(1)));
}
