// The rows of the shop's four tabs, and the alert for a boost that cannot be paid.

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "hud/list_gestures.h"
#include "platform/system.h"
#include "platform/text.h"
#include "store/life_calc.h"
#include "store/shop.h"
#include "store/wallet.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using Item = ZUQ_PurchaseItemsData;

constexpr Color kDescriptionYellow{0.98f, 0.964f, 0.501f};
constexpr float kUsedDealOpacity = 0.4f;

Rect movedToY(Rect rect, float y) {
    return {rect.x, y, rect.width, rect.height};
}

/// The font size that fits the text into `room`, between two sizes in reference units.
int fittedSize(Rect room, float heightShare, const std::string& text, float smallest, float largest,
               float margin) {
    return View::CalculateFontSize(room, heightShare, text, fontPixels(smallest), fontPixels(largest),
                                   margin);
}

Rect titleRect(const ListRow& row) {
    return movedToY(View::rect_purchaseProductName, row.top + View::PurchaseScroll_ProductNameGapFrmBar);
}

Rect descriptionRect(const ListRow& row) {
    return movedToY(View::rect_purchaseProductDescp, row.top + View::PurchaseScroll_ProductDescpGapFrmBar);
}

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

void drawOfferTexts(const ListRow& row, const Item& item) {
    drawText(movedBy(titleRect(row), sx(3), -sy(2)), item.ProductTitle,
             {.size = View::fontSize_purProdName, .fit = true, .shadow = 2});
    drawText(movedBy(descriptionRect(row), sx(3), -sy(4)), item.ProductDescription,
             {.size = View::fontSize_purProdDescp, .color = kDescriptionYellow, .fit = true, .shadow = 2});
}

void drawBuyButton(const ListRow& row, const std::string& icon, const std::string& caption) {
    drawPicture(C::_Eng_GetFreeBtn, buttonRect(row));
    drawIconAndText(movedBy(narrowedBy(buttonRect(row), sx(5)), 0, -sy(1)), icon, sx(15), caption,
                    {.size = fontPixels(14), .stroke = 1, .shadow = 2});
}

void drawVideoButton(const ListRow& row) {
    drawBuyButton(row, C::Path_purchaseItemsImages + std::string("WatchVideo"), C::FreeLableName);
}

void drawStoreRow(const ListRow& row, const Item& item) {
    drawBarWithPicture(row, offerPicture(item), 11, 60);
    drawOfferTexts(row, item);
    drawVideoButton(row);
}

void drawDealRow(const ListRow& row, const Item& item) {
    if (!isDealUsedUp(row.index)) return drawStoreRow(row, item);
    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(kUsedDealOpacity));
    drawBarWithPicture(row, offerPicture(item), 11, 60);
    drawOfferTexts(row, item);
    drawPicture(C::_TickMark, squareAround(buttonRect(row).center(), sx(40)));
}

void drawNextStep(const ListRow& row, const Item& boost, const ZUQ_UpgradeData& step) {
    drawText(row.at(68, 19, 164, 14), step.Description,
             {.size = fontPixels(11), .color = kDescriptionYellow, .fit = true});
    drawBuyButton(row, boost.priceNotationImg, step.Amount);
}

void drawLevelBar(float y, int level) {
    const auto firstSegments = [y](int count) {
        Rect bar = movedToY(View::rect_Upgrade, y);
        bar.width += View::fUpgradeGapX * (count - 1);
        return bar;
    };
    drawPicture(C::_UpgradeOFF, firstSegments(kTopBoostLevel));
    if (level == 0) return;
    const float litShare = static_cast<float>(level) / kTopBoostLevel;
    View::pZuq_Textures->DrawTexture_coords(C::_UpgradeON, firstSegments(level), {0, 0, litShare, 1});
}

void drawBoostRow(const ListRow& row, const Item& boost) {
    drawBarWithPicture(row, boost.ImageName, 17, 46);
    drawText(row.at(68, -2, 164, 28), boost.ProductTitle, {.size = fontPixels(16), .fit = true, .shadow = 2});
    if (boost.nCurUpgradeState < kTopBoostLevel)
        drawNextStep(row, boost, boost.pZUQ_UpgradeData.at(boost.nCurUpgradeState));
    drawLevelBar(row.top + sy(33), boost.nCurUpgradeState);
}

void drawFreeLifePrice(Rect area, const Item& item) {
    if (View::pHero->pZUq_LifeCalc->getRemainingLifeCount() <= 0) {
        drawPicture(C::_Shop_PriceBg, area);
        const int size = fittedSize(area, 0.6f, C::LifeFull, 0, 15, 0.15f);
        drawText(area, C::LifeFull, {.size = size, .color = colors::kBlack});
        return;
    }
    const std::string wait = View::getRewardedVideoTimeIntervel();
    if (!View::bRewardedVideoTimeUp) return drawText(area, wait, {.size = fontPixels(17), .shadow = 3});

    drawPicture(C::_Shop_PriceBg, area);
    const auto size = static_cast<int>(View::StringFontSize(platform::textLength(item.DefaultPrice)));
    drawText(area, item.DefaultPrice, {.size = size, .color = colors::kBlack});
}

void drawFreeRow(const ListRow& row, const Item& item) {
    drawBarWithPicture(row, offerPicture(item), 16, 48);
    drawOfferTexts(row, item);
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
    button.setX(button.getOriginalDimension().x + slide);
    button.Draw_Button();
    const auto size = static_cast<int>(View::StringFontSize(platform::textLength(caption)));
    drawText(button.hitArea(), caption, {.size = size, .shadow = 1.25f});
}

void drawUpgradeAlert() {
    ZUQ_Animator& tween = View::pAnim_NoInternet;
    const Rect home = View::rect_PausescreenBG;
    const float slide = tween.getIsReverse()
                            ? tween.easeFunctions(platform::screenWidth(), 0, 1, Back_easeIn)
                            : tween.easeFunctions(-home.x - 1.25f * home.width, 0, 0.75f, Back_easeOut);
    if (tween.hasClosed()) {
        View::bUpgradeAlert = false;
        return;
    }

    drawGreyOverlay();
    const Rect board = movedBy(home, slide, 0);
    drawPicture(C::_AlertBoard_Blue, board);
    drawAlertButton(View::But_Upgrade_Store, C::StoreLableName, slide);
    drawAlertButton(View::But_Upgrade_Cancel, C::Later, slide);

    const ZUQ_Translator& texts = *ZUQ_Hero::pZuqTranslator;
    drawText({board.x + sx(20), board.y + sy(10), board.width - sx(40), sy(50)},
             texts.getString("Need") + " <color=yellow>" + View::sUpgradeAlertItemCount + "</color> " +
                 nameAfter(platform::parseInt(View::sUpgradeAlertItemCount).value_or(0),
                           View::sUpgradeAlertItemName),
             {.size = fontPixels(20), .fit = true, .stroke = 1, .shadow = 1});
    drawText({board.x + sx(7), board.y + sy(60), board.width - sx(14), sy(30)},
             texts.getString("GetMore" + View::sUpgradeAlertItemName),
             {.size = fontPixels(17), .color = colors::kYellow, .wrap = true, .stroke = 1});
}

}  // namespace

void ZUQ_GameView::PurchaseWindowDataSelection() {
    if (!bBoostUpgradeAnim) advanceScrolling(scrollList(ListId::Shop));
    drawRows(ListId::Shop, shopRowCount(nPurchaseType), drawShopRow);
    drawShopCounters();
    if (bUpgradeAlert) drawUpgradeAlert();
}
