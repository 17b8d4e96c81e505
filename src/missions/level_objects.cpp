// The stage of the robbery, and the clearing of what a level has put into the scene.

#include "core/constants.h"
#include "core/hero.h"
#include "missions/level_setup.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/assets.h"
#include "run/cam_control.h"
#include "run/game_intro.h"
#include "track/obj_placing.h"

namespace {

using Names = ZUQ_Constants;

/// When the policewoman plays, it is her colleague who is robbed, of a suitcase.
constexpr int kPolicewoman = 1;

// Searches anew after each removal, as one search gives one object. It relies on a destroyed
// object no longer being found; otherwise the loop would not end.
void destroyAllNamed(const std::string& name) {
    while (const SceneObject object = platform::findObject(name)) platform::destroy(object);
}

}  // namespace

// Sets the scene up from nothing: the hero is placed, whatever the last run left is cleared, and
// then heroine and bag are made anew. The two headings are 180 degrees apart, so the pair face
// opposite ways.
void ZUQ_Hero::Chase_RobbScene_DataSel() {
    const Vec3 kHeroPlace{1.1f, 0.042f, -69.751f}, kHeroinePlace{0.887f, 0.042f, -69.669f};
    constexpr float kHeroHeading = -30, kHeroineHeading = 150;
    player.setPosition(kHeroPlace);
    player.setEulerAngles({0, kHeroHeading, 0});
    player.setLocalScale(Vec3(1));
    level_setup::standHeroIdle();

    DestroyAllAIPlayersUsingTags();
    PlayerObj->DestroyAllTypesofObjects(false);
    heroine_DataSel(kHeroinePlace, platform::fromEuler({0, kHeroineHeading, 0}));
    // EndlessBag_Creation only overwrites the handle, so the old bag has to go first or it would
    // stay in the scene. The wrist passed on is the one that heroine_DataSel has just found.
    platform::destroy(Endless_Bag);
    EndlessBag_Creation(Heroine_Wrist);

    bStrtButton = bPauseButton = false;
    bRobbingSceneFinished = bAIplayerStart = bBagInHeroinHand = bCamStartFollow = false;
    pZuqCamControl->pCamFollow->_Go_CamIntro.get<GameIntro>()->resetAll();
}

void ZUQ_Hero::heroine_DataSel(Vec3 position, Quat rotation) {
    const bool isColleague = nHeroIndex == kPolicewoman;
    platform::destroy(Heroine);
    Heroine = platform::instantiate(
        platform::loadTemplate(isColleague ? "HeroMaterials/Hero_0" : "HeroMaterials/Girl"), position,
        rotation);
    Heroine.setName(Names::Heroine_String);
    Heroine.getInChildren<platform::SkinnedMeshRenderer>()->material() =
        isColleague ? pHeroMaterials.at(0) : platform::loadMaterial("HeroMaterials/Materials/Girl");
    Heroine.getOrAdd<platform::Animator>()->setController(
        platform::loadController(Names::Path_Controller_Heroine));
    // The wrist belongs to the model just made. It must be looked up again each time, since the
    // previous one went with the old heroine.
    Heroine_Wrist = Heroine.findChild(Names::Path_Hero_Wrist);
    setLayerToAllChildrens(Heroine, Names::layer_Characters);
}

void ZUQ_Hero::EndlessBag_Creation(SceneObject at) {
    const SceneObject bag = nHeroIndex == kPolicewoman ? ZUQ_ObjPlacing::Suitcase : ZUQ_ObjPlacing::Bag;
    // The bag takes the position and rotation of `at` at this moment; nothing here makes it
    // follow.
    Endless_Bag = platform::instantiate(bag, at.position(), at.rotation());
    Endless_Bag.setName(Names::EndlessBag);
    Endless_Bag.setTag(Names::Tag_Bag);
}

void ZUQ_Hero::DestroyAllObjectsUsingTAG(const std::string& tag) {
    for (const SceneObject& object : platform::findAllWithTag(tag)) platform::destroy(object);
}

void ZUQ_Hero::destroyUnwantedSceneObjects() {
    // Runs before the search for bottles by name below, which then catches those that no attacker
    // refers to.
    destroy_SurprisePlayer();
    for (const char* tag : {Names::Tag_ThrowObj, Names::Tag_KickObj, Names::Tag_Finish})
        DestroyAllObjectsUsingTAG(tag);
    platform::destroy(platform::findObject(std::to_string(Code_Bottle)));
    destroyAllNamed(std::string(Names::SurpriseAIplayer) + Names::Tag_ThrowObj);
    // The object in hand may be among those just destroyed, so the id and the flag are cleared
    // together.
    ZUQ_Objects::PickedObj_InstanceID = -1;
    bThrwObjPicked = false;

    // The list holds copies of the handles, so the members themselves are not cleared.
    for (const SceneObject& object : {BB_CollectionItem, BB_CollectionItemGlow, missionEndWall, Endless_Bag})
        platform::destroy(object);
}

void ZUQ_Hero::destroy_SurprisePlayer() {
    const Vec3 kOutOfSight(-2000);
    isSurpriseAiAvailable = false;
    // The models are kept for later use, merely moved away and switched off. Only the attacker
    // component is removed, and its bottle goes first because the component holds the handle to
    // it.
    for (const SceneObject& model : SurpriseCharacters) {
        model.setPosition(kOutOfSight);
        if (const auto attacker = model.get<ZUQ_SurpriseAIplayer>()) {
            // Each attacker makes a bottle of his own, so one that was only hidden would stay for good.
            platform::destroy(attacker->ThrwObj);
            model.remove<ZUQ_SurpriseAIplayer>();
        }
        model.setActive(false);
    }
}
