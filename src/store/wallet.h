#pragma once

// The three balances, seen the same way.

#include <string_view>

enum Currency : int { Currency_Lives, Currency_Keys, Currency_Coins };
inline constexpr int kCurrencyCount = 3;

int balanceOf(Currency currency);
// Both store the new balance.
void deposit(Currency currency, int amount);
/// False, and nothing spent, when the balance is too small.
bool trySpend(Currency currency, int price);

/// The key of its picture.
const char* iconOf(Currency currency);
/// The text id of its name in the plural, as the store names it: "Coins".
const char* nameIdOf(Currency currency);
/// The text id of its name after that amount: "Coin" for one, else the plural.
const char* nameIdOf(Currency currency, int amount);
/// The currency whose plural name has that text id; coins for any other.
Currency currencyNamed(std::string_view nameId);
