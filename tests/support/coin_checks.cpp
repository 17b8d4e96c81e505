/*
 * Judges layouts of coins with the play-test geometry, taking the coin's size from there, so the
 * tests share its idea of an overlap.
 */
#include "support/coin_checks.h"

#include <fmt/format.h>

#include "playtest/pickup_clearance.h"

float coinStep() {
    return playtest::coinSize().fMinDstBwObj + playtest::coinSize().fWidth / 2;
}

std::optional<std::string> coinOnCoin(const ObjInfoList& coins) {
    // Comparing addresses within the one list takes each pair once and never a coin with itself.
    for (const ZUQ_ObjInfo& coin : coins)
        for (const ZUQ_ObjInfo& other : coins)
            if (&coin < &other && playtest::coinsOverlap(coin, other))
                return fmt::format("{}/{} on {}/{}", coin.fDistFrmStrtPnt, coin.fOffset,
                                   other.fDistFrmStrtPnt, other.fOffset);
    return std::nullopt;
}

bool isOnTheRoadInside(const ZUQ_ObjInfo& coin, const ZUQ_ObjInfo& obstacle) {
    return playtest::isOnTheRoad(coin) &&
           playtest::standsInside(coin, playtest::coinSize().fWidth / 2, obstacle);
}
