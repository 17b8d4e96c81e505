#pragma once

#include "core/types.h"
#include "ui/ease_function.h"

/// A tween's clock. A window opens by restarting one, and closes by running it backwards.
class ZUQ_Animator {
public:
    /// Restarts from now, forwards.
    void resetAllValues();
    void restartReversed() {
        resetAllValues();
        isReverse = true;
    }

    /// The tween's value, from `end` back to `strt` while reversed. Each call uses the time stored
    /// by the call before it, so a tween advances, and finishes, only while it is evaluated.
    float easeFunctions(float strt, float end, float fTotDuration, int EaseType);

    bool isAnimFinished() const { return bAnimFinished; }
    void setAnimFinished(bool flag) { bAnimFinished = flag; }
    bool getIsReverse() const { return isReverse; }
    void setIsReverse(bool flag) { isReverse = flag; }
    /// The backward run is over: the window has left.
    bool hasClosed() const { return bAnimFinished && isReverse; }

    /// The point of a quadratic Bezier curve, stopping at its end.
    static Vec2 Bezier_2D(Vec2 srcPos, Vec2 cenPos, Vec2 tarPos, float curTime);
    /// `totTime` only caps the parameter; above 1 the point runs on past `endpos`.
    static Vec3 Bezier_3D(Vec3 strt, Vec3 centre, Vec3 endpos, float curTime, float totTime);
    /// The rectangle dropping in from `srcY` and squashing as it lands.
    Rect comingfrm_Top(Rect originalDimension, float srcY, float fTotDuration, float fAmplitude,
                       float fFrequency, float fDecay);

    float fAnimStartTime = 0;
    float fAnimCurTime = 0;
    float fEndAnimCurTime = 0;      ///< clock of the landing wobble
    bool bEndingAnimStart = false;  ///< the landing wobble has begun
    bool bAnimFinished = false;
    bool isReverse = false;
};
