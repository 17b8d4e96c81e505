#include "run/cam_follow.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "platform/rendering.h"
#include "run/anim_states_cntrler.h"
#include "run/game_intro.h"
#include "run/path_info.h"
#include "ui/animator.h"

namespace {

using platform::kForward;
using platform::kUp;

constexpr float kHeadHeight = ZUQ_Constants::fDist_GroundTo_HeroHead;

// The share of the way to its goal that each goes in a frame
constexpr float kYawFollow = 0.1f;
constexpr float kPlaceFollow = 0.8f;
constexpr float kLookFollow = 0.95f;
constexpr float kLeanFollow = 0.04f;

constexpr float kSharpestLeanRight = 3;  ///< degrees beyond the present lean
/// The camera does not lean until it is itself this far into the street.
constexpr float kLeanStartsAfter = 1.25f;

// At the scene of the theft the camera rises as the chase sets off. World heights.
constexpr float kRiseSeconds = 0.5f;
constexpr float kEyeLow = 0.6f, kEyeHigh = 0.8f;
constexpr float kLookLow = 0.65f, kLookHigh = 0.778f;

/// Over the town at home the lens is wider than in a run, so that the officer stands whole and above the
/// Chase button, on screens of 9:16 and narrower. Vertical degrees on a 9:16 screen.
constexpr float kHomeFieldOfView = 90;
constexpr float kDesignAspect = 9.0f / 16;

/// At a catch the robber stands beside the officer, farther out than the lanes of a run, so the lens
/// widens to show as much width as on a 9:16 screen, and narrows again once the catch is over.
constexpr float kCatchLensSeconds = 0.5f;

/// The vertical angle that shows at least as much width as `degrees` shows on a 9:16 screen.
float keepingDesignWidth(float degrees, float aspect) {
    const float halfWidth = std::tan(glm::radians(degrees / 2)) * kDesignAspect;
    return glm::degrees(2 * std::atan(halfWidth / std::min(aspect, kDesignAspect)));
}

Quat yawBetween(SceneObject camera, SceneObject target, float share) {
    return platform::angleAxis(platform::lerpAngle(camera.eulerAngles().y, target.eulerAngles().y, share),
                               kUp);
}

Vec3 atHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

/// A crash freezes the picture; a fall into a pit and a catch are followed.
bool holdsStill() {
    const bool crashed =
        ZUQ_Hero::bGameOver && !ZUQ_Hero::bLevelUp && ZUQ_AnimStatesCntrler::nHeroAnimState != Human_Anim_Pit;
    return ZUQ_Hero::bPauseButton || crashed;
}

bool isPlayingCatch() {
    return ZUQ_Hero::bGameOver && ZUQ_Hero::bLevelUp;
}

}  // namespace

CamFollow::CamFollow() = default;
CamFollow::~CamFollow() = default;

void CamFollow::initCamFollow() {
    camTarget = platform::findWithTag(ZUQ_Constants::Tag_Player);
    pHero = camTarget.get<ZUQ_Hero>();
    _Go_CamIntro = platform::createObject(ZUQ_Constants::CamIntroTarget);
    _Go_CamIntro.add<GameIntro>();

    const SceneObject camera = pHero->_MainCam;
    runFieldOfView = camera.get<platform::Camera>()->fieldOfView;
    mCamPrevPos = camera.position();
    camPrevDir_Lookat = directionTo(mCamPrevPos, camTarget.position());
    currentRotation = yawBetween(camera, camTarget, 0.75f);
    pAnim = std::make_unique<ZUQ_Animator>();
}

void CamFollow::_FollowStep() {
    if (GameIntro::bIntroOver && ZUQ_Hero::bStrtButton && ZUQ_Hero::bRobbingSceneFinished) {
        useCatchLens(pHero->_MainCam);
        if (camTarget && !holdsStill()) followHero(pHero->_MainCam);
    } else if (_Go_CamIntro) {
        rideIntroTarget(pHero->_MainCam);
    }
}

void CamFollow::useRunLens() const {
    pHero->_MainCam.get<platform::Camera>()->fieldOfView = runFieldOfView;
}

void CamFollow::useCatchLens(SceneObject camera) {
    const float step = platform::frameTime() / kCatchLensSeconds;
    towardsCatchLens = std::clamp(towardsCatchLens + (isPlayingCatch() ? step : -step), 0.0f, 1.0f);
    const auto lens = camera.get<platform::Camera>();
    const Rect picture = lens->pixelRect();
    const float catchFieldOfView = keepingDesignWidth(runFieldOfView, picture.width / picture.height);
    lens->fieldOfView =
        glm::mix(runFieldOfView, catchFieldOfView, glm::smoothstep(0.0f, 1.0f, towardsCatchLens));
}

void CamFollow::useHomeLens(SceneObject camera, float towardsRun) const {
    const auto lens = camera.get<platform::Camera>();
    const Rect picture = lens->pixelRect();
    const float homeFieldOfView = keepingDesignWidth(kHomeFieldOfView, picture.width / picture.height);
    lens->fieldOfView = glm::mix(homeFieldOfView, runFieldOfView, towardsRun);
}

void CamFollow::followHero(SceneObject camera) {
    const Vec3 target = camTarget.position();
    currentRotation = yawBetween(camera, camTarget, kYawFollow);
    CamCurPos = glm::mix(mCamPrevPos, target - currentRotation * kForward * CamdistFrmTarget, kPlaceFollow);
    mCamPrevPos = CamCurPos;
    camera.setPosition(atHeight(CamCurPos, target.y + CamheightFrmGround + 0.75f * kHeadHeight));

    const Vec3 straightOn = CamCurPos + camPrevDir_Lookat * glm::distance(CamCurPos, target);
    tempLookat = glm::mix(straightOn, target, kLookFollow);
    camera.lookAt(tempLookat + kUp * (heightToAddinLookAt + kHeadHeight));
    camPrevDir_Lookat = directionTo(CamCurPos, tempLookat);

    fAngleNeedtoRotate = std::min(angleOfBendAhead(), fAvgAngleToRotate + kSharpestLeanRight);
    fAvgAngleToRotate = glm::mix(fAvgAngleToRotate, fAngleNeedtoRotate, kLeanFollow);
    camera.rotate({0, fAvgAngleToRotate, 0});
}

float CamFollow::angleOfBendAhead() {
    const ZUQ_PathInfo& walker = *pHero->PlayerObj;
    const float toStreetEnd = walker.pathLength.at(walker.currentPathIndex) - walker.fDistFrmStrtPnt;
    if (walker.fDistFrmStrtPnt <= CamdistFrmTarget + kLeanStartsAfter ||
        toStreetEnd <= lookAtTotDistFrmTarget)
        return 0;

    NeededPos = walker.findPos_FrmGivenDatas(walker.currentPathIndex, walker.currentPoint,
                                             lookAtTotDistFrmTarget + pHero->fDistBw2Points,
                                             walker.bTraverseReverse, bMovingBtwPaths, Swipe_Straight);
    tempLookat = NeededPos.pointInLane(pHero->offset_Laneoffset);

    const Vec3 toHero = atHeight(camTarget.position() - CamCurPos, 0);
    const Vec3 toBend = atHeight(tempLookat - CamCurPos, 0);
    const float angle = platform::angleBetween(toHero, toBend);
    return glm::cross(toHero, toBend).y < 0 ? -angle : angle;
}

void CamFollow::rideIntroTarget(SceneObject camera) {
    float risen = 0;
    if (ZUQ_Hero::bCamStartFollow) {
        risen = ZUQ_Hero::fTime_CamJoint / kRiseSeconds;
        ZUQ_Hero::fTime_CamJoint = std::min(ZUQ_Hero::fTime_CamJoint + platform::frameTime(), kRiseSeconds);
    }
    useHomeLens(camera, risen);
    towardsCatchLens = 0;
    const Vec3 behindTarget = _Go_CamIntro.get<GameIntro>()->smoothPosition() - kForward * CamdistFrmTarget;
    camera.setPosition(atHeight(behindTarget, glm::mix(kEyeLow, kEyeHigh, risen)));
    camera.lookAt(
        atHeight(pHero->PlayerObj->waypoint(kRobbingPath, 1), glm::mix(kLookLow, kLookHigh, risen)));

    mCamPrevPos = camera.position();
    camPrevDir_Lookat = kForward;
}
