/*
 * Draws the settings board and slides it in and out. settings_window turns the shared
 * pAnim_HS_menuBG animation into one horizontal offset, dx, and every part of the board is shifted
 * by it, so the board moves as one piece. rows() ties each button to its icon, caption and
 * optional switch, and drawBoard walks that table once for each layer. Closing only reverses the
 * animation; the window hides itself when the animation reports that it has closed.
 */
#include "screens/screen_kit.h"

using namespace screens;

namespace {

// Mostly references and pointers to strings, rects and settings owned elsewhere, so a Row is meant
// for one draw. setting and switchRect go together: drawIconAndSwitch dereferences switchRect
// whenever setting is not null.
struct Row {
    ZUQ_Button& bar;
    const char* icon;
    const Rect& iconRect;
    const std::string& caption;
    const Rect& captionRect;
    float captionMargin = 0.2f;    ///< share of the room kept free on each side
    const int* setting = nullptr;  ///< a Toggles value, if the row is a switch
    const Rect* switchRect = nullptr;
};

// Built anew for each draw, which lets the login row's caption follow the current login state.
std::array<Row, 6> rows() {
    return {{
        {.bar = View::But_Settings_Music,
         .icon = Pictures::_Music,
         .iconRect = View::rect_Set_MusicIcon,
         .caption = Texts::Music,
         .captionRect = View::rect_Set_MusicLable,
         .setting = &hero().nMusic,
         .switchRect = &View::rect_Set_MusicToggleImg},
        {.bar = View::But_Settings_Sound,
         .icon = Pictures::_Sound,
         .iconRect = View::rect_Set_SoundIcon,
         .caption = Texts::Sound,
         .captionRect = View::rect_Set_SoundLabel,
         .setting = &hero().nSound,
         .switchRect = &View::rect_Set_SoundToggleImg},
        {.bar = View::But_settings_Notification,
         .icon = Pictures::_Notification,
         .iconRect = View::rect_Set_NotifyIcon,
         .caption = Texts::Notification,
         .captionRect = View::rect_Set_NotifyLabel,
         .setting = &hero().nGameNotification,
         .switchRect = &View::rect_Set_Notify_ToggleImg},
        {.bar = View::But_Settings_EditNickName,
         .icon = Pictures::_GameIcon,
         .iconRect = View::rect_Set_EditNameIcon,
         .caption = Texts::EditName,
         .captionRect = View::rect_Set_EditNameLable,
         .captionMargin = 0.15f},
        {.bar = View::But_Settings_FBLogout,
         .icon = Pictures::_FbIcon,
         .iconRect = View::rect_Set_FbIcon,
         .caption = isLoggedIn() ? Texts::FbLogOut : Texts::FbConnect,
         .captionRect = View::rect_Set_FbLabel},
        {.bar = View::But_Settings_Language,
         .icon = Pictures::_GlobeIcon,
         .iconRect = View::rect_Set_LanguageIcon,
         .caption = Texts::Languages,
         .captionRect = View::rect_Set_LanguageLabel},
    }};
}

void drawBar(const Row& row, float dx) {
    // Starts from OriginalDimensions, not from the current x, so that offsets do not add up from
    // one draw to the next.
    row.bar.setX(row.bar.OriginalDimensions.x + dx);
    row.bar.Draw();
}

void drawIconAndSwitch(const Row& row, float dx) {
    // Only the vertical centre is taken from the bar; x comes from the icon's and switch's own
    // rects plus dx.
    const Rect bar = row.bar.CurrentButtonDimensions;
    drawPicture(row.icon, centredVertically(movedBy(row.iconRect, dx, 0), bar));
    if (row.setting)
        drawPicture(*row.setting == Toggle_On ? Pictures::_On : Pictures::_Off,
                    centredVertically(movedBy(*row.switchRect, dx, 0), bar));
}

void drawCaption(const Row& row, float dx) {
    // The margin is kept free on both sides, so 0.2 leaves 60% of the width for the text and 0.15
    // leaves 70%. The reference rect is shared by all rows and must have been set by drawBoard
    // first.
    const int size = View::CalculateFontSize(View::rect_SettingWindowLabelFontSize, 0.5f, row.caption, 0,
                                             fontPixels(17), row.captionMargin);
    drawText(
        movedBy(row.captionRect, dx, 0), row.caption,
        row.setting ? TextLook{.size = size, .shadow = 1} : TextLook{.size = size, .stroke = 1, .shadow = 0});
}

/// The lives that the first login brings, tilted on the social row.
void drawLoginReward(float dx) {
    // Shown only to a player who is logged out and whose first login is not yet recorded.
    if (isLoggedIn() || settings()._Get(View::kFBLoginfirstTime, 0) != 0) return;
    // Borrows x from the music switch, to stand in the switch column, and y from the login row.
    const Rect badge{View::rect_Set_MusicToggleImg.x + dx, View::But_Settings_FBLogout.OriginalDimensions.y,
                     sx(30), sy(30)};
    View::pZuq_Textures->DrawTexture(Pictures::_Life, movedBy(badge, 0, sy(2)), 20, {0, 0});
    drawText(badge, "+" + std::to_string(Constants::nFBLoginLife),
             {.size = fontPixels(11), .color = colors::kYellow, .stroke = 1, .shadow = 0, .angle = 24});
}

void drawBoard(float dx) {
    const Rect board = movedBy(View::rect_settingWindow, dx, 0);
    drawPicture(Pictures::_SettingsBg, board);
    drawPicture(Pictures::_Settings_tilt,
                {board.x - sx(40) * 0.25f, board.y - sy(40) * 0.25f, sx(40), sx(40)});
    // Placed from the board's moved right edge, so it follows the slide without adding dx again.
    View::But_settingsClose.setX(board.xMax() - sx(37));
    View::But_settingsClose.Draw();
    const auto all = rows();
    for (const Row& row : all) drawBar(row, dx);
    drawLoginReward(dx);
    for (const Row& row : all) drawIconAndSwitch(row, dx);

    // The title is sized as the music row's caption would be.
    const Rect bar = View::rect_Set_MusicLable;
    // Also fills the shared rect that drawCaption sizes against, which is why the captions are
    // drawn after the title.
    const Rect room =
        View::rect_SettingWindowLabelFontSize = {bar.x + sx(30), bar.y, bar.width - sx(60), bar.height};
    drawText({board.x + sx(48), board.y + sy(20), sx(150), sy(30)}, Texts::Settings,
             {.size = View::CalculateFontSize(room, 0.8f, Texts::Music, 0, fontPixels(22), 0.04f),
              .color = colors::kYellow,
              .shadow = 2});
    for (const Row& row : all) drawCaption(row, dx);
}

}  // namespace

void ZUQ_GameView::settings_window() {
    drawGreyOverlay();
    const float dx =
        pAnim_HS_menuBG.easeFunctions(SettingWindow_SrcAnim, SettingWindow_DestAnim, 1, Back_easeOut);
    // On the draw that finds the animation closed, the board is left out and the flag set by
    // openSettings is cleared.
    if (pAnim_HS_menuBG.hasClosed())
        bHS_settings = false;
    else
        drawBoard(dx);
    if (bShowNickName) drawNickNameWindow();
    if (bShowLanguageWindow) drawLanguageWindow();
}

void ZUQ_GameView::settingCloseButEvents() {
    pAnim_HS_menuBG.restartReversed();
    // With the offset at -xMax the board's right edge lands at x = 0, so it leaves to the left
    // although it came in from the right. bHS_settings stays true until settings_window sees the
    // end of the slide.
    SettingWindow_SrcAnim = -rect_settingWindow.xMax();
    SettingWindow_DestAnim = 1;
}
