/*
 * Takes a snapshot of the running game's counters for comparing and printing, and seeds a
 * profile's saved preferences with plenty of coins, keys and spins.
 */
#include "playtest/progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "playtest/game_state.h"
#include "store/life_calc.h"
#include "ui/game_view.h"

namespace playtest {

// Reads static counters and the hero's life calculator, which must exist by then. A hero is
// counted when his entry in ready_character_idx is exactly 1.
Progress Progress::current() {
    return {.coins = ZUQ_Constants::nTotNoOfCoins,
            .keys = ZUQ_Constants::nTotKeysCount,
            .spins = hero().nLuckyWheel_SpinCount,
            .lives = hero().pZUq_LifeCalc->getCurrentLifeCount(),
            .heroes = static_cast<int>(std::ranges::count(ZUQ_GameView::ready_character_idx, 1)),
            .missionScore = hero().nTotScore_Mission};
}

std::string Progress::text() const {
    return fmt::format("{} coins, {} keys, {} spins, {} lives, {} heroes, {} points", coins, keys, spins,
                       lives, heroes, missionScore);
}

void grantFortune() {
    // These are stored preferences, not the live counters that current() reads.
    ZUQ_Preference& saved = *ZUQ_Preference::getInstance();
    saved._Set(ZUQ_Constants::playerPref_TotCoins, 500'000);
    saved._Set(ZUQ_Constants::playerPref_TotKeyCount, 200);
    saved._Set(ZUQ_Constants::playerPref_SpinCount, 20);
}

}  // namespace playtest
