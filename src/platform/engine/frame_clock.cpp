/*
 * Keeps real, frame and fixed time in one shared state. tickClock adds the whole of the seconds to
 * real time, but only the clamped and scaled length to frame time. beginFixedStep is then called
 * until it returns false, so that fixed time catches up with frame time step by step. While a step
 * is open, gameTime and frameTime give the fixed values, and the call that returns false switches
 * them back.
 */
#include "platform/engine/frame_clock.h"

#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "platform/engine/loop.h"

namespace platform {
namespace {

// A longer frame would carry the runners past their jump and kick windows.
constexpr double kLongestFrame = 1.0 / 18;
constexpr int kFullFrameRate = 60;
constexpr float kSmoothing = 0.2f;

struct Clock {
    std::function<double()> utc;
    double real = 0, frame = 0, fixed = 0, sceneStart = 0;
    float frameLength = 0, unscaledLength = 0, smoothLength = 1.0f / kFullFrameRate;
    float scale = 1;
    int frames = 0;
    int frameRate = kFullFrameRate;
    bool inFixedStep = false;
    bool sceneHeld = false;

    double now() const { return inFixedStep ? fixed : frame; }
} state;

}  // namespace

void engine::startClock(std::function<double()> utcClock) {
    state = {.utc = std::move(utcClock)};
}

void engine::tickClock(double seconds, bool running) {
    const double length = std::clamp(seconds, 0.0, kLongestFrame);
    state.real += seconds;
    state.unscaledLength = static_cast<float>(length);
    // A frame that is not running still moves real time and the unscaled length, while frameLength
    // and smoothLength keep their last values.
    if (!running) return;
    ++state.frames;
    state.frame += length * state.scale;
    // The start moves along with frame time, so the scene's age stands still between frames.
    if (state.sceneHeld) state.sceneStart += length * state.scale;
    state.frameLength = static_cast<float>(length * state.scale);
    state.smoothLength = lerpClamped(state.smoothLength, state.frameLength, kSmoothing);
}

float engine::unscaledFrameTime() {
    return state.unscaledLength;
}

bool engine::beginFixedStep() {
    state.inFixedStep = state.fixed + kFixedStepSeconds <= state.frame;
    if (state.inFixedStep) state.fixed += kFixedStepSeconds;
    return state.inFixedStep;
}

void engine::restartSceneClock() {
    // Fixed time never runs ahead of frame time, so sceneTime cannot start below zero.
    state.sceneStart = state.fixed;
}
int engine::targetFrameRate() {
    return state.frameRate;
}

float gameTime() {
    return static_cast<float>(state.now());
}
float sceneTime() {
    return static_cast<float>(state.now() - state.sceneStart);
}
void holdScene(bool held) {
    state.sceneHeld = held;
}
bool isSceneHeld() {
    return state.sceneHeld;
}
float frameTime() {
    return state.inFixedStep ? kFixedStepSeconds : state.frameLength;
}
float smoothFrameTime() {
    return state.smoothLength;
}
int frameCount() {
    return state.frames;
}
int tickMilliseconds() {
    // After about 24.8 days the count outgrows an int; the detour through 64 bits makes it wrap
    // around instead of being undefined.
    return static_cast<int>(static_cast<std::int64_t>(state.real * 1000));
}
float timeScale() {
    return state.scale;
}
void setTimeScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void setTargetFrameRate(int framesPerSecond) {
    // Zero or less asks for the full rate: 30 stays 30, 120 and 0 become 60.
    state.frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kFullFrameRate) : kFullFrameRate;
}

double utcSeconds() {
    if (state.utc) return state.utc();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double utcSecondsSince(Date date) {
    const std::chrono::sys_days midnight = std::chrono::year(date.year) / date.month / date.day;
    return utcSeconds() - std::chrono::duration<double>(midnight.time_since_epoch()).count();
}

}  // namespace platform
