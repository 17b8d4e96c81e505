#pragma once

// The three balances, seen the same way.

enum Currency : int { Currency_Lives, Currency_Keys, Currency_Coins };
inline constexpr int kCurrencyCount = 3;

int balanceOf(Currency currency);
// Both store the new balance.
void deposit(Currency currency, int amount);
/// False, and nothing spent, when the balance is too small.
bool trySpend(Currency currency, int price);

/// The key of its picture.
const char* iconOf(Currency currency);
/// The text id of its name.
const char* nameIdOf(Currency currency);
