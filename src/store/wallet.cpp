/*
 * Reads and changes lives, keys and coins through one set of functions, picked by currency. Lives
 * go through the hero's life calculator, while keys and coins are static counters that
 * changeCoinsOrKeys updates and then writes to the preferences. Spending compares the balance with
 * the price before it changes anything.
 */
#include "store/wallet.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "store/life_calc.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;

// Needs the hero to exist, so no call about lives may come before that; coins and keys do not
// depend on it.
ZUQ_LifeCalc& lives() {
    return *ZUQ_GameView::pHero->pZUq_LifeCalc;
}

void changeCoinsOrKeys(Currency currency, int change) {
    const bool coins = currency == Currency_Coins;
    int& balance = coins ? C::nTotNoOfCoins : C::nTotKeysCount;
    balance += change;
    ZUQ_Preference::getInstance()->_Set(coins ? C::playerPref_TotCoins : C::playerPref_TotKeyCount, balance);
}

}  // namespace

int balanceOf(Currency currency) {
    if (currency == Currency_Lives) return lives().nCurLifeCount;
    return currency == Currency_Coins ? C::nTotNoOfCoins : C::nTotKeysCount;
}

void deposit(Currency currency, int amount) {
    // Caps the amount so that the sum cannot overflow: with 5 left below the int limit, a deposit
    // of 10 adds 5. The inner max keeps a negative balance from overflowing the subtraction.
    amount = std::min(amount, std::numeric_limits<int>::max() - std::max(balanceOf(currency), 0));
    if (currency == Currency_Lives)
        lives().forceAddLifeCount(amount);
    else
        changeCoinsOrKeys(currency, amount);
}

bool trySpend(Currency currency, int price) {
    if (balanceOf(currency) < price) return false;

    if (currency == Currency_Lives) {
        lives().decreaseLifeCount(price);
        // A price can take the balance from above a full set to below it, past the clock's own start.
        if (lives().getRemainingLifeCount() > 0) lives().setLastLifeAddedTime();
    } else {
        changeCoinsOrKeys(currency, -price);
    }
    return true;
}

const char* iconOf(Currency currency) {
    // The order must follow the enum, whose value is the index.
    return std::array{C::_Life, C::_KeyImg, C::_CoinImg}.at(currency);
}

const char* nameIdOf(Currency currency) {
    return std::array{"Lives", "Keys", "Coins"}.at(currency);
}

const char* nameIdOf(Currency currency, int amount) {
    if (amount != 1) return nameIdOf(currency);
    return std::array{"Life", "Key", "Coin"}.at(currency);
}

Currency currencyNamed(std::string_view nameId) {
    for (const Currency currency : {Currency_Lives, Currency_Keys})
        if (nameId == nameIdOf(currency)) return currency;
    return Currency_Coins;
}
