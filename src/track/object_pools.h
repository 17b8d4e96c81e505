#pragma once

// The tables and small steps that building the pools and placing from them share.

#include <span>
#include <string>

#include "platform/audio.h"
#include "platform/contacts.h"
#include "track/obj_placing.h"

/// An obstacle or a standing vehicle.
struct PooledKind {
    int code;
    const char* asset;
    ZUQ_ObjPlacing::Pool& pool;
    const char* sound = nullptr;  ///< a vehicle's loop
    float volume = 0;
};
std::span<const PooledKind> pooledKinds();

/// Empty for a code that is no power's.
SceneObject powerTemplate(int code);

/// A new instance of an asset, out of sight.
SceneObject parkedInstance(std::string_view asset);
void putOnContactLayer(SceneObject object);
/// Lets the hero's contact handler recognise the object. Gives its box, which is added if need be.
Ref<platform::BoxCollider> makeTouchable(SceneObject object, const char* tag);
/// Heard from the vehicle's place; not started.
Ref<platform::AudioSource> addVehicleSound(SceneObject vehicle, platform::AudioClip clip, float volume);

/// For a CoinLook.
constexpr const char* coinTextureName(int look) {
    return look == CoinLook_Double ? "Coin_2x" : look == CoinLook_Triple ? "Coin_3x" : "Coin";
}
void setCoinTexture(SceneObject coin, const std::string& name);

inline Quat headingOf(Vec3 objRot) {
    return platform::angleAxis(objRot.z, platform::kUp);
}
