#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "platform/rendering.h"

/// The models and effects that runs use. All are made at start-up and wait, inactive, out of sight.
struct CharacterState {
    int nHeroIndex = 0;
    SceneObject player;  ///< the chosen hero's model: the object that runs
    Ref<platform::SkinnedMeshRenderer> pHero_MeshRenderer;
    SceneObject Hero_HandWristPos, Hero_HandWristPos_Left, Hero_HeadPos;
    SceneObject Hero_headPath;  ///< the bone that his shadow follows

    std::vector<SceneObject> HeroCharacters_Low;
    std::vector<platform::Material> pHeroMaterials;
    platform::Material pHeroTransperent_Material;  ///< worn while shielded
    platform::Material pKick_TrailFireMaterial;

    std::array<SceneObject, 10> SurpriseCharacters;
    SceneObject _Go_Magnet, _Go_Smoke;

    /// Markers only: the shadows that are seen are the models' own blob shadows.
    static inline SceneObject Hero_shadow_projector, Hero_shadow_projector1, AI_shadow_projector;
};
