#pragma once

#include "core/types.h"

/// Turns touches into gestures on `ZUQ_Hero::userInputQueue`.
class ZUQ_TouchHandler {
public:
    /// Reads this frame's touches, unless a gesture is still waiting in the queue.
    void TouchProcessingArea();
    /// Counter-clockwise from the right, 0 to 360; -1 for the same point.
    static float angleBtwTwoPts(float cenx, float ceny, float ptx, float pty);

    Vec2 fstTchPos, lstTchPos;      ///< pixels from the bottom left
    bool bTouchStateCheck = false;  ///< this touch has made its swipe
};
