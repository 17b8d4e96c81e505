#pragma once

#include <string>

#include "platform/input.h"

namespace platform::engine {

/// Turns the events that the host has queued into this frame's input.
void beginInputFrame();
/// Drops the touches under way, so that they do not pass from an overlay to the game.
void forgetTouches();
void resetInput();
/// What was typed since the last frame.
const std::string& typedText();

}  // namespace platform::engine
