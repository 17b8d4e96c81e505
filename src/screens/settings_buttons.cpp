/*
 * Turns presses in the settings window and its language list into changes of View and hero()
 * state. handleSettingsButton is the way in and returns false for an id it does not handle.
 * Switches are written to settings() and saved at once, while a language stays a mere selection in
 * View::selectedLanguage until BID_Language_OK confirms it.
 */
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

void openSettings() {
    View::bHS_settings = true;
    View::But_settingsClose.ResetAnimationDatas();
    View::But_Settings_Music.ResetAnimationDatas();
    View::pAnim_HS_menuBG.resetAllValues();
    // An x offset added to the window rect, not a position. It starts the board wholly to the
    // right of its resting place, and settings_window eases the offset down to 1.
    View::SettingWindow_SrcAnim = View::rect_settingWindow.xMax() + sx(10);
    View::SettingWindow_DestAnim = 1;
}

void toggle(int& setting, const char* key) {
    setting = setting == Toggle_On ? Toggle_Off : Toggle_On;
    settings()._Set(key, setting);
    settings()._SaveAll();
}

void toggleMusic() {
    toggle(hero().nMusic, Constants::playerPref_Music);
    // toggle has already flipped the value, so this tests the new state.
    hero().nMusic == Toggle_On ? changeMusic() : fadeMusicOut();
    reportButton("Settings", "Music");
}

void confirmLanguage() {
    settings()._Set(Constants::playerPref_Language_Idx, std::to_string(View::selectedLanguage));
    View::fLanguageWindowLoadCircleAngle = 0;
    View::ChangedLanguageIdx = View::selectedLanguage;
    // previousLanguageIdx was taken when the window opened, so confirming the same language just
    // closes the window and skips the load.
    if (View::selectedLanguage == View::previousLanguageIdx) {
        View::bShowLanguageWindow = false;
        return;
    }
    View::bCanLanguageWindowLoadingDraw = true;
    View::instance().startTask(View::LoadLangugaeDatas(View::LanguageLoadedSuccess));
}

}  // namespace

bool handleSettingsButton(int id) {
    // Language ids run on from BID_Language_Eng, so the id two above it selects row 2. Ids outside
    // the list fall through to the switch.
    if (const int row = id - BID_Language_Eng; row >= 0 && row < std::ssize(View::languageRows())) {
        View::selectedLanguage = row;
        return true;
    }
    switch (id) {
        case BID_HS_Settings: openSettings(); break;
        case BID_Set_Close: View::settingCloseButEvents(); break;
        case BID_Set_Music: toggleMusic(); break;
        case BID_Set_Sound:
            toggle(hero().nSound, Constants::playerPref_Sound);
            reportButton("Settings", "Sound");
            break;
        case BID_Set_Notification:
            toggle(hero().nGameNotification, Constants::playerPref_Notification);
            break;
        case BID_EditNickName:
            if (!View::strNickName.empty()) View::bDefaultNickNameText = true;
            openNicknameWindow();
            break;
        case BID_NickNameOk: View::nickNameOkEvent(); break;
        case BID_Set_Language:
            View::bShowLanguageWindow = true;
            View::previousLanguageIdx = View::selectedLanguage;
            break;
        case BID_Language_OK: confirmLanguage(); break;
        default: return false;
    }
    return true;
}

}  // namespace screens
