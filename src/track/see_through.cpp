// The hero is see-through while he is protected, and flickers in the last second of it.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"

namespace {

/// The seconds left at which he changes between solid and see-through. He is solid from one second
/// down to the first of them.
using Flicker = std::array<float, 5>;
constexpr Flicker kInvisibilityFlicker{0.8f, 0.65f, 0.4f, 0.25f, 0.1f};
constexpr Flicker kShieldFlicker{0.9f, 0.65f, 0.45f, 0.25f, 0.1f};

bool isSeeThrough(const Flicker& flicker, float startTime, float duration) {
    const float left = duration - (platform::gameTime() - startTime);
    return left >= 1 ||
           std::ranges::count_if(flicker, [left](float change) { return left < change; }) % 2 == 1;
}

}  // namespace

void ZUQ_Hero::ReducingPlayerAlphaWhileUsingUseKey(bool bShowOriginal) {
    constexpr float kOpacity = 0.4f;
    platform::Material& worn = pHero_MeshRenderer->material();
    worn = pHeroMaterials.at(nHeroIndex);

    if (bShowOriginal || !bReduceAlpha || !isProtected()) {
        if (!bShowOriginal) playSound(Sound_Invinsible, 0.8f, false);
        bReduceAlpha = false;
        return;
    }

    const bool seeThrough = bInvisibleMode
                                ? isSeeThrough(kInvisibilityFlicker, ZUQ_Constants::fInvisbleMode_StartTime,
                                               ZUQ_Constants::fInvisbleMode_TotTime)
                                : isSeeThrough(kShieldFlicker, ZUQ_Constants::useKeyLifeStartTime,
                                               ZUQ_Constants::useKeyTotLifeTime);
    if (!seeThrough) return;
    worn = pHeroTransperent_Material;
    worn.color.a = kOpacity;
}
