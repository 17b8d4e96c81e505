// Coins that the hero touches, and coins that the magnet pulls into his hand.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "track/obj_placing.h"
#include "track/pickups.h"
#include "track/placement_rules.h"

namespace {

void countCoin(ZUQ_Hero& hero) {
    constexpr int kCoinScore = 250;
    if (hero.isCoinMission()) {
        hero.nCollectedItemCount += hero.coinMultiplier();
        return;
    }
    // The index counts from zero, so one is added to keep the first robber's coins from scoring
    // nothing. Index 2 with a double multiplier gives 3 * 3 * 250 * 2 = 4500.
    const int robberNumber = hero.nAIPlayerIndex + 1;
    ZUQ_Constants::nNoOfCollectedCoins += hero.coinMultiplier();
    hero.nScore_Coin_Chase = robberNumber * robberNumber * kCoinScore * hero.coinMultiplier();
}

/// The chime climbs with every third coin.
void chime(ZUQ_Hero& hero) {
    hero.playSound(hero.nCoinSoundIdx, 1, true);
    if (ZUQ_Constants::nNoOfCollectedCoins % 3 == 0)
        hero.nCoinSoundIdx = (hero.nCoinSoundIdx + 1) % (kCoinSoundCount - 1);
}

// Only coins on the hero's own street and strictly ahead of him count. The coin's distance is
// first put in terms of his running direction, as his own distance is subtracted from it.
bool isInMagnetReach(const ZUQ_PathInfo& walker, const ZUQ_ObjInfo& coin) {
    if (coin.nPathId != walker.currentPathIndex) return false;
    const float ahead =
        alongRun(coin.fDistFrmStrtPnt, walker.pathLength.at(coin.nPathId), walker.bTraverseReverse) -
        walker.fDistFrmStrtPnt;
    return ahead > 0 && ahead < ZUQ_Constants::fMagnetPowerRadius;
}

// The control point is where the hand is now, and CoinAnimation later moves only the target.
// Halfway, the coin's position is a quarter start, half old hand and a quarter current hand.
void startFlight(ZUQ_Hero& hero, Vec3 from) {
    const Vec3 hand = hero.Hero_HandWristPos_Left.position();
    const SceneObject model = hero.bCoin_2x   ? ZUQ_ObjPlacing::Anim_coin_2x
                              : hero.bCoin_3x ? ZUQ_ObjPlacing::Anim_coin_3x
                                              : ZUQ_ObjPlacing::Anim_coin;
    // Both lists grow together, because CoinAnimation pairs a flight with its model by index.
    hero.pCoinAnim.push_back({from, hand, hand});
    hero.pCoinObj.push_back(platform::instantiate(model, from));
}

}  // namespace

void takeCoin(ZUQ_Hero& hero, SceneObject coin) {
    const Vec3 position = coin.position();
    coin.setActive(false);
    if (!hero.isCoinMission()) {
        countCoin(hero);
    } else {
        // After the game is over a mission coin still disappears and loses its record, but no
        // longer counts.
        if (!ZUQ_Hero::bGameOver) {
            countCoin(hero);
            flyCoinToCounter(hero, position);
        }
        removeRecordAt(hero.PlayerObj->pObj->missionObj_PlacedDetails, position);
    }
    // Comes after the counting, since the chime looks at the new number of coins.
    chime(hero);
}

void pullCoins(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    // Records and shown objects must be chosen by the same mode, or no record would find its coin.
    ObjInfoList& records =
        hero.isCoinMission() ? walker.pObj->missionObj_PlacedDetails : walker.pObj->pCoinDatas;
    std::vector<SceneObject>& shown =
        hero.isCoinMission() ? ZUQ_ObjPlacing::missionObjInstanceList : ZUQ_ObjPlacing::Coin_PlacingList;

    // The record goes too, or the next redraw would show the coin again.
    std::erase_if(records, [&](const ZUQ_ObjInfo& record) {
        if (!isInMagnetReach(walker, record)) return false;
        // A record holds no link to its scene object, so the two are matched by position. Hidden
        // coins are passed over, which keeps one already taken from counting twice.
        const auto coin = std::ranges::find_if(shown, [&](SceneObject candidate) {
            return candidate && candidate.activeSelf() && sameSpot(candidate.position(), record.ObjPos);
        });
        if (coin == shown.end()) return false;
        startFlight(hero, coin->position());
        // Counted when the flight starts, while the chime waits for the landing. Clearing the
        // flights midway therefore loses no coins.
        countCoin(hero);
        coin->setActive(false);
        return true;
    });
}

void ZUQ_Hero::CoinAnimation() {
    constexpr float kProgressPerSecond = 6, kShrinkRate = 2.5f;
    // The index moves on only when a flight continues; after an erase the next coin has slid into
    // the same place.
    for (std::size_t i = 0; i < pCoinObj.size();) {
        ZUQ_CoinAnimation& flight = pCoinAnim.at(i);
        const SceneObject coin = pCoinObj[i];
        flight.TarPos = Hero_HandWristPos_Left.position();
        coin.setPosition(flight.position());
        coin.setLocalScale(ZUQ_PathInfo::ScaleDownObject(coin.localScale(),
                                                         Vec3(ZUQ_Constants::HeroMinimumScale), kShrinkRate));
        // At 6 per second a flight lasts a sixth of a second, about 10 frames at 60 frames per
        // second.
        flight.fTime += kProgressPerSecond * platform::frameTime();
        if (flight.fTime < 1) {
            ++i;
            continue;
        }
        platform::destroy(coin);
        pCoinAnim.erase(pCoinAnim.begin() + i);
        pCoinObj.erase(pCoinObj.begin() + i);
        chime(*this);
    }
}

void ZUQ_Hero::removeCoinAnimationDatas() {
    for (const SceneObject flying : pCoinObj) platform::destroy(flying);
    pCoinObj.clear();
    pCoinAnim.clear();
}
