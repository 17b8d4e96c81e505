#include <algorithm>

#include "platform/preferences.h"
#include "platform/text.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

constexpr const char* kFieldName = "nickname";
constexpr int kLongestName = 10;
/// What the field holds for a player who has no name yet. It is not a name: OK refuses it.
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

/// Nothing a score list could show: blanks of any width, including the full-width one of Chinese
/// keyboards, or no character at all.
bool isBlankName(const std::string& name) {
    constexpr std::u32string_view kBlanks = U" \t\u00A0\u2002\u2003\u2009\u200B\u202F\u3000";
    return std::ranges::all_of(platform::decodeUtf8(name),
                               [&](char32_t character) { return kBlanks.find(character) != kBlanks.npos; });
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
    // The window stays up, and whatever name was stored stays too.
    if (isBlankName(strNickName)) return Start_Toast(Texts::Tst_NickNameMissing);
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
