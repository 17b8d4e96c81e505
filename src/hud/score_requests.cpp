// When scores are posted to the score service, and when its lists are fetched.

#include <fmt/format.h>

#include <array>

#include "core/hero.h"
#include "core/preference.h"
#include "hud/score_board.h"
#include "missions/map_api.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "social/achivements.h"
#include "social/face_book.h"
#include "social/leaderboard_achievements.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using State = LeaderBoardDisplayState;
using platform::http::Form;

// 64 bits wide so that multiplying by a level is done in 64 bits as well; in a 32-bit int it would
// overflow from level 42,950.
constexpr std::int64_t kMostPointsPerLevel = 50'000;

/// By game type: lists have been asked for, and no reply has been accepted since.
std::array<bool, 2> awaitingLists{};

void setBothStates(State state) {
    View::nLeaderBoard_Chase_DispState = View::nLeaderBoard_Mission_DispState = state;
}

// Starts the clock that ScoreBoard::checkTimeOut measures against. There is one clock for both
// boards, so both go to Loading together.
void startLoading() {
    setBothStates(State::Loading);
    View::fLoadingStrtTime = platform::gameTime();
}

// Zero is the mark that isStale takes as due for fetching, whatever the present time.
void markListsStale() {
    View::fLeaderBoard_Chase_LastUpdatedTime = View::fLeaderBoard_Mission_LastUpdatedTime = 0;
}

// Brings the player's own score up to date in the rows at hand, with no request. Both boards
// become Success, even when lists names one of them.
void showListsAsTheyAre(int lists) {
    View::LocalSorting_ScrollData(lists);
    setBothStates(State::Success);
}

/// A request for one game type sets both loading, but its reply only ends its own wait.
void releaseOtherBoard(int gameType) {
    const int other = gameType == Lists_Chase ? Lists_Mission : Lists_Chase;
    const ScoreBoard board = scoreBoard(other);
    // A board still waiting for its own reply is left alone, and so is one without rows, which
    // would have nothing to show.
    if (!awaitingLists[other] && board.hasRows()) board.state = State::Success;
}

// This board is not set to Success here: its rows are still the old ones until copyScoreDatas has
// rebuilt them and showRebuiltRows runs. Clearing bCanGetScoreFrmInternet lets the next fetch of
// both lists through.
void listsArrived(int gameType) {
    awaitingLists[gameType] = false;
    View::bCanGetScoreFrmInternet = false;
    releaseOtherBoard(gameType);
}

// Leaves awaitingLists set, since no reply was accepted. This board therefore stays Loading until
// checkTimeOut turns it into ConnectionFailed, and a reply for the other game type does not
// release it.
void listsFailed(int gameType) {
    View::bCanGetScoreFrmInternet = false;
    releaseOtherBoard(gameType);
}

void recordBestWithGameServices(int score, int gameType) {
    const char* leaderboard = gameType == Lists_Mission ? Android_GPGSIds::leaderboard_mission_leaders
                                                        : Android_GPGSIds::leaderboard_chase_leaders;
    ZUQ_Preference& settings = *ZUQ_Preference::getInstance();
    // The preference under the leaderboard's id holds the best score already handed over, so an
    // equal or lower score is not sent again, nor is zero.
    if (score <= 0 || score <= settings._Get(leaderboard, 0)) return;
    View::pLeaderBoard->OnAddScoreToLeaderBorad(leaderboard, score);
    settings._Set(leaderboard, score);
}

/// Whether the service shows less for the player than he has now. Marks the lists stale when he is
/// new among his friends.
bool improvesOnService(int score, int gameType) {
    if (gameType != Lists_Chase && gameType != Lists_Mission) return false;
    const ScoreBoard board = scoreBoard(gameType);
    if (!View::pFacebook->isFBLoginSucess()) {
        const auto listed = board.global.find(ownScoreId());
        // Logged out, a player missing from the global list counts as an improvement even with 0
        // points. A tie with the listed score counts too, as it does below.
        return !listed || (score >= 1 && listed->userScore <= score);
    }
    const auto listed = board.friends.find(ownScoreId());
    if (score < 1 || (listed && listed->userScore > score)) return false;
    // Zeroing the times here makes the fetch that follows the post ask the service again instead
    // of keeping rows that lack him.
    if (!listed || listed->userScore < 1) markListsStale();
    return true;
}

// The checksum is taken over id, score, level and salt joined in that order without separators.
// Logged out, the id in it is the device id, which travels as installid, while uid is "0".
void sendScore(int level, int score, int gameType) {
    const std::string player = ownScoreId();
    const std::int64_t checksum =
        View::CRC(fmt::format("{}{}{}{}", player, score, level, platform::config::text("scoreSalt")));
    const Form form{{"uid", View::pFacebook->isFBLoginSucess() ? player : "0"},
                    {"installid", View::strDeviceID},
                    {"name", View::strNickName},
                    {"mode", "2"},
                    {"gametype", std::to_string(gameType)},
                    {"score", std::to_string(score)},
                    {"complevels", std::to_string(level)},
                    {"crc", std::to_string(checksum)}};
    // Both callbacks go on to getScoreFromInternet, so the lists are asked for once the post has
    // ended, whether it succeeded or not.
    View::instance().startTask(View::pFacebook->getDatafromURL(
        View::sGameUrl, form, "2", std::to_string(gameType), View::PostDataSucess, 0, View::PostData_Failed));
}

// The player's id goes last and ends the list without a comma: friends a and b give "a,b,me", and
// no friends give "me". Skipping him in the loop keeps him from being listed twice.
std::string friendIdsEndingIn(const std::string& ownId) {
    std::string ids;
    for (const auto& person : *View::fbList)
        if (person->userID != ownId) ids += person->userID + ",";
    return ids + ownId;
}

void requestLists(int gameType) {
    // Until his friends have arrived, a player who is logged in asks like one who is not.
    const bool withFriends = View::pFacebook->isFBLoginSucess() && !ownScoreId().empty();
    const std::string mode = withFriends ? "6" : "4", type = std::to_string(gameType);
    const bool chase = gameType == Lists_Chase;
    // Refers to one of four static forms, so the assignment below replaces what the previous
    // request of that kind left there.
    Form& form = withFriends ? (chase ? View::formFrndChase : View::formFrndMission)
                             : (chase ? View::formTopWithMeChase : View::formTopWithMeMission);
    form = withFriends
               ? Form{{"uid", ownScoreId()}, {"mode", mode},
                      {"gametype", type},    {"friendsid", friendIdsEndingIn(ownScoreId())},
                      {"installid", "0"},    {"lb", "0,1"}}
               : Form{{"mode", mode}, {"uid", "0"}, {"gametype", type}, {"installid", View::strDeviceID}};
    // Set before the task starts, so a reply can't clear the flag first and then have it set
    // again.
    awaitingLists[gameType] = true;
    View::instance().startTask(View::pFacebook->getDatafromURL(
        View::sGameUrl, form, mode, type,
        chase ? View::getScoreFromInternet_Sucess_Chase : View::getScoreFromInternet_Sucess_Mission, 0,
        chase ? View::getScoreFromInternet_Failed_Chase : View::getScoreFromInternet_Failed_Misison));
}

std::vector<int> gameTypesOf(int lists) {
    std::vector<int> gameTypes;
    for (const int gameType : {Lists_Chase, Lists_Mission})
        if (lists == gameType || lists == Lists_Both) gameTypes.push_back(gameType);
    return gameTypes;
}

// Holds when never updated, marked stale, or older than the update interval.
bool isStale(int gameType) {
    const float updated = scoreBoard(gameType).lastUpdated;
    return updated == 0 || platform::gameTime() - updated > View::LEADERBOARD_UPDATE_INTERVAL;
}

}  // namespace

void ZUQ_GameView::gameMissionsLeveUpItems(int _levelId, int _starCount, int _score, int _gameType) {
    // Stars are filed one above _levelId, so level 4 goes in as 5. This and the game services'
    // best come before the connection test and so happen offline as well.
    if (_gameType == Lists_Mission) pMapObj->insertLevelStarData(_levelId + 1, _starCount);
    recordBestWithGameServices(_score, _gameType);
    if (!ZUQ_Hero::isConnectedInternet()) return setBothStates(State::NoInternet);
    startLoading();
    postScoreURL(_levelId, _score, _gameType, false);
}

// Sends the score if it is forced or no worse than the service's, and otherwise settles what the
// boards show. After an unforced post nothing more is done here, because the post's callback
// fetches the lists.
void ZUQ_GameView::postScoreURL(int currLevel, int userCurrentScore, int gametype, bool bForcePost) {
    const int level = gametype == Lists_Mission ? pMapObj->getUnlockedLevel() : currLevel;
    // With three levels unlocked, a mission score above 150,000 is dropped before anything is sent
    // or fetched.
    if (gametype == Lists_Mission && userCurrentScore > level * kMostPointsPerLevel) return;
    // Has to come before ownScoreId, which returns this id for a logged-out player.
    if (strDeviceID.empty()) strDeviceID = getDeviceID();

    const bool known = !ownScoreId().empty();
    // The order matters: improvesOnService may mark the lists stale, and must not run for a player
    // without an id.
    const bool better = known && improvesOnService(userCurrentScore, gametype);
    if (better || (known && bForcePost)) sendScore(level, userCurrentScore, gametype);

    // Comes after sending, and applies even when there was no id to send under. The lists are not
    // fetched here.
    if (bForcePost) return markListsStale();
    if (better) return;
    // With no points there is no own score to bring up to date in the rows, so both lists are
    // asked for instead.
    if (userCurrentScore <= 0)
        getScoreFromInternet(Lists_Both);
    else
        showListsAsTheyAre(gametype);
}

void ZUQ_GameView::getScoreFromInternet(int flag) {
    // Holds back a fetch of both lists while another is under way; a request for one game type
    // still goes through.
    if (flag == Lists_Both && bCanGetScoreFrmInternet) return;
    if (!ZUQ_Hero::isConnectedInternet()) return setBothStates(State::NoInternet);

    const std::vector<int> gameTypes = gameTypesOf(flag);
    const bool anyEmpty =
        std::ranges::any_of(gameTypes, [](int gameType) { return !scoreBoard(gameType).hasRows(); });
    // Rows are kept unless one list is empty or all the lists asked for are stale. If both have
    // rows and chase is stale but missions are fresh, asking for both sends nothing.
    if (!anyEmpty && !std::ranges::all_of(gameTypes, isStale)) return showListsAsTheyAre(flag);

    bCanGetScoreFrmInternet = true;
    startLoading();
    for (const int gameType : gameTypes) requestLists(gameType);
}

void ZUQ_GameView::callGetScoreFunction(int type) {
    getScoreFromInternet(type);
}

void ZUQ_GameView::PostDataSucess(int type) {
    getScoreFromInternet(type);
}

// A failed post still leads to a fetch, so the boards get lists without the new score.
void ZUQ_GameView::PostData_Failed(int type) {
    getScoreFromInternet(type);
}

void ZUQ_GameView::getScoreFromInternet_Sucess_Chase(int) {
    // Runs before the rebuild, which waits a frame; copyScoreDatas_Chase_Success then shows the
    // rows. The game type is fixed by the choice of callback, so the argument goes unused.
    listsArrived(Lists_Chase);
    instance().startTask(copyScoreDatas_Chase(copyScoreDatas_Chase_Success));
}

void ZUQ_GameView::getScoreFromInternet_Sucess_Mission(int) {
    listsArrived(Lists_Mission);
    instance().startTask(copyScoreDatas_Mission(copyScoreDatas_Mission_Success));
}

void ZUQ_GameView::getScoreFromInternet_Failed_Chase(int) {
    listsFailed(Lists_Chase);
}

void ZUQ_GameView::getScoreFromInternet_Failed_Misison(int) {
    listsFailed(Lists_Mission);
}

void ZUQ_GameView::loadFBFriendsPicSucess() {
    setFBPicDataRef();
    // The friends' rows are built from these maps, so the player has to be in them to appear
    // beside his friends. An id that has not arrived yet is not added.
    if (const std::string me = pFacebook->getMEUserID(); !me.empty()) {
        pFacebook->Chase_Friends.add(FBFriendInfoList{.userID = me});
        pFacebook->Mission_Friends.add(FBFriendInfoList{.userID = me});
    }
    fLoadingStrtTime = platform::gameTime();
    // Must precede the posts, so that a fetch they lead to does not settle for the rows from
    // before the friends were loaded.
    markListsStale();
    postScoreURL(0, pHero->nHigh_Score_Chase, Lists_Chase, bForcePostScoreInFbFirstLogin);
    postScoreURL(pHero->nMissionID, pHero->nTotScore_Mission, Lists_Mission, bForcePostScoreInFbFirstLogin);
    // Reset after both posts, since each of them has to see the flag.
    bForcePostScoreInFbFirstLogin = false;
}
