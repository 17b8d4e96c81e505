// The frame and tabs round the store's rows.

#include "screens/button_actions.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "store/web_view.h"

namespace screens {
namespace {

/// Offsets are reference units from the tab's top left corner.
struct Tab {
    // A reference, so text assigned later to the same Texts string shows without rebuilding the
    // table.
    const std::string& caption;
    const char* icon;
    const char* page;
    // This offset and the two fields after it place the tab while it is not selected; the last two
    // fields place it once it is.
    Vec2 iconOffset;
    float captionX;
    int captionPadding;
    Vec2 selectedIconOffset;
    float selectedCaptionX;
};

/// By PurchasesTypes.
const std::array<Tab, 4> kTabs = {{
    {Texts::StoreLableName, Pictures::_Store_Icon, Pictures::_Shop_Store, {12, 6}, 33, 4, {6, 4}, 13},
    {Texts::ComboLableName, Pictures::_Combo_Icon, Pictures::_Shop_Combo, {9, 7}, 31, 4, {3.5f, 5}, 11},
    {Texts::BoostLableName, Pictures::_Boost_Icon, Pictures::_Shop_Boost, {4, 7}, 23, 5, {-1, 5}, 6},
    {Texts::FreeLableName, Pictures::_Free_Icon, Pictures::_Shop_Free, {3, 7}, 23, 4, {4, 5}, 6},
}};

// Splits the title bar evenly: with four tabs and a bar 320 wide starting at 0, index 2 gives x
// 160 and width 80.
Rect tabRect(int index) {
    const Rect bar = View::rect_purchaseTitlebar;
    const float width = bar.width / kTabs.size();
    return {bar.x + width * index, bar.y, width, bar.height};
}

void drawTabIcon(int index, Vec2 offset, float side) {
    const Rect tab = tabRect(index);
    drawPicture(kTabs.at(index).icon, {tab.x + sx(offset.x), tab.y + sy(offset.y), sx(side), sy(side)});
}

void drawTabBar() {
    // In English a single picture stands for the whole bar, so no icons or captions are drawn for
    // the separate tabs.
    if (View::bIsEnglishLanguage) return drawPicture(Pictures::_Eng_Shop_Tabs, View::rect_purchaseTitlebar);
    drawPicture(Pictures::_Shop_Tab, View::rect_purchaseTitlebar);
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const Tab& tab = kTabs[index];
        drawTabIcon(index, tab.iconOffset, 16);
        drawText(movedBy(tabRect(index), sx(tab.captionX), 0), tab.caption,
                 {.size = sizeByLength(tab.caption, tab.captionPadding), .anchor = Anchor::MiddleLeft});
    }
}

void drawSelectedTab(int index) {
    // at() throws for a value of nPurchaseType that has no tab, instead of reading past the table.
    const Tab& tab = kTabs.at(index);
    drawPicture(tab.page, View::ScrollViewRectImg_purchaseWindow);
    // The selected tab's icon is drawn at 20 units instead of 16, over the page picture, which
    // therefore has to come first.
    drawTabIcon(index, tab.selectedIconOffset, 20);
    drawText(movedBy(tabRect(index), sx(tab.selectedCaptionX), 0), tab.caption,
             {.size = View::bIsEnglishLanguage ? fontPixels(17) : sizeByLength(tab.caption, 2), .shadow = 1});
}

void drawUpgradeFlights() {
    // The flag falls on the first draw that finds the group empty, whether the flights have ended
    // or switchTab or leaveShop cleared them.
    if (hero().pBezierAnimation_Group.empty())
        View::bBoostUpgradeAnim = false;
    else
        hero().BezierMovementGroupAnimation();
}

}  // namespace

// Later calls paint over earlier ones: the background, the bar, the selected tab's page and then
// its rows. The like page, the flights and the more-games window come last so that they lie on
// top.
void drawShopScreen() {
    drawPicture(Pictures::_SettingsBg, View::rect_puchaseBG);
    drawTabBar();
    drawSelectedTab(View::nPurchaseType);
    View::PurchaseWindowDataSelection();
    View::But_DailyChallenge_Back.Draw();

    if (isLikePageShown()) View::pMoregame->draw(View::pZuq_Textures, Pictures::LikePageTitle);
    if (View::bBoostUpgradeAnim) drawUpgradeFlights();
    if (View::bHS_moregames) View::Moregames_window();
}

}  // namespace screens
