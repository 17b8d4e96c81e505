/*
 * Turns raw touches into swipes and taps for the hero's input queue. A touch's start is kept
 * across frames, and the movement from there is measured against a pixel threshold. Going beyond
 * it makes one swipe, whose angle picks the direction; ending short of it makes a tap.
 */
#include "run/touch_handler.h"

#include <cmath>

#include "platform/input.h"
#include "platform/system.h"
#include "run/anim_states_cntrler.h"
#include "run/run_state.h"

namespace {

/// The share of the screen, at its bottom, where the pause button is and a touch is no tap.
constexpr float kButtonStrip = 45.0f / 480;

Touch_Swipe_Action swipeAt(float degrees) {
    if (degrees <= 45 || degrees > 315) return Swipe_Right;
    if (degrees <= 135) return Swipe_Up;
    return degrees <= 225 ? Swipe_Left : Swipe_Down;
}

}  // namespace

void ZUQ_TouchHandler::TouchProcessingArea() {
    std::queue<int>& gestures = InputState::userInputQueue;
    if (!gestures.empty()) return;

    const float threshold = InputState::nPixelFrTouchCalc;
    for (const platform::Touch& touch : platform::touches()) {
        if (touch.phase == platform::Touch_Began) {
            fstTchPos = lstTchPos = touch.position;
            bTouchStateCheck = false;
        } else if (touch.phase == platform::Touch_Moved && !bTouchStateCheck) {
            lstTchPos = touch.position;
            // fstTchPos stays where the touch began, so a slow drag adds up. With a threshold of
            // 10, moving 6 pixels and then 6 more the same way makes a swipe on the second move.
            if (glm::distance(fstTchPos, lstTchPos) <= threshold) continue;
            const int swipe = swipeAt(angleBtwTwoPts(fstTchPos.x, fstTchPos.y, lstTchPos.x, lstTchPos.y));
            gestures.push(swipe);
            bTouchStateCheck = true;
            if (!isSideways(swipe)) ZUQ_AnimStatesCntrler::bAnimstrtNorTime = false;
        } else if (touch.phase == platform::Touch_Ended) {
            lstTchPos = touch.position;
            if (glm::distance(fstTchPos, lstTchPos) < threshold &&
                lstTchPos.y > kButtonStrip * platform::screenHeight())
                gestures.push(Swipe_Tap);
        }
    }
}

float ZUQ_TouchHandler::angleBtwTwoPts(float cenx, float ceny, float ptx, float pty) {
    const float dx = ptx - cenx, dy = pty - ceny;
    // A vertical line is handled first, as the slope below divides by dx.
    if (dx == 0) return dy == 0 ? -1 : dy > 0 ? 90 : 270;
    const float slope = std::atan(dy / dx) * platform::kRadiansToDegrees;
    // atan covers just the right half, -90 to 90 degrees. For dx = -1, dy = 1 it gives -45, and
    // adding 180 makes 135.
    if (dx < 0) return slope + 180;
    return dy < 0 ? slope + 360 : slope;
}
