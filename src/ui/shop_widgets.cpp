/*
 * Lays out the shop and the daily challenge screen by writing sizes and buttons into static
 * members of View. One public call runs three private builders, and none of them reads a member
 * that another sets. Literals pass through helpers such as at, sx and sy on the way in, but the
 * CurPos vectors are stored raw.
 */
#include "ui/catalogue.h"

namespace catalogue {
namespace {

void buildShopFrame() {
    View::rect_puchaseBG = at(-10, -30, 350, 530);
    View::rect_purchaseTitlebar = at(0, 50, 320, 32);
    View::rect_LifecountPurchasewindow = at(40, 25, 40, 20);
    View::rect_KeycountPurchasewindow = at(150, 25, 40, 20);
    View::rect_CoincountPurchasewindow = at(260, 25, 40, 20);
    // The four tabs, each 80 wide, exactly span the 320 of rect_purchaseTitlebar at its y and
    // height, so a fifth tab means narrowing the others.
    build({
        {View::But_Store, BID_Store, at(0, 50, 80, 32)},
        {View::But_Combo, BID_Combo, at(80, 50, 80, 32)},
        {View::But_Boost, BID_Boost, at(160, 50, 80, 32)},
        {View::But_Free, BID_Free, at(240, 50, 80, 32)},
        {View::But_BackpurchaseWindow, BID_BackPurchaseWindow, at(5, 440, 40, 40), Pictures::_Shop_Back,
         SameRatio, kPlainSlow, kStill},
    });
}

void buildShopList() {
    View::pScroller_PuchaseWindow = verticalScroller();
    View::ScrollViewRectImg_purchaseWindow = at(0, 45, 320, 342);
    // The height of 285 equals five row steps, each a bar of 53 plus a gap of 4.
    View::ScrollViewRect_purchaseWindow = at(0, 92, 320, 285);
    View::purchaseWindow_BarWid = sx(300);
    View::purchaseWindow_BarHeight = sy(53);
    View::purchaseWindow_BarGap = sy(4);
    View::purchaseWindow_BarStrtPosX = sx(10);
    View::purchaseWindow_BarStrtPosY = sy(3);
    // The 3 matches purchaseWindow_BarStrtPosY but skips sy, because this offset stays in
    // reference units; change both together.
    View::purchaseWindow_CurPos = {0, 3, 0};

    View::rect_purchseProductImg = square(0, 0, 64);
    // Name and description share one rectangle; only their gaps from the bar, 5 and 25, set them
    // apart.
    View::rect_purchaseProductName = View::rect_purchaseProductDescp = at(75, 10, 150, 30);
    View::PurchaseScroll_ProductImgGapFrmBar = sy(-8);
    View::PurchaseScroll_ProductNameGapFrmBar = sy(5);
    View::PurchaseScroll_ProductDescpGapFrmBar = sy(25);
    View::rect_purchaseBuy = at(238, 15, 64, 25);
    View::rect_Upgrade = at(80, 33, 26, 14);
    View::fUpgradeGapX = sx(27);
    View::rect_ClickPos_PurchaseWindow = at(10, 15, 300, 53);
    View::fontSize_purProdName = fontPixels(18);
    View::fontSize_purProdDescp = fontPixels(15);
    View::fontSize_purProdPrice = fontPixels(16);
}

void buildDailyChallengeScreen() {
    build({{View::But_DailyChallenge_Back, BID_DailyChalleng_Back, at(5, 400, 40, 40), Pictures::_Shop_Back,
            SameRatio, kPlainSlow, kStill}});
    View::pScroller_DailyChallenge = verticalScroller();
    View::ScrollViewRectImg_DailyChallenge = at(0, 55, 320, 342);
    View::ScrollViewRect_DailyChallenge = at(0, 97, 320, 293);
    View::DailyChallenge_BarWid = sx(300);
    View::DailyChallenge_BarHeight = sy(53);
    View::DailyChallenge_BarGap = sy(4);
    View::DailyChallenge_BarStrtPosX = sx(10);
    View::DailyChallenge_BarStrtPosY = sy(8);
    // Pairs with the sy(8) of DailyChallenge_BarStrtPosY, again unscaled.
    View::DailyChallenge_CurPos = {0, 8, 0};
    View::rect_DchallengeReward = at(238, 15, 64, 25);
    View::rect_ClickPos_DailyChallenge = at(10, 15, 300, 53);
    View::fontSize_DChallenge_Title = fontPixels(15);
}

}  // namespace

void buildShopWidgets() {
    buildShopFrame();
    buildShopList();
    buildDailyChallengeScreen();
}

}  // namespace catalogue
