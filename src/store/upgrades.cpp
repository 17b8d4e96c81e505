// Buying a boost's next level, and what each level does in a run.

#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/text.h"
#include "social/achivements.h"
#include "store/reward_flights.h"
#include "store/shop.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using ByLevel = std::array<float, kTopBoostLevel + 1>;

// In this and the tables below, index 0 is the boost before any purchase, so level 3 reads the
// fourth entry, here 1.9.
constexpr ByLevel kAvailability = {1, 1.2f, 1.5f, 1.9f, 3, 5};
constexpr ByLevel kMedPlusExtraPercent = {0, 2, 4, 6, 9, 13};
constexpr ByLevel kMedKitExtraPercent = {0, 3, 5, 8, 10, 15};
constexpr ByLevel kCoinPowerSeconds = {10, 15, 20, 30, 45, 60};
constexpr ByLevel kMagnetSeconds = {10, 20, 30, 45, 60, 90};
constexpr ByLevel kShieldSeconds = {10, 15, 20, 25, 30, 40};

/// Each booster achievement is known by the level that earns it.
struct BoostAchievement {
    BoostItem item;
    int level;
};
constexpr BoostAchievement kAchievements[] = {
    {Boost_Bottle, 3}, {Boost_MedPlus, 5}, {Boost_Score, 2}, {Boost_Magnet, 1}};

// The level as an index for the tables above. A value outside 1 to kTopBoostLevel counts as 0, the
// unbought state, so the lookups stay within their arrays.
int levelOf(BoostItem item) {
    const int level = C::nUpgrade_CurState[item];
    return level >= 1 && level <= kTopBoostLevel ? level : 0;
}

// A boost's currency is known by its price icon alone; an icon that is neither the lives' nor the
// keys' means coins.
Currency currencyOf(const ZUQ_PurchaseItemsData& boost) {
    if (boost.priceNotationImg == iconOf(Currency_Lives)) return Currency_Lives;
    return boost.priceNotationImg == iconOf(Currency_Keys) ? Currency_Keys : Currency_Coins;
}

void raiseUpgradeAlert() {
    View::bUpgradeAlert = true;
    View::But_Upgrade_Store.ResetAnimationDatas();
    View::But_Upgrade_Cancel.ResetAnimationDatas();
    // Without the reset the alert would start with the tween's last state, perhaps already closed.
    View::pAnim_NoInternet.resetAllValues();
}

void flyPaymentToRow(Currency currency, int row) {
    constexpr int kIcons = 10;
    constexpr float kCounterY = 5;
    // The row's top in screen pixels: the list's top, the scroll offset and one bar with its gap
    // for each row above. It is then turned back into reference units, in which the flights are
    // given.
    const float rowTop = View::ScrollViewRect_purchaseWindow.y + sy(View::purchaseWindow_CurPos.y) +
                         (View::purchaseWindow_BarHeight + View::purchaseWindow_BarGap) * row;
    const Vec2 button{230, ZUQ_UIcommonFunc::reScaleY(rowTop) + 17};

    if (currency == Currency_Coins)
        flyIcons(currency, kIcons, {230, kCounterY}, {50, (kCounterY + button.y) / 2}, button);
    else if (currency == Currency_Lives)
        flyIcons(currency, kIcons, {14, kCounterY}, {(14 + button.x) / 2, button.y + 10}, button);
    else
        flyIcons(currency, kIcons, {124, kCounterY}, {80, button.y + 10}, button);
    View::bBoostUpgradeAnim = true;
}

}  // namespace

// Makes the payment as well as the check, so it must be called once for each purchase and not
// merely to ask.
bool ZUQ_GameView::canUpgrade(int idx) {
    if (idx < 0 || idx >= shopRowCount(PT_Boost)) return false;
    const ZUQ_PurchaseItemsData& boost = shopItem(PT_Boost, idx);
    if (boost.nCurUpgradeState >= kTopBoostLevel) return false;

    const std::string& amount = boost.pZUQ_UpgradeData.at(boost.nCurUpgradeState).Amount;
    // Prices may hold thousands separators: "1,500" becomes 1500. Text that is still not a number
    // has no value to take and throws.
    const int price = platform::parseInt(platform::replaced(amount, ",", "")).value();
    const Currency currency = currencyOf(boost);
    const bool paid = trySpend(currency, price);
    sUpgradeAlertItemName = nameIdOf(currency);
    // Meant for a refused payment: with a price of 500 and a balance of 320 the alert names 180.
    // After a successful one the text is set too but the alert is not raised.
    sUpgradeAlertItemCount = std::to_string(price - balanceOf(currency));
    return paid;
}

void buyUpgrade(int item) {
    ZUQ_Hero& hero = *View::pHero;
    const ZUQ_PurchaseItemsData& boost = shopItem(PT_Boost, item);
    const int nextLevel = boost.nCurUpgradeState + 1;
    // Handled before canUpgrade(), whose refusal would otherwise raise the alert about missing
    // currency for a boost that is complete.
    if (nextLevel > kTopBoostLevel) return;

    hero.playSound(Sound_ButtonClick, 1, false);
    if (!View::canUpgrade(item)) return raiseUpgradeAlert();

    hero.setBoostLevel(item, nextLevel);
    // At the top level the row has no button left to fly to.
    if (nextLevel < kTopBoostLevel) flyPaymentToRow(currencyOf(boost), item);
    hero.post_Analytics_Upgrades(item, nextLevel);
}

// Keeps the level in the run's table, the shop's row and the settings alike. The effects are
// worked out last, because they read the table.
void ZUQ_Hero::setBoostLevel(int item, int level) {
    C::nUpgrade_CurState.at(item) = level;
    pPurchaseItemsData_Boost.at(item).nCurUpgradeState = level;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_Upgrade_CurStateKey.at(item), level);
    update_UpgradeInfo();
}

void ZUQ_Hero::update_UpgradeInfo() {
    // Healing depends on the chosen hero, so these values must be worked out again when nHeroIndex
    // changes.
    const float healingPercent = pHeroData.at(nHeroIndex).EnergyIncreasingMaxVal * 100;

    C::Multiplier_Bottle = kAvailability[levelOf(Boost_Bottle)];
    C::Multiplier_Ball = kAvailability[levelOf(Boost_Ball)];
    // The tables add percentage points, and the kit heals twice the base. For a hero with 0.2 and
    // both boosts at level 3 this gives (20 + 6) / 100 = 0.26, and (40 + 8) / 100 = 0.48 for the
    // kit.
    C::Multiplier_MedPlus = (healingPercent + kMedPlusExtraPercent[levelOf(Boost_MedPlus)]) / 100;
    C::Multiplier_MedKit = (2 * healingPercent + kMedKitExtraPercent[levelOf(Boost_MedKit)]) / 100;
    C::Multiplier_Score = levelOf(Boost_Score) + 1;
    C::fCoin_2x_TotTime = kCoinPowerSeconds[levelOf(Boost_Coin2x)];
    C::fCoin_3x_TotTime = kCoinPowerSeconds[levelOf(Boost_Coin3x)];
    C::fMagnetPowerTotTime = kMagnetSeconds[levelOf(Boost_Magnet)];
    C::fInvisbleMode_TotTime = kShieldSeconds[levelOf(Boost_Shield)];

    // The level must match exactly, and the call is repeated on each refresh while the boost stays
    // at that level.
    for (const auto& [item, level] : kAchievements)
        if (levelOf(item) == level) ZUQ_Achivements::completeAchivements(AchiveBoosters, level, -1);
}
