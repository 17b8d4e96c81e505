// The heroes that pose on the result screens and in the menu, and the cameras that film them. The
// screens have these cameras draw in the middle of the GUI pass, over their backgrounds.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/assets.h"
#include "platform/contacts.h"
#include "platform/system.h"
#include "platform/text.h"
#include "ui/game_view.h"

namespace {

using Constants = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr const char* kFirstHeroOnly = "1~0~0~0~0";

struct Pose {
    const char* namePrefix;
    Vec3 position;
    float yaw;
    const char* layer;
    const char* controller;
};

SceneObject makePosingHero(int index, const Pose& pose) {
    const std::string number = std::to_string(index);
    const SceneObject character =
        platform::instantiate(platform::loadTemplate(Constants::Path_Hero_Prefab + number), pose.position,
                              platform::fromEuler({0, pose.yaw, 0}));
    character.setName(pose.namePrefix + number);
    character.setTag("Untagged");
    character.remove<ZUQ_AIPlayer>();
    character.remove<ZUQ_AIPlayerAnimStateCtrl>();
    character.remove<platform::BoxCollider>();
    character.getInChildren<platform::SkinnedMeshRenderer>()->material() =
        platform::loadMaterial(Constants::Path_HeroMaterials + number);
    character.getInChildren<platform::Animator>()->setController(platform::loadController(pose.controller));
    View::pHero->setLayerToAllChildrens(character, pose.layer);
    character.setActive(false);
    return character;
}

/// An inactive, orthographic camera that sees one layer and draws over what is there.
Ref<platform::Camera> makeOverlayCamera(const char* name, const char* layer, float size) {
    const SceneObject object = platform::createObject(name);
    object.setActive(false);
    const auto camera = object.add<platform::Camera>();
    camera->clear = platform::Camera::Clear::Depth;
    camera->layerMask = 1u << platform::layerNamed(layer);
    camera->orthographic = true;
    camera->orthographicSize = size;
    return camera;
}

/// How much taller than on a 9:16 screen an orthographic view must be to show as much width.
float narrowScreenGrowth(const platform::Camera& camera) {
    const float narrowness = 9.0f / 16 * platform::screenHeight() / platform::screenWidth();
    return camera.orthographicSize * std::max(narrowness - 1, 0.0f);
}

/// On a screen narrower than 9 by 16 the hero would crowd out the figures beside him, so he is
/// shown smaller, with his feet where they were.
void fitToNarrowScreen(platform::Camera& camera) {
    const float growth = narrowScreenGrowth(camera);
    camera.orthographicSize += growth;
    camera.object().setPosition(camera.object().position() + camera.object().up() * growth);
}

void loadOwnedHeroes() {
    ZUQ_Preference& settings = *ZUQ_Preference::getInstance();
    if (!settings._isKey_AlreadyPresent(Constants::playerPref_hero_purchase))
        settings._Set(Constants::playerPref_hero_purchase, kFirstHeroOnly);
    Constants::hero_purchase_id = settings._Get(Constants::playerPref_hero_purchase, kFirstHeroOnly);

    View::ready_character_idx = {1};
    const std::vector<std::string> flags = platform::split(Constants::hero_purchase_id, '~');
    const auto isFlag = [](const std::string& flag) { return flag == "0" || flag == "1"; };
    if (flags.size() > kCarouselHeroCount || !std::ranges::all_of(flags, isFlag)) return;
    for (std::size_t index = 0; index < flags.size(); ++index)
        View::ready_character_idx[index] = flags[index] == "1";
}

void loadPlayingHero() {
    ZUQ_Preference& settings = *ZUQ_Preference::getInstance();
    if (!settings._isKey_AlreadyPresent(Constants::playerPref_hero_menu))
        settings._Set(Constants::playerPref_hero_menu, 0);
    const int stored = settings._Get(Constants::playerPref_hero_menu, 0);
    Constants::play_hero_idx = stored >= 0 && stored < kCarouselHeroCount ? stored : 0;
    View::playing_character = View::selected_character = Constants::play_hero_idx;
    View::HScam_cur_angle = View::HScam_start_angle + View::ang_btwn_Characters * View::playing_character;
}

}  // namespace

void ZUQ_GameView::Instantiate_3DGUIcharacters() {
    const Pose pose{
        "3dGuiChar", {0.742f, 0.04f, -69.551f}, 180, Constants::layer_3DUI, Constants::Path_Controller_3DUI};
    for (int index = 0; index < std::ssize(pHero->pHeroData); ++index)
        resultHeroes.push_back(makePosingHero(index, pose));

    const auto camera = makeOverlayCamera("3duicam", Constants::layer_3DUI, 0.5f);
    camera->nearClip = 0.01f;
    camera->farClip = 1.15f;
    camera->viewport = {0, 0, 1, 0.86f};
    resultCamera = camera->object();
    resultCamera.setPosition({0.743f, 0.582f, -70.45f});
    resultCamera.setEulerAngles({3.611f, 0, 0});
    fitToNarrowScreen(*camera);
    is3dObjNeeded = true;
}

void ZUQ_GameView::InstantiateCharacter_select() {
    menu_btn_rotAng = 2;
    for (int index = 0; index < kCarouselHeroCount; ++index) {
        const Vec3 place = pointOnCarousel(character_angle, characters_circle_radius, -1000.19f);
        characters_List[index] = makePosingHero(index, {"option_", place, 180 - ang_btwn_Characters * index,
                                                        Constants::layer_selection, "Controller/Anim_menu"});
        characters_List[index].setLocalScale(Vec3(kCarouselRestingScale));
        CS_hero_anim[index] = characters_List[index].getInChildren<platform::Animator>();
        character_angle += ang_btwn_Characters;
    }
    for (int coin = 0; coin < coins_ary; ++coin) coin_tmp_tym[coin] = 0.008f + 0.02f * coin;

    // The far plane hides all but the centred hero and his neighbours.
    HS_selectionCamera = makeOverlayCamera("s_3dcam", Constants::layer_selection, 1);
    HS_selectionCamera->nearClip = 0.3f;
    HS_selectionCamera->farClip = 1.44f;
    // On a narrow screen the line-up is shown smaller, so that the heroes beside the centred one stay
    // clear of the arrows, and with its feet where they were, on the podium.
    constexpr float kFeetAboveCamera = 0.21f;
    const float growth = narrowScreenGrowth(*HS_selectionCamera);
    carouselLowering = kFeetAboveCamera * growth / HS_selectionCamera->orthographicSize;
    HS_selectionCamera->orthographicSize += growth;
    heroSelection_3dCam = HS_selectionCamera->object();
    heroSelection_3dCam.setPosition({2.7427f, -1000.4f - carouselLowering, -2.3f});

    loadOwnedHeroes();
    loadPlayingHero();
    pHero->changeCharacter(playing_character);
    ZUQ_Preference::getInstance()->_SaveAll();
}
