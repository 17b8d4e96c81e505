// Turns the score service's lists into the few rows that are shown, and keeps the player's own current.

#include <algorithm>

#include "core/constants.h"
#include "core/preference.h"
#include "hud/score_board.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "social/achivements.h"
#include "social/face_book.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using Rows = std::vector<ZUQ_ScrollData>;

// The most rows kept per list, as many as the leaderboard window has slots.
constexpr int kRowsShown = 5;
constexpr int kLeadersShown = 3;

// Text that can't be parsed counts as 0, so comparing and renumbering rows needs no error path.
int number(const std::string& text) {
    return platform::parseInt(text).value_or(0);
}

bool isAllDigits(const std::string& id) {
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
}

/// Null for a real player.
const char* virtualName(const ScoreBoard& board, const std::string& id) {
    // Ids count from 1: "1" is the first virtual name, and "0" gives -1 and so null. A real
    // player's id may be all digits too, but a long one falls outside the span.
    const int index = isAllDigits(id) ? number(id) - 1 : -1;
    return index >= 0 && index < std::ssize(board.virtualNames) ? board.virtualNames[index] : nullptr;
}

// The fields are given by position, so their order must follow ZUQ_ScrollData: id, rank, name,
// score, picture. Rank and score become text here and are parsed again by number when rows are
// sorted.
ZUQ_ScrollData rowOf(const FBFriendInfoList& entry, Texture picture) {
    return {entry.userID, std::to_string(entry.rank), entry.userName, std::to_string(entry.userScore),
            std::move(picture)};
}

Rows::iterator findOwnRow(Rows& rows) {
    return std::ranges::find(rows, ownScoreId(), &ZUQ_ScrollData::Id);
}

/// The best five; or, for a player further down, the leaders, the friend just above him, and him.
std::vector<FriendMap::Row> friendsToShow(const FriendMap& friends) {
    std::vector<FriendMap::Row> shown = friends.byScore();
    const FriendMap::Row own = friends.find(ownScoreId());
    // For a player ranked 9 the result is the first three, then rank 8, then himself, which is the
    // order the split drawing expects. The size test also makes the search start below valid.
    if (own && own->rank > kRowsShown && own->userScore != 0 && std::ssize(shown) > kRowsShown) {
        // Starts behind the leaders, so none of them can turn up a second time as the neighbour.
        // If nobody holds the rank just above, the list has four entries.
        const auto above = std::ranges::find(shown.begin() + kLeadersShown, shown.end(), own->rank - 1,
                                             &FBFriendInfoList::rank);
        // Copied out before the resize, which invalidates the iterator.
        const FriendMap::Row neighbour = above == shown.end() ? nullptr : *above;
        shown.resize(kLeadersShown);
        if (neighbour) shown.push_back(neighbour);
        shown.push_back(own);
        return shown;
    }
    if (std::ssize(shown) > kRowsShown) shown.resize(kRowsShown);
    // Friends without points are dropped after the cut, so fewer than five can remain. The player
    // goes as well if his score is 0.
    if (own) std::erase_if(shown, [](const FriendMap::Row& entry) { return entry->userScore == 0; });
    return shown;
}

void buildRowsLoggedIn(const ScoreBoard& board) {
    const Texture noPicture = platform::loadTexture(ZUQ_Constants::defaultFB);
    for (const FriendMap::Row& entry : friendsToShow(board.friends))
        board.friendRows.push_back(rowOf(*entry, noPicture));
    // The entries are shared with the map, so a name set here stays in it. The virtual name comes
    // second and wins over both the service's name and the placeholder.
    for (const FriendMap::Row& entry : board.global) {
        if (std::ssize(board.globalRows) == kRowsShown) break;
        if (entry->userName.empty()) entry->userName = ZUQ_Constants::playerString;
        if (const char* name = virtualName(board, entry->userID)) entry->userName = name;
        board.globalRows.push_back(rowOf(*entry, noPicture));
    }
}

// Fills the global rows alone, as there are no friends without a login. The rows get no picture,
// since none is drawn while logged out.
void buildRowsLoggedOut(const ScoreBoard& board) {
    if (const auto own = board.global.find(View::strDeviceID); own && !View::strNickName.empty())
        own->userName = View::strNickName;
    for (const FriendMap::Row& entry : board.global) {
        if (std::ssize(board.globalRows) == kRowsShown) break;
        board.globalRows.push_back(rowOf(*entry, {}));
    }
}

Task rebuildRows(int gameType, std::function<void(int)> finished) {
    // The board and the login state are read after this wait, so they are those of the next frame.
    // Both parameters are taken by value because the coroutine outlives the call that started it.
    co_await platform::nextFrame();
    const ScoreBoard board = scoreBoard(gameType);
    // The builders append, so without clearing, the old rows would stay in front of the new.
    board.friendRows.clear();
    board.globalRows.clear();
    if (View::pFacebook->isFBLoginSucess())
        buildRowsLoggedIn(board);
    else
        buildRowsLoggedOut(board);
    finished(0);
}

void attachFriendPictures(Rows& rows, const FriendMap& pictureBytes) {
    for (ZUQ_ScrollData& row : rows) {
        const auto cached = View::userProfilePicDict.find(row.Id);
        const auto person = pictureBytes.find(row.Id);
        // A picture already in the dictionary spares the decoding. If there is none and the bytes
        // give no texture, the row keeps the placeholder from buildRowsLoggedIn.
        if (cached != View::userProfilePicDict.end())
            row.pTexture = cached->second;
        else if (const Texture decoded = person ? Texture::decode(person->userProfilePicData) : Texture{})
            row.pTexture = decoded;
    }
}

using PictureAnswer = void (*)(const std::string& id, const std::string& data, const std::string& name);

void downloadGlobalPictures(const ScoreBoard& board, PictureAnswer answer) {
    for (int index = 0; index < std::ssize(board.globalRows); ++index) {
        const ZUQ_ScrollData& row = board.globalRows[index];
        // Install ids that are not pure digits and virtual players are passed over, so they keep
        // the placeholder.
        if (!isAllDigits(row.Id) || virtualName(board, row.Id)) continue;
        // The rows may have moved by the time it arrives, so the picture goes by id.
        const auto deliver = [answer, id = row.Id](int, const std::string& data, const std::string& name) {
            answer(id, data, name);
        };
        View::instance().startTask(
            View::pFacebook->getProfilePicture(row.Id, row.pTexture, index, row.Name, deliver));
    }
}

void showRebuiltRows(int gameType, const FriendMap& pictureBytes, PictureAnswer answer) {
    const ScoreBoard board = scoreBoard(gameType);
    // Success is set before any picture is there: the rows show with placeholders, and the global
    // pictures drop in as they are delivered.
    board.state = LeaderBoardDisplayState::Success;
    board.lastUpdated = platform::gameTime();
    View::bCanGetScoreFrmInternet = false;
    if (!View::pFacebook->isFBLoginSucess()) return;
    attachFriendPictures(board.friendRows, pictureBytes);
    downloadGlobalPictures(board, answer);
}

void applyPicture(Rows& rows, const std::string& id, const std::string& data, const std::string& name) {
    // The rows may have been rebuilt since the request; a player no longer among them has his
    // picture dropped.
    const auto row = std::ranges::find(rows, id, &ZUQ_ScrollData::Id);
    if (row == rows.end()) return;
    row->pTexture = Texture::decode(data);
    row->Name = name;
}

void promoteOwnRow(Rows& rows, int best) {
    // Writes the local best over the service's score, so a new best shows at once. Sorting has to
    // come after it.
    if (const auto own = findOwnRow(rows); own != rows.end()) own->Score = std::to_string(best);
    View::SelectionSort(rows);
}

bool isOwnRankWithin(Rows& rows, int rank) {
    const auto own = findOwnRow(rows);
    return own != rows.end() && number(own->Rank) <= rank;
}

bool isDone(const char* achievement) {
    return ZUQ_Preference::getInstance()->_Get(achievement, 0) != 0;
}

}  // namespace

Task ZUQ_GameView::copyScoreDatas_Chase(std::function<void(int)> didFinishd) {
    return rebuildRows(Lists_Chase, std::move(didFinishd));
}

Task ZUQ_GameView::copyScoreDatas_Mission(std::function<void(int)> didFinishd) {
    return rebuildRows(Lists_Mission, std::move(didFinishd));
}

void ZUQ_GameView::copyScoreDatas_Chase_Success(int) {
    // Chase takes the friends' picture bytes from UserFrndsInfo, missions from Mission_Friends.
    showRebuiltRows(Lists_Chase, pFacebook->UserFrndsInfo, chaseglobalimgsuccess);
}

void ZUQ_GameView::copyScoreDatas_Mission_Success(int) {
    showRebuiltRows(Lists_Mission, pFacebook->Mission_Friends, missionglobalimgsuccess);
    // Follows the mission rows alone, because the check reads just the two mission lists, which
    // must be rebuilt first.
    LeaderBoardBasedAcheivementCompletionChecking();
}

void ZUQ_GameView::chaseglobalimgsuccess(const std::string& id, const std::string& data,
                                         const std::string& name) {
    applyPicture(pZUQ_ScrollData_GameOver_Topchase, id, data, name);
}

void ZUQ_GameView::missionglobalimgsuccess(const std::string& id, const std::string& data,
                                           const std::string& name) {
    applyPicture(pZUQ_ScrollData_MC_FbGlobal, id, data, name);
}

void ZUQ_GameView::LocalSorting_ScrollData(int nVal) {
    for (const int gameType : {Lists_Chase, Lists_Mission}) {
        if (nVal != gameType && nVal != Lists_Both) continue;
        const ScoreBoard board = scoreBoard(gameType);
        promoteOwnRow(board.friendRows, board.ownBest);
        promoteOwnRow(board.globalRows, board.ownBest);
        // Sets the flag but does not clear it here; the window uses it to decide whether to split
        // the global list.
        if (isOwnRankWithin(board.globalRows, kRowsShown)) board.inGlobalTopFive = true;
    }
    LeaderBoardBasedAcheivementCompletionChecking();
}

// Moves the player's row up past lower scores and leaves the others in their order. It relies on
// the rest being sorted already.
void ZUQ_GameView::SelectionSort(Rows& rows) {
    auto own = findOwnRow(rows);
    if (own == rows.end()) return;
    for (auto other = own; other != rows.begin();) {
        // The decrement is in the body, so the first row is compared as well. An equal score stays
        // ahead of the player.
        if (number((--other)->Score) >= number(own->Score)) continue;
        // Swapping the ranks before the rows leaves each rank at its position. With 900, 700 and
        // 500 at ranks 1 to 3 and a last score raised to 800, the player takes rank 2 and the 700
        // gets rank 3.
        std::swap(own->Rank, other->Rank);
        std::iter_swap(own, other);
        own = other;
    }
    // Once he is among the leaders, a split list has no gap left to show. Ranks 1, 2, 3, 8, 9 with
    // the player now second become 1, 2, 3, 4, 5. Lower down, the ranks stay as they are.
    if (own - rows.begin() >= kLeadersShown) return;
    std::int64_t rank = number(own->Rank);
    for (auto below = own + 1; below != rows.end(); ++below) below->Rank = std::to_string(++rank);
}

void ZUQ_GameView::LeaderBoardBasedAcheivementCompletionChecking() {
    Rows& world = pZUQ_ScrollData_MC_FbGlobal;
    // Completes at most one global achievement per call. A player in the top ten who lacks both
    // gets that one first, and the top hundred on a later call, when the first is marked done.
    if (isOwnRankWithin(world, 10) && !isDone(Android_GPGSIds::achievement_top_10_global))
        ZUQ_Achivements::completeAchivements(AchiveTopScoreList, 10, -1);
    else if (isOwnRankWithin(world, 100) && !isDone(Android_GPGSIds::achievement_top_100__global))
        ZUQ_Achivements::completeAchivements(AchiveTopScoreList, 100, -1);

    Rows& friends = pZUQ_ScrollData_MC_FbFriends;
    // Needs five rows or more, so that being in the first five among fewer friends does not count.
    if (pFacebook->isFBLoginSucess() && std::ssize(friends) >= kRowsShown && isOwnRankWithin(friends, 5) &&
        !isDone(Android_GPGSIds::achievement_top_among_5_friends))
        ZUQ_Achivements::completeAchivements(AchiveTopScoreList, 5, -1);
}
