#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/hero.h"
#include "playtest/navigation.h"
#include "social/face_book.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using State = LeaderBoardDisplayState;
using testing::ElementsAre;

/// Each row as "rank:id".
std::vector<std::string> standings(const std::vector<ZUQ_ScrollData>& rows) {
    std::vector<std::string> texts;
    for (const ZUQ_ScrollData& row : rows)
        texts.push_back(row.Rank + ":" + (row.Id == View::strDeviceID ? "me" : row.Id));
    return texts;
}

class Leaderboards : public BootedGame {
protected:
    void finishChase(int best) {
        hero().nHigh_Score_Chase = best;
        View::pMissionLevelComplitedInfo(0, 0, best, Lists_Chase);
        game.wait(1);
    }
    void logIn() {
        View::pFacebook->FBLogin(View::FBLoginCompleted, View::FBLoginFailed);
        game.wait(5);
    }
};

TEST_F(Leaderboards, AFinishedChaseIsListedAndANewBestMovesUpWithoutAFetch) {
    finishChase(1);
    EXPECT_EQ(View::nLeaderBoard_Chase_DispState, State::Success);
    EXPECT_THAT(standings(View::pZUQ_ScrollData_GameOver_Topchase),
                ElementsAre("1:1", "2:2", "3:3", "26:20", "27:me"));

    const float fetched = View::fLeaderBoard_Chase_LastUpdatedTime;
    finishChase(std::stoi(View::pZUQ_ScrollData_GameOver_Topchase[1].Score));
    EXPECT_EQ(View::fLeaderBoard_Chase_LastUpdatedTime, fetched);
    EXPECT_THAT(standings(View::pZUQ_ScrollData_GameOver_Topchase),
                ElementsAre("1:1", "2:2", "3:me", "4:3", "5:20"));
    EXPECT_TRUE(View::pFacebook->bGlobalTop5inChase);
}

TEST_F(Leaderboards, AChaseFetchDoesNotLeaveTheMissionListsLoading) {
    View::getScoreFromInternet(Lists_Mission);
    game.wait(1);
    finishChase(100);
    EXPECT_EQ(View::nLeaderBoard_Mission_DispState, State::Success);
}

TEST_F(Leaderboards, APlayerBehindHisFriendsSeesTheLeadersAndHisNeighbour) {
    hero().nHigh_Score_Chase = 100;
    hero().nTotScore_Mission = 999'999;
    logIn();
    View::getScoreFromInternet(Lists_Both);
    game.wait(5);
    EXPECT_THAT(standings(View::pZUQ_ScrollData_GameOver_Fb),
                ElementsAre("1:7000001", "2:7000002", "3:7000003", "6:7000006", "7:7000000"));
    EXPECT_EQ(View::pZUQ_ScrollData_GameOver_Fb.at(0).Name, "Maya");
    EXPECT_EQ(View::pZUQ_ScrollData_GameOver_Fb.at(4).Score, "100");
    EXPECT_EQ(standings(View::pZUQ_ScrollData_MC_FbFriends).at(0), "1:7000000");
}

TEST_F(Leaderboards, EachGameTypeHasItsOwnEntryForThePlayerAndALogoutForgetsBoth) {
    logIn();
    const lib_FaceBook& client = *View::pFacebook;
    const std::string me = client.getMEUserID();
    ASSERT_TRUE(client.Chase_Friends.contains(me));
    EXPECT_NE(client.Chase_Friends.find(me), client.Mission_Friends.find(me));

    View::pFacebook->FBLogout(View::FBLogoutCompleted);
    game.wait(3);
    EXPECT_EQ(client.getMEUserID(), "");
    EXPECT_TRUE(client.Mission_Friends.empty());
}

TEST_F(Leaderboards, ConnectWorksWhileTheHiddenTabHasFailed) {
    view().OnButtonClick(View::But_HS_FBLB);
    game.wait(1);
    View::nLeaderBoard_Mission_DispState = State::ConnectionFailed;
    playtest::press(game, View::But_MailBox_FBConnect);
    game.wait(3);
    EXPECT_TRUE(View::pFacebook->isFBLoginSucess());
}

TEST_F(Leaderboards, APictureFindsItsPlayerAfterTheRowsHaveMoved) {
    View::pZUQ_ScrollData_GameOver_Topchase = {{"500", "1", "A", "9"}, {"600", "2", "B", "8"}};
    View::chaseglobalimgsuccess("600", "", "Bea");
    View::chaseglobalimgsuccess("700", "", "Gone");
    EXPECT_THAT(View::pZUQ_ScrollData_GameOver_Topchase,
                ElementsAre(testing::Field(&ZUQ_ScrollData::Name, "A"),
                            testing::Field(&ZUQ_ScrollData::Name, "Bea")));
}

TEST_F(Leaderboards, TheCacheRanksFriendsAndGivesThemBackInOrder) {
    lib_FaceBook& client = *View::pFacebook;
    const std::string picture("\x89PNG\0!", 6);
    client.Chase_Friends.add(FBFriendInfoList{
        .userID = "301", .userName = "O'Hara", .userScore = 300, .userProfilePicData = picture});
    client.Chase_Friends.add(FBFriendInfoList{.userID = "302", .userScore = 500});
    client.Chase_Friends.add(FBFriendInfoList{.userID = "303", .userScore = 500});
    client.storeChaseFrndsData();
    client.Chase_Friends.clear();

    client.loadChaseFrndsData();
    EXPECT_TRUE(client.Chase_Friends.empty()) << "while logged out";
    client.bFBLoginSucess = true;
    client.loadChaseFrndsData();
    std::vector<std::string> loaded;
    for (const auto& row : client.Chase_Friends)
        loaded.push_back(fmt::format("{} {} {}", row->userID, row->rank, row->userName));
    ASSERT_THAT(loaded, ElementsAre("301 3 O'Hara", "302 1 ", "303 2 "));
    EXPECT_EQ(client.Chase_Friends.find("301")->userProfilePicData, picture);
}

}  // namespace
