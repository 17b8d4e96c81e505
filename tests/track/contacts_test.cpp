/*
 * Lets the hero meet obstacles, pits, pickups, balls, bottles and vehicles, and checks what each
 * contact does to him, his energy, his coins and his powers. Most tests put objects ahead of him,
 * run to a distance just before or after them, perhaps swipe or tap, and then read the state of
 * the hero, the walker and the game's static counters. Where waiting would be slow or inexact, a
 * test sets start times and durations itself and calls the hero's update directly.
 */
#include <gmock/gmock.h>

#include "cleared_street.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "track/moving_obj_placing.h"
#include "track/pickups.h"

using playtest::Swipe;

namespace {

struct Encounter {
    int code;
    // Empty when he runs on without answering.
    std::optional<Swipe> swipe;
    bool survives;
};

// Found by the test library through the namespace of Encounter, so it has to stay in the same one.
void PrintTo(const Encounter& encounter, std::ostream* out) {
    *out << encounter.code << (encounter.survives ? "_passed" : "_hit");
}

class Obstacle : public ClearedStreet, public testing::WithParamInterface<Encounter> {};

}  // namespace

TEST_P(Obstacle, CrashesHimUnlessHeAnswersItRightly) {
    const auto [code, swipe, survives] = GetParam();
    const float spot = putObstacle(code, 6);
    // Asserted, so that a crash before the swipe is not taken for the obstacle's doing.
    ASSERT_TRUE(runTo(spot - 1.4f));
    if (swipe) game.swipe(*swipe);
    // Two beyond the obstacle's distance, so true means that he has got past it and not merely up
    // to it.
    EXPECT_EQ(runTo(spot + 2), survives);
}

INSTANTIATE_TEST_SUITE_P(
    Track, Obstacle,
    testing::Values(Encounter{Code_WideHurdleRed, {}, false}, Encounter{Code_WideHurdleRed, Swipe::Up, true},
                    Encounter{Code_WideHurdleRed, Swipe::Down, false}, Encounter{Code_BoomGateRed, {}, false},
                    Encounter{Code_BoomGateRed, Swipe::Down, true},
                    Encounter{Code_BoomGateRed, Swipe::Up, false},
                    Encounter{Code_RedBarrel, Swipe::Up, false}, Encounter{Code_RedBarrel, Swipe::Left, true},
                    Encounter{Code_Taxi, Swipe::Down, false}, Encounter{Code_Taxi, Swipe::Right, true}),
    [](const auto& info) { return std::to_string(info.param.code) + "_" + std::to_string(info.index); });

TEST_F(ClearedStreet, APitSwallowsHimUnlessHeJumps) {
    const ZUQ_ObjInfo& pit = fixtureLines()[0].record;
    const float first = putAhead(placed().staticObj_PlacedDetails, pit, 5);
    // No frame runs between the two calls, so both distances count from the same place and the
    // pits lie 7 apart.
    const float second = putAhead(placed().staticObj_PlacedDetails, pit, 12);
    ASSERT_TRUE(runTo(first - 1.2f));
    game.swipe(Swipe::Up);
    // One jump has to carry him over the first pit only; he then meets the second without a swipe.
    EXPECT_TRUE(runTo(second - 1));
    EXPECT_FALSE(runTo(second + 1));
}

TEST_F(ClearedStreet, CoinsInHisLaneCountOnceAndDoubleWhileThePowerLasts) {
    for (const float ahead : {2.0f, 2.45f, 2.9f}) putCoin(ahead);
    // Lies in a side lane, so it must stay out of the count: three coins by the time he reaches
    // the power, not four.
    putCoin(3.5f, 0.4f);
    const float power = putPower(Line_DoubleCoins, 5);
    const float last = putCoin(7);
    runTo(power);
    EXPECT_EQ(ZUQ_Constants::nNoOfCollectedCoins, 3);
    runTo(last + 1);
    // The one coin after the power counts twice: 3 + 2 = 5.
    EXPECT_EQ(ZUQ_Constants::nNoOfCollectedCoins, 5);

    // The power has already run for longer than this, so it ends and the next coin counts once: 5
    // + 1 = 6.
    ZUQ_Constants::fCoin_2x_TotTime = 0.1f;
    runTo(putCoin(2) + 1);
    EXPECT_EQ(ZUQ_Constants::nNoOfCollectedCoins, 6);
    EXPECT_TRUE(ZUQ_GameView::pZuqDispProp.empty());
}

TEST_F(ClearedStreet, TripleCoinsTakeOverFromDoubleCoins) {
    putPower(Line_DoubleCoins, 2);
    runTo(putPower(Line_TripleCoins, 4) + 0.5f);
    runTo(putCoin(2) + 1);
    // One coin gives three, so the powers neither add up nor multiply, and only the later one is
    // still displayed.
    EXPECT_EQ(ZUQ_Constants::nNoOfCollectedCoins, 3);
    ASSERT_EQ(ZUQ_GameView::pZuqDispProp.size(), 1u);
    EXPECT_EQ(ZUQ_GameView::pZuqDispProp[0].ID, Code_TripleCoins);
}

TEST_F(ClearedStreet, TheMagnetPullsCoinsFromEveryLaneOnce) {
    runTo(putPower(Line_Magnet, 2) + 0.5f);
    putCoin(1.9f, -0.4f);
    const float last = putCoin(1.95f, 0.4f);
    // One frame is enough for the magnet to take hold of both coins, although neither lies in his
    // lane.
    game.frame();
    EXPECT_EQ(hero().pCoinObj.size(), 2u);
    // Redraws the street while the coins are on their way to him; they must still count once each,
    // making 2.
    show();
    runTo(last + 1);
    EXPECT_EQ(ZUQ_Constants::nNoOfCollectedCoins, 2);
    EXPECT_TRUE(hero().pCoinObj.empty());
}

TEST_F(ClearedStreet, TheMagnetEndsAsItsTimeComesAndTheOtherPowersJustAfter) {
    struct Case {
        int line;
        bool PowerState::*isRunning;
        // References to the game's own static values, so writing through a case changes the
        // running power, even though the cases are const.
        float& startTime;
        float& duration;
        bool runsOn;
    };
    const Case cases[] = {
        {Line_Magnet, &PowerState::bMagnet, ZUQ_Constants::fMagnetPowerStartTime,
         ZUQ_Constants::fMagnetPowerTotTime, false},
        {Line_DoubleCoins, &PowerState::bCoin_2x, ZUQ_Constants::fCoin_2x_StartTime,
         ZUQ_Constants::fCoin_2x_TotTime, true},
        {Line_Invisibility, &PowerState::bInvisibleMode, ZUQ_Constants::fInvisbleMode_StartTime,
         ZUQ_Constants::fInvisbleMode_TotTime, true},
    };
    for (const Case& power : cases) {
        SCOPED_TRACE(power.line);
        runTo(putPower(power.line, 2) + 0.5f);
        ASSERT_TRUE(hero().*power.isRunning);
        putCoin(1);
        // Exactly its duration since it started, with no frame in between.
        power.startTime = 0;
        // With a start time of 0, the elapsed time equals the game time, and so the duration
        // exactly. This is the boundary at which the magnet has ended and the other powers still
        // run.
        power.duration = platform::gameTime();
        hero().splPowersFunctionalities();
        EXPECT_EQ(hero().*power.isRunning, power.runsOn);
        // The coin put 1 ahead would be in reach of a magnet, so an empty list shows that none
        // pulls any more.
        EXPECT_TRUE(hero().pCoinObj.empty());
        // Now the elapsed time is greater than the duration, which ends the other powers too.
        power.duration = 0;
        hero().splPowersFunctionalities();
        EXPECT_FALSE(hero().*power.isRunning);
    }
}

TEST_F(ClearedStreet, InvisibilityCarriesHimThroughHazardsUntilItWearsOff) {
    ZUQ_Constants::fInvisbleMode_TotTime = 3;
    runTo(putPower(Line_Invisibility, 2) + 0.3f);
    EXPECT_LT(hero().pHero_MeshRenderer->material().color.a, 1);
    putObstacle(Code_RedBarrel, 1.5f);
    putPower(Line_SmokeBomb, 2.5f);
    // The barrel, the smoke bomb and the trap lie at 1.5, 2.5 and 3.5 ahead, so this one run takes
    // him through all three.
    ASSERT_TRUE(runTo(putPower(Line_Trap, 3.5f) + 1));

    // Waits for the effect to wear off by itself; the same kind of trap must then crash him.
    ASSERT_TRUE(game.waitUntil([] { return !hero().bReduceAlpha; }, 4));
    EXPECT_EQ(hero().pHero_MeshRenderer->material().color.a, 1);
    EXPECT_FALSE(runTo(putPower(Line_Trap, 2) + 1));
}

TEST_F(ClearedStreet, ASmokeBombCrashesHim) {
    EXPECT_FALSE(runTo(putPower(Line_SmokeBomb, 3) + 1));
    EXPECT_TRUE(hero()._Go_Smoke.activeSelf());
    EXPECT_TRUE(ZUQ_ObjPlacing::GlowInstanceList.empty());
}

TEST_F(ClearedStreet, FirstAidRestoresEnergy) {
    walker().nEnergyMeter = 0.4f;
    putPower(Line_MedPlus, 2);
    // Stops 1 short of the second pickup, so that the energy read next shows the effect of the
    // first alone.
    runTo(putPower(Line_MedKit, 10) - 1);
    const float afterMedPlus = walker().nEnergyMeter;
    EXPECT_GT(afterMedPlus, 0.4f);
    game.wait(2.5);
    EXPECT_GT(walker().nEnergyMeter, afterMedPlus);
}

TEST_F(ClearedStreet, StackedSpeedPowersEndAtTheSpeedFromBeforeThem) {
    walker().speed = 4;
    for (const int code : {Code_SpeedUp, Code_SpeedUp, Code_SpeedDown})
        startPower(hero(), code, hero().player.position());
    // The factors multiply: 4 becomes 5, then 6.25, then 3.75. The display has two entries for
    // three powers, as both speed-ups share one.
    EXPECT_FLOAT_EQ(walker().speed, 4 * 1.25f * 1.25f * 0.6f);
    EXPECT_EQ(ZUQ_GameView::pZuqDispProp.size(), 2u);

    // Moving the start times back by 11 stands in for waiting until both powers have run out.
    ZUQ_Constants::fSpdInc_StartTime -= 11;
    ZUQ_Constants::fSpdDec_StartTime -= 11;
    hero().splPowersFunctionalities();
    // Compared exactly: the speed from before the first power has to come back, not the last speed
    // or a product of the factors.
    EXPECT_EQ(walker().speed, 4);
    EXPECT_FALSE(hero().bSplPowersActivated);
}

TEST_F(ClearedStreet, LettersFillTheWordFromItsEnd) {
    hero().nGameMode = GMT_Missions;
    hero().pMissionData.nMissionType = MT_WordFinding;
    hero().pCharArray = {{.character = 'S'}, {.character = 'E'}, {.character = 'E'}};
    // The character's code sets the distance as well: 'E' is 69 and lies at 17.25, 'X' is 88 and
    // lies at 22.
    for (const char letter : {'E', 'X'})
        placed().missionObj_PlacedDetails.push_back(
            placedAt(walker(), missionItem(letter - 'A', {}, 4), kRobbingPath, letter / 4.0f, 0));
    ZUQ_ObjPlacing::wordPlacing(placed().missionObj_PlacedDetails);

    for (const SceneObject letter : ZUQ_ObjPlacing::missionObjInstanceList)
        for (int box = 0; box < 2; ++box) hero()._OnHeroContact(letter);
    EXPECT_FALSE(hero().pCharArray[0].isEnable || hero().pCharArray[1].isEnable);
    EXPECT_TRUE(hero().pCharArray[2].isEnable);
    EXPECT_EQ(hero().pBezierAnimation.size(), 2u);
}

TEST_F(ClearedStreet, AKickedBallHitsTheRobberAndAKnockedOneDoesNot) {
    // He runs into this ball without a tap, which must not count as a kick even after it has had
    // time to roll.
    runTo(putObstacle(Code_Football, 3) + 0.5f);
    game.wait(1);
    EXPECT_EQ(hero().nTot_KickCount, 0);

    // Stops 3 before the ball, so that the tap comes while it is still ahead of him.
    runTo(putObstacle(Code_Football, 5) - 3);
    game.tap({160, 240});
    EXPECT_TRUE(game.waitUntil([] { return hero().nTot_KickCount == 1; }, 3));
}

TEST_F(ClearedStreet, ABottleStaysInHisHandThroughARedrawAndHitsTheRobber) {
    runTo(putObstacle(Code_Bottle, 3) + 2);
    ASSERT_TRUE(ZUQ_Hero::bThrwObjPicked);
    // The redraw must not take away the bottle that he has already picked up.
    show();
    game.wait(0.5);
    game.tap({160, 240});
    EXPECT_TRUE(game.waitUntil([] { return hero().nTot_ThrowCount == 1; }, 3));
}

TEST_F(ClearedStreet, ARobberBehindHimLeavesTheDefaultRange) {
    ZUQ_AIPlayer::AI_PlayerObj->fDistFrmStrtPnt = here() - 5;
    // Starts at 0 so that the 8 can only come from the call.
    float range = 0;
    hero().FindTarPosForKick_ThrowObjects(0.5f, range);
    EXPECT_EQ(range, 8);
}

TEST_F(ClearedStreet, TheAttackersBottleCostsEnergyUnlessHeIsProtected) {
    for (const bool invisible : {true, false}) {
        hero().bInvisibleMode = invisible;
        // Read again in each round, so that only this bottle's cost is measured.
        const float spot = here() + 2, energy = walker().nEnergyMeter;
        const SceneObject bottle = platform::instantiate(
            ZUQ_ObjPlacing::Throw_Bottle, walker().findPos(walker().currentPathIndex, spot, 0));
        bottle.setName(ZUQ_ObjPlacing::attackerBottleName());
        ASSERT_TRUE(runTo(spot + 0.5f));
        // The handle turns false once the object is destroyed, and the bottle has to go whether or
        // not he is protected.
        EXPECT_FALSE(bottle);
        game.wait(2);
        // While invisible he may still lose a little energy, but less than the smallest decrease
        // for a hit.
        EXPECT_EQ(energy - walker().nEnergyMeter >= walker().EnergyDecMinVal, !invisible);
    }
}

TEST_F(ClearedStreet, ARunMayEndInTheFrameOfAKick) {
    runTo(putObstacle(Code_Football, 5) - 3);
    game.tap({160, 240});
    ASSERT_TRUE(game.waitUntil([] { return ZUQ_Hero::bkickObjFly; }, 3));
    hero().setMissionFailedInCatchMode();
    // Makes sure that the case is the intended one: the kicked ball's index now lies past the end
    // of the list, while the kick is still under way. The frames that follow must cope with that
    // and clear the flag.
    ASSERT_GE(ZUQ_Objects::kickObj_InstanceID, std::ssize(ZUQ_ObjPlacing::dynObjList));
    game.wait(1.5);
    EXPECT_FALSE(ZUQ_Hero::bkickObjFly);
}

TEST_F(ClearedStreet, ARollingBallOutlastsARedrawByAFewSeconds) {
    runTo(putObstacle(Code_Football, 2) + 1);
    // A copy of the handle, taken before the redraw, since the list may no longer lead to this
    // ball afterwards.
    const SceneObject ball = ZUQ_ObjPlacing::dynObjList.at(0);
    ASSERT_EQ(ZUQ_Objects::kickObj_InstanceID, -1);
    show();
    game.wait(4.5);
    EXPECT_TRUE(ball);
    // Brings the total to 5.1 after the redraw, so the ball must vanish somewhere between 4.5 and
    // 5.1.
    game.wait(0.6);
    EXPECT_FALSE(ball);
}

TEST_F(ClearedStreet, ADrivingVehicleIsHeardCrashesHimAndGoesWithTheStreet) {
    ZUQ_ObjInfo van = placedAt(walker(), vehicleLines()[1].record, walker().currentPathIndex, here() + 4, 0);
    van.VehicleAnimPoint = van.ObjPos;
    ZUQ_MovingObjPlacing::MovObjPlaceAtRuntime({van});
    const SceneObject shown = ZUQ_MovingObjPlacing::MovObjList.at(0);
    EXPECT_TRUE(shown.get<platform::AudioSource>()->isPlaying());
    // Runs only as far as the van's own distance, so he has to crash before he reaches its middle.
    EXPECT_FALSE(runTo(van.fDistFrmStrtPnt));
    walker().DestroyAllTypesofObjects(true);
    EXPECT_FALSE(shown);
}
