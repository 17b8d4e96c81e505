/*
 * Drives the leaderboards of the booted game from finishing a chase or logging in to the rows
 * shown, with game time passing so that the replies can arrive. The friend lists of
 * View::pFacebook are the source, and the scroll rows of the view are what the player sees. Some
 * tests go through the game's own fetches, others put a scripted reply in their place to check how
 * one exchange is merged. The last ones store the lists, clear them and load them again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/config.h"
#include "playtest/navigation.h"
#include "social/face_book.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using State = LeaderBoardDisplayState;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each row as "rank:id".
std::vector<std::string> standings(const std::vector<ZUQ_ScrollData>& rows) {
    std::vector<std::string> texts;
    // The player's own row carries the device's id, which differs between machines, so it is
    // written as "me".
    for (const ZUQ_ScrollData& row : rows)
        texts.push_back(row.Rank + ":" + (row.Id == View::strDeviceID ? "me" : row.Id));
    return texts;
}

/// Each entry as "id name score level".
std::vector<std::string> entriesOf(const FriendMap& people) {
    // Keeps the order of the map, so comparing the result checks the ranking as well as the
    // contents. A missing name shows as two blanks in a row.
    std::vector<std::string> texts;
    for (const auto& row : people)
        texts.push_back(
            fmt::format("{} {} {} {}", row->userID, row->userName, row->userScore, row->userCurrentLevel));
    return texts;
}

class Leaderboards : public BootedGame {
protected:
    // Records the best score before opening the result, since the listing is built for that score,
    // and then gives the fetch a second to finish.
    void finishChase(int best) {
        hero().nHigh_Score_Chase = best;
        View::pMissionLevelComplitedInfo(0, 0, best, Lists_Chase);
        game.wait(1);
    }
    void logIn() {
        View::pFacebook->FBLogin(View::FBLoginCompleted, View::FBLoginFailed);
        game.wait(5);
    }

    /// One exchange with a service that gives this reply. Says which callback ended it, if any.
    std::string exchange(const std::string& mode, const std::string& gameType, const std::string& reply) {
        platform::http::serveLocally("local://scripted", [=](const auto&, const auto&) {
            return platform::http::Response{.body = reply};
        });
        // The callbacks write here by reference, so the exchange has to end within the wait below.
        // Text is appended, not assigned: two callbacks would show as two words, and none as an
        // empty string.
        std::string outcome;
        view().startTask(View::pFacebook->getDatafromURL(
            "local://scripted", {}, mode, gameType, [&](int) { outcome += "success"; }, 0,
            [&](int) { outcome += "failure"; }));
        game.wait(1);
        return outcome;
    }
};

TEST_F(Leaderboards, AFinishedChaseIsListedAndANewBestMovesUpWithoutAFetch) {
    finishChase(1);
    EXPECT_EQ(View::nLeaderBoard_Chase_DispState, State::Success);
    // A player far down the list gets five rows: the three leaders, the one just ahead of him and
    // himself.
    EXPECT_THAT(standings(View::pZUQ_ScrollData_GameOver_Topchase),
                ElementsAre("1:1", "2:2", "3:3", "26:20", "27:me"));

    const float fetched = View::fLeaderBoard_Chase_LastUpdatedTime;
    // Equals the score in second place. The tie leaves the earlier holder ahead, so the player
    // becomes third, the former third moves to 4 and id 20 closes the list at 5.
    finishChase(std::stoi(View::pZUQ_ScrollData_GameOver_Topchase[1].Score));
    EXPECT_EQ(View::fLeaderBoard_Chase_LastUpdatedTime, fetched);
    EXPECT_THAT(standings(View::pZUQ_ScrollData_GameOver_Topchase),
                ElementsAre("1:1", "2:2", "3:me", "4:3", "5:20"));
    EXPECT_TRUE(View::pFacebook->bGlobalTop5inChase);
}

TEST_F(Leaderboards, ANewBestFetchesTheListsAgainOnlyOnceTheyAreThreeMinutesOld) {
    finishChase(1);
    const float fetched = View::fLeaderBoard_Chase_LastUpdatedTime;
    ASSERT_GT(fetched, 0);
    game.wait(170);
    finishChase(5);
    EXPECT_EQ(View::fLeaderBoard_Chase_LastUpdatedTime, fetched);

    game.wait(10);
    // finishChase itself lets a second pass. The chase before this one therefore came about 171
    // seconds after the fetch, within the three minutes, and this one comes about 182 seconds
    // after it, beyond them.
    finishChase(9);
    EXPECT_GT(View::fLeaderBoard_Chase_LastUpdatedTime, fetched + 180);
    EXPECT_EQ(View::nLeaderBoard_Chase_DispState, State::Success);
    EXPECT_EQ(View::pZUQ_ScrollData_GameOver_Topchase.back().Score, "9");
}

TEST_F(Leaderboards, AChaseFetchDoesNotLeaveTheMissionListsLoading) {
    View::getScoreFromInternet(Lists_Mission);
    game.wait(1);
    finishChase(100);
    EXPECT_EQ(View::nLeaderBoard_Mission_DispState, State::Success);
}

TEST_F(Leaderboards, APlayerBehindHisFriendsSeesTheLeadersAndHisNeighbour) {
    // The low chase score puts the player behind his friends, while the high mission score puts
    // him first in the other list.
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
    // Compares the entries themselves, not their contents: were one entry shared, a score set for
    // one game type would change the other.
    EXPECT_NE(client.Chase_Friends.find(me), client.Mission_Friends.find(me));

    View::pFacebook->FBLogout(View::FBLogoutCompleted);
    game.wait(3);
    EXPECT_EQ(client.getMEUserID(), "");
    EXPECT_TRUE(client.Mission_Friends.empty());
}

TEST_F(Leaderboards, ConnectWorksWhileTheHiddenTabHasFailed) {
    view().OnButtonClick(View::But_HS_FBLB);
    game.wait(1);
    // Only the list that is not on show has failed, and that must not keep the button from logging
    // in.
    View::nLeaderBoard_Mission_DispState = State::ConnectionFailed;
    playtest::press(game, View::But_MailBox_FBConnect);
    game.wait(3);
    EXPECT_TRUE(View::pFacebook->isFBLoginSucess());
}

TEST_F(Leaderboards, APictureFindsItsPlayerAfterTheRowsHaveMoved) {
    View::pZUQ_ScrollData_GameOver_Topchase = {{"500", "1", "A", "9"}, {"600", "2", "B", "8"}};
    // The row is looked up by id, so the name reaches the second row. Id 700 has no row, as if it
    // had dropped out before its picture came, and must change nothing.
    View::chaseglobalimgsuccess("600", "", "Bea");
    View::chaseglobalimgsuccess("700", "", "Gone");
    EXPECT_THAT(View::pZUQ_ScrollData_GameOver_Topchase,
                ElementsAre(testing::Field(&ZUQ_ScrollData::Name, "A"),
                            testing::Field(&ZUQ_ScrollData::Name, "Bea")));
}

TEST_F(Leaderboards, OnlySmallIdsAreVirtualPlayersAndOnlyNumbersHavePictures) {
    logIn();
    std::vector<std::string> downloads;
    // Sends the picture requests to a local service that notes each address. It answers with an
    // error, so no picture arrives.
    platform::config::set("pictureHost", "local://spy");
    platform::http::serveLocally("local://spy", [&](const std::string& url, const auto&) {
        downloads.push_back(url);
        return platform::http::Response{.error = "404"};
    });
    FriendMap& world = View::pFacebook->Chase_Global;
    world.clear();
    // The second and third are 3 when cut to 32 and to 64 bits.
    for (const char* id : {"3", "4294967299", "18446744073709551619", "21", "3/../me?x="})
        world.add(FBFriendInfoList{.userID = id, .userName = "Real"});
    View::getScoreFromInternet_Sucess_Chase(0);
    game.wait(2);

    std::vector<std::string> names;
    for (const ZUQ_ScrollData& row : View::pZUQ_ScrollData_GameOver_Topchase) names.push_back(row.Name);
    // The virtual names count from id 1, so id 3 takes index 2. The longer numbers keep their real
    // names, so ids are not narrowed before the comparison.
    EXPECT_THAT(names,
                ElementsAre(ZUQ_Constants::CHASE_GLOBAL_VIRTUAL_NAMES[2], "Real", "Real", "Real", "Real"));
    // The virtual player needs no picture, and the id that is not a number must not end up in an
    // address.
    EXPECT_THAT(downloads, ElementsAre(HasSubstr("/4294967299/"), HasSubstr("/18446744073709551619/"),
                                       HasSubstr("/21/")));
}

TEST_F(Leaderboards, FriendScoreRepliesNeverLowerAScore) {
    EXPECT_EQ(exchange("5", "0", "0\n11 50 1"), "") << "while logged out";
    lib_FaceBook& client = *View::pFacebook;
    logIn();
    client.UserFrndsInfo.clear();
    client.Mission_Friends.clear();
    client.UserFrndsInfo.add(FBFriendInfoList{.userID = "11", .userName = "Ann", .userScore = 60});
    client.UserFrndsInfo.add(FBFriendInfoList{.userID = "12", .userName = "Bob", .userScore = 60});

    // Ann's 50 is below her 60, so her entry stays as it was. Bob's equal score is accepted and
    // brings level 2 with it. Id 13 is new and is added without a name.
    EXPECT_EQ(exchange("5", "0", "0\n11 50 1\n12 60 2\n13 70 3"), "success");
    EXPECT_THAT(entriesOf(client.UserFrndsInfo), ElementsAre("11 Ann 60 0", "12 Bob 60 2", "13  70 3"));

    EXPECT_EQ(exchange("1", "1", "0\n12 500 1\n12 500 2\n12 400 3"), "success");
    // Of the three rows for id 12, the first with the highest score stays. The friends without a
    // row are listed with 0.
    EXPECT_THAT(entriesOf(client.Mission_Friends), ElementsAre("12 Bob 500 1", "11 Ann 0 0", "13  0 0"));
    EXPECT_EQ(exchange("5", "1", "0\n12 500 2"), "success");
    // The second row has no number for a score, so the reply is refused as a whole: Bob's 900,
    // though well formed and read first, is not applied.
    EXPECT_EQ(exchange("5", "1", "0\n12 900 4\n11 many"), "failure");
    EXPECT_EQ(entriesOf(client.Mission_Friends).at(0), "12 Bob 500 2");
}

TEST_F(Leaderboards, EveryFetchedListComesBackFromTheCache) {
    hero().nHigh_Score_Chase = hero().nTotScore_Mission = 100;
    logIn();
    View::getScoreFromInternet(Lists_Both);
    game.wait(5);

    lib_FaceBook& client = *View::pFacebook;
    client.storeDicData();
    const std::pair<FriendMap*, void (lib_FaceBook::*)()> caches[] = {
        {&client.UserFrndsInfo, &lib_FaceBook::loadDataToDic},
        {&client.Chase_Friends, &lib_FaceBook::loadChaseFrndsData},
        {&client.Mission_Friends, &lib_FaceBook::loadFrndsMissionDataToDic},
        {&client.Chase_Global, &lib_FaceBook::loadGlobalChaseDataToDic},
        {&client.Mission_Global, &lib_FaceBook::loadGlobalMissionDataToDic}};
    // Everything is stored before the loop clears the lists, because an emptied list could no
    // longer be written.
    client.storeGlobalChaseDicData();
    client.storeGlobalMissionDicData();
    for (const auto& [list, load] : caches) {
        const std::vector<std::string> fetched = entriesOf(*list);
        EXPECT_GE(fetched.size(), 5u);
        // Emptied first, so that what the comparison finds can only have come from the cache.
        list->clear();
        (client.*load)();
        EXPECT_EQ(entriesOf(*list), fetched);
    }

    const std::vector<std::string> withPlayer = entriesOf(client.Chase_Global);
    // A successful fetch whose rows do not include the player. Loading afterwards must still give
    // the list stored before it.
    ASSERT_EQ(exchange("4", "0", "0\n0\n7 500 0 1 Racer"), "success");
    client.loadGlobalChaseDataToDic();
    EXPECT_EQ(entriesOf(client.Chase_Global), withPlayer) << "a list without the player is not kept";
}

TEST_F(Leaderboards, AShortFriendsListOffersAnInvitation) {
    logIn();
    view().OnButtonClick(View::But_HS_FBLB);
    game.wait(3);
    EXPECT_FALSE(View::bDrawInvite_Chase);
    // Cuts the list to four rows, one fewer than a full one. The fill value would matter only if
    // the list were shorter. The button's place depends on the number of rows.
    View::pZUQ_ScrollData_GameOver_Fb.resize(4, View::pZUQ_ScrollData_GameOver_Fb.at(0));
    game.frame();
    EXPECT_TRUE(View::bDrawInvite_Chase);
    EXPECT_EQ(View::btnFBLeaderBoardInvite.hitArea(), View::HS_Invitebtn_decide_rect(4));
}

TEST_F(Leaderboards, TheCacheRanksFriendsAndGivesThemBackInOrder) {
    lib_FaceBook& client = *View::pFacebook;
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end after four characters.
    const std::string picture("\x89PNG\0!", 6);
    client.Chase_Friends.add(FBFriendInfoList{
        .userID = "301", .userName = "O'Hara", .userScore = 300, .userProfilePicData = picture});
    // The two best scores are equal, so the one added first ranks 1 and the other 2, leaving 301
    // third. Loading keeps the order in which they were added, not the order of rank.
    client.Chase_Friends.add(FBFriendInfoList{.userID = "302", .userScore = 500});
    client.Chase_Friends.add(FBFriendInfoList{.userID = "303", .userScore = 500});
    client.storeChaseFrndsData();
    client.Chase_Friends.clear();

    client.loadChaseFrndsData();
    EXPECT_TRUE(client.Chase_Friends.empty()) << "while logged out";
    // Set by hand instead of logging in, so that no fetch fills the lists and the entries can only
    // come from the cache.
    client.bFBLoginSucess = true;
    client.loadChaseFrndsData();
    std::vector<std::string> loaded;
    for (const auto& row : client.Chase_Friends)
        loaded.push_back(fmt::format("{} {} {}", row->userID, row->rank, row->userName));
    ASSERT_THAT(loaded, ElementsAre("301 3 O'Hara", "302 1 ", "303 2 "));
    EXPECT_EQ(client.Chase_Friends.find("301")->userProfilePicData, picture);
}

}  // namespace
