/*
 * Plays a looping strip of frames from one picture: update moves a clock counted in frames, and
 * onGui draws the frame it has reached.
 */
#include "ui/sprite_testing.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/system.h"
#include "ui/reference_space.h"

namespace {

constexpr const char* kStrip = "Images/goblin_joy_256";
constexpr float kStripFrames = 8;
constexpr float kStripFramesPerSecond = 16;

}  // namespace

void spriteTesting::start() {
    pictures_.LoadTexture(kStrip);
}

void spriteTesting::update() {
    // Keeps the remainder when wrapping, so a long frame does not slow the loop: 7.5 plus 1
    // becomes 0.5. Eight frames at 16 a second loop every half second.
    frameClock_ = std::fmod(frameClock_ + kStripFramesPerSecond * platform::frameTime(), kStripFrames);
    platform::log(fmt::format("Sprite frame {} at {:.2f}", std::floor(frameClock_), frameClock_));
}

void spriteTesting::onGui() {
    pictures_.DrawTexture_coords(kStrip, scaledRect(10, 240, 256, 256),
                                 {std::floor(frameClock_) / kStripFrames, 0, 1 / kStripFrames, 1});
}
