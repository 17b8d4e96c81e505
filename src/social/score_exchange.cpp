// One exchange with the score service, and how its reply changes the social client's lists.

#include <functional>

#include "core/virtual_players.h"
#include "hud/leaderboard_state.h"
#include "platform/text.h"
#include "social/face_book.h"
#include "social/score_reply.h"

/// The client's lists of one game type.
struct GameTypeLists {
    lib_FaceBook& client;
    // Must stay declared before the two references, since their initializers read it and members
    // are set up in order of declaration.
    bool chase;
    // A reference into the client, so a copy of this struct, even a const one, still changes the
    // client's own list.
    FriendMap& global = chase ? client.Chase_Global : client.Mission_Global;
    bool& inTopFive = chase ? client.bGlobalTop5inChase : client.bGlobalTop5inMission;

    void storeGlobal() const {
        chase ? client.storeGlobalChaseDicData() : client.storeGlobalMissionDicData();
    }
};

namespace {

// Leaves name, picture and rank alone, so an entry keeps what is known of the person when a new
// score comes in.
void copyScore(FBFriendInfoList& to, const FBFriendInfoList& from) {
    to.userScore = from.userScore;
    to.userCurrentLevel = from.userCurrentLevel;
    to.gameType = from.gameType;
}

/// False when the map has no such player.
bool nameFrom(const FriendMap& names, FBFriendInfoList& entry) {
    const auto known = names.find(entry.userID);
    if (known) entry.userName = known->userName;
    return known != nullptr;
}

void takeGlobalList(const GameTypeLists& lists, const ScoreReply& reply) {
    lists.inTopFive = reply.inTopFive.value_or(false);
    lists.global.clear();
    for (const FBFriendInfoList& row : reply.globalRows) {
        FBFriendInfoList& entry = *lists.global.add(row);
        // Matters when add hands back an entry held from before: the higher score wins, and on a
        // tie the later row. A 300 followed by a 250 stays 300.
        if (entry.userScore <= row.userScore) entry = row;
    }
    lists.storeGlobal();
}

void takeFriendRow(const GameTypeLists& lists, FBFriendInfoList row) {
    lib_FaceBook& client = lists.client;
    // A chase row starts with the general player name, which nameFrom replaces below if the person
    // is among the friends.
    if (lists.chase) row.userName = VirtualPlayers::playerString;
    FBFriendInfoList& entry = *(lists.chase ? client.Chase_Friends : client.Mission_Friends).add(row);
    // Overwrites even a higher score. A caller that wants to keep the better one must filter
    // first, as takeMissionFriendScores does.
    copyScore(entry, row);
    nameFrom(client.UserFrndsInfo, entry);
}

// Arguments are taken by value because they must live on in the coroutine across each wait for a
// player's details.
Task takeFriendsAndGlobalLists(GameTypeLists lists, ScoreReply reply, lib_FaceBook::IntAction rebuildRows) {
    lib_FaceBook& client = lists.client;
    lists.inTopFive = reply.inTopFive.value_or(lists.inTopFive);
    lists.global.clear();
    // Only the chase friends start afresh; mission friends stay and are updated row by row.
    if (lists.chase) client.Chase_Friends.clear();
    for (const FBFriendInfoList& row : reply.friendRows) takeFriendRow(lists, row);

    std::vector<std::string> strangers;
    for (const FBFriendInfoList& row : reply.globalRows) {
        FBFriendInfoList& entry = *lists.global.add(row);
        copyScore(entry, row);
        entry.rank = row.rank;
        // Chase_Global serves as a second source of names for missions only. For a chase it is the
        // very list being filled, so each entry would find itself and no stranger would be looked
        // up.
        const bool named =
            nameFrom(client.UserFrndsInfo, entry) || (!lists.chase && nameFrom(client.Chase_Global, entry));
        if (!named) strangers.push_back(row.userID);
    }
    lists.chase ? client.storeChaseFrndsData() : client.storeFrndsMissionDicData();

    const lib_FaceBook::UserAction takeDetails = std::bind_front(
        lists.chase ? &lib_FaceBook::getChaseGlobalUserDetails : &lib_FaceBook::getMissionGlobalUserDetails,
        &client);
    // One lookup at a time. The friends are saved before this wait and the global list after it,
    // so changes the lookups make to that list are saved too.
    for (const std::string& id : strangers) {
        co_await client.getUserInfo(id, takeDetails);
        client.getDataSucess = rebuildRows;
    }
    lists.storeGlobal();
}

void takeChaseFriendScores(lib_FaceBook& client, const ScoreReply& reply) {
    for (const FBFriendInfoList& row : reply.friendRows) {
        FBFriendInfoList& entry = *client.UserFrndsInfo.add(row);
        // Chase scores go into the general friend list and don't fall: with 500 held, a 400 is
        // ignored, while another 500 still updates level and game type.
        if (row.userScore >= entry.userScore) copyScore(entry, row);
    }
}

void takeMissionFriendScores(lib_FaceBook& client, const ScoreReply& reply, bool onlyBetter) {
    for (const FBFriendInfoList& row : reply.friendRows) {
        const auto known = client.Mission_Friends.find(row.userID);
        // With 200 held, a 150 is skipped either way, and a 200 only if onlyBetter is set. A
        // player not yet in the list is taken with any score.
        if (known && (row.userScore < known->userScore || (onlyBetter && row.userScore == known->userScore)))
            continue;
        takeFriendRow({client, false}, row);
    }
    // Friends without a mission score get an entry as well, so the list covers all of
    // UserFrndsInfo.
    for (const auto& person : client.UserFrndsInfo)
        client.Mission_Friends.add(FBFriendInfoList{.userID = person->userID,
                                                    .userName = person->userName,
                                                    .isImageLoad = person->isImageLoad,
                                                    .gameType = "1"});
}

void report(const lib_FaceBook::IntAction& callback, int value) {
    if (callback) callback(value);
}

}  // namespace

// Some paths end without either callback: no network, friend scores asked for while logged out, or
// a mode not handled here. Callers can't count on being called back.
Task lib_FaceBook::getDatafromURL(std::string _url, platform::http::Form _form, std::string _sMode,
                                  std::string _gameType, IntAction GetDataSucess, int nCheck,
                                  IntAction GetDataFailed) {
    if (!platform::http::isReachable()) co_return;
    const platform::http::Response response = co_await platform::http::post(_url, _form);
    if (!response.ok()) co_return report(GetDataFailed, 0);
    // Filled in before any list is taken, since storing the mission friends looks up the player's
    // own entry by this ID.
    if (isFBLoginSucess() && sMeUserID.empty()) sMeUserID = getMEUserID();

    // A mode that can't be read becomes 0, which is none of the known modes, so the request ends
    // below without touching a list.
    const int mode = platform::parseInt(_sMode).value_or(0),
              gameType = platform::parseInt(_gameType).value_or(-1);
    std::optional<ScoreReply> reply = parseScoreReply(response.body, mode);
    // A posted score brings no rows, so it is settled here. Its callbacks receive the game type;
    // the other successes receive nCheck.
    if (mode == Mode_PostScore) co_return report(reply ? GetDataSucess : GetDataFailed, gameType);

    const bool friendScores = mode == Mode_BetterFriendScores || mode == Mode_FriendScores;
    if (friendScores ? !isFBLoginSucess() : mode != Mode_GlobalList && mode != Mode_FriendsAndGlobalLists)
        co_return;
    if (!reply) co_return report(GetDataFailed, 0);
    if (gameType != Lists_Chase && gameType != Lists_Mission) co_return report(GetDataSucess, nCheck);

    // Stamped on the rows before they are handed out, because copyScore passes the game type on to
    // the entries.
    for (auto* rows : {&reply->globalRows, &reply->friendRows})
        for (FBFriendInfoList& row : *rows) row.gameType = _gameType;
    const GameTypeLists lists{*this, gameType == Lists_Chase};
    if (mode == Mode_GlobalList)
        takeGlobalList(lists, *reply);
    else if (mode == Mode_FriendsAndGlobalLists)
        co_await takeFriendsAndGlobalLists(lists, *reply, GetDataSucess);
    else if (lists.chase)
        takeChaseFriendScores(*this, *reply);
    else
        takeMissionFriendScores(*this, *reply, mode == Mode_BetterFriendScores);
    report(GetDataSucess, nCheck);
}
