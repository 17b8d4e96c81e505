#pragma once

#include <array>
#include <functional>

#include "core/types.h"
#include "platform/gui.h"
#include "ui/animator.h"

class MapAPI;
class ZUQ_AdManager;
class ZUQ_Hero;
class ZUQ_Lable;
class ZUQ_LeaderboardAchievements;
class ZUQ_LuckyWheel;
class ZUQ_RateIt;
class ZUQ_Textures;
class lib_FaceBook;
class webView;
class zuqSocialShare;

/// The managers that the game reaches through the view. Each is set when the view starts.
struct ViewManagers {
    static inline ZUQ_Hero* pHero = nullptr;
    static inline ZUQ_Hero* Hero_M_S = nullptr;  ///< the same hero, as the receiver of the shop's grants
    static inline ZUQ_Textures* pZuq_Textures = nullptr;
    static inline ZUQ_Lable* pZuq_Lable = nullptr;
    static inline MapAPI* pMapObj = nullptr;
    static inline ZUQ_AdManager* pAds = nullptr;
    static inline zuqSocialShare* pSocialShare = nullptr;
    static inline lib_FaceBook* pFacebook = nullptr;
    static inline ZUQ_LeaderboardAchievements* pLeaderBoard = nullptr;  ///< game services
    static inline webView* pMoregame = nullptr;
    static inline ZUQ_RateIt* pRateit = nullptr;
    static inline ZUQ_LuckyWheel* pLuckyWheel = nullptr;
};

/// What the run calls back into the view.
struct ViewCallbacks {
    /// Posts a finished run. A chase gives its robber's index as the level.
    static inline std::function<void(int levelId, int starCount, int score, int gameType)>
        pMissionLevelComplitedInfo;
    static inline std::function<void(int type)> CallGetScoreFunction_Action;  ///< fetches the score lists
    static inline std::function<void()> pGetCompleted;  ///< the friends list has arrived
    /// Refreshes the friends list: lib_FaceBook::GetFriendsInfo, with its four completions.
    static inline std::function<void(std::function<void()>, std::function<void()>, std::function<void()>,
                                     std::function<void()>)>
        pRefreshFBlistAction;
};

/// Pictures and styles that are made when the view starts and kept outside the texture cache.
struct ViewArtwork {
    static inline platform::Font m_Font;
    static inline platform::TextStyle customlabel;  ///< what CalculateFontSize measures with
    static inline std::array<Texture, 3> rankbg;    ///< medals of the first three ranks
    static inline Texture Mirror_Chs_FB, Mirror_Msn_FB, Mirror_MC_FBtab, Mirror_BustedTab;
    /// Single pixels, for borders and flat fills.
    static inline Texture Border_White, Border_custom, Border_Black, Drawrect_clr1, Drawrect_clr2,
        Nickname_clr, rect_Black;
};

/// The windows' tweens. Windows that are never open together share one.
struct ViewTweens {
    static inline ZUQ_Animator pAnim_HS_menudwn;  ///< the home screen's drop-in
    static inline ZUQ_Animator pAnim_HS_menuBG;   ///< settings, pause, save-me, count-down, score count-up
    static inline ZUQ_Animator pAnim_Alert;       ///< exit alert, no more lives
    static inline ZUQ_Animator pAnim_MailBox;     ///< mailbox, send and ask life, share, about, nickname
    static inline ZUQ_Animator pAnim_HS_LeaderBoard;
    static inline ZUQ_Animator pAnim_menu_LeaderBoard;        ///< also chase unlocked and the mission's goal
    static inline ZUQ_Animator pAnim_MissionCompleted_star1;  ///< also busted faces and the "new" badge
    static inline ZUQ_Animator
        pAnim_MissionCompleted_star2;  ///< also busted badges, abort alert, end-of-mission text
    static inline ZUQ_Animator pAnim_MissionCompleted_star3;  ///< also the tutorial's hand
    static inline ZUQ_Animator pAnim_NoInternet;              ///< also the upgrade alert
    static inline ZUQ_Animator pAnim_coinsBG, pAnim_GAchievement, pAnim_sorryAlert, pAnim_GameUpdateAlert,
        pAnim_NoSpin;
    static inline ZUQ_Animator pAnim_postalert, pAnim_feedinvite, pAnim_permission;
};
