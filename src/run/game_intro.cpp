/*
 * Moves one scene object in fixed steps through two stages and works out a smooth position for the
 * frames in between. The first stage follows the intro path until the walker reports its end,
 * which raises bIntroOver, puts the object at the first joint and opens the home screen. The
 * second goes from joint to joint once the camera may follow, and stops at the last joint or when
 * the theft scene is finished. Both stages move through MovingInPath, which raises bTargetReached
 * for its caller to act on.
 */
#include "run/game_intro.h"

#include <algorithm>

#include "platform/clock.h"
#include "run/path_info.h"
#include "run/run_state.h"
#include "ui/game_view.h"

namespace {

constexpr float kIntroSpeed = 2.5f;
constexpr float kSetOffSpeed = 1.5f;

/// From the scene of the theft into the street.
const std::array<Vec3, 4> camJointPoints = {{
    {0.475f, 0.04f, -70.146f},
    {0.711f, 0.04f, -69.749f},
    {0.72f, 0.04f, -69.087f},
    {0.72f, 0.052f, -68.788f},
}};
constexpr int kLastJoint = 3;

Vec3 movingPoint(const ZUQ_PathInfo& walker) {
    return {walker.animPointX, walker.animPointY, walker.animPointZ};
}

void setMovingPoint(ZUQ_PathInfo& walker, Vec3 point) {
    walker.animPointX = point.x;
    walker.animPointY = point.y;
    walker.animPointZ = point.z;
}

}  // namespace

GameIntro::GameIntro() = default;
GameIntro::~GameIntro() = default;

void GameIntro::start() {
    pPathinfo = std::make_unique<ZUQ_PathInfo>();
    pPathinfo->PathInit(kIntroPath, 0);
    pPathinfo->speed = kIntroSpeed;
    player = object();
    // The flag is static, so it may still be set from an earlier object.
    bIntroOver = false;
    placeAt(pPathinfo->waypoint(kIntroPath, 0));
    player.lookAt(pPathinfo->waypoint(kIntroPath, 1));
}

void GameIntro::fixedUpdate() {
    // Cleared first, so that a step in which neither stage moves leaves smoothPosition at rest.
    velocity = {};
    lastStepTime = platform::gameTime();
    if (!bIntroOver)
        PlayerMovement();
    else if (!RobbingSceneState::bRobbingSceneFinished)
        CameraJointMovement();
}

Vec3 GameIntro::smoothPosition() const {
    // There are fewer steps than frames, so the target itself stands still in every sixth frame.
    const float sinceStep =
        std::clamp(platform::gameTime() - lastStepTime, 0.0f, platform::kFixedStepSeconds);
    // The object already stands at the end of its step, so the part of the step still to come is
    // taken back. Half a step later it appears half a step's travel behind.
    return object().position() - velocity * (platform::kFixedStepSeconds - sinceStep);
}

void GameIntro::resetAll() {
    if (!pPathinfo) return;
    placeAt(camJointPoints.front());
    // Both flags are lowered so that the joints do not begin as already reached.
    pPathinfo->bTotalTarReached = pPathinfo->bTargetReached = false;
    pPathinfo->speed = kSetOffSpeed;
    currentCamJointIdx = 0;
}

void GameIntro::PlayerMovement() {
    ZUQ_PathInfo& walker = *pPathinfo;
    MovingInPath(walker.waypoint(kIntroPath, walker.nStartPoint),
                 walker.waypoint(kIntroPath, walker.nStartPoint + 1));
    if (walker.bTargetReached) walker.passWaypoint();
    if (!walker.bTotalTarReached) return;

    bIntroOver = true;
    resetAll();
    ZUQ_GameView::setScreenMode(Screen_HomeScreen);
}

void GameIntro::CameraJointMovement() {
    // The index must stay below the last joint, because the next line also reads the point after
    // it.
    if (!RobbingSceneState::bCamStartFollow || currentCamJointIdx >= kLastJoint) return;
    MovingInPath(camJointPoints.at(currentCamJointIdx), camJointPoints.at(currentCamJointIdx + 1));
    if (!pPathinfo->bTargetReached) return;
    pPathinfo->bTargetReached = false;
    // The index moves on first: going from 2 to 3 ends the route.
    pPathinfo->bTotalTarReached = ++currentCamJointIdx == kLastJoint;
}

void GameIntro::MovingInPath(Vec3 curpos, Vec3 nextpos) {
    ZUQ_PathInfo& walker = *pPathinfo;
    const Vec3 direction = directionTo(curpos, nextpos);
    const Vec3 sideways = rightOf(direction) * offset;
    velocity = direction * walker.speed;
    // The walker keeps the point on the centre line, and the sideways offset is added only for the
    // object. Stored with it, the offset would grow at each step.
    const Vec3 point = movingPoint(walker) + velocity * platform::frameTime();
    setMovingPoint(walker, point);

    const float travelled = glm::distance(player.position(), point + sideways);
    walker.fDistFrmStrtPnt += travelled;
    walker.fTotDistTraveled += travelled;
    player.setPosition(point + sideways);

    if (!ZUQ_PathInfo::isTargetReached(curpos, point, nextpos)) return;
    walker.bTargetReached = true;
    const int ahead = walker.currentPoint + 2;
    // On reaching a waypoint the object turns to the one after it. Near the end of the list it
    // keeps its heading.
    if (ahead < std::ssize(walker.waypoints)) player.lookAt(walker.waypoints[ahead] + sideways);
}

void GameIntro::placeAt(Vec3 position) {
    player.setPosition(position);
    setMovingPoint(*pPathinfo, position);
    // Without this, smoothPosition would drag the object back from where it was just put.
    velocity = {};
}
