/*
 * Draws the language window and carries out a change of language. The window lists one radio row
 * per language under a title bar, and covers itself with a turning circle while
 * bCanLanguageWindowLoadingDraw is set. LoadLangugaeDatas is a coroutine that reloads the texts
 * and button pictures behind that circle and then calls back. LanguageLoadedSuccess takes down the
 * circle and the window together.
 */
#include "screens/screen_kit.h"

using namespace screens;

namespace {

static_assert(View::languageRows().size() == View::sLanguages.size(), "every language has a row");

void drawTitle(Rect board) {
    drawPicture(Pictures::_Shop_ScrollBar, {board.x + sx(4), board.y + sy(5), board.width - sx(8), sy(30)});
    // The globe overhangs the board's top left corner, with 10 of its 30 units outside.
    drawPicture(Pictures::_GlobeIcon, {board.x - sx(10), board.y - sy(10), sx(30), sx(30)});
    const Rect title{board.x, board.y + sy(5), board.width, sy(30)};
    drawText(title, Texts::Languages,
             {.size = View::CalculateFontSize(title, 0.7f, Texts::Languages, fontPixels(10), fontPixels(20),
                                              0.04f),
              .shadow = 0});
}

void drawRow(const ZUQ_Button& button) {
    // The row's place in the list comes from its button ID, so the IDs must run on without gaps
    // from BID_Language_Eng, in the order of UI_Languages.
    const int language = button.ID - BID_Language_Eng;
    const bool selected = language == View::selectedLanguage;
    const Rect row = button.CurrentButtonDimensions;
    drawPicture(selected ? Pictures::_Radio_On : Pictures::_Radio_Off,
                centredVertically({row.x + sx(1), 0, sx(15), sx(15)}, row));
    // The radio picture ends 16 units into the row, so a shift of 25 leaves a gap of 9 before the
    // name.
    drawText(movedBy(row, sx(25), 0), View::UI_Languages.at(language),
             {.size = fontPixels(15),
              .color = selected ? colors::kWhite : colors::kYellow,
              .anchor = Anchor::MiddleLeft,
              .shadow = 0});
}

}  // namespace

void ZUQ_GameView::drawLanguageWindow() {
    drawGreyOverlay();
    drawPicture(Pictures::_SettingsBg, rect_LanguageWindow);
    drawTitle(rect_LanguageWindow);
    for (const ZUQ_Button* row : languageRows()) drawRow(*row);
    But_Language_OK.Draw();
    drawText(But_Language_OK.CurrentButtonDimensions, Texts::OK,
             {.size = sizeByLength(Texts::OK, 2), .shadow = 0});
    // Comes last so that the loading picture covers the rows and the OK button.
    if (bCanLanguageWindowLoadingDraw) draw_LanguageChangingLoadingCircle();
}

void ZUQ_GameView::draw_LanguageChangingLoadingCircle() {
    drawPicture(Pictures::_countDown_Bg, wholeScreen());
    const Vec2 centre = rect_LanguageWindow.center();
    pZuq_Textures->DrawTexture(Pictures::_loadCircle,
                               {centre.x - sx(17.5f), centre.y - sy(35), sx(35), sx(35)},
                               fLanguageWindowLoadCircleAngle, {0.5f, 0.5f});
    // The angle grows with each draw, not with time, so the speed follows the drawing rate. It
    // runs 0, 3 and so on to 360, and the next step, 363, becomes 0. As 360 and 0 look alike, the
    // wrap doesn't show as a jump.
    fLanguageWindowLoadCircleAngle += 3;
    if (fLanguageWindowLoadCircleAngle > 360) fLanguageWindowLoadCircleAngle = 0;
}

// The callback is taken by value so that it lives in the coroutine across both waits; a reference
// could outlive its target.
Task ZUQ_GameView::LoadLangugaeDatas(std::function<void()> IsLoaded) {
    // Let the loading circle appear first.
    co_await platform::nextFrame();
    pHero->MultiLanguageDataSel();
    pHero->PurchaseItemsDataSelectionFromFile();
    Change_Button_TexturesForLanguage();
    // Keeps the circle up for at least this long, however fast the loading was.
    co_await platform::waitSeconds(1.5f);
    IsLoaded();
}

void ZUQ_GameView::LanguageLoadedSuccess() {
    bCanLanguageWindowLoadingDraw = bShowLanguageWindow = false;
}

// Reads bIsEnglishLanguage, so the language must be set first. For the exit and no-more-lives
// buttons the plain picture goes with a caption drawn over it by drawExitAlert and drawLifeOffer,
// so a change to one needs a look at the other.
void ZUQ_GameView::Change_Button_TexturesForLanguage() {
    const auto dress = [](ZUQ_Button& button, const char* plain, const char* english) {
        button.changeButtonTexture(pZuq_Textures->GetTexture(bIsEnglishLanguage ? english : plain));
    };
    dress(But_Exit_Ok, Pictures::_Abort_Ok, Pictures::_Eng_Abort_Ok);
    dress(But_Exit_Cancel, Pictures::_Abort_Cancel, Pictures::_Eng_Abort_Cancel);
    dress(But_NoLives_AskFriends, Pictures::_NoMoreLives_AskFriends, Pictures::_Eng_AskfriendsBtn);
    dress(But_NoLives_GetFree, Pictures::_NoMoreLives_GetFree, Pictures::_Eng_GetFreeBtn);
    dress(But_Survive_Watchvideo, Pictures::_SaveMeWatchVideo, Pictures::_Eng_saveMeWatchvideo);
}

void ZUQ_GameView::setFreeTabLanguageSwitching() {
    View::cansmsShare = View::canfbShare = View::canwhatsappShare = View::cantwitterShare =
        View::canmailShare = false;
}
