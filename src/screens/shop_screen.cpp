// The frame and tabs round the store's rows.

#include "screens/button_actions.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "store/web_view.h"

namespace screens {
namespace {

struct Tab {
    const std::string& caption;
    const char* icon;
    const char* page;
};

/// By PurchasesTypes.
const std::array<Tab, 4> kTabs = {{
    {Texts::StoreLableName, Pictures::_Store_Icon, Pictures::_Shop_Store},
    {Texts::ComboLableName, Pictures::_Combo_Icon, Pictures::_Shop_Combo},
    {Texts::BoostLableName, Pictures::_Boost_Icon, Pictures::_Shop_Boost},
    {Texts::FreeLableName, Pictures::_Free_Icon, Pictures::_Shop_Free},
}};

Rect tabRect(int index) {
    const Rect bar = View::rect_purchaseTitlebar;
    const float width = bar.width / kTabs.size();
    return {bar.x + width * index, bar.y, width, bar.height};
}

void drawTabCaption(int index, float iconSide, float size) {
    const Tab& tab = kTabs.at(index);
    drawIconAndText(narrowedBy(tabRect(index), sx(6)), tab.icon, sx(iconSide), tab.caption,
                    {.size = fontPixels(size), .stroke = 1, .shadow = 2});
}

void drawTabBar() {
    if (View::bIsEnglishLanguage) return drawPicture(Pictures::_Eng_Shop_Tabs, View::rect_purchaseTitlebar);
    drawPicture(Pictures::_Shop_Tab, View::rect_purchaseTitlebar);
    for (int index = 0; index < std::ssize(kTabs); ++index) drawTabCaption(index, 17, 13);
}

void drawSelectedTab(int index) {
    drawPicture(kTabs.at(index).page, View::ScrollViewRectImg_purchaseWindow);
    drawTabCaption(index, 20, 15);
}

void drawUpgradeFlights() {
    if (hero().pBezierAnimation_Group.empty())
        View::bBoostUpgradeAnim = false;
    else
        hero().BezierMovementGroupAnimation();
}

}  // namespace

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
