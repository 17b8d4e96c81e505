#pragma once

#include <memory>

#include "core/types.h"
#include "opponents/path_follower.h"
#include "platform/animator.h"
#include "platform/behaviour.h"
#include "run/path_info.h"

class ZUQ_Hero;

enum SurpriseAIplayerActions : int { Idle_Distraction, stand_Throw, Run_Slide };

/// The robber's accomplice, who waits on a street ahead to fight, throw a bottle or slide into the
/// hero. There is at most one; he chooses his action and his place when he starts.
class ZUQ_SurpriseAIplayer : public platform::Behaviour {
public:
    static constexpr const char* ANIMATOR_VALUE = "SurpriseAIstate";

    // opponents/attacker_setup.cpp
    /// Where the hero's street has no exit to wait on, he is removed again.
    void start() override;
    int playerActionSel() const;
    void idle_StandingPos_Selection();
    /// A free place on street `nCurPathID`, from its first waypoint.
    float DistanceSel() const;

    // opponents/attacker_actions.cpp
    void update() override;
    void onAnimationEvent(const platform::AnimationEvent& event) override { EndOfAnimCheck(event.code); }
    void EndOfAnimCheck(int val);
    /// `action` is a `Human_Animation_Types`.
    static void setSurprisePlayerAction(int action);
    bool bCanAttack() const;
    bool bCanThrow() const;
    void SlideTacklingWithRunnigAction();
    /// Steers round what lies ahead. Gives `Collision_Type_Jump`, `_Slide` or `_Escape`.
    int AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev, float TotPathLength,
                           int AIPlayerPathID) const;
    void surprisePlayerThrowobj();

    static inline SceneObject SurpriseAI;
    static inline Ref<platform::Animator> surpriseAIAnimator;
    static inline std::unique_ptr<ZUQ_PathInfo> Surprise_PlayerObj;  ///< null until the first has started
    static inline int playerAction = Idle_Distraction;
    static inline bool bCanStart = false;  ///< the hero is near enough

    // Where he waits
    static inline int nCurPathID = 0;
    static inline float fDistfrmStart = 0;

    // His lane, to the right of his direction of travel, and the change in progress
    static inline float offset_Laneoffset = 0;
    static inline float fprevOffet = 0, fDestinationLaneOffset = 0;
    float fTimeOffsetChange = 0;  ///< seconds

    Ref<ZUQ_Hero> phero;
    AttackerRoute route;
    Vec3 Standing_Pos;
    SceneObject Wrist;
    SceneObject ThrwObj;  ///< his bottle

private:
    void armBottle();
    void takeRunningStart();
    void tackle();
    void waitToThrow();
    void waitToFight();
    bool isHeroWithin(float distance) const;
    void playSound(int sound) const;
};
