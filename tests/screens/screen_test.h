#pragma once

#include "core/constants.h"
#include "core/hero.h"
#include "support/fixtures.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

using View = ZUQ_GameView;

/// Taps the middle of a button, and waits for whatever it opens or closes to come to rest.
inline void press(playtest::GameDriver& game, const ZUQ_Button& button, double settleSeconds = 1.3) {
    const Vec2 centre = button.hitArea().center();
    game.tap({ZUQ_UIcommonFunc::reScaleX(centre.x), ZUQ_UIcommonFunc::reScaleY(centre.y)});
    game.wait(settleSeconds);
}

class ScreenTest : public BootedGame {
protected:
    void press(const ZUQ_Button& button, double settleSeconds = 1.3) { ::press(game, button, settleSeconds); }

    void back() {
        game.back();
        game.wait(1.3);
    }
};
