// Builds the templates and pools at start-up, so that a run loads nothing.

#include "track/object_pools.h"

#include "core/constants.h"
#include "platform/assets.h"
#include "platform/contacts.h"
#include "track/item_behaviours.h"

namespace {

using Placing = ZUQ_ObjPlacing;
using platform::BoxCollider;

// Each row refers to the static pool that it fills, so Load_DynamicObstacles can write through a
// const row. The rows that name a sound are the vehicles; for the others the sound stays null and
// the volume is not used.
const PooledKind kPooledKinds[] = {
    {Code_WideHurdleOrange, "Objects/3_laneBlock_O", Placing::_Three_laneBlock_Orange},
    {Code_WideHurdleRed, "Objects/3_laneBlock_R", Placing::_Three_laneBlock_Red},
    {Code_HurdleRed, "Objects/1_LaneJump_R", Placing::_Single_LaneJump_Red},
    {Code_HurdleOrange, "Objects/1_LaneJump_O", Placing::_Single_LaneJump_Orange},
    {Code_WideBarRed, "Objects/3_laneSlide_R", Placing::_Three_laneSlide_Red},
    {Code_WideBarOrange, "Objects/3_laneSlide_O", Placing::_Three_laneSlide_Orange},
    {Code_BoomGateRed, "Objects/3_laneSlide1_R", Placing::_Three_laneSlide1_Red},
    {Code_BoomGateOrange, "Objects/3_laneSlide1_O", Placing::_Three_laneSlide1_Orange},
    {Code_BarRed, "Objects/1_LaneSlide_R", Placing::_Single_LaneSlide_Red},
    {Code_BarOrange, "Objects/1_LaneSlide_O", Placing::_Single_LaneSlide_Orange},
    {Code_TwoLaneBar, "Objects/2_LaneSlide", Placing::_Two_LaneSlide},
    {Code_BlueBarrel, "Objects/1_LaneBlock_Barrel_B", Placing::_Single_LaneBlock_Barrel_B},
    {Code_RedBarrel, "Objects/1_LaneBlock_Barrel_R", Placing::_Single_LaneBlock_Barrel_R},
    {Code_BlockRed, "Objects/1_LaneBlock_R", Placing::_Single_LaneBlock_R},
    {Code_BlockOrange, "Objects/1_LaneBlock_O", Placing::_Single_LaneBlock_O},
    {Code_PoliceCar, "Objects/Car_Cop", Placing::_Car_Cop, "policevehicle", 0.2f},
    {Code_FoodVan, "Objects/Car_FoodVan", Placing::_Car_FoodVan, "car", 0.6f},
    {Code_Taxi, "Objects/Car_Taxi", Placing::_Car_Taxi, "car", 0.6f},
    {Code_IceCreamVan, "Objects/Car_IceVan", Placing::_Car_IceVan, "icecreamtruck", 0.6f},
};

// These assets need no set-up beyond being parked, apart from the bag and the suitcase, which
// objInstantiating also puts on the contact layer.
const struct {
    SceneObject& slot;
    const char* asset;
} kPlainTemplates[] = {
    {Placing::kick_Football_White, "Objects/Kick_FootBall-white"},
    {Placing::kick_Football_Yellow, "Objects/Kick_basketBall"},
    {Placing::kick_Rugby_Blue, "Objects/Kick_Rugby-blue"},
    {Placing::Kick_Rugby_Brown, "Objects/Kick_Rugby-brown"},
    {Placing::Throw_Bottle, "Objects/Throw_Bottle"},
    {Placing::Throw_BottleCrackAnim, "Objects/Throw_BottleCrackAnim"},
    {Placing::coll_Diamond, "Objects/col_Dimond"},
    {Placing::coll_Necklace, "Objects/col_Carcanet"},
    {Placing::coll_Necklace1, "Objects/col_Torc"},
    {Placing::coll_Necklace2, "Objects/col_Necklaces"},
    {Placing::coll_Chain, "Objects/col_Chain"},
    {Placing::coll_Cooler, "Objects/col_Cooler"},
    {Placing::coll_Ring, "Objects/col_Ring"},
    {Placing::coll_Hat, "Objects/col_Hat"},
    {Placing::Bag, "Objects/Bag"},
    {Placing::Suitcase, "Objects/suitcase"},
    {Placing::EndWall, "Objects/EndWall"},
    {Placing::BB_DestinationArea, "Objects/BB_Destination"},
    {Placing::Glow_Spin, "Objects/Glow_Spin"},
};

enum class Motion { Still, Spin, Bounce };

// What sets one power apart from the next; the steps they share are in Load_splPowersObjectes. The
// table below is indexed by code, so a new row must go where its code falls, not simply at the
// end.
struct PowerKind {
    SceneObject& slot;
    const char* asset;
    Motion motion;
    Vec3 boxSize{};                     ///< in the model's units; 0 keeps that side as it is
    const char* coinTexture = nullptr;  ///< for the powers that are large coins
};

/// In the order of their codes.
const PowerKind kPowers[] = {
    {Placing::spl_MagnetYellow, "Objects/spl_MagnetYellow", Motion::Spin, {0.0025f, 0, 0.001f}},
    {Placing::spl_PotionGreen, "Objects/spl_MedPlus", Motion::Spin, {0.0035f, 0, 0.002f}},
    {Placing::spl_PotionBig, "Objects/spl_MedKit", Motion::Bounce},
    {Placing::spl_Coin_2x, "Objects/coin", Motion::Bounce, {}, "Coin2X_Multiplier"},
    {Placing::spl_Coin_3x, "Objects/coin", Motion::Bounce, {}, "Coin3X_Multiplier"},
    {Placing::spl_Bomb, "Objects/spl_Bomb", Motion::Bounce, {0, 0.5f, 0}},
    {Placing::spl_Trap, "Objects/spl_Trap", Motion::Still},
    {Placing::spl_Auto, "Objects/spl_Auto", Motion::Bounce, {0.0025f, 0, 0}},
    {Placing::spl_SpdInc, "Objects/spl_SpdInc", Motion::Bounce},
    {Placing::spl_SpdDec, "Objects/spl_SpdDec", Motion::Bounce, {0.0035f, 0, 0}},
};

// A null texture keeps the look that the asset comes with.
SceneObject parkedCoin(const char* texture) {
    const SceneObject coin = parkedInstance("Objects/coin");
    if (texture) setCoinTexture(coin, texture);
    return coin;
}

// Adds spin and a trigger box to a parked coin. The box's width comes from the asset or from the
// newly added collider, and is copied to the depth; only the height is fixed here.
SceneObject touchableCoin(const char* texture) {
    constexpr float kTriggerHeight = 0.005f;  // in the model's units
    const SceneObject coin = parkedCoin(texture);
    coin.add<ZUQ_CoinRotation>();
    const Ref<BoxCollider> trigger = makeTouchable(coin, ZUQ_Constants::Tag_Coin);
    trigger->isTrigger = true;
    // As deep as it is wide, so that it makes no difference how far the coin has spun.
    trigger->size = {trigger->size.x, kTriggerHeight, trigger->size.x};
    return coin;
}

// The original must be fully set up before this call, since nothing is applied to the copies
// afterwards except the names of the coins. The original is not part of the pool, and a count of 0
// gives an empty one.
ZUQ_ObjPlacing::Pool copiesOf(SceneObject original, int count) {
    ZUQ_ObjPlacing::Pool pool;
    for (int i = 0; i < count; ++i) pool.push_back(platform::instantiate(original, Placing::tPos));
    return pool;
}

}  // namespace

std::span<const PooledKind> pooledKinds() {
    return kPooledKinds;
}

// The code's distance from Code_Magnet is the row in kPowers: Code_Magnet + 3 gives row 3, the
// double coin. Codes below the magnet or past the last row fall out of the range test. The slots
// are filled by Load_splPowersObjectes, so that has to run first.
SceneObject powerTemplate(int code) {
    const int index = code - Code_Magnet;
    return index >= 0 && index < std::ssize(kPowers) ? kPowers[index].slot : SceneObject();
}

SceneObject parkedInstance(std::string_view asset) {
    return platform::instantiate(platform::loadTemplate(asset), Placing::tPos);
}

void putOnContactLayer(SceneObject object) {
    object.setLayer(platform::layerNamed(ZUQ_Constants::layer_CollisionCheck));
}

// SceneObject is a handle, so the changes reach the caller's object although it is passed by
// value. A box that the object already has keeps its size; callers that need another size set it
// on the returned reference.
Ref<BoxCollider> makeTouchable(SceneObject object, const char* tag) {
    object.setTag(tag);
    putOnContactLayer(object);
    return object.getOrAdd<BoxCollider>();
}

// The name is given without its folder, which is added here. The renderer is looked up through the
// coin's children, so the model need not sit on the root object.
void setCoinTexture(SceneObject coin, const std::string& name) {
    coin.getInChildren<platform::MeshRenderer>()->material().texture =
        platform::findTexture(ZUQ_Constants::Path_ObjTextures + name);
}

// Looping is left to the caller: Load_DynamicObstacles switches it on through the returned
// reference. An audio source already on the vehicle is reused, and its settings are overwritten.
Ref<platform::AudioSource> addVehicleSound(SceneObject vehicle, platform::AudioClip clip, float volume) {
    const Ref<platform::AudioSource> sound = vehicle.getOrAdd<platform::AudioSource>();
    sound->setClip(std::move(clip));
    sound->setVolume(volume);
    sound->playOnStart = false;
    sound->spatial = true;
    sound->minDistance = 4;
    sound->maxDistance = 6;
    return sound;
}

// The plain templates come first because Bag and Suitcase must refer to real objects before their
// layer can be set. The four loaders that follow fill separate slots and pools.
void ZUQ_ObjPlacing::objInstantiating() {
    for (const auto& [slot, asset] : kPlainTemplates) slot = parkedInstance(asset);
    putOnContactLayer(Bag);
    putOnContactLayer(Suitcase);

    Load_DynamicObstacles();
    Load_splPowersObjectes();
    load_CoinDatas();
    loadAllAlphabetics();
}

void ZUQ_ObjPlacing::Load_DynamicObstacles() {
    for (const PooledKind& kind : kPooledKinds) {
        const SceneObject original = parkedInstance(kind.asset);
        // Name, tag, layer, box and sound all go on the original, ahead of copiesOf, so that they
        // are set up once per kind and not once per copy.
        original.setName(std::to_string(kind.code));
        makeTouchable(original, ZUQ_Constants::Tag_DynamicObj);
        if (kind.sound) {
            const auto clip =
                platform::loadAudioClip(std::string(ZUQ_Constants::AudioClipsPath) + kind.sound);
            addVehicleSound(original, clip, kind.volume)->loop = true;
        }
        // Vehicles and obstacles have separate pool sizes. The original has served its purpose
        // once the copies exist, so it is destroyed; the coin and power templates, in contrast,
        // are kept in their slots.
        kind.pool = copiesOf(original, isVehicleCode(kind.code) ? nVehicleCount : nObsCount);
        platform::destroy(original);
    }
}

void ZUQ_ObjPlacing::Load_splPowersObjectes() {
    constexpr float kLargeCoinScale = 200, kSpinSpeed = 18;
    for (const PowerKind& kind : kPowers) {
        // Both names refer to the same object, so what is done to the local handle below also
        // shapes the template in the slot.
        const SceneObject power = kind.slot = parkedInstance(kind.asset);
        if (kind.coinTexture) {
            setCoinTexture(power, kind.coinTexture);
            // The multiplier powers use the same asset as ordinary coins and are told apart by
            // their texture and this scale.
            power.setLocalScale(Vec3(kLargeCoinScale));
        }
        const Ref<BoxCollider> box = makeTouchable(power, ZUQ_Constants::Tag_SplPowers);
        // Sides are replaced one by one: the magnet's {0.0025, 0, 0.001} sets x and z and leaves y
        // as it was, while an empty size leaves the whole box alone.
        for (int axis = 0; axis < 3; ++axis)
            if (kind.boxSize[axis] != 0) box->size[axis] = kind.boxSize[axis];
        if (kind.motion == Motion::Spin) power.getOrAdd<ZUQ_CoinRotation>()->RotateSpeed = kSpinSpeed;
        if (kind.motion == Motion::Bounce) power.getOrAdd<ZUQ_ObjBouncing>();
    }
}

void ZUQ_ObjPlacing::load_CoinDatas() {
    coin = touchableCoin(nullptr);
    // A coin that finds the pool empty only appears once the hero is on its street, in front of him.
    nCoinCount = 150;
    // The template is finished before it is copied, and stays in its slot beside the pool. Names
    // run from Coin_0 to Coin_149.
    _Coins = copiesOf(coin, nCoinCount);
    for (int i = 0; i < nCoinCount; ++i) _Coins[i].setName("Coin_" + std::to_string(i));

    coin_2x = touchableCoin(coinTextureName(CoinLook_Double));
    coin_3x = touchableCoin(coinTextureName(CoinLook_Triple));
    // The animated coins skip touchableCoin, so they get neither the coin tag, the trigger nor the
    // spin here.
    Anim_coin = parkedCoin(nullptr);
    Anim_coin_2x = parkedCoin(coinTextureName(CoinLook_Double));
    Anim_coin_3x = parkedCoin(coinTextureName(CoinLook_Triple));
}

// Slot i belongs to the letter 'A' + i, so index 2 is C, and both arrays must keep that same
// order.
void ZUQ_ObjPlacing::loadAllAlphabetics() {
    for (int i = 0; i < std::ssize(Alphabetics); ++i) {
        Alphabetics[i] = 'A' + i;
        const std::string asset =
            ZUQ_Constants::Path_Alphabetics + std::string(1, static_cast<char>(Alphabetics[i]));
        // The asset is looked for before it is loaded, so that a letter without a model gets a
        // substitute and its slot is still filled.
        Alphabetics_Gameobjects[i] = parkedInstance(platform::findTemplate(asset) ? asset : "Objects/Dimond");
        putOnContactLayer(Alphabetics_Gameobjects[i]);
    }
}
