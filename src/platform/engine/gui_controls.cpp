// The GUI's own controls: a plain button, and typing.

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/engine/gui_pass.h"
#include "platform/engine/input_queue.h"
#include "platform/system.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int kLongestText = 1000;
constexpr int kCaretBlinkMilliseconds = 500;

std::string focused;
bool focusedWasDrawn = false;
int lastTypingFrame = -1;

/// Whether this frame has a touch in that phase, and if so, whether it is inside the rectangle.
std::optional<bool> touchInside(Rect rect, TouchPhase phase) {
    if (!gui::isRepaint()) return std::nullopt;
    for (const Touch& touch : touches())
        if (touch.phase == phase)
            return rect.contains(engine::toGuiSpace({touch.position.x, screenHeight() - touch.position.y}));
    return std::nullopt;
}

std::string applyTyping(const std::string& text, int maxLength, bool multiline) {
    std::u32string characters = decodeUtf8(text);
    for (char32_t typed : decodeUtf8(engine::typedText())) {
        if (typed == '\b' && !characters.empty()) characters.pop_back();
        if (typed == '\n' && !multiline) focused.clear();
        if ((typed >= ' ' || (typed == '\n' && multiline)) && std::ssize(characters) < maxLength)
            characters += typed;
    }
    return encodeUtf8(characters);
}

constexpr const char* kUnseenCaret = "<color=#00000000>|</color>";

/// A bar where a "|" after the text would stand, a line high, so that it cannot be read as an "l".
Rect caretAfter(const std::string& text, Rect area, const TextStyle& style) {
    constexpr float kShareOfLine = 0.08f;
    const Vec2 line = gui::measure(text + "|", style);
    const float textWidth = gui::measure(text, style).x;
    const int anchor = static_cast<int>(style.anchor);
    const float left = area.x + (area.width - line.x) * (anchor % 3) / 2;
    const float top = area.y + (area.height - line.y) * (anchor / 3) / 2;
    const float width = std::max(1.0f, line.y * kShareOfLine);
    return {left + (textWidth + line.x - width) / 2, top, width, line.y};
}

std::string edit(std::string_view name, Rect rect, std::string text, int maxLength, TextStyle style,
                 bool multiline) {
    if (const auto inside = touchInside(rect, Touch_Began)) {
        if (*inside)
            focused = name;
        else if (focused == name)
            focused.clear();
    }
    const bool hasFocus = focused == name;
    focusedWasDrawn |= hasFocus;
    // A control may be drawn twice in one pass; it takes the keys once.
    if (hasFocus && gui::isRepaint() && std::exchange(lastTypingFrame, frameCount()) != frameCount())
        text = applyTyping(text, maxLength, multiline);

    style.wordWrap = multiline;
    Rect area{0, 0, rect.width, rect.height};
    gui::drawTexture(rect, style.background);
    gui::beginClip(
        rect,
        {0, multiline ? std::max(0.0f, gui::measureHeight(text + "|", style, rect.width) - rect.height) : 0});
    const bool caretShows = hasFocus && tickMilliseconds() / kCaretBlinkMilliseconds % 2 == 0;
    // The caret's room is kept while it blinks off, so that the text stays put.
    gui::label(area, !hasFocus ? text : text + (caretShows && multiline ? "|" : kUnseenCaret), style);
    if (caretShows && !multiline) gui::fillRect(caretAfter(text, area, style), style.color);
    gui::endClip();
    return text;
}

}  // namespace

void engine::endGuiFrame() {
    if (!std::exchange(focusedWasDrawn, false)) focused.clear();
}

namespace gui {

bool button(Rect rect, std::string_view caption) {
    box(rect);
    label(rect, caption,
          {.fontSize = static_cast<int>(rect.height / 2),
           .anchor = TextAnchor::MiddleCenter,
           .color = colors::kWhite});
    return touchInside(rect, Touch_Ended).value_or(false);
}

std::string textField(std::string_view controlName, Rect rect, std::string text, int maxLength,
                      const TextStyle& style) {
    return edit(controlName, rect, std::move(text), maxLength, style, false);
}

std::string textArea(std::string_view controlName, Rect rect, std::string text, const TextStyle& style) {
    return edit(controlName, rect, std::move(text), kLongestText, style, true);
}

const std::string& focusedControl() {
    return focused;
}

void focusControl(std::string_view controlName) {
    focused = controlName;
    focusedWasDrawn = true;
}

}  // namespace gui
}  // namespace platform
