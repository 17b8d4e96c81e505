#pragma once

// Engine time is constant within a frame (or a fixed step), runs on while the game is paused, and
// stands still for as long as the app is suspended.

#include <cstdint>

namespace platform {

inline constexpr float kFixedStepSeconds = 0.02f;

/// Seconds since the application started.
float gameTime();
/// Seconds since the current scene was loaded, less the time for which it was held.
float sceneTime();
/// While the scene is held, its clock, flying bodies, contacts and delayed destructions stand still.
void holdScene(bool held);
bool isSceneHeld();
/// The length of this frame, at most 1/18 s; inside a fixed step, the step's length.
float frameTime();
/// frameTime() averaged over the last few frames.
float smoothFrameTime();
int frameCount();
/// Milliseconds since the application started, whatever the time scale.
int tickMilliseconds();

float timeScale();
void setTimeScale(float scale);
/// 0 or less asks for the platform's own 60 frames a second, which is also the most.
void setTargetFrameRate(int framesPerSecond);

/// Seconds since 1970-01-01 UTC, by the device's calendar clock.
double utcSeconds();

struct Date {
    int year, month, day;
};
/// Seconds since midnight UTC of that date.
double utcSecondsSince(Date date);

}  // namespace platform
