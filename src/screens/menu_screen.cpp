/*
 * Draws the hero menu and its leaderboard chooser, and handles the way back to the home screen.
 * The screen is built from back to front: background, wallet, tray, the heroes rendered by their
 * own camera, and then the card of the centred hero. centre_character ties it together, as it
 * picks the price, the ownership, the trait and the arrows. It must stay from 0 to
 * kCarouselHeroCount - 1, since it indexes the tables.
 */
#include <algorithm>

#include "platform/rendering.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

void drawWalletFigure(const ZUQ_Button& counter, int value, float dx, int largestSize) {
    // Long numbers get smaller type, but never below 14: from 24, three digits give 18 and five
    // give 14, and six still give 14.
    const int size = std::max(14, largestSize - 2 * digitCount(value));
    drawText(movedBy(counter.CurrentButtonDimensions, sx(dx), sy(1)), std::to_string(value),
             {.size = sizeOnButton(counter, sx(size)), .stroke = 1.5f, .shadow = 0});
}

void drawWalletIcon(const ZUQ_Button& counter, const char* picture, float dx, Vec2 size) {
    // Follows the counter's current x but centres on its original rectangle, so the icon keeps its
    // height while the button is animated.
    drawPicture(picture, centredVertically({counter.CurrentButtonDimensions.x + dx, 0, size.x, size.y},
                                           counter.OriginalDimensions));
}

void drawWallet() {
    for (ZUQ_Button* counter : {&View::But_Menu_life, &View::But_Menu_Key, &View::But_Menu_Coin}) {
        counter->Draw();
        drawPlusSign(*counter);
    }
    const int coins = Constants::nTotNoOfCoins;
    drawWalletIcon(View::But_Menu_life, Pictures::_Life, -sx(10.5f),
                   {sx(32), View::But_Menu_life.CurrentButtonDimensions.height + sy(6)});
    drawWalletIcon(View::But_Menu_Key, Pictures::_KeyImg, -sx(4), Vec2(sx(30)));
    // Each further digit pushes the coin to the left, making room for a longer number.
    drawWalletIcon(View::But_Menu_Coin, Pictures::_CoinImg, -sx(sx(1.75f) + 2 * digitCount(coins)),
                   Vec2(sx(30)));

    drawWalletFigure(View::But_Menu_Key, Constants::nTotKeysCount, 4, 22);
    drawWalletFigure(View::But_Menu_Coin, coins, 3, 24);
    drawWalletFigure(View::But_Menu_life, lifeCount(), 6, 22);
}

/// The price, the Ready word and the trait all take their size from the price button's width.
TextLook heroCardLook(Color color) {
    // The cast drops the fraction, so a width of 100 gives 12. The trait is measured by this
    // button even when the Ready button is drawn in its place.
    return {.size = static_cast<int>(View::But_Menu_Select.CurrentButtonDimensions.width / 8),
            .color = color,
            .stroke = 1,
            .shadow = 1,
            .shadowColor = colors::kGray};
}

void drawPriceButton() {
    const ZUQ_Button& button = View::But_Menu_Select;
    const Rect face = button.CurrentButtonDimensions;
    button.Draw_Button();
    drawPicture(Pictures::_CoinImg, centredVertically({face.x + sx(8), face.y + sy(6), sx(16), sx(16)},
                                                      button.OriginalDimensions));
    // The leading spaces push the price to the right, clear of the coin.
    drawText(face, "     " + std::to_string(View::Character_Buy_Coins.at(View::centre_character)),
             heroCardLook(colors::kWhite));
}

void drawReadyButton() {
    View::But_Menu_Ready.Draw_Button();
    drawText(scaledRect(155, 135, 10, 50), Texts::Ready, {.size = fontPixels(12), .stroke = 2, .shadow = 1});
    View::menu_btn_rotAng = 0;
}

/// The buttons below the line-up. Their pictures speak for themselves.
void drawTray() {
    for (ZUQ_Button* button : {&View::But_Menu_Shop, &View::But_Menu_Free, &View::But_Menu_back,
                               &View::But_Menu_LeaderBoard, &View::But_Menu_Achievement,
                               &View::But_Menu_Share, &View::But_Menu_Settings, &View::But_Menu_About})
        button->Draw();
}

void drawCentredHeroCard() {
    const bool owned = View::ready_character_idx.at(View::centre_character) == 1;
    // A hero just bought already counts as owned, but the price button stays until the coins have
    // stopped flying.
    owned && !View::coins_fission ? drawReadyButton() : drawPriceButton();

    // The rectangle is narrow: the trait overflows it, centred on the screen.
    const std::array<const std::string*, kCarouselHeroCount> traits = {
        nullptr, &Texts::SuperAgile, &Texts::MoreStamina, &Texts::Champion, &Texts::SpecialOne};
    if (const std::string* trait = traits.at(View::centre_character))
        drawText(scaledRect(155, 113, 10, 50), *trait, heroCardLook(colors::kYellow));

    if (!owned || !View::coins_fission) return;
    // Starts at 1, so the curve's first point gets no coin: a coins_ary of 6 draws five.
    for (int coin = 1; coin < View::coins_ary; ++coin)
        drawPicture(Pictures::_CoinImg, scaledSquare(View::coin_curve[coin].x, View::coin_curve[coin].y, 18));
}

}  // namespace

void screens::drawMenuScreen() {
    drawPicture(View::bIsEnglishLanguage ? Pictures::_Eng_MenuBg : Pictures::_Menu_Bg, View::rect_Menu_Bg);
    drawWallet();
    drawTray();
    // The draw code can run for several interface events in a frame, and the camera should render
    // only when the picture is painted. Its place here puts the heroes over the background and
    // under the card.
    if (gui::isRepaint()) View::HS_selectionCamera->render();
    drawCentredHeroCard();
    // No arrow is offered at either end, which keeps centre_character within its tables.
    if (View::centre_character > 0) View::But_Menu_left.Draw();
    if (View::centre_character < kCarouselHeroCount - 1) View::But_Menu_Right.Draw();
}

void screens::drawMenuLeaderboardChooser() {
    drawGreyOverlay();
    const float scale = View::pAnim_menu_LeaderBoard.easeFunctions(0.01f, 1, 1, Bounce_easeOut);
    if (View::pAnim_menu_LeaderBoard.hasClosed()) {
        View::bLeaderBoardbtnClick = false;
        return;
    }
    // Everything below is scaled about the background's centre, and the state lasts until the
    // function returns.
    const gui::SavedState saved;
    gui::scaleAround(Vec2(scale), View::rect_Menu_Bg.center());
    View::But_Menu_GoogleLB.Draw();
    View::But_Menu_FBLB.Draw();
    drawPicture(Pictures::_glowLB, scaledRect(121, 170, 80, 80));
    // Draws the leaderboard button once more, with the glow behind it, so that it stands out above
    // the grey overlay.
    View::But_Menu_LeaderBoard.Draw();
}

// Leaves the menu without taking up a hero who was merely looked at: the saved setting and the
// camera both go by playing_character.
void ZUQ_GameView::menubackbtnevent() {
    bleaderboardHSbtnClick = false;
    centre_character = selected_character;
    // Turns the camera to the hero in play: with 30 degrees between heroes and a start of 10, hero
    // 2 is at 70.
    HScam_cur_angle = ang_btwn_Characters * playing_character + HScam_start_angle;
    settings()._Set(Constants::playerPref_hero_menu, playing_character);
    settings()._SaveAll();
    setScreenMode(Screen_HomeScreen);
    // Changes the character only if a different one is loaded.
    if (pHero->nHeroIndex != playing_character) pHero->changeCharacter(playing_character);
}
