#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/types.h"
#include "platform/http.h"
#include "social/friend_info.h"

namespace platform {
class Database;
}

/// How far the loading of the friends and their pictures has got.
enum FBStatus : int {
    NOTSTARTED,
    LISTSTARTED,
    LISTCOMPLETED,
    LISTFAILED,
    PICTURESTARTED,
    PICTURECOMPLETED,
    PICTUREFAILED,
};

/// The game's gateway to the social network and the score service, and the lists that both fill.
/// Every operation returns at once and reports between two frames. An empty callback is skipped.
class lib_FaceBook {
public:
    using Action = std::function<void()>;
    using IntAction = std::function<void(int)>;
    using UserIds = std::vector<std::string>;
    using UserAction =
        std::function<void(const std::string& id, const std::string& name, const std::string& picture)>;
    using RequestAction = std::function<void(const std::string& requestId, const std::string& userId)>;
    using RowPictureAction =
        std::function<void(int listIDX, const std::string& picture, const std::string& name)>;
    /// Sender and request id, oldest first.
    using RequestMap = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kFBLISTSTATUS = "liststatus";
    static constexpr const char* kFBLOGINCHECK = "loginkey";
    static inline const std::vector<std::string> readPermissions{"public_profile", "user_friends"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};

    // face_book.cpp
    lib_FaceBook(const std::string& _sFBDBFileName, Action fbAppActivatedSucess);
    ~lib_FaceBook();
    void DBSettings(const std::string& DatabaseName);
    void InitCallback();
    /// Stops the game's clock while the network's own screens cover it.
    void OnHideGame(bool isGameShown);

    bool isFBLoginSucess();
    /// Empty until the friends list has told who the player is.
    std::string getMEUserID() const;
    void FBLogin(Action FBLoginCompleted, Action FBLoginFailed);
    void FBLogout(Action FBLogoutCompleted = {});
    void GetFriendsInfo(Action getFBFriendsListCompleted, Action getFBFriendsListEmpty = {},
                        Action loadFBFriendsPicSucess = {}, Action loadFBFriendsPicFailed = {});

    /// Both links must be absolute, or nothing happens.
    void FBShare(const std::string& sTitle, const std::string& sMsg, const std::string& sShareURL,
                 Action ShareReqSucess, Action ShareReqFailed, const std::string& sPhotoURL = {});
    /// `friendstoTag` is a comma-separated list of ids.
    void FBFeedShare(const std::string& imageURL, Action fbfeedShareSuccess, Action fbfeedShareFailed,
                     const std::string& friendstoTag = {});
    void FBLike(const std::string& _fbPageID, const std::string& _fbPageLink,
                std::function<void(bool)> isLikePageOpened);
    void requestPublishPermission(std::function<void(bool)> givenPermission);

    Task getUserInfo(std::string _userID, UserAction delegateFunc);
    void getChaseGlobalUserDetails(const std::string& _uid, const std::string& _name,
                                   const std::string& _picData);
    void getMissionGlobalUserDetails(const std::string& _uid, const std::string& _name,
                                     const std::string& _picData);

    /// The one character after the first `_SubStr`, or "".
    static std::string FindDataFromStr(const std::string& _SrcStr, const std::string& _SubStr);
    static std::string getDataValueforKey(const std::unordered_map<std::string, std::string>& dict,
                                          const std::string& key);

    // app_requests.cpp
    /// Fetches the waiting requests into dictAskReqID and dictSendReqID.
    void ProcessAppRequest(Action ProcessAppRequestComplete);
    void AppRequestPassToList(const std::string& title, const std::string& msg,
                              const UserIds& toRecipientsList, const std::string& data,
                              std::function<void(const UserIds&)> success, IntAction failure);
    /// Deletes those friends' requests of one LifeRequestKind, up to the first friend who has none, and
    /// reports the kind for each. False when that leaves nothing to delete.
    bool processDeleteAppReq(const UserIds& _ReqUserIDs, int _ActionType,
                             IntAction _processDeleteAppReqSucess, IntAction _processDeleteAppReqFailed);
    void deleteAppReq(const std::string& _appReqID, const std::string& _reqID, int _actionType,
                      RequestAction appReqDeleteSucess, RequestAction appReqDeleteFailed);
    void appReqDeleteSucess(const std::string& appReqID, const std::string& reqUserID, int kind);
    void appReqDeleteFailed(const std::string& appReqID, const std::string& reqUserID, int kind);

    // profile_pictures.cpp
    platform::http::Request requestPicture(const std::string& userID) const;
    Task LoadProfilePicEnumerator(Action loadFBFriendsPicSucess);
    Task getProfilePic1(std::string _userID);
    /// The picture of a global row. A failed download calls nothing.
    Task getProfilePicture(std::string _userID, Texture profPic, int listIDX, std::string name,
                           RowPictureAction success);
    Task getProfilePic(std::string _userID, std::string _userName, UserAction delegateFunc);
    void delegateFunction1(const std::string& _uid, const std::string& _uName, const std::string& _picData);

    // score_exchange.cpp
    /// Posts one form to the score service and reads the reply into the lists. A reply that is
    /// refused or malformed changes nothing.
    Task getDatafromURL(std::string _url, platform::http::Form _form, std::string _sMode,
                        std::string _gameType, IntAction GetDataSucess, int nCheck, IntAction GetDataFailed);

    // score_cache.cpp: storing a list of friends also ranks it
    void storeDicData();
    void storeChaseFrndsData();
    void storeFrndsMissionDicData();
    void storeGlobalChaseDicData();
    void storeGlobalMissionDicData();
    void loadDataToDic();
    void loadChaseFrndsData();
    void loadFrndsMissionDataToDic();
    void loadGlobalChaseDataToDic();
    void loadGlobalMissionDataToDic();

    int status = NOTSTARTED;
    std::unique_ptr<platform::Database> sqlliteConn;
    bool bFBLoginSucess = false;  ///< as last read
    int nPicSize = 64;            ///< pixels
    int nTotUserLim = 100;        ///< the most friends asked for

    FriendMap UserFrndsInfo;  ///< with the player himself, named "Me"
    FriendMap Chase_Friends, Chase_Global, Mission_Friends, Mission_Global;
    IntAction getDataSucess;  ///< rebuilds the lists when a stranger's name has arrived
    std::string strDeviceID;
    bool bGlobalTop5inChase = false, bGlobalTop5inMission = false;  ///< ranked fifth or better

    RequestMap dictAskReqID;   ///< friends who ask for a life
    RequestMap dictSendReqID;  ///< friends who sent one
    std::string sMeUserID;

    // Bookkeeping that only a real network would need.
    std::string sMeUserName, strUrl;
    UserIds strInvitedList;
    std::unordered_map<std::string, std::string> dictPicUrl;
    std::unordered_map<std::string, double> delDictSendReqID, delDictAskReqID;
    double dReqDelTimeDiff = 300;

    Action pInitActivateSucess;
    IntAction processDeleteAppReqSucess, processDeleteAppReqFailed;

private:
    void setStatus(FBStatus newStatus);
    RequestMap& requestsOfKind(int kind);
    /// False, and the failure on record, when a single picture did not come.
    bool checkPicture(const platform::http::Response& reply);
};
