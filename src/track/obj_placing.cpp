// Gives the placed records their scene objects, and clears those away again.

#include "track/obj_placing.h"

#include <algorithm>
#include <map>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/surprise_aiplayer.h"
#include "track/item_behaviours.h"
#include "track/object_pools.h"
#include "track/placement_rules.h"

namespace {

using Placing = ZUQ_ObjPlacing;
using platform::AudioSource;

void destroyAll(std::vector<SceneObject>& objects) {
    for (const SceneObject object : objects) platform::destroy(object);
    objects.clear();
}

// `lift` raises the object from the record's base position, in world units along the up axis.
void putAt(SceneObject object, const ZUQ_ObjInfo& record, float lift) {
    object.setPosition(record.ObjPos + lift * platform::kUp);
    object.setRotation(headingOf(record.objRot));
}

SceneObject floatingCopy(SceneObject original, const ZUQ_ObjInfo& record, std::string name) {
    // The copy's origin goes half the record's height above its base: with fHeight 3 it floats 1.5
    // up.
    const SceneObject copy = platform::instantiate(
        original, record.ObjPos + record.fHeight / 2 * platform::kUp, headingOf(record.objRot));
    copy.setName(std::move(name));
    return copy;
}

SceneObject missileTemplate(int code) {
    switch (code) {
        case Code_BrownRugbyBall: return Placing::Kick_Rugby_Brown;
        case Code_Football: return Placing::kick_Football_White;
        case Code_Basketball: return Placing::kick_Football_Yellow;
        case Code_BlueRugbyBall: return Placing::kick_Rugby_Blue;
        case Code_Bottle: return Placing::Throw_Bottle;
        // A code without a template gives an empty handle, which newMissile passes on and
        // objPlaceAtRuntime then leaves out of its list.
        default: return {};
    }
}

SceneObject newMissile(const ZUQ_ObjInfo& record) {
    const SceneObject original = missileTemplate(record.objID);
    if (!original) return {};
    const SceneObject missile = platform::instantiate(original, record.ObjPos, headingOf(record.objRot));
    missile.setName(std::to_string(record.objID));
    // objDestruction recognises missiles by these two tags. One with another tag would stay in the
    // scene when the street is cleared.
    missile.setTag(record.objID == Code_Bottle ? ZUQ_Constants::Tag_ThrowObj : ZUQ_Constants::Tag_KickObj);
    missile.getOrAdd<platform::BoxCollider>();
    return missile;
}

/// One that is on the move is left a few seconds to finish its flight.
void removeMissile(SceneObject missile) {
    constexpr float kFlightSeconds = 5;
    if (missile.get<platform::Body>())
        platform::destroy(missile, kFlightSeconds);
    else
        platform::destroy(missile);
}

SceneObject takeFromPool(const PooledKind& kind, int index, const ZUQ_ObjInfo& record) {
    // Pools do not grow. With five objects in the pool, indices 0 to 4 are served and a sixth
    // record of that code gets no object.
    if (index >= std::ssize(kind.pool)) return {};
    const SceneObject object = kind.pool[index];
    object.setActive(true);
    putAt(object, record, 0);
    if (kind.sound && placingHero().nSound == Toggle_On) object.get<AudioSource>()->play();
    return object;
}

SceneObject collectableTemplate(int kind) {
    const int look = placingHero().coinMultiplier();
    const SceneObject coin = look == CoinLook_Double   ? Placing::coin_2x
                             : look == CoinLook_Triple ? Placing::coin_3x
                                                       : Placing::coin;
    // `kind` is the index, so this order has to match the numbering of the item kinds. Only the
    // first entry depends on the hero's coin multiplier. `at` throws for a kind outside the list.
    return std::array{coin,
                      Placing::coll_Diamond,
                      Placing::coll_Chain,
                      Placing::coll_Ring,
                      Placing::coll_Hat,
                      Placing::coll_Cooler,
                      Placing::coll_Necklace,
                      Placing::coll_Necklace1,
                      Placing::coll_Necklace2}
        .at(kind);
}

void setUpCollectable(SceneObject item, int kind) {
    // The touch box is made twice as large along x, which makes the item easier to reach from the
    // side.
    makeTouchable(item, ZUQ_Constants::Tag_CollectionObj)->size.x *= 2;
    const bool hangsOnChain = kind == Pendants || kind == Carcanets || kind == Torcs || kind == Necklaces;
    if (!hangsOnChain)
        item.getOrAdd<ZUQ_ObjBouncing>();
    else if (!item.get<ZUQ_CoinRotation>())
        item.add<ZUQ_CoinRotation>()->RotateSpeed += platform::randomInt(5, 10);
}

/// Neighbouring coins spin at different speeds, so that a row ripples.
void staggerSpins(const std::vector<SceneObject>& coins) {
    constexpr float kLeast = 30, kStep = 2, kMost = 60;
    // The added speed runs 30, 32, 34 and so on up to 60, then starts again at 30. Empty entries
    // and coins without a spin use up no step. The amount is added to the current speed, so
    // repeated calls pile up until the speed is reset.
    float extra = kLeast;
    for (const SceneObject coin : coins) {
        if (!coin || !coin.get<ZUQ_CoinRotation>()) continue;
        coin.get<ZUQ_CoinRotation>()->RotateSpeed += extra;
        extra = extra + kStep > kMost ? kLeast : extra + kStep;
    }
}

bool hasHeroReached(const ZUQ_ObjInfo& coin) {
    constexpr float kReach = 0.5f;
    const ZUQ_PathInfo& walker = *placingHero().PlayerObj;
    // Only coins on the hero's current street can count as reached. The coin's distance is first
    // converted to his running direction. With him at 10, a coin at 10.4 counts as reached and one
    // at 10.5 does not.
    return coin.nPathId == walker.currentPathIndex &&
           alongRun(coin.fDistFrmStrtPnt, walker.pathLength.at(coin.nPathId), walker.bTraverseReverse) <
               walker.fDistFrmStrtPnt + kReach;
}

}  // namespace

// Adds to `dynObjList` and hands out each pool from its first object on every call. Run
// objDestruction between two placements, or the same pooled objects are moved and listed a second
// time.
void ZUQ_ObjPlacing::objPlaceAtRuntime(ObjInfoList& records) {
    // Counts the records seen for each code, so the first one takes pool object 0, the next takes
    // 1, and so on.
    std::map<int, int> takenByCode;
    for (ZUQ_ObjInfo& record : records) {
        if (record.objPlaceType == OPT_Static) continue;
        // The current size is the index that this record's object gets when it is pushed below, so
        // it has to be taken before the push. placedObject accepts such an index.
        if (platform::samePoint(record.ObjPos, ZUQ_Objects::ThrowObj_Placed_Pos))
            ZUQ_Objects::PickedObj_InstanceID = static_cast<int>(dynObjList.size());
        // This changes the record itself, and has to happen before the object takes its rotation
        // from it.
        if (record.nPathId == kRobbingPath) record.objRot = {};

        const auto kind = std::ranges::find(pooledKinds(), record.objID, &PooledKind::code);
        const SceneObject object = kind != pooledKinds().end()
                                       ? takeFromPool(*kind, takenByCode[record.objID]++, record)
                                       : newMissile(record);
        // Static records and those without an object add no entry, so an index into `dynObjList`
        // is not an index into `records`.
        if (object) dynObjList.push_back(object);
    }
}

void ZUQ_ObjPlacing::objDestruction() {
    // Missiles were created for this street and are destroyed. Pooled objects in the same list are
    // only switched off further down, ready for reuse. The handle is tested first because an entry
    // may already be empty.
    for (const SceneObject object : dynObjList)
        if (object &&
            (object.tag() == ZUQ_Constants::Tag_ThrowObj || object.tag() == ZUQ_Constants::Tag_KickObj))
            removeMissile(object);
    dynObjList.clear();

    for (const PooledKind& kind : pooledKinds()) {
        for (const SceneObject object : kind.pool) {
            if (kind.sound) object.get<AudioSource>()->stop();
            object.setActive(false);
        }
    }

    // The attacker's bottle is not in `dynObjList`, so it is looked up by name. It stays only
    // while an attacker exists and is in his throwing action.
    if (!ZUQ_SurpriseAIplayer::SurpriseAI || ZUQ_SurpriseAIplayer::playerAction != stand_Throw)
        platform::destroy(platform::findObject(attackerBottleName()));
}

SceneObject ZUQ_ObjPlacing::placedObject(int index) {
    // An index kept from an earlier street may be out of range, or may now mean another object.
    return index >= 0 && index < std::ssize(dynObjList) ? dynObjList[index] : SceneObject();
}

std::string ZUQ_ObjPlacing::attackerBottleName() {
    return std::string(ZUQ_Constants::SurpriseAIplayer) + ZUQ_Constants::Tag_ThrowObj;
}

void ZUQ_ObjPlacing::splPowersPlacing(const ObjInfoList& records) {
    // Clears the old powers and also every glow, since the loop below adds a new glow for each
    // smoke bomb.
    splPowersobjDestruction();
    for (const ZUQ_ObjInfo& record : records) {
        splPowersInstanceList.push_back(
            floatingCopy(powerTemplate(record.objID), record, std::to_string(record.objID)));
        if (record.objID == Code_SmokeBomb) addGlow(record.ObjPos, record.objRot, record.fHeight);
    }
}

void ZUQ_ObjPlacing::splPowersobjDestruction() {
    destroyAll(splPowersInstanceList);
    glowObjDestruction();
}

void ZUQ_ObjPlacing::addGlow(Vec3 position, Vec3 rotation, float height) {
    constexpr float kSpinSpeed = 25, kCoreShare = 1 / 2.5f;
    const SceneObject glow =
        platform::instantiate(Glow_Spin, position + height / 2 * platform::kUp, headingOf(rotation));
    // The touch box shrinks to 0.4 of its size in x and y but keeps its full depth, so only the
    // core of the glow reacts.
    makeTouchable(glow, ZUQ_Constants::Tag_Glow)->size *= Vec3(kCoreShare, kCoreShare, 1);
    glow.add<ZUQ_Rotation_X_axis>()->RotateSpeed = kSpinSpeed;
    glow.add<ZUQ_ObjBouncing>();
    GlowInstanceList.push_back(glow);
}

void ZUQ_ObjPlacing::glowObjDestruction() {
    destroyAll(GlowInstanceList);
}

void ZUQ_ObjPlacing::destroy_GlowObjBased_GivenPos(Vec3 pos) {
    const auto glow = std::ranges::find_if(GlowInstanceList, [&](SceneObject candidate) {
        // Height is ignored because addGlow raises the glow above the given position. x and z are
        // compared exactly, so pass the same position that the glow was made from.
        return candidate && candidate.position().x == pos.x && candidate.position().z == pos.z;
    });
    if (glow == GlowInstanceList.end()) return;
    platform::destroy(*glow);
    GlowInstanceList.erase(glow);
}

// Unlike wordPlacing, this does not clear the list first. Call collectionItemsDestruction before
// it when the old items should go.
void ZUQ_ObjPlacing::CollectionItemPlacing(const ObjInfoList& records) {
    for (const ZUQ_ObjInfo& record : records) {
        const bool isCoin = record.objID == Coins;
        const SceneObject item = floatingCopy(collectableTemplate(record.objID), record,
                                              isCoin ? "MissionCoins" : std::to_string(record.objID));
        if (!isCoin) setUpCollectable(item, record.objID);
        missionObjInstanceList.push_back(item);
    }
}

void ZUQ_ObjPlacing::wordPlacing(const ObjInfoList& records) {
    collectionItemsDestruction();
    for (const ZUQ_ObjInfo& record : records) {
        // The stored character code becomes a name of one letter: index 0 gives "A".
        const std::string name(1, static_cast<char>(Alphabetics.at(record.objID)));
        const SceneObject letter = floatingCopy(Alphabetics_Gameobjects.at(record.objID), record, name);
        makeTouchable(letter, ZUQ_Constants::Tag_Letter);
        // The speed is set, not added to, so all letters turn alike whatever their template had.
        letter.getOrAdd<ZUQ_CoinRotation>()->RotateSpeed = ZUQ_CoinRotation::kDefaultSpeed;
        missionObjInstanceList.push_back(letter);
    }
}

void ZUQ_ObjPlacing::collectionItemsDestruction() {
    destroyAll(missionObjInstanceList);
}

void ZUQ_ObjPlacing::Rotate_CollectionItems_Coins() {
    staggerSpins(missionObjInstanceList);
}

void ZUQ_ObjPlacing::Coin_Placing(const ObjInfoList& records) {
    const char* texture = coinTextureName(placingHero().coinMultiplier());
    // Record i is shown by pool coin i. Records beyond the pool's size are not shown, and a
    // skipped record leaves its coin idle, so `Coin_PlacingList` can be shorter than `records`.
    for (std::size_t i = 0; i < std::min(records.size(), _Coins.size()); ++i) {
        if (hasHeroReached(records[i])) continue;
        _Coins[i].setActive(true);
        // Street coins are raised by the whole fHeight, not by half of it as in floatingCopy.
        putAt(_Coins[i], records[i], records[i].fHeight);
        setCoinTexture(_Coins[i], texture);
        Coin_PlacingList.push_back(_Coins[i]);
    }
}

void ZUQ_ObjPlacing::Coin_Destruction() {
    // The whole pool is reset, used or not. Restoring the default speed undoes what staggerSpins
    // added, which would otherwise grow with every placement.
    for (const SceneObject pooled : _Coins) {
        pooled.setPosition(tPos);
        pooled.get<ZUQ_CoinRotation>()->RotateSpeed = ZUQ_CoinRotation::kDefaultSpeed;
        pooled.setActive(false);
    }
    Coin_PlacingList.clear();
}

void ZUQ_ObjPlacing::Rotation_Coin() {
    staggerSpins(Coin_PlacingList);
}

void ZUQ_ObjPlacing::Change_CoinTexture(int idx) {
    const auto repaint = [idx](const std::vector<SceneObject>& coins) {
        for (const SceneObject shown : coins)
            if (shown) setCoinTexture(shown, coinTextureName(idx));
    };
    repaint(Coin_PlacingList);
    // Coins, other collectables and letters share this list. Without the test, a coin texture
    // would be painted onto those other items.
    if (placingHero().isCoinMission()) repaint(missionObjInstanceList);
}
