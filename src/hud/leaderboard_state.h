#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "platform/http.h"
#include "ui/scroll_data.h"

enum class LeaderBoardDisplayState : int { Loading, NoInternet, Success, ConnectionFailed, None };

/// Which lists a request or a local sorting is about. The first two are also the game types.
enum ScoreLists : int { Lists_Chase, Lists_Mission, Lists_Both };

/// The score lists as shown, and how fresh they are. Times are engine seconds.
struct LeaderboardState {
    static constexpr float LEADERBOARD_UPDATE_INTERVAL = 180;

    static inline std::string sGameUrl;     ///< the score service
    static inline std::string strDeviceID;  ///< the player's id there while he is logged out
    /// The last request for each list: with the player's friends, and without.
    static inline platform::http::Form formFrndChase, formFrndMission, formTopWithMeChase,
        formTopWithMeMission;

    static inline LeaderBoardDisplayState nLeaderBoard_Chase_DispState{}, nLeaderBoard_Mission_DispState{};
    /// 0 marks the lists as stale.
    static inline float fLeaderBoard_Chase_LastUpdatedTime = 0, fLeaderBoard_Mission_LastUpdatedTime = 0;
    static inline float fLoadingStrtTime = 0;
    static inline float fLoadingTotTime = 30;            ///< then Loading becomes ConnectionFailed
    static inline bool bCanGetScoreFrmInternet = false;  ///< a fetch is under way
    static inline bool bForcePostScoreInFbFirstLogin = false;

    /// At most five rows each: the chase's friends and global lists, then the missions'.
    static inline std::vector<ZUQ_ScrollData> pZUQ_ScrollData_GameOver_Fb, pZUQ_ScrollData_GameOver_Topchase;
    static inline std::vector<ZUQ_ScrollData> pZUQ_ScrollData_MC_FbFriends, pZUQ_ScrollData_MC_FbGlobal;
    /// The friends list last drawn had room for the invite button.
    static inline bool bDrawInvite_Chase = false, bDrawInvite_Mission = false;

    /// The column of robbers beside the chase's result, in pixels.
    static inline std::vector<Rect> rect_Gameover_Busted_Face, rect_Gameover_Busted_Badge;
};

/// A press on a row of whichever scrolling list is open.
struct ListTapState {
    static inline bool isPurchaseButBtnDown = false;
    static inline float fPurChaseButClickDownPos = 0;  ///< the list's offset then, in pixels
};
