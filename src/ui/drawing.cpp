/*
 * Draws captions and pictures through the view's shared label drawer and texture cache. A caption
 * passes through the size search first, which shrinks it if asked, and then goes to the label form
 * that suits its outline, shadow and angle. Captions beside an icon use the same search, but
 * settle their size before the pair is centred.
 */
#include "ui/drawing.h"

#include <algorithm>

#include "core/interface_texts.h"
#include "core/texture_paths.h"
#include "platform/text.h"
#include "ui/game_view.h"
#include "ui/lable.h"
#include "ui/textures.h"
#include "ui/view_resources.h"

namespace {

/// Chinese has no blanks, and may break anywhere.
bool isUnbreakable(const std::string& word) {
    // One ideograph is enough to make a word breakable, even if the rest is Latin.
    return std::ranges::none_of(platform::decodeUtf8(word), platform::isIdeograph);
}

bool fits(Rect rect, const std::string& text, int size, bool wrap) {
    const auto isNarrowEnough = [&](const std::string& line) {
        return gui::measure(line, {.fontSize = size}).x <= rect.width;
    };
    if (!wrap) return isNarrowEnough(text);
    // The height check alone would miss a single long word that sticks out sideways, so such words
    // are measured one by one.
    for (const std::string& word : platform::split(text, ' '))
        if (isUnbreakable(word) && !isNarrowEnough(word)) return false;
    return gui::measureHeight(text, {.fontSize = size, .wordWrap = true}, rect.width) <= rect.height;
}

int sizeToDraw(Rect rect, const std::string& text, const TextLook& look) {
    // Half the size is the floor, and is used without a test: from 14, the sizes 14 down to 8 are
    // tried, and 7 is taken if none fits.
    int size = look.size;
    while (look.fit && size > look.size / 2 && !fits(rect, text, size, look.wrap)) --size;
    return size;
}

}  // namespace

void drawText(Rect rect, const std::string& text, const TextLook& look) {
    // The search for a size may measure the text many times, so it is skipped outside a repaint.
    if (!gui::isRepaint()) return;
    const ZUQ_Lable& lable = *ViewManagers::pZuq_Lable;
    const int size = sizeToDraw(rect, text, look);
    const float stroke = look.stroke.value_or(0);
    const Vec2 shadow(look.shadow.value_or(0));
    // The label drawer's forms, from the fullest to the plainest.
    if (look.angle != 0 && (look.stroke || look.shadow))
        return lable.DrawLable(rect, text, {}, size, look.anchor, look.wrap, look.color, stroke,
                               look.strokeColor, shadow, look.shadowColor, look.angle, look.pivot);
    if (look.stroke && look.shadow)
        return lable.DrawLable(rect, text, {}, size, look.anchor, look.wrap, look.color, stroke,
                               look.strokeColor, shadow, look.shadowColor);
    if (look.stroke)
        return lable.DrawLable(rect, text, {}, size, look.anchor, look.wrap, look.color, stroke,
                               look.strokeColor);
    if (look.shadow)
        return lable.DrawLable(rect, text, {}, size, look.anchor, look.wrap, look.color, shadow,
                               look.shadowColor);
    // This form takes the angle itself, which is why the first test above asks for a layer as well
    // as an angle.
    lable.DrawLable(rect, text, {}, size, look.color, look.anchor, look.wrap, look.angle, look.pivot.x,
                    look.pivot.y);
}

void drawIconAndText(Rect rect, const std::string& icon, float iconSide, const std::string& text,
                     TextLook look) {
    // Leaves a gap of 0.15 of the icon. With an icon of 40 and a text of 60, the pair is 46 + 60 =
    // 106 wide and starts 53 left of the centre.
    const float indent = iconSide * 1.15f;
    look.fit = true;
    look.size = sizeToDraw({0, 0, rect.width - indent, rect.height}, text, look);
    // The size is final. The rectangle below is exactly as wide as the text, so a second fitting
    // could shrink it through rounding.
    look.fit = false;
    const float textWidth = gui::measure(text, {.fontSize = look.size}).x;
    const float left = rect.center().x - (indent + textWidth) / 2;
    drawPicture(icon, {left, rect.center().y - iconSide / 2, iconSide, iconSide});
    drawText({left + indent, rect.y, textWidth, rect.height}, text, look);
}

int sizeByLength(const std::string& text, int padding) {
    return static_cast<int>(ZUQ_GameView::StringFontSize(platform::textLength(text) + padding));
}

void drawPicture(const std::string& key, Rect rect) {
    ViewManagers::pZuq_Textures->DrawTexture(key, rect);
}

void drawPictureInRatio(const std::string& key, Rect rect) {
    drawPicture(key, withSameRatioHeight(rect));
}

void drawTapPrompt() {
    drawText(scaledRect(125, 375, 75, 30), InterfaceTexts::Tap + "...", {.size = fontPixels(18)});
}

void drawGreyOverlay() {
    drawPicture(TexturePaths::_GreyOverLay, wholeScreen());
}
