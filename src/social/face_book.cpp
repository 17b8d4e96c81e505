/*
 * Puts login, the friends list, sharing and stranger lookups behind one class that hands each
 * request to platform::social and turns the answer into the caller's callbacks. The login mark
 * lives in the preferences and is read again when a friends list arrives, so a list that comes
 * after a logout is dropped. A friends list refills UserFrndsInfo, which also tells who the player
 * is, and then starts the picture downloads. A stranger's name and picture go into his row of a
 * global list, which is stored before getDataSucess is called.
 */
#include "social/face_book.h"

#include <fmt/format.h>

#include <cctype>

#include "core/constants.h"
#include "core/preference.h"
#include "core/unkept_saves.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/social_network.h"
#include "platform/system.h"
#include "platform/text.h"
#include "store/task_host.h"
#include "ui/game_view.h"

namespace {

namespace network = platform::social;
using Action = lib_FaceBook::Action;

// Folds two callbacks into the single yes-or-no callback that the network takes. The chosen one is
// tested before the call because calling an empty std::function throws.
network::Done eitherOf(Action succeeded, Action failed) {
    return [succeeded = std::move(succeeded), failed = std::move(failed)](bool success) {
        if (const Action& action = success ? succeeded : failed) action();
    };
}

bool isAbsentOrAbsolute(const std::string& link) {
    const std::size_t schemeEnd = link.find_first_of(":/?#");
    // Emptiness is tested first, so link[0] is read only when there is a character. The cast is
    // needed because std::isalpha is undefined for negative values.
    return link.empty() || (schemeEnd != std::string::npos && link[schemeEnd] == ':' &&
                            std::isalpha(static_cast<unsigned char>(link[0])));
}

/// Those who were known before keep their rows, with their pictures and scores.
FriendMap updatedFriends(const FriendMap& known, const network::FriendList& list) {
    // Starting from an empty map drops whoever has left the list and takes over the order of the
    // new one.
    FriendMap friends;
    const auto add = [&](const std::string& id, const std::string& name) {
        // The row is shared, not copied, so a changed name also shows wherever else this row is
        // held.
        FriendMap::Row row = known.find(id);
        if (!row) row = std::make_shared<FBFriendInfoList>();
        row->userID = id;
        row->userName = name;
        friends.add(row);
    };
    for (const network::Friend& person : list.friends) add(person.id, person.firstName);
    // The player goes in under the fixed name that getMEUserID searches for.
    add(list.playerId, kOwnEntryName);
    return friends;
}

// False, with nothing changed, when the id has no row; the callers then neither store nor report.
bool fillInStranger(FriendMap& rows, const std::string& id, const std::string& name,
                    const std::string& picture) {
    const FriendMap::Row row = rows.find(id);
    if (!row) return false;
    row->userName = name.empty() ? ZUQ_Constants::playerString : name;
    row->userProfilePicData = picture;
    // Set even when the picture is empty, so here the flag means that an answer has come.
    row->isImageLoad = true;
    return true;
}

}  // namespace

// The network starts last, when the login mark has been read and the database opened, since its
// callbacks use this object. They hold a bare `this`, so the object has to outlive them. Without a
// file name sqlliteConn stays null.
lib_FaceBook::lib_FaceBook(const std::string& _sFBDBFileName, Action fbAppActivatedSucess)
    : status(ZUQ_Preference::getInstance()->_Get<int>(kFBLISTSTATUS, NOTSTARTED)),
      strDeviceID(ZUQ_GameView::strDeviceID.empty() ? ZUQ_GameView::getDeviceID()
                                                    : ZUQ_GameView::strDeviceID),
      pInitActivateSucess(std::move(fbAppActivatedSucess)) {
    isFBLoginSucess();
    if (!_sFBDBFileName.empty()) DBSettings(_sFBDBFileName);
    network::start([this] { InitCallback(); }, [this](bool shown) { OnHideGame(shown); });
}

// Defaulted here and not in the header, where platform::Database is only declared: unique_ptr
// needs the full type to delete it.
lib_FaceBook::~lib_FaceBook() = default;

void lib_FaceBook::DBSettings(const std::string& DatabaseName) {
    sqlliteConn = std::make_unique<platform::Database>(DatabaseName);
    tellHowItIsKept(sqlliteConn->keeping(), DatabaseName);
}

void lib_FaceBook::InitCallback() {
    if (pInitActivateSucess) pInitActivateSucess();
}

void lib_FaceBook::OnHideGame(bool isGameShown) {
    platform::setTimeScale(isGameShown ? 1 : 0);
}

// Field and preference change together, so the next start of the class resumes from the status
// saved here.
void lib_FaceBook::setStatus(FBStatus newStatus) {
    status = newStatus;
    ZUQ_Preference::getInstance()->_Set(kFBLISTSTATUS, status);
}

// Login and logout write only the preference; bFBLoginSucess catches up when this is called next.
// A missing entry counts as logged out.
bool lib_FaceBook::isFBLoginSucess() {
    bFBLoginSucess = ZUQ_Preference::getInstance()->_Get(kFBLOGINCHECK, 0) == 1;
    return bFBLoginSucess;
}

std::string lib_FaceBook::getMEUserID() const {
    if (!sMeUserID.empty()) return sMeUserID;
    const auto own = std::ranges::find(UserFrndsInfo, kOwnEntryName, &FBFriendInfoList::userName);
    return own == UserFrndsInfo.end() ? "" : (*own)->userID;
}

void lib_FaceBook::FBLogin(Action FBLoginCompleted, Action FBLoginFailed) {
    setStatus(LISTSTARTED);
    // The mark is stored before the caller hears of it, so the caller's callback can already ask
    // isFBLoginSucess. A failed login leaves the stored mark as it was.
    const auto loggedIn = [FBLoginCompleted] {
        ZUQ_Preference::getInstance()->_Set(kFBLOGINCHECK, 1);
        if (FBLoginCompleted) FBLoginCompleted();
    };
    network::logIn(readPermissions, eitherOf(loggedIn, FBLoginFailed));
}

void lib_FaceBook::FBLogout(Action FBLogoutCompleted) {
    network::logOut([this, FBLogoutCompleted] {
        ZUQ_Preference::getInstance()->_Set(kFBLOGINCHECK, 0);
        // The next login may be someone else's.
        sMeUserID.clear();
        // Clearing drops only these maps' hold on the rows. The two global lists keep theirs.
        for (FriendMap* people : {&UserFrndsInfo, &Chase_Friends, &Mission_Friends}) people->clear();
        if (FBLogoutCompleted) FBLogoutCompleted();
    });
}

void lib_FaceBook::GetFriendsInfo(Action getFBFriendsListCompleted, Action getFBFriendsListEmpty,
                                  Action loadFBFriendsPicSucess, Action /*loadFBFriendsPicFailed*/) {
    setStatus(PICTURESTARTED);
    // With the default sizes this asks for "picture.width(64).height(64)&limit=100"; {0} is used
    // twice.
    const std::string query = fmt::format(
        "/me/friends?fields=id,first_name,picture.width({0}).height({0})&limit={1}", nPicSize, nTotUserLim);
    // The callbacks are captured by copy because the answer comes after this method has returned.
    network::queryFriends(query, [=, this](std::optional<network::FriendList> list) {
        // Neither list callback runs in this case, so callers cannot count on hearing back.
        if (!list || !isFBLoginSucess()) return;
        UserFrndsInfo = updatedFriends(UserFrndsInfo, *list);

        // An empty list without a handler of its own is reported as completed.
        if (list->friends.empty() && getFBFriendsListEmpty)
            getFBFriendsListEmpty();
        else if (getFBFriendsListCompleted)
            getFBFriendsListCompleted();
        // Runs for an empty friends list too, as the player's own row is in the map by then.
        startTaskWithoutOwner(LoadProfilePicEnumerator(loadFBFriendsPicSucess));
    });
}

void lib_FaceBook::FBShare(const std::string& sTitle, const std::string& sMsg, const std::string& sShareURL,
                           Action ShareReqSucess, Action ShareReqFailed, const std::string& sPhotoURL) {
    // A refusal is only logged: neither callback is called.
    if (!isAbsentOrAbsolute(sShareURL) || !isAbsentOrAbsolute(sPhotoURL))
        return platform::log("Not shared, because a link is not absolute: " + sShareURL + " " + sPhotoURL);
    network::shareLink({sTitle, sMsg, sShareURL, sPhotoURL}, eitherOf(ShareReqSucess, ShareReqFailed));
}

void lib_FaceBook::FBFeedShare(const std::string& imageURL, Action fbfeedShareSuccess,
                               Action fbfeedShareFailed, const std::string& friendstoTag) {
    UserIds tagged = platform::split(friendstoTag, ',');
    // "12,,7" thus tags 12 and 7, and an empty text tags nobody.
    std::erase(tagged, "");
    network::postStory(imageURL, tagged, eitherOf(fbfeedShareSuccess, fbfeedShareFailed));
}

void lib_FaceBook::FBLike(const std::string& _fbPageID, const std::string& _fbPageLink,
                          std::function<void(bool)> isLikePageOpened) {
    network::openPage(_fbPageID, _fbPageLink, [isLikePageOpened](bool opened) {
        if (isLikePageOpened) isLikePageOpened(opened);
    });
}

void lib_FaceBook::requestPublishPermission(std::function<void(bool)> givenPermission) {
    network::requestPermissions(publishPermissions, [givenPermission](bool given) {
        if (givenPermission) givenPermission(given);
    });
}

Task lib_FaceBook::getUserInfo(std::string _userID, UserAction delegateFunc) {
    // The slot is shared with the callback, so the answer has a place to go even if this task has
    // ended. An empty optional means no answer yet; a failed lookup stores "" so that the wait
    // below ends. Name and picture are fetched side by side.
    const auto name = std::make_shared<std::optional<std::string>>();
    network::lookUpFirstName(_userID,
                             [name](std::optional<std::string> answer) { *name = answer.value_or(""); });
    const platform::http::Response picture = co_await requestPicture(_userID);
    while (!*name) co_await platform::nextFrame();

    // The picture is encoded anew, so the delegate gets PNG bytes whatever format was downloaded.
    // The name may be empty.
    if (delegateFunc) delegateFunc(_userID, **name, Texture::decode(picture.body).encodePng());
}

void lib_FaceBook::getChaseGlobalUserDetails(const std::string& _uid, const std::string& _name,
                                             const std::string& _picData) {
    if (!fillInStranger(Chase_Global, _uid, _name, _picData)) return;
    storeGlobalChaseDicData();
    if (getDataSucess) getDataSucess(0);
}

void lib_FaceBook::getMissionGlobalUserDetails(const std::string& _uid, const std::string& _name,
                                               const std::string& _picData) {
    if (!fillInStranger(Mission_Global, _uid, _name, _picData)) return;
    storeGlobalMissionDicData();
    if (getDataSucess) getDataSucess(0);
}

std::string lib_FaceBook::FindDataFromStr(const std::string& _SrcStr, const std::string& _SubStr) {
    const std::size_t found = _SrcStr.find(_SubStr);
    if (found == std::string::npos) return "";
    // The start is at most the length of the text, so substr cannot throw. "score=73" with
    // "score=" gives "7".
    return platform::firstCharacters(_SrcStr.substr(found + _SubStr.size()), 1);
}

// A missing key and a key with an empty value look the same to the caller.
std::string lib_FaceBook::getDataValueforKey(const std::unordered_map<std::string, std::string>& dict,
                                             const std::string& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? "" : found->second;
}
