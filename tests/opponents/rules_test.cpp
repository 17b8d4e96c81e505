/*
 * Checks rules that work on plain values without a running game: choosing a dodge, shortening a
 * score and storing the list of caught robbers as text. Each test hands its input to a function
 * and compares what comes back.
 */
#include <gtest/gtest.h>

#include "opponents/ai_player_data.h"
#include "opponents/caught_details.h"
#include "opponents/dodging.h"
#include "opponents/score_rules.h"

namespace {

constexpr float kLane = 0.4f;
// With the runner at 10, a hurdle at 11 is 1 away and inside the window from 1.05 down to 0.75.
// One at 10.5 is already too near, and one at 11.3 not yet in reach.
constexpr Reflexes kReflexes{.obstacleFrom = 1.05f, .obstacleUntil = 0.75f, .fixtureFrom = 1.6f};

ZUQ_ObjInfo objectAt(float distance, float offset, int kind, int placing = OPT_Dynamic) {
    return {.objPlaceType = placing,
            .fDistFrmStrtPnt = distance,
            .fOffset = offset,
            .objType = kind,
            .fLength = 0.3f,
            .fWidth = 0.2f};
}

TEST(Dodging, ReactsOnlyToWhatIsInHisLaneAndWithinReach) {
    const struct {
        const char* what;
        ZUQ_ObjInfo object;
        float lane;
        // Collision_Type_Escape means that he neither jumps nor slides; he may still change lanes,
        // as for the barrel.
        int move;
        // Empty when he stays in his lane.
        std::optional<float> newLane;
    } cases[] = {
        {"hurdle", objectAt(11, 0, Collision_Type_Jump), 0, Collision_Type_Jump, {}},
        {"hurdle too near", objectAt(10.5f, 0, Collision_Type_Jump), 0, Collision_Type_Escape, {}},
        {"hurdle too far", objectAt(11.3f, 0, Collision_Type_Jump), 0, Collision_Type_Escape, {}},
        {"hurdle beside", objectAt(11, kLane, Collision_Type_Jump), 0, Collision_Type_Escape, {}},
        {"bar", objectAt(11, 0, Collision_Type_Slide), 0, Collision_Type_Slide, {}},
        {"ball", objectAt(11, 0, Collision_Type_Kick), 0, Collision_Type_Escape, {}},
        {"barrel", objectAt(11, 0, Collision_Type_Blocked), 0, Collision_Type_Escape, kLane},
        {"centre pit", objectAt(11.5f, 0, Collision_Type_Pit, OPT_Static), 0, Collision_Type_Jump, {}},
        {"side pit", objectAt(11.5f, kLane, Collision_Type_Pit, OPT_Static), kLane, Collision_Type_Escape, 0},
    };
    for (const auto& c : cases) {
        // The street is 30 long and he is at 10. The static pits at 11.5 lie beyond 1.05 but
        // within the 1.6 that holds for fixtures.
        const Dodge dodge = findDodge({c.object}, {0, 30, false, 10, c.lane}, kReflexes, kLane);
        EXPECT_EQ(dodge.move, c.move) << c.what;
        EXPECT_EQ(dodge.lane, c.newLane) << c.what;
    }
}

TEST(Dodging, MirrorsDistancesAndLanesAgainstTheStreet) {
    // Run backwards, 19 on a street of 30 becomes 11, which is 1 ahead of him, and the offset 0.2
    // becomes -0.2. The van thus blocks the lane at -0.4 and leaves the one at 0.4 free.
    ZUQ_ObjInfo van = objectAt(19, 0.2f, Collision_Type_Vehicle);
    van.fLength = 0.6f;
    EXPECT_EQ(findDodge({van}, {0, 30, true, 10, -kLane}, kReflexes, kLane).lane, kLane);
    EXPECT_EQ(findDodge({van}, {0, 30, true, 10, kLane}, kReflexes, kLane).lane, std::nullopt);
}

TEST(Scores, StoriesShortenTheScore) {
    // Thousands are cut off and not rounded, or this would be 457K.
    EXPECT_EQ(storyScoreText(456'789), "456K");
    EXPECT_EQ(storyScoreText(2'000'000), "2 Million");
    EXPECT_EQ(storyScoreText(1'050'000), "1.05 Million");
}

TEST(CaughtList, KeepsWhatIsReadableAndAlwaysHasEveryRobber) {
    std::vector<ZUQ_AIPlayerData> robbers(3);
    robbers[1].Name = "Fingers";
    robbers[2].Name = "Sid";
    const std::vector<ZUQ_CaughtDetails> stored = {{"Pip", 2, 7}};
    const std::string text = caughtListToText(stored);
    EXPECT_EQ(text, R"({"nCaughtCount":2,"nAttempts":7,"Name":"Pip"}~)");

    const std::vector<ZUQ_CaughtDetails> repaired = {{"Pip", 2, 7}, {"Fingers", 0, 0}, {"Sid", 0, 0}};
    // The entry cut short is dropped, and the second and third robbers are filled in with zero
    // counts. Pip keeps the first place.
    EXPECT_EQ(caughtListFromText(text + R"({"nCaught)", robbers), repaired);
    // Four entries for three robbers: the surplus one must go.
    EXPECT_EQ(caughtListFromText(text + text + text + text, robbers).size(), 3u);
}

}  // namespace
