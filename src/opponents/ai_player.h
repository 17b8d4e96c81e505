#pragma once

#include <memory>

#include "core/types.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "opponents/path_follower.h"
#include "platform/behaviour.h"
#include "run/path_info.h"

class ZUQ_Hero;

/// The robber. Only one runs at a time, so nearly all that is known of him is static. Where he is on
/// the streets is `AI_PlayerObj`; lanes are offsets to the right of his direction of travel.
class ZUQ_AIPlayer : public platform::Behaviour {
public:
    // opponents/robber_setup.cpp
    /// Makes the model of the hero's `nAIPlayerIndex`, for `init` to bind.
    static void createModel(const ZUQ_Hero& hero, Vec3 position);
    /// Binds the model of the hero's `nAIPlayerIndex` and puts it on that waypoint with a new walker.
    static void init(int strtPath, int strtPoint);
    /// The same for the robbing scene: the model stays where it is, and waits.
    static void init_AiPlayerDatas(int strtPath, int strtPoint);
    /// Puts the present robber back on a waypoint, rested.
    static void AI_player_Restart(int StrtPath, int StrtPoint);
    static void init_AiplayerComponents();
    static void setDatas(int path, int point);

    // opponents/robber_decisions.cpp
    void update() override;
    static void OffsetFixing_AIPlayer();
    static void Movement_AiPlayer();
    /// Steers round what lies ahead. Gives `Collision_Type_Jump`, `_Slide` or `_Escape`.
    static int AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev, float TotPathLength,
                                  int AIPlayerPathID);
    static void UTurn();
    /// Starts a lane change, and puts off the next idle one.
    static void changeLane(float lane);
    /// The lane that passes beside an object of half-width `objLen`.
    static float FindDestinationOffset(float objOff, float objLen, bool TravRev);
    /// `state` is a `Human_Animation_Types`.
    static void animate(int state) { pAIPlayerAnimController->nHeroAnimState = state; }
    static float distanceToHero();
    /// On the hero's street, whichever way.
    static bool isOnHerosStreet();

    // opponents/robber_pace.cpp
    void onCollisionEnter(SceneObject other) override;
    static void EnergyMeterCalcFrEnemy(const std::string& tag);
    enum HitKind : int { Hit_Bottle, Hit_Ball };
    static void spdCalc_inAttackedState(int type);
    static void SpeedCalc_AI();
    static void AI_EnergyMeterChanges();
    static void energyMeterChanges_ChallengeMode();
    static void keepTutorialPace();
    /// He has shaken the hero off: he sprints, then jogs until the hero is back.
    static void setDissconnectSpdCalc();

    static inline std::unique_ptr<ZUQ_PathInfo> AI_PlayerObj;  ///< null until the first robber
    static inline RobberRoute route;
    static inline ObjInfoList ObjListInCurPathOfAIPlayer;
    static inline int nIntelligenceValue = 0;

    static inline Ref<ZUQ_Hero> pHero;
    static inline SceneObject AI_Player;  ///< his model
    static inline SceneObject AI_Wrist;   ///< holds the bag
    static inline SceneObject AI_Headforshadow;
    static inline Ref<ZUQ_AIPlayerAnimStateCtrl> pAIPlayerAnimController;

    // His lane, and the change in progress
    static inline float AI_offset_Laneoffset = 0;
    static inline float AI_fprevOffet = 0, AI_DestinationOffset = 0;
    static inline float fTimeOffsetChange = 0;  ///< seconds
    static constexpr float fTarTime = 0.75f;

    /// After a hit he holds his speed for a while, so that the hero gains on him.
    static inline bool bAttacked = false;
    static inline float dAttackedStartTime = 0;
    static constexpr float dAttackedTotTime = 2;

    static inline bool bRobberDisconnect = false;  ///< he has shaken the hero off
    static inline bool bRobberHighSpd = false;     ///< and is still sprinting
    static inline float fRobberHighSpdStrtTime = 0;

    static inline bool bUTurnAnimationPlaying = false;  ///< he stands still meanwhile
    /// Cleared with every new robber; no rule sets them.
    static inline bool AI_bGameOver = false, bPauseAIPlayer = false, bRePositionsFinished = false;

private:
    Vec3 lastCollidedEnergyItemPos;
};
