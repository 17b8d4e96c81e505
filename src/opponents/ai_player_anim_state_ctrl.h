#pragma once

#include "core/types.h"
#include "platform/animator.h"
#include "platform/behaviour.h"
#include "run/run_types.h"

/// Sits on the robber's model. It hands `nHeroAnimState` to his animator and answers his clips' events.
class ZUQ_AIPlayerAnimStateCtrl : public platform::Behaviour {
public:
    void update() override;
    void onAnimationEvent(const platform::AnimationEvent& event) override { EndOfAnimCheck(event.code); }
    void EndOfAnimCheck(int val);

    Ref<platform::Animator> AIHeroAnimator;
    int nHeroAnimState = Human_Anim_Idle;  ///< the robber's, despite its name
};
