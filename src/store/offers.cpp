// The shop's rows and what a tap on one does. Everything but a boost is paid for with a video.

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "store/shop.h"
#include "store/video_event.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using Grant = void (ZUQ_Hero::*)();

struct StoreRow {
    std::size_t item;  ///< in the store's list; its texts must promise what the grant gives
    Grant grant;
};
// A row's place here is its number on the tab, which shopItem and takeOffer both use as the index.
// The items must ascend, because shopRowCount counts on the unlisted ones being last.
constexpr std::array<StoreRow, 4> kStoreRows = {{
    {2, &ZUQ_Hero::Hero_Coins_Save},
    {7, &ZUQ_Hero::Hero_Keys_Save},
    {11, &ZUQ_Hero::Hero_Free_Sava},
    {12, &ZUQ_Hero::Hero_ZhuanPan_Sava},
}};

struct Deal {
    std::string_view picture;
    Grant grant;
};
// Found by picture name and not by row, so the deals may be listed in another order without
// changing what they grant.
constexpr Deal kDeals[] = {
    {"Coin_keys", &ZUQ_Hero::Hero_Deals_Save1},     {"Coin_Life", &ZUQ_Hero::Hero_Deals_Save2},
    {"Keys_Life", &ZUQ_Hero::Hero_Deals_Save3},     {"MegaBundle", &ZUQ_Hero::Hero_Deals_Save4},
    {"BoosterOffer1", &ZUQ_Hero::Hero_Deals_Save5}, {"BoosterOffer2", &ZUQ_Hero::Hero_Deals_Save6},
};

constexpr int kComboBoostLevel = 2;

struct Bundle {
    int coins = 0, keys = 0, lives = 0;
};

void give(Currency currency, int amount) {
    // Lets a bundle leave out currencies, whose amounts stay 0, without starting an animation for
    // them.
    if (amount == 0) return;
    // Read before the deposit, since the animation needs the balances on both sides of it.
    const int before = balanceOf(currency);
    deposit(currency, amount);
    if (View::nScreenMode == Screen_PurchaseScreen)
        View::purchase_Items_Adding_Anim(currency, before, balanceOf(currency));
}

void give(const Bundle& bundle) {
    give(Currency_Coins, bundle.coins);
    give(Currency_Keys, bundle.keys);
    give(Currency_Lives, bundle.lives);
}

// Gives a combo once. The flag is refreshed from the settings first, anything but 1 ends the call,
// and 0 is stored after the grant. The flag is a reference to the hero's own field, which
// isDealUsedUp reads to block the row.
void giveCombo(ZUQ_Hero& hero, int& onOffer, const char* key, const Bundle& bundle, BoostItem boost) {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    onOffer = settings->_Get(key, onOffer);
    if (onOffer != 1) return;

    give(bundle);
    // Only ever raises the boost: level 1 becomes 2, while level 4 stays.
    if (C::nUpgrade_CurState[boost] < kComboBoostLevel) hero.setBoostLevel(boost, kComboBoostLevel);
    onOffer = 0;
    settings->_Set(key, onOffer);
}

void requestVideoFor(Grant grant) {
    // The grant runs in the callback and not at the tap. It is captured by value, because the
    // callback may run after this function has returned.
    EventEx::InvokVideoEvent(View::instance().object(),
                             [grant](const std::string&) { (View::Hero_M_S->*grant)(); });
}

void playClick() {
    View::pHero->playSound(Sound_ButtonClick, 1, false);
}

void takeOffer(int tab, int row) {
    // The free row skips the click sound here, because pHero_play plays it together with the
    // grant.
    if (tab == PT_FreeItems) {
        EventEx::InvokVideoEvent(View::instance().object(), [](const std::string&) { View::pHero_play(); });
        return;
    }
    playClick();
    if (tab == PT_Store) return requestVideoFor(kStoreRows.at(row).grant);

    const Deal* deal = std::ranges::find(kDeals, shopItem(tab, row).ImageName, &Deal::picture);
    // A deal whose picture is not in the table requests no video and grants nothing.
    if (deal != std::end(kDeals)) requestVideoFor(deal->grant);
}

}  // namespace

int ZUQ_GameView::shopRowCount(int tab) {
    const auto isListed = [](const StoreRow& row) {
        return row.item < pHero->pPurchaseItemsData_Store.size();
    };
    switch (tab) {
        // Rows whose item lies beyond the store's list are left out: a list of 8 items shows the
        // rows for items 2 and 7, so the count is 2.
        case PT_Store: return static_cast<int>(std::ranges::count_if(kStoreRows, isListed));
        case PT_Deals: return static_cast<int>(pHero->pPurchaseItemsData_Deals.size());
        case PT_Boost: return static_cast<int>(pHero->pPurchaseItemsData_Boost.size());
        case PT_FreeItems: return pHero->pPurchaseItemsData_Free.empty() ? 0 : 1;
        default: return 0;
    }
}

const ZUQ_PurchaseItemsData& shopItem(int tab, int row) {
    const ZUQ_Hero& hero = *View::pHero;
    switch (tab) {
        // Two lookups, from the row to the item and from there to its data. Both use at(), so a
        // row out of range throws.
        case PT_Store: return hero.pPurchaseItemsData_Store.at(kStoreRows.at(row).item);
        case PT_Deals: return hero.pPurchaseItemsData_Deals.at(row);
        case PT_Boost: return hero.pPurchaseItemsData_Boost.at(row);
        default: return hero.pPurchaseItemsData_Free.at(row);
    }
}

bool isDealUsedUp(int row) {
    // The combos are found from the end of the list: of 6 deals, row 4 has one row below it and is
    // the first combo, and row 5 has none and is the second.
    const int rowsBelow = View::shopRowCount(PT_Deals) - 1 - row;
    return (rowsBelow == 1 && View::pHero->nDealComboOffer_1 == 0) ||
           (rowsBelow == 0 && View::pHero->nDealComboOffer_2 == 0);
}

void ZUQ_GameView::buyButevents_PurchaseWindow() {
    const int tab = nPurchaseType;
    const std::optional<int> row = rowUnderTap(ListId::Shop, rect_ClickPos_PurchaseWindow, shopRowCount(tab));
    if (!row || (tab == PT_Deals && isDealUsedUp(*row))) return;
    // Boosts leave before the connection test, as they need no video.
    if (tab == PT_Boost) return buyUpgrade(*row);

    // While bRewardedVideoTimeUp is false the free row goes through without a connection; other
    // offers then end in the alert.
    const bool freeRowIsWaiting = tab == PT_FreeItems && !bRewardedVideoTimeUp;
    if (ZUQ_Hero::isConnectedInternet() || freeRowIsWaiting) return takeOffer(tab, *row);
    playClick();
    setNoInternetAlert();
}

void ZUQ_GameView::buyButevents_PurchaseWindow2() {
    requestVideoFor(&ZUQ_Hero::Hero_Keys_Save2);
    // Reset as soon as the video is requested, without waiting for the keys to be granted.
    int_Index_OCun = 0;
}

void ZUQ_GameView::pHero_play() {
    playClick();
    pHero->Hero_Play_Save();
}

void ZUQ_Hero::Hero_Coins_Save() {
    give({.coins = 125'000});
}

void ZUQ_Hero::Hero_Keys_Save() {
    give({.keys = ZUQ_GameView::kKeysPerVideo});
}

void ZUQ_Hero::Hero_Keys_Save2() {
    give({.keys = View::kKeysPerVideo});
}

void ZUQ_Hero::Hero_Free_Sava() {
    give({.lives = 100});
}

void ZUQ_Hero::Hero_ZhuanPan_Sava() {
    // Spins have their own counter on the hero, so this grant goes past give and its purchase
    // animation.
    add_LuckyWheel_SpinCount(25);
}

void ZUQ_Hero::Hero_Play_Save() {
    give({.lives = 1});
}

void ZUQ_Hero::Hero_Deals_Save1() {
    give({.coins = 25'000, .keys = 25});
}

void ZUQ_Hero::Hero_Deals_Save2() {
    give({.coins = 50'000, .lives = 30});
}

void ZUQ_Hero::Hero_Deals_Save3() {
    give({.keys = 100, .lives = 50});
}

void ZUQ_Hero::Hero_Deals_Save4() {
    give({.coins = 150'000, .keys = 150, .lives = 150});
}

void ZUQ_Hero::Hero_Deals_Save5() {
    // The combo's flag, settings key and boost belong together; Hero_Deals_Save6 must use its own
    // three, or using up one combo would block the other.
    giveCombo(*this, nDealComboOffer_1, C::playerPref_Combo1, {.coins = 75'000, .keys = 50}, Boost_Score);
}

void ZUQ_Hero::Hero_Deals_Save6() {
    giveCombo(*this, nDealComboOffer_2, C::playerPref_Combo2, {.keys = 75, .lives = 75}, Boost_MedPlus);
}
