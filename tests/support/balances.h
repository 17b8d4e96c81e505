/*
 * Holds the player's belongings as one value, so that a test can take now(), do something and
 * compare the whole change in a single check. Both functions read the live game, so the hero must
 * exist by then.
 */
#pragma once

#include <ostream>

#include "core/constants.h"
#include "core/hero.h"
#include "store/life_calc.h"
#include "support/fixtures.h"

/// All that the player owns, or a change of it.
struct Balances {
    // The zeros let a test name just what should change; the rest is then expected to stay as it
    // was.
    int coins = 0, keys = 0, lives = 0, spins = 0;

    static Balances now() {
        return {ZUQ_Constants::nTotNoOfCoins, ZUQ_Constants::nTotKeysCount,
                hero().pZUq_LifeCalc->nCurLifeCount, hero().nLuckyWheel_SpinCount};
    }
    static Balances gainedSince(const Balances& before) {
        const Balances after = now();
        // What was spent comes out negative.
        return {after.coins - before.coins, after.keys - before.keys, after.lives - before.lives,
                after.spins - before.spins};
    }

    bool operator==(const Balances&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Balances& b) {
        return out << b.coins << " coins, " << b.keys << " keys, " << b.lives << " lives, " << b.spins
                   << " spins";
    }
};

inline void setLives(int count) {
    ZUQ_LifeCalc& lives = *hero().pZUq_LifeCalc;
    // Written directly, past the limits of adding and taking lives; the time and the save follow,
    // so that the stored state agrees with the new count.
    lives.nCurLifeCount = count;
    lives.setLastLifeAddedTime();
    lives.saveDatas();
}
