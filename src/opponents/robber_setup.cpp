/*
 * Creates the robber's model and brings him to the start of a run. createModel puts the model into
 * the scene, init_AiplayerComponents finds it by tag and connects its parts, and setDatas resets
 * his walk, energy and flags. The hero's nAIPlayerIndex selects both the model and the tag, so it
 * must not change between these steps. The state is static and outlives a single run, which is why
 * setDatas clears it explicitly.
 */
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_data.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "platform/system.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;

// Looks for an existing holder first, so setting up the same model again does not add a second
// one.
SceneObject bagHolderOf(SceneObject model) {
    constexpr float kWristToPalm = 0.00059f;
    const SceneObject hand = model.findChild(C::Path_AIPlayerWrist_Left);
    if (const SceneObject holder = hand.findChild(C::String_AIWrist)) return holder;

    const SceneObject holder = platform::createObject(C::String_AIWrist);
    holder.setParent(hand, false);
    // Set after the parent, because the offset is measured from the hand.
    holder.setLocalPosition({0, kWristToPalm, 0});
    return holder;
}

Ref<ZUQ_AIPlayerAnimStateCtrl> animationDriverOf(SceneObject model) {
    // A model without an animator gets one, so the lines below can rely on it.
    Ref<platform::Animator> animator = model.getInChildren<platform::Animator>();
    if (!animator) animator = model.add<platform::Animator>();
    animator->setController(platform::loadController(C::Path_Controller_AIPlayer));
    animator->speed = C::nAnimation_Default_Spd;

    const auto driver = model.getOrAdd<ZUQ_AIPlayerAnimStateCtrl>();
    driver->AIHeroAnimator = animator;
    driver->nHeroAnimState = Human_Anim_Idle;
    return driver;
}

// The energy is kept both in the walker and in statics of the game view. Both are reset together,
// or the view would go on with the last run's values.
void restoreEnergy(ZUQ_PathInfo& walker) {
    walker.bIncraseSpeed_SplPower = false;
    walker.dIncreaseSpdTotTime = 5;
    walker.dEnergyIncreasingStrtTime = platform::gameTime();
    // Previous, current and next value are equal, so no change of the meter is left in progress.
    walker.nEnergyMeter = walker.nEnergyMeterPrev = walker.nEnergyMeterNext = 1;
    walker.bEnergyMeterChangesinBezier = false;
    walker.fTimeForEnergyMeterChanges = 0;

    ZUQ_GameView::nHelath_Enemy = 1;
    ZUQ_GameView::bLowEnergy_Enemy = false;
    ZUQ_GameView::fLowEnergy_Enemy_StrtTime = 0;
}

// The order matters: setDatas uses both pHero, found by the first call, and the new AI_PlayerObj.
// Replacing AI_PlayerObj destroys the old path info, so no pointer to it may be kept across this
// call.
void setUpNewRobber(int path, int point) {
    ZUQ_AIPlayer::init_AiplayerComponents();
    ZUQ_AIPlayer::AI_PlayerObj = std::make_unique<ZUQ_PathInfo>();
    ZUQ_AIPlayer::setDatas(path, point);
}

}  // namespace

void ZUQ_AIPlayer::createModel(const ZUQ_Hero& hero, Vec3 position) {
    const std::string resource = C::AIPlayerString + std::to_string(hero.nAIPlayerIndex);
    const SceneObject model =
        platform::instantiate(platform::loadTemplate(C::Path_AIPlayerModels_Low + resource), position);
    model.getInChildren<platform::SkinnedMeshRenderer>()->material() =
        platform::loadMaterial(C::Path_AIPlayerMaterials + resource);
    model.setName(hero.pAIPlayerData.at(hero.nAIPlayerIndex).Name);
    model.setLayer(platform::layerNamed(C::layer_Characters));
    // A template that already carries the behaviour does not get a second one.
    model.getOrAdd<ZUQ_AIPlayer>();
}

void ZUQ_AIPlayer::init(int strtPath, int strtPoint) {
    setUpNewRobber(strtPath, strtPoint);
    // Comes after the setup, since setDatas restarts the route that supplies this position.
    AI_Player.setPosition(route.AI_PlayerCurPos);
}

// Prepares the same data as init but leaves the model where it stands.
void ZUQ_AIPlayer::init_AiPlayerDatas(int strtPath, int strtPoint) {
    setUpNewRobber(strtPath, strtPoint);
    ZUQ_Hero::bAIplayerStart = false;
}

// Keeps the present AI_PlayerObj instead of making a new one, so init or init_AiPlayerDatas must
// have run before.
void ZUQ_AIPlayer::AI_player_Restart(int StrtPath, int StrtPoint) {
    if (!AI_Player) {
        platform::log(" null ");
        init_AiplayerComponents();
    }
    setDatas(StrtPath, StrtPoint);
    AI_Player.setPosition(AI_PlayerObj->waypoint(StrtPath, StrtPoint));
    // Cuts straight out of whatever state the last run ended in, before the running animation is
    // asked for.
    pAIPlayerAnimController->AIHeroAnimator->play("Idle", 0);
    animate(Human_Anim_Running);
}

void ZUQ_AIPlayer::init_AiplayerComponents() {
    pHero = platform::findWithTag(C::Tag_Player).get<ZUQ_Hero>();
    const std::string index = std::to_string(pHero->nAIPlayerIndex);
    AI_Player = platform::findWithTag(C::AIPlayerString + index);
    AI_Wrist = bagHolderOf(AI_Player);
    pAIPlayerAnimController = animationDriverOf(AI_Player);
    // A missing collider is only logged; the setup goes on.
    if (!AI_Player.get<platform::BoxCollider>())
        platform::log("Add box collider to the AiPlayer " + index + " for checking  the collisions");

    AI_Headforshadow = AI_Player.findChild(C::Path_AIPlayer_HeadforShadow);
    pHero->shadowprojectorCreation(false);
}

void ZUQ_AIPlayer::setDatas(int path, int point) {
    ZUQ_PathInfo& walker = *AI_PlayerObj;
    walker.nGameStrtPath = path;
    walker.nGameStrtPoint = point;
    walker.PathInit(path, point);
    walker.bMovingFinishdInPath = false;
    // Both distances begin at the way from the street's entry to the starting point, not at 0, so
    // a start halfway along is counted correctly.
    walker.fDistFrmStrtPnt = walker.fTotDistTraveled =
        distanceFromEntry(walker, path, point, walker.bTraverseReverse);
    route.restart(walker);
    restoreEnergy(walker);
    // Needs the hero's PlayerObj, so the hero must have his path info before the robber is set up.
    ObjListInCurPathOfAIPlayer = pHero->PlayerObj->objDetInGivenPath(path);

    AI_offset_Laneoffset = pHero->centerOffset;
    changeLane(pHero->centerOffset);

    // These flags are static and would otherwise carry over from the previous run.
    AI_bGameOver = bPauseAIPlayer = bRePositionsFinished = false;
    bUTurnAnimationPlaying = bAttacked = false;
    bRobberDisconnect = bRobberHighSpd = false;
    fRobberHighSpdStrtTime = 0;
    pAIPlayerAnimController->AIHeroAnimator->speed = C::nAnimation_Default_Spd;
}
