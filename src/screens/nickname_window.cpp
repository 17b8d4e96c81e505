#include "platform/preferences.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

constexpr const char* kFieldName = "nickname";
constexpr int kLongestName = 10;
/// What the field holds for a player who has no name yet, so that one tap on OK lets him pass.
constexpr const char* kBlankName = " ";
constexpr float kBorderPixels = 3;

bool fieldHasFocus() {
    return gui::focusedControl() == kFieldName;
}

void drawNameField(Rect field) {
    const bool hadFocus = fieldHasFocus();
    View::strNickName =
        gui::textField(kFieldName, field, View::strNickName, kLongestName, View::styleNickName);
    // A name that the player types does not start with the blank.
    if (!hadFocus && fieldHasFocus() && View::strNickName == kBlankName) View::strNickName.clear();
    if (!View::bDefaultNickNameText && fieldHasFocus()) {
        View::bDefaultNickNameText = true;
        View::bNickNameHandTap = false;
    }
    View::pZuq_Textures->drawBorder(field, kBorderPixels, View::Border_Black);
}

void closeWindow() {
    View::bShowNickName = false;
    gui::focusControl("");
}

}  // namespace

void screens::openNicknameWindow() {
    View::strNickName = platform::preferences::getString(View::kGetNickName, kBlankName);
    View::bShowNickName = true;
    View::pAnim_MailBox.resetAllValues();
}

void screens::cancelNicknameWindow() {
    closeWindow();
    View::strNickName = platform::preferences::getString(View::kGetNickName);
}

void ZUQ_GameView::nickNameOkEvent() {
    // An emptied field keeps the window up, and whatever name was stored.
    if (strNickName.empty()) return;
    const bool isFirstName = !platform::preferences::has(kGetNickName);
    platform::preferences::setString(kGetNickName, strNickName);
    closeWindow();
    if (!isFirstName) return;

    settings()._Set(kNickNameAvailable, 1);
    reportButton("NickNameSuccess", "");
    // Outside the settings, the window stood between the player and the map.
    if (bHS_settings) return;
    pHero->nGameMode = GMT_Missions;
    setScreenMode(Screen_MapScreen);
}

void ZUQ_GameView::drawNickNameWindow() {
    drawGreyOverlay();
    Rect& window = rectNickNameAlert;
    window.y = sy(160) + pAnim_MailBox.easeFunctions(-(sy(160) + window.height), 1, 1, Back_easeOut);
    gui::drawTexture(window, Nickname_clr);
    pZuq_Textures->drawBorder(window, kBorderPixels, Border_White);
    drawText({window.x + sx(30), window.y + sy(15), sx(120), sy(30)}, Texts::NickName,
             {.size = fontPixels(15), .color = colors::kYellow, .shadow = 0});
    drawNameField({window.x + sx(30), window.y + sy(55), sx(120), sy(22)});

    btnNickNameOk.setY(window.y + sy(85));
    btnNickNameOk.Draw_Button();
    drawText(btnNickNameOk.CurrentButtonDimensions, Texts::OK,
             {.size = sizeByLength(Texts::OK), .color = colors::kYellow, .shadow = 0});
    if (bNickNameHandTap) drawHandHint(pZUQ_Sprites_NickName_HandTap, fNickNameTap_StrtTime);
}
