/*
 * Moves the map camera along the loop, first in a short glide towards the chosen level, then by
 * dragging and by coasting after the finger lifts. The position is a segment index plus a distance
 * into that segment, and the map separately keeps the total distance over all laps. When the
 * segment changes, the total is updated and, outside the opening glide, the visible buttons with
 * it. setCameraStartPos must run before the steps, since it sets the segment, the total and the
 * level the glide heads for.
 */
#include "missions/map_level_cam_move.h"

#include <algorithm>
#include <cmath>

#include "missions/map_api.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "ui/game_view.h"

namespace {

using platform::kUp;

constexpr int kLap = MapLoop::kSegmentCount;
constexpr float ftouchVelocityFact = 0.75f;  ///< the pace of dragging and of the glide
// A negative distance means towards higher levels. Heights are measured from the top, so a finger
// going down from 300 to 400 gives -100 and moves the camera forwards.
constexpr float kForwards = -1;

MapAPI& map() {
    return *ZUQ_GameView::pMapObj;
}

SceneObject camera() {
    return platform::Camera::main()->object();
}

float heightFromTop(Vec2 pixel) {
    return platform::screenHeight() - pixel.y;
}

}  // namespace

MapLevelCamMove::MapLevelCamMove() {
    bMapScreenStartAnim = true;
}

void MapLevelCamMove::setCameraStartPos() {
    const int chosen = map().getCurrentClickedBtnPosIdx();
    map().nClickedBtnId = chosen == 0 ? map().nBtnUnlockedCnt : chosen;
    map().direction = 1;
    velocityFact = camMoveDist = 0;
    bMapScreenStartAnim = true;

    // Starts a few points short of the level so that there is something to glide over. Level 25
    // starts at 21; level 205 gives 201, which is segment 1 of lap 1.
    cameraStartIdx = chosen - (map().nClickedBtnId % kLap < 4 ? 3 : 4);
    // The remainder of a negative number is negative in C++, so the first levels need the clamp:
    // level 2 gives -1 and starts at 0.
    idx = prevIdx = std::max(cameraStartIdx % kLap, 0);
    updateTravesDistance(std::max(cameraStartIdx / kLap, 0));

    // What reaches beyond the screen is clipped.
    platform::Camera::main()->viewport = {0, 0, 8, 1};
    camera().setPosition(loop.point(idx) + kUp);
    // Wraps past the seam: from segment 199 the camera looks at point 1, not 201.
    const int target = idx + 2 > kLap ? idx + 2 - kLap : idx + 2;
    camera().lookAt(idx == 0 ? loop.point(target) + kUp : loop.point(target));
    map().processPlaceObjectsDetails();
}

void MapLevelCamMove::updateTravesDistance(int lap) const {
    map().fCameraTravesDistance = loop.distanceTo(idx) + loop.length() * lap;
}

void MapLevelCamMove::checkCamStep() {
    // Touches are not read during the opening glide.
    if (bMapScreenStartAnim) return moveCameraToMapPoint();
    if (ZUQ_GameView::bMapButtonAnim) return;

    for (const platform::Touch& touch : platform::touches()) readTouch(touch);
    // The last drag's distance is kept after the finger lifts, and its sign tells the coasting
    // which way to go.
    if (velocityFact > 0) findCameraMovePosVelocity(touchDistance);
    setCameTraveDistance(touchDistance);
}

void MapLevelCamMove::moveCameraToMapPoint() {
    // Normally ends the glide two segments on: from 21 it stops at 23. Starting at 198 or 199 this
    // cannot become true, because the index wraps to 0, and the tests in findCameraMovePos end the
    // glide instead.
    if (idx > cameraStartIdx % kLap + 1) {
        bMapScreenStartAnim = false;
        return;
    }
    findCameraMovePos(kForwards);
    map().fCameraTravesDistance += glm::distance(loop.point(idx), loop.point(prevIdx));
    prevIdx = idx;
}

void MapLevelCamMove::readTouch(const platform::Touch& touch) {
    if (touch.phase == platform::Touch_Began) {
        // Putting a finger down stops the coasting.
        velocityFact = 0;
        fStartTime = platform::gameTime();
        touchBegenY = prevTouchY = pPrevY = heightFromTop(platform::pointerPosition());
    } else if (touch.phase == platform::Touch_Moved) {
        drag(heightFromTop(touch.position));
    } else if (touch.phase == platform::Touch_Ended) {
        touchDistance = touchBegenY - heightFromTop(platform::pointerPosition());
        setVelocityForTouchDistance(platform::gameTime() - fStartTime);
    }
}

void MapLevelCamMove::drag(float height) {
    if (height == prevTouchY) return;
    touchDistance = touchBegenY - height;
    findCameraMovePos(touchDistance);

    const bool hasTurned = (prevTouchY - pPrevY) * (height - prevTouchY) < 0;
    // When the finger turns back, the turning point becomes the new origin. After moving from 300
    // to 400 and back to 390 the origin is 400, so from the next movement on the distance is
    // positive and the camera goes backwards.
    if (hasTurned) touchBegenY = prevTouchY;
    pPrevY = prevTouchY;
    prevTouchY = height;
}

void MapLevelCamMove::setVelocityForTouchDistance(float seconds) {
    constexpr float kFastest = 2;
    const float screensPerSecond =
        seconds > 0 ? std::abs(touchDistance) / platform::screenHeight() / seconds : 0;
    // Half a screen in a quarter of a second is 2 screens a second and gives 1.5; a whole screen
    // in 0.2 seconds would give 3.75 and is cut to 2. A touch of no duration gives 0.
    velocityFact = std::min(kFastest, ftouchVelocityFact * screensPerSecond);
}

void MapLevelCamMove::findCameraMovePos(float _distance) {
    if (_distance == 0 || map().bButtonClick) return;
    if (bMapScreenStartAnim) {
        const bool hasArrived = getCurrButtonIndex() == map().nClickedBtnId;
        if (hasArrived || isGlideAtItsEnd()) bMapScreenStartAnim = false;
        if (hasArrived) return;
    }
    const bool hasLeftStart = map().fCameraTravesDistance > 0;
    moveAlongLoop(_distance < 0, ftouchVelocityFact, hasLeftStart);
}

// Catches the cases near the start and the seam that the plain level comparison can miss.
bool MapLevelCamMove::isGlideAtItsEnd() const {
    const int chosen = map().nClickedBtnId;
    const int lapStart = kLap * loop.placeAt(map().fCameraTravesDistance).lap;
    if (lapStart == 0 && chosen <= 2 && idx == chosen - 1) return true;
    // The index can wrap before the total distance counts the new lap. For level 201 at segment 0
    // with lapStart still 0, the sum 0 + 200 + 0 + 1 matches.
    return chosen == lapStart + kLap + idx + 1 || (idx == 1 && map().nCurrentClickedBtnPosIdx == lapStart + 3);
}

void MapLevelCamMove::findCameraMovePosVelocity(float _distance) {
    constexpr float kSlowingPerStep = 0.018f;
    if (_distance == 0 || map().bButtonClick) return;
    // Stricter than for dragging: coasting backwards from segment 0 also needs the camera to be at
    // level 2 or beyond.
    const bool hasLeftStart = map().fCameraTravesDistance > 0 && getCurrButtonIndex() >= 2;
    moveAlongLoop(_distance < 0, velocityFact, hasLeftStart);
    // From the top pace of 2, coasting lasts about 112 steps.
    velocityFact -= kSlowingPerStep;
}

void MapLevelCamMove::moveAlongLoop(bool forwards, float pace, bool mayBackIntoLastLap) {
    constexpr float kUnitsPerPace = 0.1f;
    const float length = loop.segmentLength(idx);
    // A segment of length 2, a frame of 0.02 seconds and a pace of 0.75 give (0.04 + 0.75) * 0.1 =
    // 0.079.
    const float stride = (length * platform::frameTime() + pace) * kUnitsPerPace;
    camMoveDist += forwards ? stride : -stride;

    if (forwards && camMoveDist > length) {
        idx = (idx + 1) % kLap;
        if (idx != 0) map().direction = 1;
        // Carries the excess into the next segment, using the length of the segment just left. At
        // most one segment is crossed per call.
        camMoveDist -= length;
    } else if (!forwards && camMoveDist <= 0) {
        if (idx > 0 || mayBackIntoLastLap) {
            if (idx > 0) map().direction = -1;
            idx = (idx + kLap - 1) % kLap;
            // Going back, the negative rest counts from the far end of the segment entered: -0.03
            // in a segment of length 2 becomes 1.97. At the very start of the map the camera is
            // held at 0 instead.
            camMoveDist += loop.segmentLength(idx);
        } else {
            camMoveDist = 0;
        }
    }
    resetCameraPos(loop.point(idx) +
                   platform::normalized(loop.point(idx + 1) - loop.point(idx)) * camMoveDist);
}

void MapLevelCamMove::setCameTraveDistance(float dist) {
    if (dist == 0 || idx == prevIdx) return;
    const double passed = glm::distance(loop.point(idx), loop.point(prevIdx));
    // The total changes by whole segments, not by the stride, and is held at 0. It must be updated
    // before the buttons are, since their visibility is worked out from it.
    map().fCameraTravesDistance = std::max(map().fCameraTravesDistance + (dist < 0 ? passed : -passed), 0.0);
    map().processPlaceObjectsDetails();
    prevIdx = idx;
}

int MapLevelCamMove::getCurrButtonIndex() const {
    return loop.placeAt(map().fCameraTravesDistance).levelNumber();
}

void MapLevelCamMove::resetCameraPos(Vec3 camPos) const {
    constexpr float kTurnRate = 3.25f;
    const SceneObject eye = camera();
    eye.setPosition(camPos + kUp);
    // Computed from the eye's new position, so it has to follow setPosition. The turn itself is
    // spread over several frames.
    const Quat wanted = platform::lookRotation(getCameraLookAtPos() + kUp - eye.position());
    eye.setRotation(platform::slerpClamped(eye.rotation(), wanted, platform::smoothFrameTime() * kTurnRate));
}

// Going backwards the camera still faces up the path, at the near end of its segment. Forwards it
// looks three points ahead up to segment 196; 197 and 198 look at point 0, and 199 at point 1.
Vec3 MapLevelCamMove::getCameraLookAtPos() const {
    constexpr int kPointsAhead = 3;
    if (map().direction < 0) return loop.point(idx + 1);
    if (idx + kPointsAhead < kLap) return loop.point(idx + kPointsAhead);
    return loop.point(idx == kLap - 1 ? 1 : 0);
}
