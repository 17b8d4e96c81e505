/*
 * Turns or lifts an item a little each frame, scaled by frame time. Each update first asks
 * isRunMoving, so a pause freezes the motion, the bounce's clock included.
 */
#include "track/item_behaviours.h"

#include <cmath>

#include "platform/clock.h"
#include "run/run_state.h"

namespace {

bool isRunMoving() {
    return RunFlags::bStrtButton && RobbingSceneState::bRobbingSceneFinished && !RunFlags::bPauseButton &&
           !RunFlags::bGameOver && !RunFlags::bLevelUp;
}

}  // namespace

void ZUQ_CoinRotation::update() {
    // The factor 6 turns turns a minute into degrees a second: a speed of 20 gives 120, one turn
    // in 3 seconds.
    if (isRunMoving()) object().rotate({0, RotateSpeed * platform::frameTime() * 6, 0});
}

void ZUQ_Rotation_X_axis::update() {
    if (isRunMoving()) object().rotate({0, 0, RotateSpeed * platform::frameTime() * 8});
}

void ZUQ_ObjBouncing::start() {
    reset();
}

void ZUQ_ObjBouncing::update() {
    constexpr float kAmplitude = 0.1f, kFrequency = 0.75f, kDecay = 0.25f;
    if (!isRunMoving()) return;

    const float yDiff = sineBounce(bounceAnimTime, kAmplitude, kFrequency, kDecay);
    Vec3 position = object().position();
    // The height is set from startY rather than added up, so hops cannot drift.
    position.y = startY + yDiff;
    object().setPosition(position);
    bounceAnimTime += platform::frameTime();
    if (bounceAnimTime > bounceTotAnimTime) bounceAnimTime = 0;
}

void ZUQ_ObjBouncing::reset() {
    startY = object().position().y;
    bounceAnimTime = 0;
}

float ZUQ_ObjBouncing::sineBounce(float t, float amplitude, float frequency, float decay) {
    // The absolute value gives two hops to a sine period: at 0.75 periods a second, a 4-second
    // cycle holds six and ends near the ground, so restarting shows no jump.
    return std::abs(std::sin(t * frequency * 3.14f * 2)) * amplitude / std::exp(t * decay);
}
