#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "social/friend_info.h"

/// What a request between friends says: its title, its message and the data that tells the kind.
struct LifeRequestText {
    const char* title;
    const char* message;
    const char* data;
};
inline constexpr LifeRequestText kSendLifeRequest{"Send Life", "sent a life", "life~Send~1"};
inline constexpr LifeRequestText kAskLifeRequest{"Ask Life", "asked a life", "life~Ask~1"};

enum LifeRequestKind : int { Request_Gift, Request_Ask };

/// An entry in a lives window's list.
struct MailBoxAskSendInfo {
    std::string userID;
    std::string msg;       ///< mailbox only: the request's message, which tells its kind
    std::string Draw_msg;  ///< mailbox only: the same, translated
    bool bCheckbox = false;
};

enum FeedStory : int { MissionCompleted, ChaseScore };

/// The player's friends and the lives he trades with them.
struct FriendsState {
    static constexpr const char* kFBLoginfirstTime = "firsttimefblogin";
    static constexpr const char* kFBInviteLastUpdateTime = "fbinvitelastupdatetime";
    static constexpr int nReqLimitLifeCount = 20;  ///< gifts are accepted up to this balance

    static inline const FriendMap kNoFriends;
    /// The social client's UserFrndsInfo once that has arrived, the player included. Never null.
    static inline const FriendMap* fbList = &kNoFriends;
    static inline bool isFbFriendListCompleted = false;
    static inline double timeTorRefreshFBlistDict = 0;  ///< seconds of the view clock
    static inline std::unordered_map<std::string, Texture> userProfilePicDict;

    static inline std::vector<MailBoxAskSendInfo> listAskSend;  ///< the mailbox
    static inline std::vector<MailBoxAskSendInfo> listSendLife, listAskLife;
    static inline bool dMailBoxisLoading = false;
    static inline bool bProcessDeleteAppReqCall = false;  ///< answered requests are being deleted

    static inline bool bInviteReLogin = false, bShareReLogin = false;  ///< why the login was started
    static inline bool bLikeReGamePage = false;  ///< the game's page opens after the next login
    static inline bool bHS_like = false;         ///< that page is open

    static constexpr const char* sGpluseSignInTxt = "Please sign in  to use \n Google Play Game services !";
};

/// The story that the player is asked to post.
struct FeedStoryState {
    static inline int feedType = MissionCompleted;
    static inline std::string feedLeveld, feedChaseScore;
    static inline bool bnormalFeedShare = false;  ///< no friends are tagged
    static inline bool bpermissionYes = false;
    static inline std::int64_t feedShareTime = 0;                  ///< seconds of the view clock
    static inline int currentPage = 1;                             ///< of the tag-friends window
    static inline std::vector<std::string> taggableFriendsString;  ///< the ids tagged in the last story

    // For a network that hands out the friends to tag page by page. Ours lists them all at the login.
    static constexpr int kFriendsPerTagPage = 5;
    static inline std::array<Texture, kFriendsPerTagPage + 1> tex;
    static inline std::array<bool, kFriendsPerTagPage + 1> feedElementLoading{false, false, false,
                                                                              false, false, true};
    static inline bool showLoading = true, nextBtnEnabled = true;
};

/// Sharing the game for lives. A channel's reward is available, then pending (1), then granted;
/// its time is that of the last rewarded share, in seconds of the view clock.
struct ShareState {
    static inline std::string shareTitle, shareMsg, shareURL, fbLogInTxt;
    static inline std::string whatappShareUrl, mailShareUrl, twitterShareUrl, smsShareUrl, fbAppInviteUri;

    static inline bool canfbShare = false, canwhatsappShare = false, cantwitterShare = false,
                       canmailShare = false, cansmsShare = false, caninstaShare = false;
    static inline int isPendingfbShare = 0, isPendingwhatsappShare = 0, isPendingtwitterShare = 0,
                      isPendingmailShare = 0, isPendingsmsShare = 0, isPendinginstaShare = 0;
    static inline std::int64_t fbShareTime = 0, whatsappShareTime = 0, twitterShareTime = 0,
                               mailShareTime = 0, smsShareTime = 0, instaShareTime = 0;
};
