/*
 * Brings the hero down and puts away what he holds. GameOver_AnimationSelection raises the
 * game-over state, picks a crash clip and then clears shadows, bottle and special power through
 * gameoverHideItems. The held bottle is tracked in ZUQ_Objects::PickedObj_InstanceID, where -1
 * means there is none.
 */
#include "core/hero.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "track/obj_placing.h"
#include "track/objects.h"
#include "ui/game_view.h"

namespace {

using HeroAnimation = ZUQ_AnimStatesCntrler;

void playCrash(int kind) {
    switch (kind) {
        case Crash_Stop: HeroAnimation::HeroAnimator->play("RunToStop", 0); break;
        case Crash_Spin: HeroAnimation::HeroAnimator->play("360SpinDeath", 0); break;
        case Crash_FallBack: HeroAnimation::HeroAnimator->play("FallBack", 0); break;
        // Replaces the Human_Anim_Hit that GameOver_AnimationSelection has just set, so that
        // assignment has to come before the call.
        default: HeroAnimation::nHeroAnimState = Human_Anim_GameOver; break;
    }
}

}  // namespace

void ZUQ_Hero::GameOver_AnimationSelection(int flag) {
    HeroAnimation::nHeroAnimState = Human_Anim_Hit;
    bGameOver = true;
    if (isTutorialLevel() && (nMissionID == Tutorial_Catch || nMissionID == Tutorial_Coins))
        bMissionManualEnding = true;
    if (!ZUQ_GameView::bOutOfEnergyTextAlert) playCrash(flag);
    gameoverHideItems();
}

void ZUQ_Hero::gameoverHideItems() {
    Hero_shadow_projector.setActive(false);
    Hero_shadow_projector1.setActive(false);
    dropHeldBottle();
    splPower_Hide();
}

void ZUQ_Hero::ScaleDownObjectHeight() {
    constexpr float kPitFloor = -0.5f;
    Vec3 position = player.localPosition();
    // Closes a share of the remaining gap, so the sinking slows near the floor: from 0, a frame of
    // 0.02 seconds gives -0.01.
    position.y = platform::lerpClamped(position.y, kPitFloor, platform::frameTime());
    player.setLocalPosition(position);
}

void ZUQ_Hero::dropHeldBottle() {
    constexpr float kHiddenScale = 0.01f;
    if (!bThrwObjPicked || bPickdObjCanThrow || ZUQ_Objects::PickedObj_InstanceID == -1) return;
    if (const SceneObject bottle = ZUQ_ObjPlacing::placedObject(ZUQ_Objects::PickedObj_InstanceID))
        bottle.setLocalScale(Vec3(kHiddenScale));
    // Cleared even if no placed object was found, so a second call returns at the guard.
    bThrwObjPicked = false;
    ZUQ_Objects::PickedObj_InstanceID = -1;
}
