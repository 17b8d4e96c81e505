#pragma once

// What the shop's drawing and its taps share, and what the daily challenges borrow of its look.

#include "store/purchase_items_data.h"
#include "store/wallet.h"
#include "ui/list_rows.h"

/// The item on a row below `ZUQ_GameView::shopRowCount(tab)`.
const ZUQ_PurchaseItemsData& shopItem(int tab, int row);
/// That row of the deals tab is a once-only offer that has been taken.
bool isDealUsedUp(int row);

/// Buys the boost's next level, or says what is missing.
void buyUpgrade(int item);
/// The upgrade alert's first line, "You need 20 keys", the amount in yellow, for a decimal amount.
std::string shortfallLine(Currency currency, const std::string& amount);

inline Rect barOf(const ListRow& row) {
    return row.at(10, 0, 300, 53);
}
/// A balance on its counter, sized to its digits.
void drawCounterNumber(Rect rect, int number);
/// Draws the three balances above the list, and runs their count-ups.
void drawShopCounters();
