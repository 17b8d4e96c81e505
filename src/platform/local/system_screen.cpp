/*
 * Lays out, draws and closes a full-screen page in units of the screen's width. Drawing and touch
 * handling share one button rectangle, so they cannot drift apart.
 */
#include "platform/local/system_screen.h"

#include "platform/system.h"

namespace platform::local {

float SystemScreen::unit() {
    return screenWidth() / 100.0f;
}

Rect SystemScreen::inPixels(float x, float y, float width, float height) {
    return {x * unit(), y * unit(), width * unit(), height * unit()};
}

void SystemScreen::write(Rect rect, const std::string& text, Color color, TextAnchor anchor) {
    TextStyle style;
    style.fontSize = static_cast<int>(rect.height * 0.8f);
    style.anchor = anchor;
    style.color = color;
    const float width = gui::measure(text, style).x;
    // Text 200 pixels wide in a 100-pixel rectangle drops from size 40 to 20; the cast rounds
    // down.
    if (width > rect.width) style.fontSize = static_cast<int>(style.fontSize * rect.width / width);
    gui::label(rect, text, style);
}

void SystemScreen::drawPage() {
    gui::fillRect(inPixels(0, 0, 100, screenHeight() / unit()), kBackdrop);
    gui::fillRect(closeButton(), kPanel);
    write(closeButton(), "×", colors::kWhite);
}

bool SystemScreen::isClosed(std::span<const Touch> touches, bool backKey) {
    for (const Touch& touch : touches) {
        // Touches count y from the bottom, the GUI from the top. Closing needs a press that both
        // begins and ends on the button.
        const bool inside = closeButton().contains({touch.position.x, screenHeight() - touch.position.y});
        if (touch.phase == Touch_Began) closePressed_ = inside;
        if (touch.phase == Touch_Ended && closePressed_ && inside) return true;
    }
    return backKey;
}

}  // namespace platform::local
