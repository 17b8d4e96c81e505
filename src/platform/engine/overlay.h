#pragma once

#include <memory>
#include <span>

#include "platform/input.h"

namespace platform::engine {

/// A screen of the system's own on top of the game, such as a video. While one is up the game gets
/// no input and its clock stands still.
class Overlay {
public:
    virtual ~Overlay() = default;
    /// Once a frame, with the real frame length. Returning false closes the overlay.
    virtual bool update(float seconds, std::span<const Touch> touches, bool backKey) = 0;
    /// Draws with platform::gui, after the game.
    virtual void draw() = 0;
};

/// Overlays show one at a time, in the order they were asked for.
void showOverlay(std::unique_ptr<Overlay> overlay);
bool isOverlayShowing();

}  // namespace platform::engine
