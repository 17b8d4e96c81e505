#pragma once

#include "core/constants.h"
#include "core/hero.h"
#include "playtest/navigation.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

using View = ZUQ_GameView;

class ScreenTest : public BootedGame {
protected:
    /// Taps the middle of a button, and waits for whatever it opens or closes to come to rest.
    void press(const ZUQ_Button& button, double settleSeconds = 1.3) {
        game.tap(playtest::middleOf(button));
        game.wait(settleSeconds);
    }

    void back() {
        game.back();
        game.wait(1.3);
    }
};
