#pragma once

#include "core/types.h"
#include "ui/button.h"
#include "ui/scroller.h"

// Rectangles and font sizes are pixels, worked out once when the view starts.
// A list's CurPos.y is its scroll offset in reference units; its MinY and MaxY bound that offset
// in pixels, MaxY being the offset that shows the first row.

/// The shop.
struct ShopWidgets {
    static inline Rect rect_puchaseBG, rect_purchaseTitlebar;
    static inline Rect rect_LifecountPurchasewindow, rect_KeycountPurchasewindow,
        rect_CoincountPurchasewindow;
    static inline ZUQ_Button But_Store, But_Combo, But_Boost, But_Free, But_BackpurchaseWindow;

    static inline ZUQ_Scroller pScroller_PuchaseWindow;
    static inline Rect ScrollViewRectImg_purchaseWindow, ScrollViewRect_purchaseWindow;
    static inline float purchaseWindow_BarWid = 0, purchaseWindow_BarHeight = 0, purchaseWindow_BarGap = 0,
                        purchaseWindow_BarStrtPosX = 0, purchaseWindow_BarStrtPosY = 0;
    static inline Vec3 purchaseWindow_CurPos;
    static inline float purchaseWindow_ScrollviewRectMinY = 0, purchaseWindow_ScrollviwRectMaxY = 0;
    /// The parts of a row.
    static inline Rect rect_purchseProductImg, rect_purchaseProductName, rect_purchaseProductDescp,
        rect_purchaseBuy, rect_Upgrade, rect_ClickPos_PurchaseWindow;
    static inline float PurchaseScroll_ProductImgGapFrmBar = 0, PurchaseScroll_ProductNameGapFrmBar = 0,
                        PurchaseScroll_ProductDescpGapFrmBar = 0;
    static inline float fUpgradeGapX = 0;  ///< from one upgrade step to the next
    static inline int fontSize_purProdName = 0, fontSize_purProdDescp = 0, fontSize_purProdPrice = 0;
};

/// The daily challenge screen.
struct DailyChallengeWidgets {
    static inline ZUQ_Button But_DailyChallenge_Back;  ///< also the shop's back button
    static inline ZUQ_Scroller pScroller_DailyChallenge;
    static inline Rect ScrollViewRectImg_DailyChallenge, ScrollViewRect_DailyChallenge;
    static inline float DailyChallenge_BarWid = 0, DailyChallenge_BarHeight = 0, DailyChallenge_BarGap = 0,
                        DailyChallenge_BarStrtPosX = 0, DailyChallenge_BarStrtPosY = 0;
    static inline Vec3 DailyChallenge_CurPos;
    static inline float DailyChallenge_ScrollviewRectMinY = 0, DailyChallenge_ScrollviwRectMaxY = 0;
    static inline Rect rect_DchallengeReward, rect_ClickPos_DailyChallenge;
    static inline int fontSize_DChallenge_Title = 0;
};
