/*
 * Keeps the hero's animator, the heights of his feet and head and the timers of kicked and thrown
 * objects in step. Each fixed step refreshes the height steps and expires objects; each frame
 * follows the jump or slide and passes nHeroAnimState to the animator. The clips answer through
 * EndOfAnimCheck, which may pick the next state for the following update to carry over. That state
 * is static, and code outside the class writes it too.
 */
#include "run/anim_states_cntrler.h"

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "run/path_info.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

namespace {

/// The codes in "Controller/Hero".
enum ClipEvent : int {
    Event_EndingFinished = 1,
    Event_ActionFinished = 2,
    Event_BottleReleased = 3,
    Event_CatchFinished = 5,
    Event_BlendToRun = 49,
    Event_Footstep = 50,
};

constexpr float kHeight = ZUQ_Constants::HeroHeight;

// After a catch the hero walks up to the robber, who staggers on
constexpr float kWalkingSpeed = 2;
constexpr float kStaggeringSpeed = 2.85f;

bool hasRunOut(double startTime) {
    return platform::sceneTime() - startTime > ZUQ_AnimStatesCntrler::fKickThrowObjDuration;
}

void restBall() {
    ZUQ_Hero::bKickobjCanMove = true;
    const SceneObject ball = ZUQ_ObjPlacing::placedObject(ZUQ_Objects::kickObj_InstanceID);
    if (!ball) return;
    if (const auto body = ball.get<platform::Body>()) body->isKinematic = body->freezeRotation = true;
}

}  // namespace

void ZUQ_AnimStatesCntrler::start() {
    // Needs an active object with the player's tag: otherwise the handle is empty and using it
    // throws.
    pHero = platform::findWithTag(ZUQ_Constants::Tag_Player).get<ZUQ_Hero>();
    HeroAnimator = pHero->player.getInChildren<platform::Animator>();
    fjmpFeetPosFrPit = pHero->player.position().y;
    updateHeightSteps();
    bAnimstrtNorTime = false;
    nGameOverAnimFinshd = EndingClip_None;
}

void ZUQ_AnimStatesCntrler::fixedUpdate() {
    updateHeightSteps();

    // Flying is settled first: if both timers have run out, pushing ends one fixed step later.
    if (ZUQ_Hero::bkickObjFly && hasRunOut(objFlyTrueTime)) {
        ZUQ_Hero::bkickObjFly = false;
        restBall();
    } else if (ZUQ_Hero::bKickObjMoving && hasRunOut(objMovTrueTime)) {
        ZUQ_Hero::bKickObjMoving = false;
        restBall();
    }

    if (ZUQ_Hero::bThrowObjMoving && hasRunOut(dThrowObjMovTrueTime)) {
        ZUQ_Hero::bThrowObjMoving = false;
    } else if (ZUQ_Hero::bPickdObjCanThrow && hasRunOut(dThrowObjTrueTime)) {
        ZUQ_Hero::bPickdObjCanThrow = false;
        ZUQ_Objects::PickedObj_InstanceID = -1;
        ZUQ_Objects::ThrowObj_Placed_Pos = {};
    }
}

void ZUQ_AnimStatesCntrler::update() {
    // Heights freeze during a pause and after the game is over, while the animator still gets its
    // state.
    if (!ZUQ_Hero::bGameOver && !ZUQ_Hero::bPauseButton) trackHeights();
    HeroAnimator->setInteger("AnimState", nHeroAnimState);
}

void ZUQ_AnimStatesCntrler::updateHeightSteps() {
    const float ground = pHero->player.position().y;
    // With the ground at 0 and the default clip shares, a jump step is kHeight / 23.2 and a slide
    // step kHeight / 105.2.
    fJumpIncreseFactor = (ground + kHeight) / (fJumpNormalizeTime * 0.5f) / 100;
    fslideIncreseFactor = (ground + kHeight * 0.25f) / (fSlideNormalizeTime * 0.5f) / 100;
}

void ZUQ_AnimStatesCntrler::trackHeights() {
    const float ground = pHero->player.position().y;
    const float upright = ground + kHeight;
    if (HeroAnimator->isInState("Running")) {
        feetPos = fjmpFeetPosFrPit = ground;
        HeadPos = upright;
    } else if (HeroAnimator->isInState("Jump") && !HeroAnimator->isInTransition()) {
        fjmpFeetPosFrPit = upright;
        // Up four steps a frame, then down six; the Running branch afterwards puts feet and head
        // back exactly.
        const float rise = (isInFirstHalf(fJumpNormalizeTime) ? 4 : -6) * fJumpIncreseFactor;
        feetPos += rise;
        HeadPos += rise;
    } else if (HeroAnimator->isInState("Sliding")) {
        feetPos = fjmpFeetPosFrPit = ground;
        // The min brings the head down to standing height first when a slide cuts a jump short.
        HeadPos = isInFirstHalf(fSlideNormalizeTime) ? std::min(HeadPos, upright) - 5 * fslideIncreseFactor
                                                     : std::min(HeadPos + 6 * fslideIncreseFactor, upright);
    }
}

bool ZUQ_AnimStatesCntrler::isInFirstHalf(float normalizedLength) {
    const float now = HeroAnimator->normalizedTime();
    // The start is noted only while the flag is false, so the flag must be cleared for each new
    // jump or slide. A slide noted at 0.1 is in its first half up to 0.363.
    if (!bAnimstrtNorTime) fAnimNormStrtTime = now;
    bAnimstrtNorTime = true;
    return now <= fAnimNormStrtTime + normalizedLength * 0.5f;
}

void ZUQ_AnimStatesCntrler::EndOfAnimCheck(int val) {
    switch (val) {
        case Event_EndingFinished: nGameOverAnimFinshd = EndingClip_Finished; break;
        case Event_ActionFinished: finishAction(); break;
        case Event_BottleReleased:
            pHero->Throw_pickedObjects();
            ZUQ_Hero::bThrwObjPicked = false;
            finishAction();
            break;
        case Event_CatchFinished:
            nHeroAnimState = Human_Anim_Walking;
            pHero->PlayerObj->speed = kWalkingSpeed;
            ZUQ_AIPlayer::AI_PlayerObj->speed = kStaggeringSpeed;
            pHero->playSound(Sound_Slap, 0.1f, false);
            pHero->Game_LevelUp();
            break;
        case Event_BlendToRun: HeroAnimator->play("RunBlend", 0); break;
        case Event_Footstep: pHero->playSound(Sound_Footstep, 1, false); break;
    }
}

void ZUQ_AnimStatesCntrler::finishAction() {
    ZUQ_Hero::nUserInput = Swipe_Straight;
    if (ZUQ_GameView::nScreenMode == Screen_HomeScreen) {
        HeroAnimator->play("Idle", 0);
        // Set as well as played, or the next update would hand the animator the old state.
        nHeroAnimState = Human_Anim_Idle;
    } else if (!ZUQ_Hero::bGameOver) {
        // After game over the state stays as it is, so running does not replace the ending.
        nHeroAnimState = Human_Anim_Running;
    }
}
