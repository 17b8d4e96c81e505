#pragma once

// The motions of the items on the street. They stand still unless the run is moving.

#include "platform/behaviour.h"

/// Spins about the object's vertical axis.
class ZUQ_CoinRotation : public platform::Behaviour {
public:
    static constexpr bool kCopiesFields = true;
    static constexpr float kDefaultSpeed = 20;

    void update() override;

    float RotateSpeed = kDefaultSpeed;  ///< turns a minute
};

/// Spins about the object's own z axis.
class ZUQ_Rotation_X_axis : public platform::Behaviour {
public:
    static constexpr bool kCopiesFields = true;

    void update() override;

    float RotateSpeed = 30;  ///< in steps of 8 degrees a second
};

/// Hops on the spot, lower each time, and then starts over.
class ZUQ_ObjBouncing : public platform::Behaviour {
public:
    void start() override;
    void update() override;
    /// Starts a new cycle from the object's present height.
    void reset();

    /// The lift `t` seconds into a cycle.
    static float sineBounce(float t, float amplitude, float frequency, float decay);

private:
    static constexpr float bounceTotAnimTime = 4;

    float bounceAnimTime = 0;
    float startY = 0;
};
