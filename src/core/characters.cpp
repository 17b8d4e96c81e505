// Makes the heroes, the attackers and the power effects, so that nothing is loaded during a run.

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/assets.h"
#include "platform/contacts.h"
#include "platform/errors.h"
#include "run/anim_states_cntrler.h"
#include "run/cam_control.h"
#include "run/path_info.h"
#include "track/energy_item_collision.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using platform::Animator;
using platform::SkinnedMeshRenderer;

const Vec3 kEffectParking{300, -100, 300};
const Vec3 kHeroParking{-1000, -1000, -1000};
const Vec3 kAttackerParking{-2000, -2000, -2000};

/// The first levels open with the theft, as the chase does.
constexpr int kLevelsWithRobbingScene = 3;

// In the units of their bones
const Vec3 kGripPosition{-0.00052f, 0.00027f, 0.00054f};
const Vec3 kGripAngles{-75, 0, 0};
const platform::Bounds kThighBox{{-0.0005f, 0.005f, 0}, {0.004f, 0.01f, 0.002f}};
const platform::Bounds kChestBox{{0, 0, 0}, {0.004f, 0.008f, 0.002f}};

std::string numbered(std::string prefix, std::size_t index) {
    return prefix + std::to_string(index);
}

SceneObject createEffect(const char* path, const char* name) {
    const SceneObject effect = platform::instantiate(platform::loadTemplate(path), kEffectParking);
    effect.setName(name);
    effect.setActive(false);
    return effect;
}

SceneObject createCharacter(const std::string& path, Vec3 parking, const std::string& name,
                            const std::string& tag) {
    const SceneObject model =
        platform::instantiate(platform::loadTemplate(path), parking, platform::fromEuler({0, 180, 0}));
    model.setName(name);
    model.setTag(tag);
    model.setLayer(platform::layerNamed(C::layer_Characters));
    return model;
}

// A missing bone stops the game here, with the model and path named, so callers can use the result
// without testing it.
SceneObject boneOf(SceneObject model, const char* path) {
    const SceneObject bone = model.findChild(path);
    if (!bone) throw platform::FatalError("The model " + model.name() + " has no bone " + path);
    return bone;
}

// Takes a hero out of play but keeps the model for a later choice. What is removed or switched off
// here and needed again is restored by equipChosenHero, which enables the animator and adds a
// driver.
void putAway(SceneObject model) {
    model.remove<ZUQ_AnimStatesCntrler>();
    model.remove<platform::AudioSource>();
    model.getInChildren<Animator>()->enabled = false;
    model.setActive(false);
}

/// The point in the hand at which things are held.
SceneObject gripOf(SceneObject hand) {
    // A hero can be chosen more than once, and a grip made the first time is used again instead of
    // adding another to the same hand.
    if (const SceneObject existing = hand.findChild(C::String_AIWrist)) return existing;
    const SceneObject grip = platform::createObject(C::String_AIWrist);
    grip.setParent(hand, false);
    grip.setLocalPosition(kGripPosition);
    grip.setLocalEulerAngles(kGripAngles);
    return grip;
}

void addContactBox(SceneObject bone, const platform::Bounds& shape) {
    // The body doubles as the mark of a bone that is already fitted, so choosing the same hero
    // again adds no second box or contact handler.
    if (bone.get<platform::Body>()) return;
    const auto body = bone.add<platform::Body>();
    // Kinematic and free of gravity, the body goes where the animated bone goes, and the trigger
    // reports touches without pushing anything.
    body->isKinematic = true;
    body->useGravity = false;
    const auto box = bone.add<platform::BoxCollider>();
    box->isTrigger = true;
    box->center = shape.center;
    box->size = shape.size;
    bone.add<ZUQ_EnergyItemCollision>();
}

// Expects player and nHeroIndex to be set for the same hero. It finds the model's bones and
// renderer, puts on the hero's own material, brings the animator back to work and fits the boxes
// that detect contacts.
void equipChosenHero(ZUQ_Hero& hero) {
    const SceneObject model = hero.player;
    hero.Hero_HandWristPos = gripOf(boneOf(model, C::Path_Hero_Wrist));
    hero.Hero_HandWristPos_Left = boneOf(model, C::Path_Hero_Wrist_Left);
    hero.Hero_HeadPos = boneOf(model, C::Path_Hero_Head);

    hero.pHero_MeshRenderer = model.getInChildren<SkinnedMeshRenderer>();
    hero.pHero_MeshRenderer->material() = hero.pHeroMaterials.at(hero.nHeroIndex);

    const auto animator = model.getInChildren<Animator>();
    animator->setController(platform::loadController(C::Path_Controller_Hero));
    animator->enabled = true;
    // The driver is gone if this model was put away, but still there if the same hero is chosen
    // twice running, so one is added only when absent.
    animator->object().getOrAdd<ZUQ_AnimStatesCntrler>();
    // The stage is set before a new driver has started, and must not reach the last hero's animator.
    ZUQ_AnimStatesCntrler::HeroAnimator = animator;

    addContactBox(boneOf(model, C::Path_Hero_thingR), kThighBox);
    addContactBox(boneOf(model, C::Path_Hero_Chest), kChestBox);
}

// An endless run or the home screen is enough by itself. Otherwise the mission number decides: 0,
// 1 and 2 qualify, 3 does not.
bool opensWithRobbingScene(const ZUQ_Hero& hero) {
    return hero.nGameMode == GMT_EndlessRun || hero.nMissionID < kLevelsWithRobbingScene ||
           ZUQ_GameView::nScreenMode == Screen_HomeScreen;
}

/// Only an active holder of that name counts: the one put out of use before a rebuild is left behind.
void makeMarkerUnlessActive(SceneObject& marker, const char* name) {
    if (!platform::findObject(name)) marker = platform::createObject(name);
}

}  // namespace

void ZUQ_Hero::splPowers_Instantiation() {
    _Go_Magnet = createEffect("Objects/spl_MagnetYellow", "MagnetPower");
    _Go_Magnet.setLocalScale(Vec3(50));

    _Go_Smoke = createEffect("Objects/WhiteSmoke", "Smoke");
    _Go_Smoke.rotate({-90, 0, 0});
    _Go_Smoke.getInChildren<platform::ParticleEmitter>()->stop();
}

void ZUQ_Hero::Surprise_CharInstantiation() {
    // The index ends the name of both model and material, so slot 4 of the array holds the
    // attacker whose assets end in 4.
    for (std::size_t i = 0; i < SurpriseCharacters.size(); ++i) {
        const std::string robber = numbered(C::AIPlayerString, i);
        const SceneObject attacker = createCharacter(C::Path_AIPlayerModels_Low + robber, kAttackerParking,
                                                     C::SurpriseAIplayer, C::SurpriseAIplayer);
        attacker.getInChildren<SkinnedMeshRenderer>()->material() =
            platform::loadMaterial(C::Path_AIPlayerMaterials + robber);
        // The models come from the robbers' own path. Without these two behaviours an attacker is
        // not also driven as an ordinary robber, and the surprise controller set next supplies his
        // animations.
        attacker.remove<ZUQ_AIPlayer>();
        attacker.remove<ZUQ_AIPlayerAnimStateCtrl>();
        attacker.getInChildren<Animator>()->setController(
            platform::loadController(C::Path_Controller_SurpriseAIPlayer));
        attacker.setActive(false);
        SurpriseCharacters[i] = attacker;
    }
}

// Needs pHeroData filled beforehand, since its size sets how many heroes are made. Materials and
// models are appended in record order, so one index picks a hero's record, material and model. A
// second call would append everything again.
void ZUQ_Hero::HeroCharInstantiation() {
    pHeroTransperent_Material = platform::loadMaterial(C::Path_HeroMat_Transparent);
    pKick_TrailFireMaterial = platform::loadMaterial("Objects/Materials/kick_FireTrail");
    for (std::size_t i = 0; i < pHeroData.size(); ++i)
        pHeroMaterials.push_back(platform::loadMaterial(numbered(C::Path_HeroMaterials, i)));

    if (!object().get<ZUQ_GameView>()) object().add<ZUQ_GameView>()->_Start();

    for (std::size_t i = 0; i < pHeroData.size(); ++i) {
        HeroCharacters_Low.push_back(createCharacter(numbered(C::Path_Hero_Prefab_Low, i), kHeroParking,
                                                     numbered(C::Hero_String, i), numbered(C::Tag_Hero, i)));
    }
    ZUQ_GameView::InstantiateCharacter_select();
}

void ZUQ_Hero::changeCharacter(int idx) {
    // An index outside the table falls back to the first hero: with five records, both -1 and 5
    // give 0.
    nHeroIndex = idx >= 0 && idx < std::ssize(pHeroData) ? idx : 0;
    HeroComponentsSel();
}

// Puts the hero at nHeroIndex into play and the others away. The order matters: player is set
// first, because the camera, the equipment and the shadow markers all work from it.
void ZUQ_Hero::HeroComponentsSel() {
    player = HeroCharacters_Low.at(nHeroIndex);
    player.setActive(true);
    for (SceneObject model : HeroCharacters_Low) {
        // The chosen model is moved too, so no hero keeps a position from an earlier run.
        model.setPosition(kHeroParking);
        if (model != player) putAway(model);
    }
    pZuqCamControl->pCamFollow->camTarget = player;
    equipChosenHero(*this);

    if (opensWithRobbingScene(*this)) {
        // Clearing the stage forgets the robber, whom a result screen may still be showing.
        const int robber = nAIPlayerIndex;
        Chase_RobbScene_DataSel();
        nAIPlayerIndex = robber;
    }
    HeroParametersSel();
    // The markers are left as they are in just one case, a change of quality from High to Medium.
    // Medium reached from another mode still passes the test.
    if (n3dModelUsageMode != Medium || n3dModelUsageMode_Prev != High) shadowprojectorCreation(true);
    // The source is shared by all heroes, so the pitch must be set back to 1 after the high-voiced
    // one.
    _AudioSource5->pitch = nHeroIndex == kHighVoicedHero ? kHighVoicePitch : 1;
}

// Current and remembered speeds are set together, so no value of the previous hero is left to
// return to. All four plain speeds start at the record's BaseSpeed.
void ZUQ_Hero::HeroParametersSel() {
    const ZUQ_HeroData& record = pHeroData.at(nHeroIndex);
    ZUQ_PathInfo& walker = *PlayerObj;
    walker.prevBaseSpeed = walker.BaseSpeed = walker.PrevSpeed = walker.speed = record.BaseSpeed;
    walker.MinSpeed = record.MinSpeed;
    walker.PrevMaxSpeed = walker.MaxSpeed = record.MaxSpeed;
    walker.SpeedAccelerationFactor = record.SpdAccelerationFactor;
    walker.prevSpeedProportion = record.prevSpdProPortion;
    walker.EnergyDeAcceleratorFactorPerSecond = record.EnergyDeAccelerationFactorPerSecond;
    walker.EnergyDecMinVal = record.EnergyIncreasingMinValue;
    walker.EnergyDecMaxVal = record.EnergyIncreasingMaxVal;
}

void ZUQ_Hero::setLayerToAllChildrens(SceneObject object, std::string_view layerName) {
    for (SceneObject child : object.children()) child.setLayer(platform::layerNamed(layerName));
}

// Needs player to be set, for the bone is looked up on it. The second hero marker is switched off
// first, so the search by name passes over it: with true a new one is made, with false the hero is
// left without an active one.
void ZUQ_Hero::shadowprojectorCreation(bool bheroforshadow) {
    if (Hero_shadow_projector1) Hero_shadow_projector1.setActive(false);
    Hero_headPath = boneOf(player, C::Hero_headfor_shadow);
    if (bheroforshadow) {
        makeMarkerUnlessActive(Hero_shadow_projector, "shadow_projector");
        makeMarkerUnlessActive(Hero_shadow_projector1, "shadow_projector1");
    } else {
        makeMarkerUnlessActive(AI_shadow_projector, "shadow_projector_AI");
    }
}

void ZUQ_Hero::fogSelection(int enable) {
    // Zero only switches fog off and leaves its other settings alone. Every other value, 2 as well
    // as 1, switches it on and writes them all afresh.
    if (enable == 0)
        platform::fog().enabled = false;
    else
        platform::fog() = {.enabled = true,
                           .color = Color::fromBytes(107, 168, 229),
                           .start = 12,
                           .end = 20,
                           .density = 0.05f};
}
