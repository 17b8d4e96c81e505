#pragma once

#include <string>

#include "platform/engine/overlay.h"
#include "platform/gui.h"

namespace platform::local {

/// A stand-in's own screen: a dark page with a close button in its top right corner.
class SystemScreen : public engine::Overlay {
protected:
    static constexpr Color kBackdrop = Color::fromBytes(12, 18, 38);
    static constexpr Color kPanel = Color::fromBytes(30, 52, 104);
    static constexpr Color kAccent = Color::fromBytes(255, 203, 56);

    /// Layouts are in hundredths of the screen's width. This is one, in pixels.
    static float unit();
    static Rect inPixels(float x, float y, float width, float height);
    /// One line, as large as fits the rectangle.
    static void write(Rect rect, const std::string& text, Color color,
                      TextAnchor anchor = TextAnchor::MiddleCenter);
    static void drawPage();

    /// Call it every frame. True when the player closes the screen.
    bool isClosed(std::span<const Touch> touches, bool backKey);

private:
    static Rect closeButton() { return inPixels(84, 4, 12, 12); }

    bool closePressed_ = false;
};

}  // namespace platform::local
