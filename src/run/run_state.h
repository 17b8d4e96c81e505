#pragma once

#include <queue>

#include "core/types.h"

/// The flags that say which phase a run is in. Anyone may set them; `ZUQ_Hero::update` acts on them.
struct RunFlags {
    static inline bool bStrtButton = false;    ///< a run has been started
    static inline bool bMissionIntro = false;  ///< its introduction is over
    static inline bool bPauseButton = false;   ///< paused, up to the end of the count-down
    static inline bool bGameOver = false;      ///< crashed, caught the robber, or ended the mission
    static inline bool bLevelUp = false;       ///< that ending is a catch
    static inline bool bLevelFailed = false;   ///< the run is lost, and is to be closed

    bool bCanResume = false;     ///< counting down after Resume
    bool bUseKey = false;        ///< counting down after a revive
    bool endingCounted = false;  ///< this catch or win has been scored; running on clears it

    // On the game clock
    static inline double startFrame = 0;
    double dMissionStrtTime = 0, dChaseModeStrtTime = 0;

    /// The speeds that a start or a restart ramps up to.
    float fTempChaseSpdStrtUpAdj = 0, fTempMissionSpdStrtUpAdj = 0;
    /// What the last look ahead found, a `Collision_Based_Anim_Type`.
    int playerCollisionStates = 0;
};

/// The theft that opens a chase.
struct RobbingSceneState {
    static inline bool bRobbingSceneFinished = false;
    static inline bool bBagInHeroinHand = false;  ///< despite its name: the robber has the bag
    static inline bool bAIplayerStart = false;    ///< he is off
    static inline bool bCamStartFollow = false;   ///< the hero, and the camera, set off after him
    static inline float fdist_robbingscene = 0;   ///< how far the robber has sidled up
    static inline float fTime_robbScene = 0;      ///< the hero's entry, 0 to 1
    static inline float fTime_CamJoint = 0;       ///< seconds of the camera's rise
};

/// From one caught robber to the next.
struct HandOverState {
    /// The robber's lead over the hero: at the catch, and now.
    Vec3 AIplayerToHeroStrtVecInGameLevelUpScreen, AIplayerToHeroCurVecInGameLevelUpScreen;
    bool bLevelUpButtonPressed = false;
    static inline bool bBagMovingInCurve = false;  ///< the bag has been thrown and not yet picked up
    float fEndlessBag_offset_inPicking = 0;        ///< the lane it lands in
    bool bNextAIPlayerGonnaPickPurse = false;      ///< the next robber is running for it
    /// From that robber to the hero, when he appeared and now.
    Vec3 PlayerToAIStrtVecwhileGonnaPickPurse, PlayerToAICurVecwhileGonnaPickPurse;
    bool b10thEnemyCaught = false;
};

/// The player's gestures, as `Touch_Swipe_Action` values.
struct InputState {
    static inline std::queue<int> userInputQueue;
    static inline int nUserInput = 0;         ///< being carried out; cleared by whoever finishes it
    static inline int nPixelFrTouchCalc = 0;  ///< a touch that moves farther is a swipe

    static inline bool bAcceleroMeterEnabled = false;  ///< steer by tilting
    Vec3 Acceleration;
    static constexpr float kTiltUncalibrated = 10000;
    float initAccDiff = kTiltUncalibrated;  ///< the tilt that counts as level, in degrees
};

/// The hero's dealings with balls and bottles.
struct KickAndThrowFlags {
    static inline bool bKickWithinAnimRange = false;  ///< a ball is near enough to kick
    static inline bool bKickAnimCanEnable = false;    ///< and the player has tapped
    static inline bool bKickAnimMissed = false;
    static inline bool bkickObjFly = false;
    static inline bool bKickObjMoving = false;  ///< an unkicked ball is being pushed along
    static inline bool bKickobjCanMove = true;

    static inline bool bPickObjSelected = false;   ///< he is stooping for a bottle
    static inline bool bThrwObjPicked = false;     ///< he carries it
    static inline bool bPickdObjCanThrow = false;  ///< it is in the air
    static inline bool bThrowObjMoving = false;    ///< a missed bottle is being pushed along
    static inline bool bThrowObjCanMove = true;
};
