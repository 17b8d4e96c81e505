/*
 * Checks how successive level records are generated, how failures ease them, and which stored
 * forms are accepted back. Asking for a level advances a progression kept per mission type and
 * base level, so the expected numbers depend on the order and count of calls within a test. The
 * progression lives in the preferences and outlasts the generator object, while daily challenges
 * advance one of their own. The later tests look at the tables behind it: the bounds, the word
 * lists, the JSON form of a record and the sequence of level codes.
 */
#include "missions/level_generator.h"

#include <set>

#include "core/preference.h"
#include "core/settings_keys.h"
#include "missions/level_codes.h"
#include "platform/preferences.h"
#include "support/fixtures.h"

namespace {

// googletest builds a new fixture for each test, so the generator never carries memory from one
// test to the next.
class LevelGenerator : public PlatformTest {
protected:
    // Each call moves the progression on by one step, so it is not a plain query: asking twice
    // gives two different levels.
    ZUQ_Missions next(int type, int base) { return generator.LevelGenerationDatas(0, type, base); }
    ZUQ_Missions nextDaily(int type, int base) {
        return generator.LevelGenerationDatas_DailyChallenge(0, type, base);
    }

    ZUQ_LevelGenerator generator;
};

TEST_F(LevelGenerator, RaisesTheTargetAndStepsEveryGroupOnceInACycle) {
    // The starter target of 100 plus one step of 10. The four calls below add 40 more, which gives
    // 150.
    EXPECT_EQ(next(MT_Collection, 0).nTargetCount, 110);
    ZUQ_Missions level;
    for (int step = 0; step < 4; ++step) level = next(MT_Collection, 0);
    EXPECT_EQ(level.nTargetCount, 150);
    EXPECT_EQ(level.incrementData, "1/1/1/1");
    EXPECT_EQ(level.nDynamicObjPlacingProb, 45);

    // Replacing the object drops all it holds in memory. The target still goes on from 150 to 160,
    // so it was read from the preferences. The single '1' left in incrementData shows that a new
    // cycle began after "1/1/1/1".
    generator = ZUQ_LevelGenerator();  // as after a restart
    level = next(MT_Collection, 0);
    EXPECT_EQ(level.nTargetCount, 160);
    EXPECT_EQ(std::ranges::count(level.incrementData, '1'), 1);
}

TEST_F(LevelGenerator, StopsAtItsBoundsInBothDirections) {
    ZUQ_Missions coins, word;
    // More steps than needed: at 10 a step, the target covers the way from 100 to 1000 in 90
    // calls, and the remaining ones must not push it further.
    for (int step = 0; step < 120; ++step) {
        coins = next(MT_Collection, 0);
        word = next(MT_WordFinding, 4);
    }
    EXPECT_EQ(coins.nTargetCount, 1000);
    EXPECT_EQ(word.HeroStartEnergy, 50);
    EXPECT_EQ(word.nWF_OringinalCharPlacingProb, 25);

    ZUQ_Missions chase = next(MT_Catching, 0);
    generator.Level_Prob_Decrement(chase);
    EXPECT_EQ(chase.EnemyStartEnergy, 88);
    // Further easing takes the enemy's energy from 88 up to 100, where it has to stay however many
    // retries follow.
    for (int retry = 0; retry < 5; ++retry) generator.Level_Prob_Decrement(chase);
    EXPECT_EQ(chase.EnemyStartEnergy, 100);
}

TEST_F(LevelGenerator, EasesObstaclesButNotTheGoal) {
    // Pairs of a probability before and after one easing. The step grows with the value: 30 loses
    // 2 and 70 loses 4, while 20 stays as it is.
    for (const auto& [before, after] : {std::pair{30, 28}, {70, 66}, {20, 20}}) {
        ZUQ_Missions level = generator.StarterLevelDatas(0, MT_Collection, 0);
        level.nDynamicObjPlacingProb = before;
        generator.Level_Prob_Decrement(level);
        EXPECT_EQ(level.nDynamicObjPlacingProb, after);
        EXPECT_EQ(level.nTargetCount, 100);
    }
}

TEST_F(LevelGenerator, DailyChallengesTakeTwoStepsAndLeaveTheMissionsAlone) {
    EXPECT_EQ(nextDaily(MT_Collection, 1).nTargetCount, 200);
    EXPECT_EQ(nextDaily(MT_Collection, 1).nTargetCount, 250);

    next(MT_Collection, 0);
    // The mission call above left its target at 110, and two steps of 10 make 130. The next
    // mission then gets 120, one step from 110, so the daily call did not write to the missions'
    // progression.
    EXPECT_EQ(nextDaily(MT_Collection, 0).nTargetCount, 130);
    EXPECT_EQ(next(MT_Collection, 0).nTargetCount, 120);
}

TEST_F(LevelGenerator, StartsAfreshFromATamperedProgression) {
    // The suffix "00" selects the progression that the call below reads. The text cannot be
    // parsed, so counting restarts at 100 and one step gives 110.
    platform::preferences::setString(SettingsKeys::playerPref_LevelGeneration + std::string("00"), "junk@1");
    EXPECT_EQ(next(MT_Collection, 0).nTargetCount, 110);
}

TEST_F(LevelGenerator, KeepsEveryValueBetweenItsBounds) {
    for (int type = 0; type < kMissionTypeCount; ++type)
        for (int base = 0; base < kBaseLevelCount; ++base)
            for (int param = 0; param < kMissionParamCount; ++param) {
                SCOPED_TRACE(testing::Message() << type << " " << base << " " << param);
                EXPECT_GE(generator.BaseProb[type][base][param], generator.MinProb[type][base][param]);
                EXPECT_LE(generator.BaseProb[type][base][param], generator.MaxProb[type][base][param]);
            }
}

TEST_F(LevelGenerator, KnowsDistinctUpperCaseWordsOfEveryLength) {
    // An assertion, since the loop below uses at(), which throws for a length that has no list.
    // Seven lists match the lengths 3 to 9.
    ASSERT_EQ(generator.wordsByLength.size(), 7u);
    for (int length = 3; length <= 9; ++length) {
        const std::vector<std::string>& words = generator.wordsByLength.at(length);
        // A set drops duplicates, so its size reaches the expected count only if that many words
        // differ.
        EXPECT_EQ(std::set(words.begin(), words.end()).size(), length == 3 ? 94u : 140u);
        for (const std::string& word : words)
            EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
    }
    // No list exists for 12 letters, and the fallback is a fixed word instead of an exception.
    EXPECT_EQ(generator.selectWordsBasedGivenLength(12), "WORD");
}

TEST_F(LevelGenerator, RecordsSurviveTheirStoredFormUnlessDamaged) {
    const ZUQ_Missions level = next(MT_MultipleCollection, 1);
    EXPECT_EQ(levelRecordFromJson(levelRecordToJson(level)), level);

    // Each entry spoils one property of a valid record. The record is of the multiple-collection
    // type, so its item string and item count are in use and have to agree with the rest.
    const std::function<void(ZUQ_Missions&)> damages[] = {
        [](auto& record) { record.nMissionType = 6; },
        [](auto& record) { record.nBaseLevelIdx = 5; },
        [](auto& record) { record.nNumOfMultipleCollection = 4; },
        [](auto& record) { record.pMultipleCollectionDatasString = "3-50-4-"; },
        [](auto& record) { record.pMultipleCollectionDatasString.insert(0, "9"); },
        [](auto& record) { record.bIsAiPlayerNeed = true; },
        [](auto& record) { record.nMissionType = MT_WordFinding; },
    };
    for (const auto& damage : damages) {
        // A new copy for each damage, so that a rejection can only come from that one change.
        ZUQ_Missions damaged = level;
        damage(damaged);
        EXPECT_FALSE(levelRecordFromJson(levelRecordToJson(damaged))) << &damage - damages;
    }
    for (const char* text : {"", "Null", "{}", "[1]"}) EXPECT_FALSE(levelRecordFromJson(text)) << text;
}

TEST(LevelCodes, VaryFromLevelToLevel) {
    const auto& codes = generatedLevelCodes();
    // Compares each code with the ten before it. The end pointer &codes[i] is exclusive, so the
    // code is not counted against itself.
    for (int i = 10; i < kGeneratedLevelCount; ++i) {
        EXPECT_EQ(std::count(&codes[i - 10], &codes[i], codes[i]), 0) << i;
        // Two neighbours may share a mission type, but three in a row may not.
        EXPECT_FALSE(missionTypeOfCode(codes[i]) == missionTypeOfCode(codes[i - 1]) &&
                     missionTypeOfCode(codes[i]) == missionTypeOfCode(codes[i - 2]))
            << i;
    }
    // Weights 100 and 101 lie on either side of the border between the first two codes, and the
    // last weight below the sum belongs to code 29.
    EXPECT_EQ(levelCodeAtWeight(100), 0);
    EXPECT_EQ(levelCodeAtWeight(101), 1);
    EXPECT_EQ(levelCodeAtWeight(kLevelCodeWeightSum - 1), 29);
}

}  // namespace
