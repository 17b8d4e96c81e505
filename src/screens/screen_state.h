#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/input.h"
#include "screens/screen_modes.h"
#include "track/object_codes.h"

/// The screen on show and the two before it. Only setScreenMode changes them.
struct ScreenHistory {
    static inline int nScreenMode = Screen_HomeScreen;
    static inline int nPrevScreenMode = Screen_HomeScreen;
    static inline int nBeforePrevScreenMode = Screen_HomeScreen;
    static inline bool bCanShowAdd = false;  ///< raised at every switch, lowered by the result screens
    static inline bool bShowHomeScreenAd = false;
};

/// Which windows stand over the screen. An opener restarts the window's tween and raises its
/// flag; the window's drawer lowers the flag when the tween has run back.
struct OverlayFlags {
    // Over the home screen, some also over the menu
    static inline bool bHS_settings = false, bShowLanguageWindow = false, bShowNickName = false,
                       bHS_about = false, bHS_moregames = false;
    static inline bool bHS_allshare = false, bAllShareAlerts = false, bAppNotInstalledAlert = false;
    static inline bool bHS_mailbox = false, bHS_sendlife = false, bHS_asklife = false;
    static inline bool bChaseLockedAlert =
        false;  ///< the lock notice, or after the tutorial the unlock window
    static inline bool bDailyChallenge_LockedAlert = false, bExitAlert = false, bSorry = false,
                       bGameUpdateAlert = false, bIsShowGPluseLoginAlert = false, bLuckyWheel = false;

    // Leaderboards: the chooser, the game's own board and the game services' alert
    static inline bool bleaderboardHSbtnClick = false, bHS_FBbtnClick = false,
                       bHS_GooglebtnClick = false;  ///< from home
    static inline bool bLeaderBoardbtnClick = false, bFBbtnClick = false,
                       bGoogleLbbtnClick = false;      ///< from the menu
    static inline bool bLBwronganim = false;           ///< the chooser is closing
    static inline bool bFBLBglobal = false;            ///< the global list, or else the friends'
    static inline bool bFB_MsnEnablebtnClick = false;  ///< the missions' tab, or else the chase's

    // Over any screen
    static inline bool bNoInternetAlert = false, bpermissionAlert = false, bPostFBAlert = false,
                       bFeedInviteFriendAlert = false, bOutOfEnergyTextAlert = false;
    static inline bool bNoMoreLiveAlert = false, bAchievementAlert = false, bToast = false,
                       bAbortAlert = false, bUpgradeAlert = false;

    // A mission's prompts
    static inline bool bShowMissionTapToContinue = false, bBringBackAlert = false,
                       bBringBackDemoTapToContinueAlert = false;
};

/// The touch being routed, and the lists it scrolls.
struct TouchRoutingState {
    static inline Vec2 pTouchPositon;  ///< pixels, y from the bottom
    static inline platform::TouchPhase pTouchPhase = platform::Touch_Began;
    static inline Vec2 CS_touchPosition;  ///< the last touch, kept for the carousel
    static inline platform::TouchPhase CS_touchPhase = platform::Touch_Began;
    static inline int int_Index_OCun = 0;  ///< not 0 while a video for keys is being asked for

    static inline bool bScrollAnim = false;  ///< a list is rolling in and takes no touches
    static inline float fScrollAnimTime = 0;
    static inline float fScrollAnimTotTime = 1;
};

/// What the view's frame update keeps time for. Engine seconds.
struct ViewTimers {
    static inline float audioclipstartTime = 0, audioclipLength = 0;  ///< of the music that is playing
    static inline double timeDiff = 0;           ///< when the social network was last asked for requests
    static inline double timeDifference = 2;     ///< minutes between two such polls
    static inline float fGcCollectStrtTime = 0;  ///< when unused assets were last due for unloading
};

/// The texts and clocks of the notices that come and go by themselves. Engine seconds.
struct NoticeState {
    static inline std::string completed_achievement;

    static inline std::string pToastText;
    static inline Rect rect_Toast;
    static inline bool bToast_Alpha = false;  ///< fading
    static inline float fToast_StartTime = 0;
    static inline float fToastAlpha_StartTime = 0;  ///< seconds faded so far

    static inline bool bChaseUnlockAlertAnim = false;  ///< the unlock window has made its entrance
    static inline bool bChaseLock_Alpha = false;
    static inline float fChaseLockAlert_StartTime = 0, fChaseLockAlpha_StartTime = 0;
    static inline float fChaseLockAlert_TotTime = 1;

    static inline bool bDailyChallenge_Lock_Alpha = false;
    static inline float fDailyChallenge_LockAlert_StartTime = 0, fDailyChallenge_LockAlpha_StartTime = 0;

    static inline std::string sAlertText = " Time's Up ";  ///< why the mission ended
    static inline int nSizeAlertText = 0;
    static inline int nSizeOutOfEnergy = 0, nSizeTimeUp = 0, nSizeDistanceExceeded = 0;  ///< pixels
    static inline float fOutOfEnergyTextAlert_StrtTime = 0;
    static inline float fOutOfEnergyTextAlert_TotTime = 2;
};

/// The home screen's hand hints: when each began its cycle, in engine seconds.
struct HomeHintState {
    static inline float fMissionNewTap_StrtTime = 0, fChaseNewTap_StrtTime = 0,
                        fDailyChallange_HandTap_StrtTime = 0, fLuckyWheel_HandTap_StrtTime = 0;
    static inline bool bDailyChallenge_HandAnimEnabled = false;
    static inline bool bLuckywheelAddingAnimEnabled = false;  ///< icons in flight outlive the way home
    static inline bool bNewBadgeIsInAnim = false;
    static inline float fNewBadgeAnimStrtTime = 0;
};

/// The way from the map into a mission.
struct MissionStartState {
    static inline std::string MissionInfo;               ///< the level's goal
    static inline std::string pMissionInfo_TextureName;  ///< its picture, or "Null"
    static inline float fMissionInfoTapToContinue_StartTime = 0;
    static inline bool bDailyChallenge = false;       ///< a daily challenge is being played or chosen
    static inline bool bFirstMissionFbAlert = false;  ///< the prompt before the first level, closed at once
    static inline bool bMapButtonAnim =
        false;  ///< the map is moving on to the next level and takes no touches
    static inline bool bStartAnimMapBtn = false;  ///< that level's button is pulsing
    static inline float fMapBtnAnimTimeInter = 0.8f;
    static inline int levNum = 10;  ///< the developers' map tool
};

/// What the screens of a run and its result show.
struct RunScreenState {
    static inline float nHealth_hero = 1, nHelath_Enemy = 1;  ///< energy, 0 to 1
    static inline double nCountDownNum = 3;
    static inline int nArrowAnimType = Hint_None;
    static inline int nsizeSwipeUp = 0, nsizeSwipeDown = 0, nsizeSwipeLeft = 0, nsizeSwipeRight = 0,
                      nsizeDemoTap = 0;  ///< pixels
    static inline float SourceAbortAlert = 0,
                        DestAbortAlert = 0;             ///< the ends of the abort alert's slide, in pixels
    static inline float fSaveMeTextFillingCurTime = 0;  ///< seconds of the save-me offer used up
    static inline bool bSuriviveRewardedVideoAvailable = true;

    static inline int nCurBustedFaceIdx = 0, nCurBustedBadgeIdx = 0;  ///< how many have popped in
    static inline float fCoinWatchVideo_HandTap_StrtTime = 0;
    static inline bool bSkipButNeeded = true;
    static inline bool bSkipButEnable = false;
    static inline int nGameoverScrollType = GST_Facebook;
    static inline int nMC_ScrollType = MCS_FB_Friends;
    static inline int nPurchaseType = 0;  ///< the shop's tab, one of PurchasesTypes
};

/// Where the about text starts to climb: just below its window, in reference units.
constexpr float kAboutTextStart = 440;

/// The settings, about, nickname and language windows.
struct SettingsState {
    static inline float SettingWindow_SrcAnim = 0;  ///< the ends of the window's slide, in pixels
    static inline float SettingWindow_DestAnim = 1;

    static inline float fAbtTexY =
        kAboutTextStart;                       ///< how far down the about text stands, in reference units
    static inline bool bTouchEnabled = false;  ///< a finger holds it
    static inline Vec2 prevTouchPos;

    static constexpr const char* kNickNameAvailable = "knicknameavailable";
    static constexpr const char* kGetNickName = "kgetnickname";  ///< stored as plain text
    static inline std::string strNickName;
    static inline bool bDefaultNickNameText = false;  ///< the field has had the focus
    static inline bool bNickNameHandTap = false;
    static inline float fNickNameTap_StrtTime = 0;

    /// The translation table's sections, and the names that the language window shows for them.
    static constexpr std::array<const char*, 6> sLanguages = {"English",    "Chinese", "Spanish",
                                                              "Portuguese", "French",  "German"};
    static constexpr std::array<const char*, 6> UI_Languages = {"English",   "中文",     "Español",
                                                                "Português", "Français", "Deutsche"};
    static inline int selectedLanguage = 0;
    static inline int previousLanguageIdx = 0;                 ///< when the window opened
    static inline int ChangedLanguageIdx = 0;                  ///< at the last OK
    static inline bool bCanLanguageWindowLoadingDraw = false;  ///< the texts are being reloaded
    static inline float fLanguageWindowLoadCircleAngle = 0;
    static inline bool bIsEnglishLanguage = false;  ///< use the pictures that have English words painted on
    static inline bool bIsJapanese = false;         ///< use the smaller font sizes
};
