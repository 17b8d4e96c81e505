/*
 * Sends forms straight to the local score keeper and compares its text replies, with no game or
 * network involved. A reply starts with a status, 0 for accepted and 1 for refused; a list adds a
 * line telling whether the player is in the top five, then one row per entry. Each test has its
 * own database in a temporary folder.
 */
#include "platform/local/score_keeper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using platform::http::Form;

class ScoreKeeping : public testing::Test {
protected:
    // The checksum covers the id, the score, the level count 3 and the salt given to the keeper:
    // id 1001 with 70 points is signed as "1001703salt". Changing complevels here means changing
    // the 3 in the format string too.
    static Form post(const std::string& id, int score, const std::string& name = " ") {
        return {{"uid", "0"},
                {"installid", id},
                {"name", name},
                {"mode", "2"},
                {"gametype", "0"},
                {"score", std::to_string(score)},
                {"complevels", "3"},
                {"crc", std::to_string(ZUQ_GameView::CRC(fmt::format("{}{}3salt", id, score)))}};
    }
    std::string listFor(const std::string& id) {
        return keeper.answer({{"mode", "4"}, {"uid", "0"}, {"gametype", "0"}, {"installid", id}});
    }

    // Must stay above the keeper: members are built in order and destroyed in reverse, so the
    // folder outlives the open database.
    TemporaryFolder folder;
    platform::local::ScoreKeeper keeper{folder.path / "scores.db", "salt", {}, {}};
};

TEST_F(ScoreKeeping, ListsTheLeadersAndThePlayersNeighbour) {
    for (int i = 1; i <= 7; ++i)
        ASSERT_EQ(keeper.answer(post(std::to_string(1000 + i), 80 - 10 * i, "P")), "0");
    // The fields are id, score, levels, rank and name.
    const std::string leaders = "\n1001 70 3 1 P\n1002 60 3 2 P\n1003 50 3 3 P";
    const std::string topFive = leaders + "\n1004 40 3 4 P\n1005 30 3 5 P";
    EXPECT_EQ(listFor("1005"), "0\n1" + topFive);
    EXPECT_EQ(listFor("5555"), "0\n0" + topFive);
    // Rank 7 lies outside the top five, so the player gets the first three, the neighbour just
    // above and himself.
    EXPECT_EQ(listFor("1007"), "0\n0" + leaders + "\n1006 20 3 6 P\n1007 10 3 7 P");
}

TEST_F(ScoreKeeping, KeepsTheBestScoreAndOneWordOfTheName) {
    // This id is larger than a signed 64-bit integer can hold and must still come back unchanged.
    const std::string id = "9992947211124796283";
    keeper.answer(post(id, 500));
    EXPECT_EQ(listFor(id), "0\n1\n" + id + " 500 3 1 Player");
    // The lower score does not replace 500, but the name is updated. It loses its angle brackets
    // and ends at the line break, so it cannot add a forged row to the list.
    keeper.answer(post(id, 200, "O'Ha<b>\n7 9 0 1 Fake"));
    EXPECT_EQ(listFor(id), "0\n1\n" + id + " 500 3 1 O'Hab");
}

TEST_F(ScoreKeeping, GivesEachFriendWithAScoreOnce) {
    keeper.answer(post("1001", 70));
    keeper.answer(post("1002", 60));
    // The repeated 1002 appears once among the friends and 1009, who has no score, not at all.
    // Friend rows have four fields and no name, unlike the five of the global rows.
    EXPECT_EQ(keeper.answer({{"uid", "1002"},
                             {"mode", "6"},
                             {"gametype", "0"},
                             {"friendsid", "1002,1009,1002"},
                             {"installid", "0"},
                             {"lb", "0,1"}}),
              "0\n1\n1001 70 3 1 Player\n1002 60 3 2 Player\n1002 60 3 0");
}

TEST_F(ScoreKeeping, RefusesAPostWithAnyFieldOutOfOrder) {
    const Form changes{{"score", "501"}, {"crc", "1"},      {"gametype", "2"},
                       {"mode", "5"},    {"uid", "1 OR 1"}, {"complevels", ""}};
    // One field is changed per form and the checksum is left as it was, so a score of 501 no
    // longer matches it.
    for (const auto& [name, value] : changes) {
        Form form = post("1001", 500);
        std::ranges::find(form, name, &Form::value_type::first)->second = value;
        EXPECT_EQ(keeper.answer(form), "1") << name;
    }
    // These forms carry a matching checksum, apart from the empty one, so it is the negative score
    // and the ids of 1 and 20 digits that are refused.
    for (const Form& form : {post("1001", -5), post("7", 500), post("12345678901234567890", 500), Form{}})
        EXPECT_EQ(keeper.answer(form), "1");
    EXPECT_EQ(listFor("1001"), "0\n0");
}

}  // namespace
