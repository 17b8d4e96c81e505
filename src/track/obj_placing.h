#pragma once

#include <array>
#include <vector>

#include "track/obj_info.h"

/// The templates and pools of the track objects, and the scene objects that now show the placed
/// records. Each placing operation rebuilds its whole family from the records it is given.
class ZUQ_ObjPlacing {
public:
    using Pool = std::vector<SceneObject>;

    /// Builds every template and pool, once, at start-up (track/object_pools.cpp).
    static void objInstantiating();

    // Obstacles, standing vehicles, balls and bottles (track/obj_placing.cpp)
    static void objPlaceAtRuntime(ObjInfoList& records);
    static void objDestruction();
    /// Entry `index` of `dynObjList`. Empty when there is none: the list is rebuilt on every street.
    static SceneObject placedObject(int index);
    /// The name of the bottle that the surprise attacker throws.
    static std::string attackerBottleName();

    // Powers, and the glows around smoke bombs
    static void splPowersPlacing(const ObjInfoList& records);
    static void splPowersobjDestruction();
    static void addGlow(Vec3 position, Vec3 rotation, float height);
    static void glowObjDestruction();
    static void destroy_GlowObjBased_GivenPos(Vec3 pos);

    // Mission items
    static void CollectionItemPlacing(const ObjInfoList& records);
    static void wordPlacing(const ObjInfoList& records);
    static void collectionItemsDestruction();
    static void Rotate_CollectionItems_Coins();

    // Coins
    static void Coin_Placing(const ObjInfoList& records);
    static void Coin_Destruction();
    static void Rotation_Coin();
    /// `idx` is a CoinLook.
    static void Change_CoinTexture(int idx);

    static inline const Vec3 tPos{300, -100, 300};  ///< where idle objects are parked

    // Templates
    static inline SceneObject coin, coin_2x, coin_3x;
    static inline SceneObject Anim_coin, Anim_coin_2x, Anim_coin_3x;  ///< bare models, for flights
    static inline SceneObject Bag, Suitcase, EndWall, Glow_Spin, BB_DestinationArea;
    static inline SceneObject kick_Football_White, kick_Football_Yellow, kick_Rugby_Blue, Kick_Rugby_Brown;
    static inline SceneObject Throw_Bottle, Throw_BottleCrackAnim;
    static inline SceneObject spl_MagnetYellow, spl_PotionGreen, spl_PotionBig, spl_Coin_2x, spl_Coin_3x;
    static inline SceneObject spl_Bomb, spl_Trap, spl_Auto, spl_SpdInc, spl_SpdDec;
    static inline SceneObject coll_Diamond, coll_Chain, coll_Ring, coll_Hat, coll_Cooler;
    static inline SceneObject coll_Necklace, coll_Necklace1, coll_Necklace2;
    static inline std::array<SceneObject, 26> Alphabetics_Gameobjects;
    static inline std::array<int, 26> Alphabetics{};  ///< 'A' to 'Z'

    // Pools
    static constexpr int nObsCount = 15;
    static constexpr int nVehicleCount = 5;
    static inline int nCoinCount = 0;
    static inline Pool _Three_laneBlock_Orange, _Three_laneBlock_Red;
    static inline Pool _Single_LaneJump_Red, _Single_LaneJump_Orange;
    static inline Pool _Three_laneSlide_Red, _Three_laneSlide_Orange;
    static inline Pool _Three_laneSlide1_Red, _Three_laneSlide1_Orange;
    static inline Pool _Single_LaneSlide_Red, _Single_LaneSlide_Orange, _Two_LaneSlide;
    static inline Pool _Single_LaneBlock_Barrel_B, _Single_LaneBlock_Barrel_R;
    static inline Pool _Single_LaneBlock_R, _Single_LaneBlock_O;
    static inline Pool _Car_Cop, _Car_FoodVan, _Car_Taxi, _Car_IceVan;
    static inline Pool _Coins;

    // On the streets now. An entry reads as empty once its object is destroyed.
    static inline std::vector<SceneObject> dynObjList;
    static inline std::vector<SceneObject> Coin_PlacingList;
    static inline std::vector<SceneObject> missionObjInstanceList;
    static inline std::vector<SceneObject> splPowersInstanceList;
    static inline std::vector<SceneObject> GlowInstanceList;

private:
    static void Load_DynamicObstacles();
    static void Load_splPowersObjectes();
    static void load_CoinDatas();
    static void loadAllAlphabetics();
};
