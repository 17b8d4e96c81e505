#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "track/coin_animation.h"

class ZUQ_ThrowObjects;

/// What the hero has touched, passed and picked up in this run.
struct ContactState {
    // Both of his trigger boxes report the same object, so the last one taken is remembered.
    Vec3 lastCollidedCoinPosition;   ///< a coin, collectable, letter or power
    Vec3 lastCollidedEnergyItemPos;  ///< the attacker's bottle
    int nCoinSoundIdx = 0;

    // A mission's tally
    int nCollectedItemCount = 0;            ///< items taken, or a challenge's feats achieved
    int nNoOfCollectionObjHeroCrossed = 0;  ///< items or challenge objects met, taken or not
    int nNoOfChallengeObjHeroMissed = 0;    ///< balls kicked or bottles thrown
    int nNoOf_WF_CharCrossed = 0;           ///< needed letters met
    // The same for each row of a multiple collection
    std::array<int, 3> nCollectedMultipleItemCount{};
    std::array<int, 3> nNoOfMulitpleCollObjHeroCrossed{};
    std::array<int, 3> nNoOfMultiColObjCrossedUntillTargetAcheived{};

    double dPickobjSelectdTime = 0;  ///< when he bent down for a bottle, in game time
    Ref<ZUQ_ThrowObjects> pThrow;    ///< the bottle last thrown

    int surprisePlayerId = 0;                      ///< the model of the attacker who waits ahead
    static inline double fTimeFrObjDiffculty = 0;  ///< when the streets last got busier, in game time
};

/// The powers that are running. Their timers are in RunClocks.
struct PowerState {
    bool bSplPowersActivated = false;  ///< any of the six below
    bool bMagnet = false;
    bool bCoin_2x = false;
    bool bCoin_3x = false;
    bool bInvisibleMode = false;
    bool bSpdInc = false;
    bool bSpdDec = false;

    // The speed to go back to
    float fSpd_Inc_PrevSpd = 0;
    float fSpd_Dec_PrevSpd = 0;

    bool bReduceAlpha = false;  ///< the hero is drawn see-through

    // Coins on their way to the magnet, or the bag on its way to the next robber
    std::vector<ZUQ_CoinAnimation> pCoinAnim;
    std::vector<SceneObject> pCoinObj;  ///< one for each flight
};
