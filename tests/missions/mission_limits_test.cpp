// Each kind of mission, lost by its own limit, and won as a daily challenge.

#include "core/level_blob_store.h"
#include "missions/map_api.h"
#include "opponents/ai_player.h"
#include "opponents/running_game.h"
#include "playtest/autopilot.h"
#include "store/daily_challenge_datas.h"

namespace {

// What ends a run that achieves nothing: the wall at the end, the clock, the distance covered or
// the hero's energy.
enum class Limit { Gate, Time, Distance, Energy };

struct Mission {
    const char* name;
    int id;
    Limit limit;
    int challenge = -1;  ///< where the level draws one of two
};

class MissionLimits : public RunningGame, public testing::WithParamInterface<Mission> {
protected:
    /// Nothing stops the hero, and nothing he happens to run into counts.
    static void runInVain(Limit limit) {
        // Renewing the start time on each frame keeps the shield from running out. Once the game
        // is over, the time is set far back, so the shield has expired and does not hold up the
        // ending.
        C::useKeyLifeStartTime = ZUQ_Hero::bGameOver ? -100 : platform::gameTime();
        // Counts are cleared on each frame because the hero picks things up by chance on his way,
        // and enough of them would win the mission.
        hero().nCollectedItemCount = 0;
        hero().nCollectedMultipleItemCount = {};
        for (ZUQ_CharArray& letter : hero().pCharArray) letter.isEnable = false;
        if (hero().BB_CollectionItem) hero().BB_CollectionItem.setActive(false);
        if (hero().isAIplayerAvailable) ZUQ_AIPlayer::AI_PlayerObj->nEnergyMeter = 1;
        // Energy is topped up unless it is the limit under test. Otherwise a long run could end
        // from exhaustion before its own limit is reached.
        if (limit != Limit::Energy) hero().PlayerObj->nEnergyMeter = 1;
    }

    // Meant for the limits that raise an alert. The gate has none, and the test does not ask for
    // it.
    static std::string alertFor(Limit limit) {
        if (limit == Limit::Energy) return C::OutOfEnergy;
        return limit == Limit::Time ? C::TimeUp : C::DistanceExceed;
    }
};

TEST_P(MissionLimits, EndARunThatGetsNowhere) {
    const auto [name, id, limit, challenge] = GetParam();
    // For a level that draws one of two challenges, the level is set up once, its draw is replaced
    // and the record saved. The start below then reads the chosen one, so the order matters.
    if (challenge != -1) {
        View::mission_ButtonEvents(id);
        hero().pMissionData.nChallengesInnerItemType = challenge;
        hero().Save_LevelData(id, SDT_LevelInfo, hero().pMissionData);
    }
    startMission(id);
    game.afterFrame = [limit] { runInVain(limit); };
    // Weaving takes him round the corners where the street does not go straight on.
    for (int swipes = 0; !game.waitUntil([] { return ZUQ_Hero::bGameOver; }, 0.1); ++swipes) {
        // Ten minutes of game time bound the loop, since a run whose limit never takes effect
        // would otherwise go on without end.
        ASSERT_LT(platform::gameTime(), 600) << playtest::describeState();
        game.swipe(swipes % 2 == 0 ? playtest::Swipe::Left : playtest::Swipe::Right);
    }

    // Despite its name, the flag goes up for time and distance as well as for energy. Only the
    // gate ends a run without it.
    EXPECT_EQ(View::bOutOfEnergyTextAlert, limit != Limit::Gate);
    if (limit == Limit::Gate) {
        ASSERT_TRUE(hero().missionEndWall) << playtest::describeState();
        // The hero must have been stopped at the wall itself, within one unit of it.
        EXPECT_LT(glm::distance(hero().player.position(), hero().missionEndWall.position()), 1);
    } else {
        EXPECT_EQ(View::sAlertText, alertFor(limit));
    }
    // The hook would go on changing the run while the game-over screen comes up, so it is taken
    // off first.
    game.afterFrame = nullptr;
    ASSERT_TRUE(reaches(Screen_GameOverScreen));
    EXPECT_EQ(hero().retrive_Saved_LevelData(id, SDT_LevelInfo).value().nRetryCount, 1);
}

// Level 9 appears twice because it can be a jump or a slide challenge, and the last field settles
// which one is played.
constexpr Mission kMissions[] = {
    {"Coins", 15, Limit::Gate},
    {"Items", 8, Limit::Gate},
    {"SeveralItems", 12, Limit::Gate},
    {"Throw", 5, Limit::Gate},
    {"Kick", 7, Limit::Gate},
    {"Jump", 9, Limit::Gate, CT_Jump},
    {"Slide", 9, Limit::Gate, CT_Slide},
    {"CatchInTime", 25, Limit::Time},
    {"CatchInDistance", 29, Limit::Distance},
    {"CatchOnEnergy", 21, Limit::Energy},
    {"Word", 10, Limit::Time},
    {"BringBack", 14, Limit::Gate},
};
INSTANTIATE_TEST_SUITE_P(Kinds, MissionLimits, testing::ValuesIn(kMissions),
                         [](const auto& info) { return info.param.name; });

class DailyLevels : public RunningGame, public testing::WithParamInterface<int> {};

TEST_P(DailyLevels, CanBeWonAndLeaveTheMissionsAlone) {
    // The autopilot may lose a run, so a challenge counts as winnable if one of three attempts
    // succeeds.
    constexpr int kMostAttempts = 3;
    hero().pZUQ_DailyChallenge.clear();
    hero().nDailyChallenge_PrefillLevSel = 1;
    // The type for slot 0 has to be entered before the selection on the next line, which builds
    // the challenge from it.
    hero().nPreDefinedLevelInfo_DailyChallenge[0] = {.missionType = GetParam(), .baseLevel = 2};
    hero().select_DailyChallengeData(0, 1);

    View::bDailyChallenge = true;
    View::nDailyChallengeCurIndex = 0;
    for (int attempt = 0; attempt < kMostAttempts && !hero().pZUQ_DailyChallenge.at(0).bFinished; ++attempt) {
        View::mission_ButtonEvents(0);
        ASSERT_EQ(hero().pMissionData.nMissionType, GetParam());
        playtest::Autopilot(game).play(400);
    }
    EXPECT_TRUE(hero().pZUQ_DailyChallenge.at(0).bFinished);
    EXPECT_GE(hero().retrive_Saved_DailyChallenge_LevelData(0, SDT_LevelInfo).value().nLevelStarCount, 1);
    // Winning daily challenge 0 must neither create a record for mission 0 nor move the player's
    // place on the map.
    EXPECT_FALSE(hero().retrive_Saved_LevelData(0, SDT_LevelInfo));
    EXPECT_EQ(View::pMapObj->getCurrentClickedBtnPosIdx(), 0);
}

// The upper end of the range is exclusive, so each mission type is played once and gives its test
// its name.
INSTANTIATE_TEST_SUITE_P(Kinds, DailyLevels, testing::Range(0, kMissionTypeCount),
                         [](const auto& info) { return kMissionTypeNames[info.param]; });

}  // namespace
