#pragma once

#include "core/types.h"
#include "platform/animator.h"
#include "platform/behaviour.h"
#include "run/run_types.h"

class ZUQ_Hero;

/// Sits on the chosen hero's model. It hands `nHeroAnimState` to his animator, follows the height
/// of his feet and head, times kicked and thrown things out and answers his clips' events.
class ZUQ_AnimStatesCntrler : public platform::Behaviour {
public:
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onAnimationEvent(const platform::AnimationEvent& event) override { EndOfAnimCheck(event.code); }
    void EndOfAnimCheck(int val);

    static inline Ref<platform::Animator> HeroAnimator;  ///< null until the first driver has started
    static inline int nHeroAnimState = Human_Anim_Idle;
    static inline int nGameOverAnimFinshd = EndingClip_None;

    // World heights
    static inline float feetPos = 0, HeadPos = 0;
    static inline float fjmpFeetPosFrPit = 0;     ///< off the ground for the whole of a jump
    static inline bool bAnimstrtNorTime = false;  ///< the start of this jump or slide is noted

    static inline float fKickAnimFulLen = 0.92f, fkickAnimHitLen = 0.72f;

    // When a ball or a bottle began to fly or to be pushed along, on the scene clock
    static inline double objFlyTrueTime = 0, objMovTrueTime = 0;
    static inline double dThrowObjTrueTime = 0, dThrowObjMovTrueTime = 0;
    static inline float fKickThrowObjDuration = 1;

private:
    void updateHeightSteps();
    void trackHeights();
    bool isInFirstHalf(float normalizedLength);
    void finishAction();

    Ref<ZUQ_Hero> pHero;
    /// The share of the clip in which he is off the ground, or down.
    float fJumpNormalizeTime = 0.464f, fSlideNormalizeTime = 0.526f;
    float fAnimNormStrtTime = 0.3f;
    float fJumpIncreseFactor = 0, fslideIncreseFactor = 0;  ///< units of height a frame
};
