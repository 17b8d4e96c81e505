// Downloading people's pictures, one at a time.

#include <fmt/format.h>

#include "core/constants.h"
#include "platform/assets.h"
#include "platform/config.h"
#include "platform/system.h"
#include "social/face_book.h"
#include "social/links.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using platform::http::Response;

/// The network answers with a picture of this size for someone who has none.
constexpr int kPlaceholderSide = 8;

/// A copy, because the map may change while a download runs.
std::vector<std::string> idsOf(const FriendMap& people) {
    std::vector<std::string> ids;
    for (const FriendMap::Row& row : people) ids.push_back(row->userID);
    return ids;
}

std::string asPng(const Response& reply) {
    return Texture::decode(reply.body).encodePng();
}

// Callers hand in the result of find() untested; an empty row, for a person not in that map, is
// skipped here.
void setPicture(const FriendMap::Row& row, const std::string& png) {
    if (!row) return;
    row->userProfilePicData = png;
    row->isImageLoad = true;
}

}  // namespace

platform::http::Request lib_FaceBook::requestPicture(const std::string& userID) const {
    // The id may come from the score service, so it must not be able to leave its path segment.
    const std::string segment = platform::replaced(escapedForLink(userID), ".", "%2E");
    return platform::http::get(fmt::format("{0}/{1}/picture?width={2}&height={2}",
                                           platform::config::text("pictureHost"), segment, nPicSize));
}

// Also puts a failure into the log and the status. The loop over all friends makes its own test
// instead, so one missing picture does not set PICTUREFAILED there.
bool lib_FaceBook::checkPicture(const Response& reply) {
    if (reply.ok()) return true;
    platform::log(reply.error);
    setStatus(PICTUREFAILED);
    return false;
}

// Each download ends before the next begins. Failed ones are passed over, so PICTURECOMPLETED says
// that the round is over, not that everybody has a picture.
Task lib_FaceBook::LoadProfilePicEnumerator(Action loadFBFriendsPicSucess) {
    if (!isFBLoginSucess()) co_return;
    for (const std::string& id : idsOf(UserFrndsInfo)) co_await getProfilePic1(id);

    storeDicData();
    if (loadFBFriendsPicSucess) loadFBFriendsPicSucess();
    setStatus(PICTURECOMPLETED);
}

// The id is taken by value because the coroutine needs it after the wait, when a caller's string
// might be gone.
Task lib_FaceBook::getProfilePic1(std::string _userID) {
    const Response reply = co_await requestPicture(_userID);
    if (!reply.ok()) {
        platform::log("img error : " + reply.error);
        co_return;
    }
    const std::string png = asPng(reply);
    // Looked up only after the download, since a row found earlier might have left the map by now.
    const FriendMap::Row friendRow = UserFrndsInfo.find(_userID);
    setPicture(friendRow, png);
    setPicture(Mission_Friends.find(_userID), png);
    if (friendRow) Mission_Friends.add(friendRow);
}

// A name equal to playerString is replaced by the one stored for the id, from Chase_Global if the
// id is there and otherwise from Mission_Global. If neither has it, the name stays. The callback
// gets the bytes as received, not as PNG.
Task lib_FaceBook::getProfilePicture(std::string _userID, Texture /*profPic*/, int listIDX, std::string name,
                                     RowPictureAction success) {
    const Response reply = co_await requestPicture(_userID);
    if (!checkPicture(reply)) co_return;

    if (name == ZUQ_Constants::playerString) {
        const FriendMap::Row row =
            (Chase_Global.contains(_userID) ? Chase_Global : Mission_Global).find(_userID);
        if (row) name = row->userName;
    }
    if (success) success(listIDX, reply.body, name);
}

Task lib_FaceBook::getProfilePic(std::string _userID, std::string _userName, UserAction delegateFunc) {
    const Response reply = co_await requestPicture(_userID);
    // The check comes first so that a failure is recorded even without a delegate; the PNG is made
    // only if there is one.
    if (checkPicture(reply) && delegateFunc) delegateFunc(_userID, _userName, asPng(reply));
}

void lib_FaceBook::delegateFunction1(const std::string& _uid, const std::string& /*_uName*/,
                                     const std::string& _picData) {
    setPicture(UserFrndsInfo.find(_uid), _picData);
}

Task ZUQ_GameView::getProfilePic(std::function<void()> ProPicDownloadSuccess,
                                 std::function<void()> /*ProPicDownloadFail*/) {
    for (const std::string& id : idsOf(pFacebook->UserFrndsInfo)) {
        const Response reply = co_await pFacebook->requestPicture(id);
        // A picture already in the dictionary stays when its new download fails.
        if (!reply.ok()) continue;
        const Texture picture = Texture::decode(reply.body);
        // Both sides must differ from 8 pixels: an 8 by 8 picture gives way to the default one,
        // and so would one of 8 by 50 or one that did not decode.
        const bool isPortrait =
            picture && picture.width() != kPlaceholderSide && picture.height() != kPlaceholderSide;
        userProfilePicDict[id] = isPortrait ? picture : platform::findTexture(ZUQ_Constants::defaultFB);
    }
    if (ProPicDownloadSuccess) ProPicDownloadSuccess();
}

void ZUQ_GameView::setFBPicDataRef() {
    for (const FriendMap::Row& row : pFacebook->UserFrndsInfo) {
        // Rows without stored picture data are skipped; the others are loaded under their user's
        // id.
        if (!row->userProfilePicData.empty())
            pZuq_Textures->forceLoadTextureByData(row->userProfilePicData, row->userID);
    }
}
