/*
 * Shows the robber's chosen animation state each frame and turns the events of his clips into
 * changes of state. Other code or `EndOfAnimCheck` writes `nHeroAnimState`, and the next `update`
 * passes it to the animator. The events also set flags and timers shared with the hero, the robber
 * and the ending, so a clip that sends no event leaves those waiting.
 */
#include "opponents/ai_player_anim_state_ctrl.h"

#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "run/anim_states_cntrler.h"

namespace {

/// The codes that the robber's clips send.
enum RobberEvent : int {
    // These numbers are a contract with the clips: renumbering one here means changing the clips
    // as well. Codes not listed are ignored.
    Event_EndingOver = 1,
    Event_JumpOrSlideOver = 2,
    Event_BagPickedUp = 4,
    Event_Recovered = 5,  ///< from a hit or a U-turn
    Event_BagThrown = 6,
    Event_BagSnatched = 24,
    Event_RobberyOver = 25,
};

}  // namespace

void ZUQ_AIPlayerAnimStateCtrl::update() {
    if (AIHeroAnimator)
        AIHeroAnimator->setInteger("AnimState", nHeroAnimState);
    else
        platform::log("animator null ");
}

void ZUQ_AIPlayerAnimStateCtrl::EndOfAnimCheck(int val) {
    using Robber = ZUQ_AIPlayer;
    switch (val) {
        case Event_EndingOver: ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_Finished; break;
        case Event_JumpOrSlideOver:
            // A late event from a jump or slide must not cut a U-turn short; `Event_Recovered`
            // ends the turn.
            if (!Robber::bUTurnAnimationPlaying) nHeroAnimState = Human_Anim_Running;
            break;
        case Event_BagPickedUp:
            nHeroAnimState = Human_Anim_Running;
            ZUQ_Hero::bBagMovingInCurve = false;
            break;
        case Event_Recovered:
            nHeroAnimState = Human_Anim_Running;
            // Starts the clip at once instead of waiting for the next `update` to pass on the
            // state.
            if (AIHeroAnimator) AIHeroAnimator->play("Running", 0);
            Robber::bUTurnAnimationPlaying = false;
            // Opens the period of held speed, at the hero's present speed. With `dAttackedTotTime`
            // at 2, a recovery at second 40 holds until second 42.
            Robber::bAttacked = true;
            Robber::dAttackedStartTime = platform::gameTime();
            Robber::AI_PlayerObj->speed = Robber::pHero->PlayerObj->speed;
            break;
        case Event_BagThrown: ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_BagThrown; break;
        case Event_BagSnatched:
            ZUQ_Hero::bBagInHeroinHand = true;
            Robber::pHero->Heroine.getInChildren<platform::Animator>()->setInteger("GirlState",
                                                                                   Human_Anim_Attacked);
            break;
        case Event_RobberyOver:
            ZUQ_Hero::bAIplayerStart = true;
            ZUQ_Hero::fTime_robbScene = 0;
            ZUQ_Hero::fTime_CamJoint = 0;
            nHeroAnimState = Human_Anim_Running;
            break;
        default: break;
    }
}
