/*
 * Lays out the home screen, the menu, the leaderboard, settings, language, nickname, about and
 * lucky wheel windows, and the alerts. Each builder writes rectangles, font sizes and styles into
 * static members of View, then hands build a table of rows that ties a button to its ID, area,
 * picture, entrance and attention effect. Positions are written in units of a fixed layout and
 * scaled to pixels by helpers such as at, sx and sy. Some steps read what an earlier one stored,
 * such as the settings gaps or the right arrow's texture, so the order inside a builder matters.
 */
#include <algorithm>

#include "ui/catalogue.h"
#include "ui/textures.h"

namespace catalogue {
namespace {

// The menu bar shows the extent of the layout: it is 320 wide and ends at 405 + 75 = 480.
void buildHomeScreen() {
    View::rect_HS_LeaderBoardBg = at(0, 0, 53, 53);
    View::rect_HS_SettingsBg = at(267, 0, 53, 53);
    View::rect_HS_TopFrame = at(68.5f, 10, 183, 30);
    View::rect_HS_CoinImg = square(75, 14, 16);
    // Both width and height go through sx, so the box keeps its 44:16 shape on a screen of other
    // proportions; its y alone follows the height.
    View::rect_HS_CoinCount = {sx(87), sy(14), sx(44), sx(16)};
    View::rect_HS_KeyImg = at(184, 14, 16, 16);
    View::rect_HS_KeyCount = at(195, 13.5f, 44, 18);
    View::rect_HS_MenuBarBg = at(0, 405, 320, 75);
    View::fontSize_HS_CoinCount = View::fontSize_HS_KeyCount = fontPixels(12);
    View::fontSize_HS_MenuBar = fontPixels(13);
    View::fontSize_HS_Chase_Mission = fontPixels(14);
    View::pZUQ_Sprites_Chase_NewTap = tappingHand(at(240, 342, 80, 80));
    View::pZUQ_Sprites_Mission_NewTap = tappingHand(at(140, 357, 80, 80));

    // Shared so that the buttons along one side arrive alike: those at x 5 and 8 from the left,
    // those at 265 and 272 from the right.
    constexpr Entrance kFromLeft{Entrance_FromLeft, 1}, kFromRight{Entrance_FromRight, 1},
        kGrow{Entrance_Grow, 1.5f}, kPlain{Entrance_None, 1};
    constexpr Attention kLeaderboardStill{Attention_None, 5, 3};
    // Columns left out at the end of a row take their defaults. The coin and key rows have no
    // picture: they are tap areas over the icon and count placed above, so the coin area from 75
    // to 137 spans the icon at 75 and the count that ends at 131. Move them together. The two
    // Missions buttons share BID_HS_Missions, so code that goes by ID treats a tap on the label
    // and on the icon alike.
    build({
        {View::But_HS_Settings,
         BID_HS_Settings,
         at(285, 5, 32, 32),
         Pictures::_Settings,
         SameRatio,
         {Entrance_None, 3},
         {Attention_Spin, 5, 2}},
        {View::But_HS_Life,
         BID_HS_LifeAdd,
         at(145, 11, 28, 28),
         Pictures::_Life,
         SameRatio,
         {Entrance_FromTop, 2},
         {Attention_Pulse, 2, 2}},
        {View::But_HS_Coin, BID_HS_CoinAdd, at(75, 10, 62, 22)},
        {View::But_HS_Key, BID_HS_KeyAdd, at(183, 10, 62, 22)},
        {View::But_HS_LuckyWheel, BID_LuckyWheel, at(5, 56, 46, 46), Pictures::_luckyWheel, SameRatio,
         kFromLeft},
        {View::But_HS_DailyChallenge, BID_DailyChallenge, at(8, 114, 40, 40), Pictures::_DC_Btn, SameRatio,
         kFromLeft},
        {View::But_HS_FreeLife, BID_HS_FreeLife, at(265, 54, 53, 48), Pictures::_WatchVideo, SameRatio,
         kFromRight, kStill},
        {View::But_HS_MailBox, BID_HS_MailBox, at(272, 114, 40, 40), Pictures::_Email, SameRatio, kFromRight},
        {View::But_HS_SendLife, BID_HS_SendLife, at(272, 160, 40, 40), Pictures::_SendLife, SameRatio,
         kFromRight},
        {View::But_HS_Shop, BID_HS_Shop, square(20, 420, 50), Pictures::_Shop_HS, Stretched, kPlain, kStill},
        {View::But_HS_Menu, BID_HS_Menu, square(245, 420, 50), Pictures::_Menu, Stretched, kPlain, kStill},
        {View::But_HS_Chase, BID_HS_Chase, at(210, 340, 84, 42), Pictures::_Chase, Stretched, kPlain, kStill},
        {View::But_HS_Missions, BID_HS_Missions, at(120, 375, 80, 30), Pictures::_MissionBtn, Stretched,
         kPlain, kStill},
        {View::But_HS_Missions_Icon, BID_HS_Missions, at(120, 312, 80, 80), Pictures::_MissionBtn_Icon,
         Stretched, kPlain, kStill},
        {View::But_HS_GoogleLB, BID_HS_GoogleLB, at(50, 16, 30, 30), Pictures::_GoogleLB, SameRatio, kGrow,
         kLeaderboardStill},
        {View::But_HS_FBLB, BID_HS_FBLB, at(8, 53, 30, 30), Pictures::_FacebookLB, SameRatio, kGrow,
         kLeaderboardStill},
    });
    // The rows above give no angle or rotation speed, so these are set on the buttons themselves.
    // The settings button needs the speed because its row asks for Attention_Spin.
    View::But_HS_Settings.setAngle_Pivot(0, {0.5f, 0.5f});
    View::But_HS_Settings.setAnimRotSpeed(10);
    View::But_HS_Chase.setAngle_Pivot(-10, {1, 0});
}

/// A button sized by the screen's height would reach past the right edge of a tall screen.
Rect keptOnScreen(Rect rect) {
    // With a screen 320 pixels wide and a button of 40 at x 284, the right edge would be 324, so x
    // becomes 280. The size stays as it is, and a button that already fits is returned unchanged.
    rect.x = std::min(rect.x, sx(kReferenceWidth) - rect.width);
    return rect;
}

// The View texture manager must exist before this runs, as the left arrow's picture is made from
// it at the end.
void buildMenuScreen() {
    View::rect_Menu_Bg = wholeScreen();
    View::MenuPlusDimension = {sx(12), sy(12)};
    // A separate constant from the one of the same name in buildHomeScreen, with other numbers;
    // changing one leaves the other as it was.
    constexpr Attention kLeaderboardStill{Attention_None, 1, 2};
    // But_Menu_Ready lies within the area of But_Menu_Select (120 to 200 inside 110 to 210, same
    // y) and carries BID_Menu_Back, the ID of the back button, so code that goes by ID handles it
    // as a way back.
    build({
        {View::But_Menu_life, BID_Menu_life, at(24, 20, 65, 25), Pictures::_lkc_btn, Stretched, kPlainQuick},
        {View::But_Menu_Key, BID_Menu_key, at(125, 20, 60, 25), Pictures::_lkc_btn, Stretched, kPlainQuick},
        {View::But_Menu_Coin, BID_Menu_coin, at(225, 20, 75, 25), Pictures::_lkc_btn, Stretched, kPlainQuick},
        {View::But_Menu_left, BID_Menu_Left, tallSquare(5, 80, 30), Pictures::_MoveRight, SameRatio,
         kPlainQuick},
        {View::But_Menu_Right, BID_Menu_Right, keptOnScreen(tallSquare(284, 80, 30)), Pictures::_MoveRight,
         SameRatio, kPlainQuick},
        {View::But_Menu_Select,
         BID_Menu_Select,
         at(110, 145, 100, 30),
         Pictures::_Button_select,
         Stretched,
         {Entrance_FromLeft, 2}},
        {View::But_Menu_Ready, BID_Menu_Back, at(120, 145, 80, 30), Pictures::_Button_select},
        {View::But_Menu_Shop, BID_Menu_Shop, at(62, 280, 50, 50), Pictures::_Shop_HS, SameRatio, kPlainQuick},
        {View::But_Menu_LeaderBoard, BID_Menu_LeaderBoard, at(135, 280, 50, 50), Pictures::_leaderBoard,
         SameRatio, kPlainQuick},
        {View::But_Menu_Free, BID_Menu_Free, at(207, 280, 50, 50), Pictures::_WatchVideo, SameRatio,
         kPlainQuick},
        {View::But_Menu_Achievement, BID_HS_Achievement, at(48, 360, 50, 50), Pictures::_Achievement,
         SameRatio, kPlainQuick},
        {View::But_Menu_Share, BID_Share, at(106, 360, 50, 50), Pictures::_AllShare, SameRatio, kPlainQuick},
        {View::But_Menu_Settings, BID_HS_Settings, at(164, 360, 50, 50), Pictures::_Settings_tilt, SameRatio,
         kPlainQuick},
        {View::But_Menu_About, BID_Menu_About, at(222, 360, 50, 50), Pictures::_About, SameRatio,
         kPlainQuick},
        {View::But_Menu_MoreGames, BID_HS_MoreGames, at(63, 366, 50, 50), Pictures::_MoreGames, SameRatio,
         kPlainQuick},
        {View::But_Menu_back, BID_Menu_Back, at(2, 440, 40, 40), Pictures::_GameOver_Home, SameRatio,
         kPlainQuick, kPopUp},
        {View::But_Menu_GoogleLB,
         BID_HS_GoogleLB,
         at(57, 235, 60, 60),
         Pictures::_GoogleLB,
         SameRatio,
         {Entrance_None, 2},
         kLeaderboardStill},
        {View::But_Menu_FBLB,
         BID_HS_FBLB,
         at(200, 235, 60, 60),
         Pictures::_FacebookLB,
         SameRatio,
         {Entrance_None, 1.5f},
         kLeaderboardStill},
    });
    // Both arrows are built with _MoveRight, and the left one then gets its mirror image. This has
    // to follow build, which gives But_Menu_Right the texture that is read here.
    View::But_Menu_left.changeButtonTexture(
        View::pZuq_Textures->Get_MirroredTexture(View::But_Menu_Right.pTexture));
}

void buildLeaderboardWindow() {
    constexpr Entrance kClosing{Entrance_None, 1.5f};
    // The chase, mission, friends and global tabs have no picture here, just an area to tap.
    build({
        {View::But_FBLB_Alertclose, BID_FBLB_Alertclose, at(273, 58.2f, 32, 32), Pictures::_CloseRect,
         SameRatio, kClosing},
        {View::But_FBLB_AlertChase, BID_FBLB_Alertchase, at(30, 110, 130, 35)},
        {View::But_FBLB_AlertMission, BID_FBLB_Alertmission, at(166, 110, 126, 35)},
        {View::But_FBLB_Friends, BID_FBLB_Friends, at(30, 150, 130, 50)},
        {View::But_FBLB_Global, BID_FBLB_Global, at(161, 150, 130, 30)},
        {View::But_GoogleLB_Alertclose, BID_GoogleLB_Alertclose, at(270, 80, 20, 20), Pictures::_CloseRect,
         Stretched, kClosing},
        {View::btnFBLeaderBoardInvite, BID_FBInvite, at(88, 260, 140, 48), Pictures::_SettingsBar, SameRatio,
         kPlainSlow, kStill},
    });
    // Measures for the score rows. A bar of 35 and a gap of 3.5 make a pitch of 38.5 units, which
    // puts the third row, counted from 194, at 271.
    View::menuLB_FBitems_startY = sy(194);
    View::menuLB_BarStrtPosX = sx(35);
    View::menuLB_BarWidth = sx(250);
    View::menuLB_BarHeight = sy(35);
    View::menuLB_BarGap = sy(3.5f);
    View::menuLB_DatasGapFrmBar = sy(9.5f);
    // The x values fall within the bar, which runs from 35 to 285. The y values are offsets from a
    // row's own position, which is why they can be negative.
    View::rect_menuLB_IdxBG = at(35, -13, 35, 35);
    View::rect_menuLB_Idx = at(47, 1, 15, 15);
    View::rect_menuLB_dot = at(154, 1, 8, 16);
    View::rect_menuLB_pic = square(75, -6, 30);
    View::rect_menuLB_Name = at(103, -5, 100, 30);
    View::rect_menuLB_Score = at(197, -5, 80, 30);
}

void buildSettingsWindow() {
    View::rect_settingWindow = at(32, 60, 256, 350);
    // The casts drop fractions to give whole pixels: at 1.5 pixels a unit, 4.2 becomes 6.3 and is
    // stored as 6. These gaps must be set before the lambdas below are called, since those read
    // them.
    View::settingsBarGap = static_cast<int>(sx(4.2f));
    View::settingsIconsGapfrmBar_X = View::settingsIconsGapfrmBar_Y = static_cast<int>(sx(8));
    View::settingsToggleGapfrmBar_X = static_cast<int>(sx(170));
    View::settingsToggleGapfrmBar_Y = static_cast<int>(sx(14));

    // Rows count from 0. At one pixel a unit the gap is 4, so row 0 starts at 121 + 2 = 123, row 1
    // at 165 and row 5 at 333, ending at 371, inside the window's bottom edge of 410.
    const auto bar = [](int row) {
        const float gap = View::settingsBarGap;
        return Rect{sx(54), sy(121) + gap / 2 + row * (sy(38) + gap), sx(205), sy(38)};
    };
    const auto icon = [&](int row) {
        return Rect{bar(row).x + View::settingsIconsGapfrmBar_X, bar(row).y + View::settingsIconsGapfrmBar_Y,
                    sx(26), sy(26)};
    };
    // At one pixel a unit the toggle runs from 54 + 170 = 224 to 254, just short of the bar's
    // right edge at 259.
    const auto toggle = [&](int row) {
        return Rect{bar(row).x + View::settingsToggleGapfrmBar_X,
                    bar(row).y + View::settingsToggleGapfrmBar_Y, sx(30), sy(18)};
    };

    // The references let the loop below write straight into View's members. The toggle is a
    // pointer because a row may have none, which null marks.
    struct Row {
        ZUQ_Button& button;
        ButtonID id;
        Rect &icon, &label;
        Rect* toggle = nullptr;
        Entrance entrance = kPlainSlow;
        Attention attention = kStill;
    };
    // The order here is the order on screen; moving an entry moves its button, icon, label and
    // toggle together. The nickname row names nullptr to reach the last two fields, where {}
    // replaces kPlainSlow and kStill with the defaults of Entrance and Attention themselves.
    const Row rows[] = {
        {View::But_Settings_Music, BID_Set_Music, View::rect_Set_MusicIcon, View::rect_Set_MusicLable,
         &View::rect_Set_MusicToggleImg},
        {View::But_Settings_Sound, BID_Set_Sound, View::rect_Set_SoundIcon, View::rect_Set_SoundLabel,
         &View::rect_Set_SoundToggleImg},
        {View::But_settings_Notification, BID_Set_Notification, View::rect_Set_NotifyIcon,
         View::rect_Set_NotifyLabel, &View::rect_Set_Notify_ToggleImg},
        {View::But_Settings_EditNickName,
         BID_EditNickName,
         View::rect_Set_EditNameIcon,
         View::rect_Set_EditNameLable,
         nullptr,
         {},
         {}},
        {View::But_Settings_FBLogout, BID_Set_FBLogout, View::rect_Set_FbIcon, View::rect_Set_FbLabel},
        {View::But_Settings_Language, BID_Set_Language, View::rect_Set_LanguageIcon,
         View::rect_Set_LanguageLabel},
    };
    for (int index = 0; const Row& row : rows) {
        build({{row.button, row.id, bar(index), Pictures::_SettingsBar, Stretched, row.entrance,
                row.attention}});
        row.icon = icon(index);
        // The label gets the whole bar, icon and toggle areas included.
        row.label = bar(index);
        if (row.toggle) *row.toggle = toggle(index);
        ++index;
    }
    // These two adjustments come after the loop, which would otherwise overwrite them. The second
    // makes the language icon as high as it is wide; the other icons keep a height scaled by sy.
    View::rect_Set_EditNameLable.x += sx(4);
    View::rect_Set_LanguageIcon.height = sx(26);
    build({{View::But_settingsClose, BID_Set_Close, square(251, 64, 35), Pictures::_CloseRect, Stretched,
            kPlainSlow, kStill}});
}

void buildLanguageWindow() {
    // The rows share the room above the OK button, at most a row's height apart.
    constexpr float kRowsTop = 160, kRowsRoom = 180, kRowHeight = 30;
    View::rect_LanguageWindow = at(55, 110, 206, 280);
    const auto rows = View::languageRows();
    // Three rows would have 60 each and are held to 30, six get exactly 30, and nine get 20. The
    // last one ends at 340 at most, above the OK button at 350. For an empty list the float
    // division gives infinity, 30 is chosen and the loop does not run.
    const float pitch = std::min(kRowHeight, kRowsRoom / static_cast<float>(rows.size()));
    // The ID is the first language's plus the index, so languageRows must list its buttons in the
    // order of the IDs, without holes. Spacing follows the screen's height but button height its
    // width: on 320 by 640 pixels, rows with a pitch of 30 are 40 apart and 30 high.
    for (int index = 0; index < std::ssize(rows); ++index)
        build({{*rows[index], static_cast<ButtonID>(BID_Language_Eng + index),
                Rect{sx(113), sy(kRowsTop + pitch * static_cast<float>(index)), sx(90), sx(pitch)},
                Pictures::_Button_select, Stretched, kPlainSlow, kStill}});
    build({{View::But_Language_OK,
            BID_Language_OK,
            {sx(128), sy(350), sx(60), sx(25)},
            Pictures::_Button_select,
            Stretched,
            kPlainSlow,
            kStill}});
}

void buildNicknameAndAboutWindows() {
    View::rectNickNameAlert = at(70, 160, 180, 120);
    // m_Font is read here, so the fonts have to be loaded first.
    View::styleNickName = {.font = View::m_Font,
                           .fontSize = fontPixels(12),
                           .anchor = platform::TextAnchor::MiddleCenter,
                           .background = Texture::white()};
    View::pZUQ_Sprites_NickName_HandTap = tappingHand(at(150, 205, 80, 80));
    View::rectAboutBG = at(10, 20, 300, 440);
    // The nickname OK button is centred under its alert: 127 + 33 and 70 + 90 both give 160.
    build({
        {View::btnNickNameOk, BID_NickNameOk, at(127, 245, 66, 26), Pictures::_Button_Red},
        {View::btn_AboutClose, BID_AboutClose, at(265, 25, 40, 40), Pictures::_CloseRect},
    });
}

void buildLuckyWheelWindow() {
    View::rect_Lw_bottom = at(0, 430, 320, 72);
    View::rect_Lifecount_Lw = at(40, 450, 40, 20);
    View::rect_Keycount_Lw = at(150, 450, 40, 20);
    View::rect_Coincount_Lw = at(260, 450, 40, 20);
    // Kept in a variable because the spin button is aligned to it as well.
    const Rect home = square(0, 375, 50);
    // adj_drawrect with flag 0 centres the spin button vertically on the home button, replacing
    // the y of 0: at one pixel a unit, the centre is 400 and a height of 30 gives y 385. Its ID,
    // BID_Upgrade_Store, is also that of But_Upgrade_Store in buildAlerts, so the ID alone does
    // not tell which was tapped.
    build({
        {View::But_LuckyWheel_Home, BID_LuckyWheel_Home, home, Pictures::_luckyWheel_Home, Stretched,
         kPlainQuick, kPopUp},
        {View::But_LuckyWheel_SpinCount,
         BID_Upgrade_Store,
         View::adj_drawrect(home, at(233, 0, 72, 30), 0),
         Pictures::_luckyWheel_SpinBtn,
         Stretched,
         kPlainQuick,
         {Attention_None, 1, 5}},
    });
}

/// A coordinate of 0 is set as the alert is drawn.
void buildAlerts() {
    View::rect_lockBG = at(12, 190, 300, 100);
    // Runs from -10 to 340, past both sides of the 320-wide layout, so its left and right edges
    // stay out of sight.
    View::rect_ExitBg = at(-10, 240, 350, 100);
    View::rect_GameUpdateAlert_BG = at(20, 150, 280, 180);
    // Centred in the layout: 48 + 112 = 160 and 134 + 106 = 240. The heart shares the centre line,
    // 135 + 25 = 160.
    View::rect_NoMoreLivesBg = at(48, 134, 224, 212);
    View::rect_NoMoreLivs_Heart = square(135, 179, 50);
    // Both buttons of the unlock alert carry BID_MC_Home, so by ID playing and closing are the
    // same action. The two lower buttons of the no-lives alert straddle its bottom edge at 346,
    // from 318.5 to 361.5, each 24 in from its side.
    build({
        {View::But_ChsUnlockAlert_Play, BID_MC_Home, at(125, 240, 70, 20), Pictures::_BtnEnable_MC_LB},
        {View::But_ChsUnlockAlert_Close, BID_MC_Home, at(276, 191, 25, 25), Pictures::_CloseRect, SameRatio},
        {View::But_Exit_Ok,
         BID_Exit_Ok,
         at(185, 0, 60, 30),
         Pictures::_Abort_Ok,
         Stretched,
         {Entrance_None, 2},
         kStill},
        {View::But_Exit_Cancel, BID_Exit_Cancel, at(75, 0, 60, 30), Pictures::_Abort_Cancel, Stretched,
         kPlainSlow, kStill},
        {View::But_GameUpdateAlert_Close, BID_UpdateCancel, at(125, 290, 70, 25), Pictures::_Blue_btn,
         SameRatio, kPlainSlow, kStill},
        {View::But_achievementalert_close, BID_Achievementalert_close, at(272, 200, 20, 20),
         Pictures::_CloseRect, SameRatio, kPlainQuick},
        {View::But_sorryAlert_Quit, BID_sorryAlert_Quit, at(125, 290, 70, 30), Pictures::_Mission_TagRound,
         Stretched, kPlainQuick},
        {View::But_NoInternetAlertOK, BID_NoInternetAlertOK, at(0, 259, 80, 30), Pictures::_Button_Blue},
        {View::But_NoLives_Close, BID_NoMoreLives_Close, square(235, 137, 33), Pictures::_CloseRect,
         Stretched, kPlainSlow, kStill},
        {View::But_NoLives_AskFriends, BID_NoMoreLives_AskFriends, at(72, 318.5f, 80, 43),
         Pictures::_NoMoreLives_AskFriends, Stretched, kPlainSlow, kStill},
        {View::But_NoLives_GetFree, BID_NoMoreLives_GetFree, at(168, 318.5f, 80, 43),
         Pictures::_NoMoreLives_GetFree, Stretched, kPlainSlow, kStill},
        {View::But_Upgrade_Store, BID_Upgrade_Store, at(196, 254, 64, 32), Pictures::_Button_Green},
        {View::But_Upgrade_Cancel, BID_Upgrade_Cancel, at(60, 254, 64, 32), Pictures::_Button_Red},
    });
}

}  // namespace

// The one function here that other files can call; the builders are private to this one.
// View::pZuq_Textures and View::m_Font must be set beforehand. No builder reads a rectangle or gap
// that another one sets.
void buildHomeWidgets() {
    buildHomeScreen();
    buildMenuScreen();
    buildLeaderboardWindow();
    buildSettingsWindow();
    buildLanguageWindow();
    buildNicknameAndAboutWindows();
    buildLuckyWheelWindow();
    buildAlerts();
}

}  // namespace catalogue
