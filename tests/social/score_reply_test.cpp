/*
 * Feeds reply texts to parseScoreReply and checks the rows it returns, then pins the checksum used
 * to sign scores. A well-formed reply yields the top-five flag and the rows, while a malformed one
 * yields nothing at all.
 */
#include "social/score_reply.h"

#include <gmock/gmock.h>

#include "ui/game_view.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// Only the first word of a name is kept, and a row without one gets "Player". The line break at
// the end is accepted.
TEST(ScoreReply, GlobalListGivesRanksAndFirstWordsOfNames) {
    const auto reply =
        parseScoreReply("0\n1\n9992947211124796283 500 2 3 Racer X\n9 400 0 4\n", Mode_GlobalList);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->inTopFive, true);
    ASSERT_EQ(reply->globalRows.size(), 2u);
    const FBFriendInfoList& first = reply->globalRows[0];
    EXPECT_EQ(std::tie(first.userID, first.userScore, first.userCurrentLevel, first.rank, first.userName),
              std::tuple("9992947211124796283", 500, 2, 3, "Racer"));
    EXPECT_EQ(reply->globalRows[1].userName, "Player");
}

// Five fields make a global row and four a friend's. The rows with three and six fields are
// skipped without spoiling the rest.
TEST(ScoreReply, FieldCountTellsFriendsFromGlobalRows) {
    const auto reply = parseScoreReply("0\n0\n1 900 0 1 Ada\n21 50 0 x\n3 1 1\n4 800 0 2 Two Words",
                                       Mode_FriendsAndGlobalLists);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->inTopFive, false);
    EXPECT_THAT(reply->globalRows, ElementsAre(Field(&FBFriendInfoList::userID, "1")));
    EXPECT_THAT(reply->friendRows, ElementsAre(Field(&FBFriendInfoList::userID, "21")));
}

// Among the breaches are Windows line ends, an empty line between rows, a double space and a score
// too large for an int.
TEST(ScoreReply, AnyBreachRejectsTheWholeReply) {
    for (const char* text :
         {"", "1", "0", "0\r\n0\r\n1 5 0 1 A", "0\n0\n1 5 0", "0\n0\n1 5 0 1 A\n\n2 4 0 2 B",
          "0\n0\n1 many 0 1 A", "0\n0\n1 99999999999 0 1 A", "0\n0\n1  5 0 1 A", "<html>"})
        EXPECT_FALSE(parseScoreReply(text, Mode_GlobalList)) << text;
    EXPECT_FALSE(parseScoreReply("0\nyes", Mode_FriendsAndGlobalLists));
    EXPECT_TRUE(parseScoreReply("0\n0", Mode_GlobalList));
}

TEST(ScoreChecksum, IsAdler32OverUtf16Units) {
    EXPECT_EQ(ZUQ_GameView::CRC(""), 1);
    // The sums for 97, 98 and 99 are 1+97+98+99 = 295 (0x127) and 98+196+295 = 589 (0x24d), which
    // fill the low and high halves.
    EXPECT_EQ(ZUQ_GameView::CRC("abc"), 0x024d0127);
    // One UTF-16 unit is added as a whole, so both halves are 1 + 0x4e2d. Summing UTF-8 bytes
    // would give another value.
    EXPECT_EQ(ZUQ_GameView::CRC("中"), (1 + 0x4e2d) * 65537);
}

}  // namespace
