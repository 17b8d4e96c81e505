// The rows of the shop's four tabs, and the alert for a boost that cannot be paid.

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "hud/list_gestures.h"
#include "platform/system.h"
#include "platform/text.h"
#include "store/life_calc.h"
#include "store/shop.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using Item = ZUQ_PurchaseItemsData;

constexpr Color kDescriptionYellow{0.98f, 0.964f, 0.501f};
constexpr float kUsedDealOpacity = 0.4f;

// The view's layout rectangles give the column and the size; the height on the screen comes from
// the row, which moves as the list scrolls.
Rect movedToY(Rect rect, float y) {
    return {rect.x, y, rect.width, rect.height};
}

/// The font size that fits the text into `room`, between two sizes in reference units.
int fittedSize(Rect room, float heightShare, const std::string& text, float smallest, float largest,
               float margin) {
    // The limits are converted from reference units to pixels here, so callers pass plain design
    // sizes and get back a size that drawText can take.
    return View::CalculateFontSize(room, heightShare, text, fontPixels(smallest), fontPixels(largest),
                                   margin);
}

Rect titleRect(const ListRow& row) {
    return movedToY(View::rect_purchaseProductName, row.top + View::PurchaseScroll_ProductNameGapFrmBar);
}

Rect descriptionRect(const ListRow& row) {
    return movedToY(View::rect_purchaseProductDescp, row.top + View::PurchaseScroll_ProductDescpGapFrmBar);
}

// Also used to place the price and its icon, so moving the button moves them along.
Rect buttonRect(const ListRow& row) {
    return movedToY(View::rect_purchaseBuy, row.top + sy(15));
}

void drawBarWithPicture(const ListRow& row, const std::string& picture, float x, float side) {
    drawPicture(C::_Shop_ScrollBar, barOf(row));
    drawPicture(picture, View::adj_drawrect(barOf(row), row.square(x, 0, side), 0));
}

std::string offerPicture(const Item& item) {
    return C::Path_purchaseItemsImages + item.ImageName;
}

void drawOfferTexts(const ListRow& row, const Item& item, int titleSize, int descriptionSize) {
    drawText(titleRect(row), item.ProductTitle, {.size = titleSize, .shadow = 2});
    drawText(descriptionRect(row), item.ProductDescription,
             {.size = descriptionSize, .color = kDescriptionYellow, .shadow = 2});
}

void drawStoreRow(const ListRow& row, const Item& item) {
    drawBarWithPicture(row, offerPicture(item), 0, 64);
    drawOfferTexts(row, item, fittedSize(titleRect(row), 0.8f, item.ProductTitle, 4, 18, 0.02f),
                   View::fontSize_purProdDescp);
    drawPicture(C::_Eng_GetFreeBtn, buttonRect(row));
}

void drawDealRow(const ListRow& row, const Item& item) {
    // The fade has to be set before the bar is drawn, as it then covers the picture, the texts and
    // the tick as well. The saved state ends with this function, so the next row is drawn at full
    // strength.
    const bool usedUp = isDealUsedUp(row.index);
    const gui::SavedState saved;
    if (usedUp) gui::setColor(gui::color().withAlpha(kUsedDealOpacity));

    drawBarWithPicture(row, offerPicture(item), 0, 64);
    drawOfferTexts(row, item, fittedSize(titleRect(row), 0.8f, item.ProductTitle, 14, 18, 0.02f),
                   fittedSize(row.at(59, 5, 220, 30), 0.6f, item.ProductDescription, 5, 14, 0.02f));
    if (usedUp)
        drawPicture(C::_TickMark, {sx(250), row.top + sy(10.6f), sx(60), sx(35)});
    else
        drawPicture(C::_Eng_GetFreeBtn, buttonRect(row));
}

// Draws what the next level brings and costs. The caller makes sure that there is a next level.
void drawNextStep(const ListRow& row, const Item& boost, const ZUQ_UpgradeData& step) {
    drawText(row.at(75, 12, 150, 30), step.Description,
             {.size = fontPixels(8), .color = kDescriptionYellow, .wrap = true});
    drawPicture(C::_BtnEnable_MC_LB, buttonRect(row));
    drawPicture(boost.priceNotationImg, View::adj_drawrect(buttonRect(row), row.square(229, 0, 20), 0));
    // The largest size allowed shrinks by one unit for each character of the price: "1,500" has
    // five, so it may use at most 23 - 5 = 18.
    const int priceSize =
        fittedSize(row.at(0, 0, 52, 25), 1, step.Amount, 8, 23 - platform::textLength(step.Amount), 0.04f);
    drawText(row.at(241, 13, 64, 25), step.Amount, {.size = priceSize, .stroke = 1});
}

// Draws the full row of dark segments and lays the lit ones over its left part.
void drawLevelBar(float y, int level) {
    const auto firstSegments = [y](int count) {
        Rect bar = movedToY(View::rect_Upgrade, y);
        // rect_Upgrade is one segment wide, and each further segment adds one gap step: three
        // segments are its width plus two steps.
        bar.width += View::fUpgradeGapX * (count - 1);
        return bar;
    };
    drawPicture(C::_UpgradeOFF, firstSegments(kTopBoostLevel));
    // With a count of 0, firstSegments() would take one step off the width instead of giving an
    // empty bar.
    if (level == 0) return;
    // The lit picture shows all segments, so it is cropped by the same share as the bar: with a
    // top level of 5, level 2 shows the left 0.4 of it. Drawing the whole picture would squeeze
    // all segments into the shorter bar.
    const float litShare = static_cast<float>(level) / kTopBoostLevel;
    View::pZuq_Textures->DrawTexture_coords(C::_UpgradeON, firstSegments(level), {0, 0, litShare, 1});
}

void drawBoostRow(const ListRow& row, const Item& boost) {
    constexpr int kLettersForTwoLines = 37;
    drawBarWithPicture(row, boost.ImageName, 0, 48);
    const int titleSize = fittedSize(row.at(75, -3, 170, 30), 0.8f, boost.ProductTitle, 12, 17, 0.01f);
    drawText(row.at(75, -3, 150, 30), boost.ProductTitle, {.size = titleSize, .shadow = 2});

    float levelBarY = 33;
    // The entry at index n describes the step from level n to n + 1. At the top level there is no
    // next step, so the row keeps its title and full bar but has neither price nor button.
    if (boost.nCurUpgradeState < kTopBoostLevel) {
        const ZUQ_UpgradeData& step = boost.pZUQ_UpgradeData.at(boost.nCurUpgradeState);
        drawNextStep(row, boost, step);
        // A description of 37 letters or more takes two lines, and the level bar moves down from
        // 33 to 38 to make room.
        if (platform::textLength(step.Description) >= kLettersForTwoLines) levelBarY = 38;
    }
    drawLevelBar(row.top + sy(levelBarY), boost.nCurUpgradeState);
}

// Shows one of three states: lives are full, the next video is still some time away, or the free
// life can be taken.
void drawFreeLifePrice(Rect area, const Item& item) {
    // The remaining count is the room left for more lives, so zero means full. This comes first,
    // so that no count-down is shown to a player who could not take the life.
    if (View::pHero->pZUq_LifeCalc->getRemainingLifeCount() <= 0) {
        drawPicture(C::_Shop_PriceBg, area);
        const int size = fittedSize(area, 0.6f, C::LifeFull, 0, 15, 0.15f);
        drawText(area, C::LifeFull, {.size = size, .color = colors::kBlack});
        return;
    }
    // This call also refreshes bRewardedVideoTimeUp, so it must come before the test below;
    // otherwise the flag would be left from an earlier draw.
    const std::string wait = View::getRewardedVideoTimeIntervel();
    if (!View::bRewardedVideoTimeUp) return drawText(area, wait, {.size = fontPixels(17), .shadow = 3});

    drawPicture(C::_Shop_PriceBg, area);
    drawText(area, item.DefaultPrice, {.size = sizeByLength(item.DefaultPrice), .color = colors::kBlack});
}

void drawFreeRow(const ListRow& row, const Item& item) {
    const int letters = platform::textLength(item.ProductDescription);
    // Longer texts get smaller letters: 20 letters start from size 15, 21 to 25 from 14, and 26 or
    // more from 13, each less 3.
    const int descriptionSize = fontPixels(letters < 21 ? 15 : letters <= 25 ? 14 : 13) - fontPixels(3);
    drawBarWithPicture(row, offerPicture(item), 16, 48);
    drawOfferTexts(row, item, fittedSize(titleRect(row), 0.8f, item.ProductTitle, 5, 15, 0.01f),
                   descriptionSize);
    drawFreeLifePrice(buttonRect(row), item);
}

void drawShopRow(const ListRow& row) {
    const Item& item = shopItem(View::nPurchaseType, row.index);
    switch (View::nPurchaseType) {
        case PT_Store: drawStoreRow(row, item); break;
        case PT_Deals: drawDealRow(row, item); break;
        case PT_Boost: drawBoostRow(row, item); break;
        case PT_FreeItems: drawFreeRow(row, item); break;
    }
}

void drawAlertButton(ZUQ_Button& button, const std::string& caption, float slide) {
    // The offset is added to the button's original place. Added to its current x, the slide would
    // pile up from frame to frame.
    button.setX(button.getOriginalDimension().x + slide);
    button.Draw_Button();
    drawText(button.hitArea(), caption, {.size = sizeByLength(caption), .shadow = 1.25f});
}

// Draws the alert and moves it through its slide; while the tween runs in reverse the alert is
// leaving. Both directions use the shared tween pAnim_NoInternet, which raiseUpgradeAlert()
// resets.
void drawUpgradeAlert() {
    ZUQ_Animator& tween = View::pAnim_NoInternet;
    const Rect home = View::rect_PausescreenBG;
    // The board enters from the left and leaves to the right. At the start the slide cancels
    // home.x and takes off 1.25 widths: with x = 40 and a width of 400 it is -540, so the board
    // stands at -500 and its right edge at -100, out of sight. In reverse the slide runs from 0 to
    // the screen's width.
    const float slide = tween.getIsReverse()
                            ? tween.easeFunctions(platform::screenWidth(), 0, 1, Back_easeIn)
                            : tween.easeFunctions(-home.x - 1.25f * home.width, 0, 0.75f, Back_easeOut);
    // Returns before drawing, so the closed board does not appear for one more frame.
    if (tween.hasClosed()) {
        View::bUpgradeAlert = false;
        return;
    }

    const Rect board = movedBy(home, slide, 0);
    drawPicture(C::_AlertBoard_Blue, board);
    drawAlertButton(View::But_Upgrade_Store, C::StoreLableName, slide);
    drawAlertButton(View::But_Upgrade_Cancel, C::Later, slide);

    const std::string currency = ZUQ_Hero::pZuqTranslator->getString(View::sUpgradeAlertItemName);
    drawText({board.x + sx(2), board.y + sy(10), board.width, sy(50)},
             shortfallLine(currencyNamed(View::sUpgradeAlertItemName), View::sUpgradeAlertItemCount),
             {.size = fontPixels(20), .wrap = true, .stroke = 1, .shadow = 1});
    drawText({board.x + sx(7), board.y + sy(60), board.width - sx(14), sy(30)},
             C::GetMore + " " + currency + " ? ",
             {.size = fontPixels(14), .color = colors::kYellow, .wrap = true, .stroke = 1});
}

}  // namespace

std::string shortfallLine(Currency currency, const std::string& amount) {
    const ZUQ_Translator& texts = *ZUQ_Hero::pZuqTranslator;
    // The number serves to choose the form of the currency's name; the amount itself is shown as
    // it was passed. A text that is not a number counts as 0 here.
    const char* name = nameIdOf(currency, platform::parseInt(amount).value_or(0));
    return texts.getString("Need") + " <color=yellow>" + amount + "</color> " + texts.getString(name);
}

void ZUQ_GameView::PurchaseWindowDataSelection() {
    // The list stands still while a payment flies, because the flight's target was worked out from
    // the scroll position at its start.
    if (!bBoostUpgradeAnim) advanceScrolling(scrollList(ListId::Shop));
    drawRows(ListId::Shop, shopRowCount(nPurchaseType), drawShopRow);
    drawShopCounters();
    // Drawn last, so that the alert lies over the rows and the counters.
    if (bUpgradeAlert) drawUpgradeAlert();
}
