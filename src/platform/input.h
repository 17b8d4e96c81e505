#pragma once

// This frame's input. Reading does not consume it.

#include <span>

#include "platform/math.h"

namespace platform {

enum TouchPhase : int { Touch_Began, Touch_Moved, Touch_Stationary, Touch_Ended, Touch_Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  ///< pixels from the BOTTOM left
    Vec2 delta;     ///< since the last frame
    TouchPhase phase = Touch_Began;
};

/// One record for each finger on the screen. Began and Ended each last one whole frame.
std::span<const Touch> touches();
/// Where the latest touch is, or was; pixels from the bottom left.
Vec2 pointerPosition();
void setMultiTouch(bool enabled);

/// True for the one frame in which the back key is let go.
bool backKeyReleased();
/// The device's acceleration in g; zero without a sensor.
Vec3 acceleration();

}  // namespace platform
