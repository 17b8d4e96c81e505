#pragma once

#include <array>

#include "core/types.h"
#include "platform/gui.h"
#include "ui/button.h"
#include "ui/sprites.h"

// Rectangles and font sizes are pixels, worked out once when the view starts.

/// The home screen. Its top board also stands over the map.
struct HomeWidgets {
    static inline ZUQ_Button But_HS_Life, But_HS_Coin, But_HS_Key, But_HS_FreeLife, But_HS_Settings;
    static inline ZUQ_Button But_HS_Shop, But_HS_Menu, But_HS_Chase, But_HS_Missions, But_HS_Missions_Icon;
    static inline ZUQ_Button But_HS_LuckyWheel, But_HS_DailyChallenge, But_HS_MailBox, But_HS_SendLife;
    static inline ZUQ_Button But_HS_GoogleLB, But_HS_FBLB;  ///< the leaderboard chooser
    static inline Rect rect_HS_LeaderBoardBg, rect_HS_SettingsBg, rect_HS_TopFrame, rect_HS_MenuBarBg;
    static inline Rect rect_HS_CoinImg, rect_HS_CoinCount, rect_HS_KeyImg, rect_HS_KeyCount;
    static inline int fontSize_HS_MenuBar = 0, fontSize_HS_Chase_Mission = 0;
    /// Reference units once the counters have been drawn, shrinking as the numbers grow.
    static inline int fontSize_HS_LifeCount = 0, fontSize_HS_CoinCount = 0, fontSize_HS_KeyCount = 0;
    static inline Rect rect_samp;  ///< the room of the coin counter
    static inline float zz11 = 0;  ///< where its number begins
    static inline ZUQ_Sprites pZUQ_Sprites_Chase_NewTap, pZUQ_Sprites_Mission_NewTap,
        pZUQ_Sprites_DailyChallange_HandTap;
};

/// The menu, with its leaderboards.
struct MenuWidgets {
    static inline Rect rect_Menu_Bg;
    static inline ZUQ_Button But_Menu_life, But_Menu_Key, But_Menu_Coin;
    static inline Vec2 MenuPlusDimension;  ///< size of the plus sign on a counter
    static inline ZUQ_Button But_Menu_left, But_Menu_Right, But_Menu_Select, But_Menu_Ready;
    static inline ZUQ_Button But_Menu_back, But_Menu_Shop, But_Menu_Free, But_Menu_LeaderBoard,
        But_Menu_Achievement;
    static inline ZUQ_Button But_Menu_Share, But_Menu_Settings, But_Menu_MoreGames, But_Menu_About;
    static inline ZUQ_Button But_Menu_GoogleLB, But_Menu_FBLB;  ///< the leaderboard chooser

    static inline ZUQ_Button But_FBLB_Alertclose, But_FBLB_AlertChase, But_FBLB_AlertMission,
        But_FBLB_Friends, But_FBLB_Global;
    static inline ZUQ_Button But_GoogleLB_Alertclose, btnFBLeaderBoardInvite;
    static inline float menuLB_FBitems_startY = 0, menuLB_BarWidth = 0, menuLB_BarHeight = 0,
                        menuLB_BarGap = 0, menuLB_BarStrtPosX = 0, menuLB_DatasGapFrmBar = 0;
    /// The parts of a row: x from the screen's left, y within the row.
    static inline Rect rect_menuLB_IdxBG, rect_menuLB_Idx, rect_menuLB_dot, rect_menuLB_pic, rect_menuLB_Name,
        rect_menuLB_Score;
};

/// The settings window and those that open from it or beside it.
struct SettingsWidgets {
    static inline Rect rect_settingWindow;
    static inline ZUQ_Button But_settingsClose, But_Settings_Music, But_Settings_Sound,
        But_settings_Notification;
    static inline ZUQ_Button But_Settings_EditNickName, But_Settings_FBLogout, But_Settings_Language;
    static inline int settingsBarGap = 0, settingsIconsGapfrmBar_X = 0, settingsIconsGapfrmBar_Y = 0,
                      settingsToggleGapfrmBar_X = 0, settingsToggleGapfrmBar_Y = 0;
    static inline Rect rect_Set_MusicIcon, rect_Set_MusicLable, rect_Set_MusicToggleImg;
    static inline Rect rect_Set_SoundIcon, rect_Set_SoundLabel, rect_Set_SoundToggleImg;
    static inline Rect rect_Set_NotifyIcon, rect_Set_NotifyLabel, rect_Set_Notify_ToggleImg;
    static inline Rect rect_Set_EditNameIcon, rect_Set_EditNameLable, rect_Set_FbIcon, rect_Set_FbLabel;
    static inline Rect rect_Set_LanguageIcon, rect_Set_LanguageLabel;
    static inline Rect rect_SettingWindowLabelFontSize;  ///< the room a row's caption is fitted to

    static inline Rect rect_LanguageWindow;
    static inline ZUQ_Button But_Language_OK;
    /// The rows from the top. A row's language goes by its place, whatever its name says.
    static inline ZUQ_Button But_Language_Eng, But_Language_Span, But_Language_Port, But_Language_Fre,
        But_Language_Germ, But_Language_Jap;
    /// The rows in order; a row's id is `BID_Language_Eng` plus its place.
    static constexpr std::array<ZUQ_Button*, 6> languageRows() {
        return {&But_Language_Eng, &But_Language_Span, &But_Language_Port,
                &But_Language_Fre, &But_Language_Germ, &But_Language_Jap};
    }

    static inline Rect rectNickNameAlert;
    static inline ZUQ_Button btnNickNameOk;
    static inline platform::TextStyle styleNickName;
    static inline ZUQ_Sprites pZUQ_Sprites_NickName_HandTap;

    static inline Rect rectAboutBG;
    static inline ZUQ_Button btn_AboutClose, btn_MoregameClose;
};

/// The window round the lucky wheel.
struct LuckyWheelWidgets {
    static inline Rect rect_Lw_bottom, rect_Lifecount_Lw, rect_Keycount_Lw, rect_Coincount_Lw;
    static inline ZUQ_Button But_LuckyWheel_Home, But_LuckyWheel_SpinCount;
};

/// The small windows that ask or tell one thing.
struct AlertWidgets {
    static inline Rect rect_lockBG;
    static inline ZUQ_Button But_ChsUnlockAlert_Play, But_ChsUnlockAlert_Close;
    static inline Rect rect_ExitBg;  ///< its y is the alert's middle
    static inline ZUQ_Button But_Exit_Ok, But_Exit_Cancel;
    static inline Rect rect_GameUpdateAlert_BG;
    static inline ZUQ_Button But_GameUpdateAlert_Close, But_achievementalert_close, But_sorryAlert_Quit,
        But_NoInternetAlertOK;
    static inline Rect rect_NoMoreLivesBg, rect_NoMoreLivs_Heart;
    static inline ZUQ_Button But_NoLives_Close, But_NoLives_AskFriends, But_NoLives_GetFree;
    static inline ZUQ_Button But_Upgrade_Store,
        But_Upgrade_Cancel;  ///< shared with the wheel's no-spin alert
};
