// What a boost that was bought in the shop changes in a chase.

#include "platform/clock.h"
#include "playtest/autopilot.h"
#include "shopping.h"
#include "store/wallet.h"
#include "track/pickups.h"
#include "track/placement_rules.h"

namespace {

// Each test begins inside a running chase, with the wallet filled beforehand, so that buy() can be
// called straight away and a price is not what makes it fail.
class Boosts : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        for (const Currency currency : {Currency_Lives, Currency_Keys, Currency_Coins})
            deposit(currency, 500'000);
        playtest::startChase(game);
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    }

    // Looked up anew on each call, so a test that starts a second chase reads whatever PlayerObj
    // points to by then.
    static ZUQ_PathInfo& walker() { return *hero().PlayerObj; }

    /// By way of the pause screen, and back into the run.
    void buy(std::initializer_list<BoostItem> boosts) {
        game.back();
        game.wait(1.5);
        playtest::press(game, View::But_Pause_Boost);
        for (const BoostItem boost : boosts) {
            // The enumerator doubles as the row number in the boost list. Some balance has to
            // change, which shows that the price was paid and the boost really bought.
            ASSERT_NE(watchRow(game, boost), Balances{}) << boost;
            game.waitUntil([] { return !View::bBoostUpgradeAnim; }, 10);
        }
        playtest::press(game, View::But_DailyChallenge_Back);
        playtest::press(game, View::But_Pause_Resume);
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    }

    // Starts the power directly at the hero's own position, so no test has to wait for the object
    // to turn up on the track.
    static void pickUp(int code) { startPower(hero(), code, hero().player.position()); }
};

TEST_F(Boosts, PowersLastLonger) {
    struct Case {
        int code;
        // A reference rather than a copy: the callback below reads it after each frame and so sees
        // the moment the game clears the flag.
        const bool& isRunning;
        double seconds;
    };
    buy({Boost_Coin2x, Boost_Coin3x, Boost_Magnet, Boost_Shield});
    for (const Case& c : {Case{Code_Invisibility, hero().bInvisibleMode, 15},
                          {Code_DoubleCoins, hero().bCoin_2x, 15},
                          {Code_TripleCoins, hero().bCoin_3x, 15},
                          {Code_Magnet, hero().bMagnet, 20}}) {
        playtest::startChase(game);
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
        const float start = platform::gameTime();
        pickUp(c.code);
        float end = 0;
        game.afterFrame = [&] {
            // Keeps the first frame on which the power is off. A power that did not start gives a
            // length near 0, and one that does not stop leaves end at 0; both miss the expected
            // seconds.
            if (end == 0 && !c.isRunning) end = platform::gameTime();
        };
        playtest::Autopilot(game).play(c.seconds + 1);
        // The callback refers to locals of this round, so it has to go before they do.
        game.afterFrame = nullptr;
        EXPECT_NEAR(end - start, c.seconds, 0.2) << c.code;
    }
}

TEST_F(Boosts, FirstAidHealsMore) {
    const auto healing = [](int code) {
        // Half a meter leaves room to heal. The gain is read from nEnergyMeterNext, the value the
        // meter is heading for, so nothing has to wait for it to fill.
        walker().nEnergyMeter = 0.5f;
        pickUp(code);
        return walker().nEnergyMeterNext - 0.5f;
    };
    const float medPlus = healing(Code_MedPlus), medKit = healing(Code_MedKit);
    buy({Boost_MedPlus, Boost_MedKit});
    EXPECT_NEAR(healing(Code_MedPlus), medPlus + 0.02f, 1e-4);
    EXPECT_NEAR(healing(Code_MedKit), medKit + 0.03f, 1e-4);
}

TEST_F(Boosts, TheScoreClimbsTwiceAsFast) {
    const auto pointsPerUnit = [this] {
        game.wait(0.1);
        const int before = hero().nScore_Current;
        game.frame();
        // Dividing by the distance run in that one frame takes the runner's speed out of the
        // figure, so a faster run after the purchase does not pass for a better score.
        return (hero().nScore_Current - before) / (walker().speed * GameDriver::kFrameSeconds);
    };
    const double plain = pointsPerUnit();
    ASSERT_GT(plain, 0);
    buy({Boost_Score});
    EXPECT_NEAR(pointsPerUnit() / plain, 2, 0.3);
}

TEST_F(Boosts, BottlesAndBallsTurnUpMoreOften) {
    const auto weightOf = [](int kind) {
        double sum = 0;
        // Adds up the rows of one kind, since a kind may have several objects with a weight of
        // their own.
        for (const ObjectWeight& row : walker().pObj->DynamicObjIndexBasedProbability)
            if (objectLine(row.line).record.objType == kind) sum += row.weight;
        return sum;
    };
    const double bottles = weightOf(Collision_Type_Throw), balls = weightOf(Collision_Type_Kick);
    buy({Boost_Bottle, Boost_Ball});
    playtest::startChase(game);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    // A ratio to the weight before the purchase: 1.2 means a fifth more. Had there been no weight
    // before, the division would give no finite number and the check would fail.
    EXPECT_NEAR(weightOf(Collision_Type_Throw) / bottles, 1.2, 0.05);
    EXPECT_NEAR(weightOf(Collision_Type_Kick) / balls, 1.2, 0.05);
}

}  // namespace
