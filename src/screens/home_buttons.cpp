// What the buttons do at home, in the menu and on alerts.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/preferences.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

// The chase stays locked until nTutorial is 1; before that the click only raises the alert and
// notes its time. Once unlocked, it starts only if requireLife() agrees, which is told whether
// this chase is free.
void startChase() {
    View::bDailyChallenge = false;
    if (hero().nTutorial != 1) {
        View::bChaseLockedAlert = true;
        View::fChaseLockAlert_StartTime = now();
        // The daily challenge's lock alert is lowered so that the two do not stay up together.
        View::bDailyChallenge_LockedAlert = false;
    } else if (requireLife(isFreeChase())) {
        View::Chase_ButtonEvents();
    }
}

// The map opens only for a player whose nickname is marked in the settings or has a stored entry.
// Anyone else gets the nickname window with its hand hint, and this click does not reach the map.
void openMissions() {
    View::bDailyChallenge = false;
    if (settings()._Get(View::kNickNameAvailable, 0) != 0 || platform::preferences::has(View::kGetNickName)) {
        hero().nGameMode = GMT_Missions;
        return View::setScreenMode(Screen_MapScreen);
    }
    openNicknameWindow();
    View::bDefaultNickNameText = false;
    View::bNickNameHandTap = true;
    View::fNickNameTap_StrtTime = now();
    reportButton("NickNameOpen", "");
}

// The carousel opens on the hero in use, with all heroes at resting size and no chooser left over
// the menu.
void openMenu() {
    View::centre_character = View::selected_character;
    for (SceneObject character : View::characters_List) character.setLocalScale(Vec3(kCarouselRestingScale));
    View::bLeaderBoardbtnClick = false;
    View::setScreenMode(Screen_Menu);
}

void turnCarousel(int direction) {
    // Slots run from 0 to kCarouselHeroCount - 1. With five heroes 30 degrees apart starting at 0,
    // the right end is at 120, and a click to the right there does nothing.
    const int endSlot = direction < 0 ? 0 : kCarouselHeroCount - 1;
    if (View::HScam_cur_angle == View::HScam_start_angle + endSlot * View::ang_btwn_Characters) return;
    // Source, destination, flag and a zeroed clock describe a turn by one slot, for example from
    // 30 to 60, which is carried out elsewhere.
    View::btn_SourceAngle = View::HScam_cur_angle;
    View::btn_DestinationAngle = View::HScam_cur_angle + direction * View::ang_btwn_Characters;
    View::mov_btn = true;
    View::HScam_move_tym = 0;
    View::HSbtn_start_tym = now();
    View::pAnim_coinsBG.resetAllValues();
}

void buyCentredHero() {
    const int index = View::centre_character;
    const int price = View::Character_Buy_Coins.at(index);
    // A reference into the list, so setting it below also changes what is joined and stored.
    int& owned = View::ready_character_idx.at(index);
    if (owned == 1) return;
    // A price equal to the balance is accepted: 500 coins buy a hero for 500 and leave 0.
    if (price > Constants::nTotNoOfCoins) return openStoreAtCoins();

    owned = 1;
    View::coins_fission = true;
    Constants::nTotNoOfCoins -= price;
    hero().post_Analytics_CharacterPurchase(index);
    // All ownership marks are stored as one string, such as "1~0~1", so their order must match the
    // hero indices.
    settings()._Set(Constants::playerPref_hero_purchase,
                    fmt::to_string(fmt::join(View::ready_character_idx, "~")));
    settings()._Set(Constants::playerPref_TotCoins, Constants::nTotNoOfCoins);
    // Saved once after both values are set, so the new hero and the lower balance go out together.
    settings()._SaveAll();
}

void openAbout() {
    View::pAnim_MailBox.resetAllValues();
    View::bHS_about = true;
    View::fAbtTexY = kAboutTextStart;
}

void openStorePage() {
    // Called before the player leaves for the store, so that it is in force on the way back.
    skipAdOnReturn();
    platform::openUrl("market://details?id=" + Constants::androidRateAppID);
}

}  // namespace

// Sets the mark both in the running game and in the settings, so the two agree.
void acknowledgeChaseUnlock() {
    View::bChaseLockedAlert = false;
    hero().nChaseUnlockAlert = 1;
    settings()._Set(Constants::playerPref_ChaseUnlockAlert, 1);
}

bool handleHomeButton(int id) {
    switch (id) {
        case BID_HS_Chase: startChase(); break;
        case BID_HS_Missions: openMissions(); break;
        case BID_HS_Menu: openMenu(); break;
        case BID_Mapback: View::mapBackButtonEvents(); break;
        default: return false;
    }
    return true;
}

bool handleMenuButton(int id) {
    switch (id) {
        case BID_Menu_Back: View::menubackbtnevent(); break;
        case BID_Menu_Left: turnCarousel(-1); break;
        case BID_Menu_Right: turnCarousel(1); break;
        case BID_Menu_Select: buyCentredHero(); break;
        case BID_Menu_About: openAbout(); break;
        // Only turns the tween round; bHS_about is not lowered here, so the window is still drawn
        // while it closes.
        case BID_AboutClose: View::pAnim_MailBox.restartReversed(); break;
        default: return false;
    }
    return true;
}

bool handleAlertButton(int id) {
    switch (id) {
        case BID_Exit_Ok: platform::quit(); break;
        case BID_Exit_Cancel:
        case BID_NoMoreLives_Close: View::exitAlertCloseButEvents(); break;
        case BID_Achievementalert_close: View::pAnim_GAchievement.restartReversed(); break;
        case BID_sorryAlert_Quit: View::stop_sorryAlert(); break;
        case BID_NoInternetAlertOK: View::NoInternetAlertOkButtonEvents(); break;
        case BID_UpdateOK: openStorePage(); break;
        case BID_UpdateCancel: View::GameUpdateAlert_close_ButEvents(); break;
        default: return false;
    }
    return true;
}

}  // namespace screens
