#pragma once

#include "platform/local/video_card.h"
#include "playtest/navigation.h"
#include "support/balances.h"
#include "ui/game_view.h"

using View = ZUQ_GameView;
using playtest::GameDriver;

inline void openTab(GameDriver& game, const ZUQ_Button& tab) {
    if (View::nScreenMode != Screen_PurchaseScreen) playtest::press(game, View::But_HS_Shop);
    game.wait(1.5);
    playtest::press(game, tab);
    game.wait(1.5);
}

/// Scrolls the row to the top of the list and taps its button.
inline void tapRow(GameDriver& game, int row) {
    View::pScroller_PuchaseWindow.forceStopFlingAction();
    View::purchaseWindow_CurPos.y = 3 - 57.0f * row;
    game.tap({270, 125});
}

/// Sits out the row's video and any achievement that follows, and gives what changed.
inline Balances watchRow(GameDriver& game, int row) {
    const Balances before = Balances::now();
    tapRow(game, row);
    game.wait(platform::local::kVideoSeconds + 0.2);
    if (View::bAchievementAlert) {
        game.wait(2);
        game.back();
        game.wait(2);
    }
    return Balances::gainedSince(before);
}
