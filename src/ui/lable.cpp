#include "ui/lable.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/system.h"
#include "ui/reference_space.h"

namespace {

using platform::TextAnchor;

/// Strokes and shadows are given in pixels for a phone's screen. In a small window they would
/// swamp the letters, so they shrink with it, down to one pixel.
Vec2 thinned(Vec2 offset) {
    constexpr float kPhoneWidth = 720;
    const float pixels = std::max(std::abs(offset.x), std::abs(offset.y));
    return offset * std::min(1.0f, std::max(platform::screenWidth() / kPhoneWidth, 1 / pixels));
}

/// One text in one place, painted layer by layer.
class Layers {
public:
    Layers(Rect rect, const std::string& text, const platform::Font& font, int size, TextAnchor anchor,
           bool wrap)
        : rect_(rect),
          text_(text),
          style_{.font = font, .fontSize = std::max(size, 1), .anchor = anchor, .wordWrap = wrap} {}

    void fill(Color color) { paint({0, 0}, color); }

    // A stroke or shadow of no width would lie hidden under the fill, and only muddy its edges.
    void stroke(float width, Color color) {
        if (width == 0) return;
        for (const Vec2& offset : {Vec2(-width, 0), Vec2(width, 0), Vec2(0, -width), Vec2(0, width)})
            paint(thinned(offset), color);
    }

    void shadow(Vec2 offset, Color color) {
        if (offset != Vec2(0)) paint(thinned(offset), color);
    }

private:
    void paint(Vec2 offset, Color color) {
        style_.color = color;
        gui::label(movedBy(rect_, offset.x, offset.y), text_, style_);
    }

    Rect rect_;
    const std::string& text_;
    platform::TextStyle style_;
};

}  // namespace

ZUQ_Lable::ZUQ_Lable() : m_font(platform::loadFont(kInterfaceFont)) {}

void ZUQ_Lable::LoadFont(const std::string& key) {
    if (!FontDict.contains(key)) FontDict[key] = platform::loadFont(key);
}

platform::Font ZUQ_Lable::getFont(const std::string& key) const {
    const auto found = FontDict.find(key);
    return found == FontDict.end() ? platform::Font{} : found->second;
}

void ZUQ_Lable::DrawLableFromCenter(Rect position, const std::string& text, const std::string& fontKey,
                                    int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed,
                                    Color fontColor, float strokeWidth, Color strokeColor, Vec2 ShadowWidth,
                                    Color shadowColor, float rotaionAngle, Vec2 rotationPivot) const {
    DrawLable(movedBy(position, -position.width / 2, -position.height / 2), text, fontKey, fontSize,
              txtAlignment, isWordWrapNeed, fontColor, strokeWidth, strokeColor, ShadowWidth, shadowColor,
              rotaionAngle, rotationPivot);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                          TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, float strokeWidth,
                          Color strokeColor, Vec2 ShadowWidth, Color shadowColor, float rotaionAngle,
                          Vec2 rotationPivot) const {
    const gui::SavedState saved;
    if (rotaionAngle != 0) gui::rotateAround(rotaionAngle, pivotOf(position, rotationPivot));
    DrawLable(position, text, fontKey, fontSize, txtAlignment, isWordWrapNeed, fontColor, strokeWidth,
              strokeColor, ShadowWidth, shadowColor);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                          float strokeWidth, Color strokeColor, Vec2 ShadowWidth, Color shadowColor) const {
    if (!gui::isRepaint()) return;
    Layers layers(position, text, m_font, fontSize, txtAlignment, isWordWrapNeed);
    layers.stroke(strokeWidth, strokeColor);
    layers.shadow(ShadowWidth, shadowColor);
    layers.fill(fontColor);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                          TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, float strokeWidth,
                          Color strokeColor) const {
    DrawLable(position, text, fontKey, fontSize, txtAlignment, isWordWrapNeed, fontColor, strokeWidth,
              strokeColor, Vec2(0), colors::kClear);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                          TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, Vec2 ShadowWidth,
                          Color shadowColor) const {
    DrawLable(position, text, fontKey, fontSize, txtAlignment, isWordWrapNeed, fontColor, 0, colors::kClear,
              ShadowWidth, shadowColor);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                          Color fontColor, TextAnchor txtAlignment, bool isWordWrapNeed, float rotationAngle,
                          float pivotX, float pivotY) const {
    if (rotationAngle != 0) gui::rotateAround(rotationAngle, pivotOf(position, {pivotX, pivotY}));
    DrawLable(position, text, fontKey, fontSize, txtAlignment, isWordWrapNeed, fontColor, 0, colors::kClear);
    if (rotationAngle != 0) gui::setMatrix(gui::Matrix(1));
}

void ZUQ_Lable::DrawLable(float x, float y, float w, float h, const std::string& text,
                          const std::string& fontKey, int fontSize, Color fontColor, TextAnchor txtAlignment,
                          bool isWordWrapNeed, float rotaionAngle, float pivotX, float pivotY) const {
    DrawLable({x, y, w, h}, text, fontKey, fontSize, fontColor, txtAlignment, isWordWrapNeed, rotaionAngle,
              pivotX, pivotY);
    gui::setMatrix(gui::Matrix(1));
}
