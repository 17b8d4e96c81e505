#include <algorithm>

#include "core/translator.h"
#include "platform/rendering.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

void drawWalletFigure(const ZUQ_Button& counter, int value, float dx, int largestSize) {
    const int size = std::max(14, largestSize - 2 * digitCount(value));
    drawText(movedBy(counter.CurrentButtonDimensions, sx(dx), sy(1)), std::to_string(value),
             {.size = sizeOnButton(counter, sx(size)), .stroke = 1.5f});
}

void drawWalletIcon(const ZUQ_Button& counter, const char* picture, float dx, Vec2 size) {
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
    drawWalletIcon(View::But_Menu_Coin, Pictures::_CoinImg, -sx(4 + 2 * digitCount(coins)), Vec2(sx(30)));

    drawWalletFigure(View::But_Menu_Key, Constants::nTotKeysCount, 4, 22);
    drawWalletFigure(View::But_Menu_Coin, coins, 3, 24);
    drawWalletFigure(View::But_Menu_life, lifeCount(), 6, 22);
}

void drawPriceButton() {
    const ZUQ_Button& button = View::But_Menu_Select;
    button.Draw_Button();
    drawIconAndText(movedBy(narrowedBy(button.hitArea(), sx(7)), 0, -sy(1)), Pictures::_CoinImg, sx(19),
                    std::to_string(View::Character_Buy_Coins.at(View::centre_character)),
                    {.size = fontPixels(16), .shadow = 2});
}

void drawReadyButton() {
    View::But_Menu_Ready.Draw_Button();
    drawButtonCaption(View::But_Menu_Ready, Texts::Ready, 16, colors::kWhite);
    View::menu_btn_rotAng = 0;
}

void drawTrayButton(ZUQ_Button& button, const std::string& caption) {
    button.Draw();
    drawText({button.X - sx(3), button.Y + button.Width, button.Width + sx(6), sx(14)}, caption,
             {.size = fontPixels(10), .fit = true, .shadow = 1});
}

void drawTray() {
    drawTrayButton(View::But_Menu_Shop, Texts::HS_Shop_Name);
    drawTrayButton(View::But_Menu_LeaderBoard, Texts::Leaderboard);
    drawTrayButton(View::But_Menu_Free, Texts::FreeLableName);
    drawTrayButton(View::But_Menu_Achievement, ZUQ_Hero::pZuqTranslator->getString("Achievements"));
    drawTrayButton(View::But_Menu_Share, Texts::Share);
    drawTrayButton(View::But_Menu_Settings, Texts::Settings);
    drawTrayButton(View::But_Menu_About, Texts::About);
}

void drawCentredHeroCard() {
    const bool owned = View::ready_character_idx.at(View::centre_character) == 1;
    owned && !View::coins_fission ? drawReadyButton() : drawPriceButton();

    const std::array<const std::string*, kCarouselHeroCount> traits = {
        nullptr, &Texts::SuperAgile, &Texts::MoreStamina, &Texts::Champion, &Texts::SpecialOne};
    if (const std::string* trait = traits.at(View::centre_character))
        drawText(scaledRect(40, 228, 240, 26), *trait,
                 {.size = fontPixels(19), .color = colors::kYellow, .shadow = 2});

    if (!owned || !View::coins_fission) return;
    for (int coin = 1; coin < View::coins_ary; ++coin)
        drawPicture(Pictures::_CoinImg, scaledSquare(View::coin_curve[coin].x, View::coin_curve[coin].y, 18));
}

}  // namespace

void screens::drawMenuScreen() {
    drawPicture(View::bIsEnglishLanguage ? Pictures::_Eng_MenuBg : Pictures::_Menu_Bg, View::rect_Menu_Bg);
    drawTray();
    View::But_Menu_back.Draw();

    if (gui::isRepaint()) View::HS_selectionCamera->render();
    // After the heroes, whose hats reach up to the counters.
    drawWallet();
    drawCentredHeroCard();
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
    const gui::SavedState saved;
    gui::scaleAround(Vec2(scale), View::rect_Menu_Bg.center());
    View::But_Menu_GoogleLB.Draw();
    View::But_Menu_FBLB.Draw();
    drawPicture(Pictures::_glowLB,
                scaledAboutCentre(withSameRatioHeight(View::But_Menu_LeaderBoard.hitArea()), 2.2f));
    View::But_Menu_LeaderBoard.Draw();
}

void ZUQ_GameView::menubackbtnevent() {
    bleaderboardHSbtnClick = false;
    centre_character = selected_character;
    HScam_cur_angle = ang_btwn_Characters * playing_character + HScam_start_angle;
    settings()._Set(Constants::playerPref_hero_menu, playing_character);
    settings()._SaveAll();
    setScreenMode(Screen_HomeScreen);
    if (pHero->nHeroIndex != playing_character) pHero->changeCharacter(playing_character);
}
