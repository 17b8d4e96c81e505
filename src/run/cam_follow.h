#pragma once

#include <memory>

#include "core/types.h"
#include "run/street_network.h"

class ZUQ_Animator;
class ZUQ_Hero;

/// The camera of a run: behind the hero, leaning into the bend ahead. Outside a run it rides on the
/// intro's target. Its smoothing is per frame.
class CamFollow {
public:
    CamFollow();
    ~CamFollow();

    void initCamFollow();
    void _FollowStep();
    /// Gives the camera the lens of a run, as the map and the run want it.
    void useRunLens() const;

    SceneObject camTarget;
    SceneObject _Go_CamIntro;  ///< carries `GameIntro`
    Ref<ZUQ_Hero> pHero;
    std::unique_ptr<ZUQ_Animator> pAnim;

    float CamdistFrmTarget = 1;
    float CamheightFrmGround = 0.45f;
    float heightToAddinLookAt = 0.3f;
    float lookAtTotDistFrmTarget = 3;  ///< how far ahead it looks for a bend
    float runFieldOfView = 78;         ///< vertical, in degrees, as the scene gives it
    float towardsCatchLens = 0;        ///< from the run's lens (0) to the wider one of a catch (1)

    Vec3 CamCurPos, mCamPrevPos;  ///< on the ground, in this frame and the last
    Quat currentRotation;
    Vec3 tempLookat;
    Vec3 camPrevDir_Lookat;

    WalkResult NeededPos;
    bool bMovingBtwPaths = false;
    /// The lean into the bend, in degrees: wanted, and smoothed.
    float fAngleNeedtoRotate = 0, fAvgAngleToRotate = 0;

private:
    void followHero(SceneObject camera);
    float angleOfBendAhead();
    void rideIntroTarget(SceneObject camera);
    void useHomeLens(SceneObject camera, float towardsRun) const;
    void useCatchLens(SceneObject camera);
};
