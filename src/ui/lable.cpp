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

/// One text in one place, painted layer by layer. The GUI transform is left as it was.
struct Layers {
    Rect rect;
    const std::string& text;
    platform::TextStyle& style;
    Color color;
    float strokeWidth = 0;
    Color strokeColor{};
    Vec2 shadow{};
    Color shadowColor{};
    float angle = 0;
    Vec2 pivot{};

    void draw(const platform::Font& font, int size, TextAnchor anchor, bool wrap) const {
        if (!gui::isRepaint()) return;
        style = {.font = font, .fontSize = std::max(size, 1), .anchor = anchor, .wordWrap = wrap};
        const gui::SavedState saved;
        if (angle != 0) gui::rotateAround(angle, pivotOf(rect, pivot));

        // A stroke or shadow of no width would lie hidden under the fill, and only muddy its edges.
        if (strokeWidth != 0)
            for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
                paint(thinned(side * strokeWidth), strokeColor);
        if (shadow != Vec2(0)) paint(thinned(shadow), shadowColor);
        paint({0, 0}, color);
    }

    void paint(Vec2 offset, Color layerColor) const {
        style.color = layerColor;
        gui::label(movedBy(rect, offset.x, offset.y), text, style);
    }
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

void ZUQ_Lable::DrawLableFromCenter(Rect position, const std::string& text, const std::string& /*fontKey*/,
                                    int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed,
                                    Color fontColor, float strokeWidth, Color strokeColor, Vec2 ShadowWidth,
                                    Color shadowColor, float rotaionAngle, Vec2 rotationPivot) const {
    const Rect centred = movedBy(position, -position.width / 2, -position.height / 2);
    Layers{centred,      text,        style_drawLablefromCentre,
           fontColor,    strokeWidth, strokeColor,
           ShadowWidth,  shadowColor, rotaionAngle,
           rotationPivot}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                          float strokeWidth, Color strokeColor, Vec2 ShadowWidth, Color shadowColor,
                          float rotaionAngle, Vec2 rotationPivot) const {
    Layers{position,     text,        style_StrokeShadowRotation,
           fontColor,    strokeWidth, strokeColor,
           ShadowWidth,  shadowColor, rotaionAngle,
           rotationPivot}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                          float strokeWidth, Color strokeColor, Vec2 ShadowWidth, Color shadowColor) const {
    Layers{position, text, style_StrokeShdow, fontColor, strokeWidth, strokeColor, ShadowWidth, shadowColor}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                          float strokeWidth, Color strokeColor) const {
    Layers{position, text, style_Stroke, fontColor, strokeWidth, strokeColor}.draw(
        m_font, fontSize, txtAlignment, isWordWrapNeed);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                          Vec2 ShadowWidth, Color shadowColor) const {
    Layers{.rect = position,
           .text = text,
           .style = style_Shadow,
           .color = fontColor,
           .shadow = ShadowWidth,
           .shadowColor = shadowColor}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
}

void ZUQ_Lable::DrawLable(Rect position, const std::string& text, const std::string& /*fontKey*/,
                          int fontSize, Color fontColor, TextAnchor txtAlignment, bool isWordWrapNeed,
                          float rotationAngle, float pivotX, float pivotY) const {
    Layers{.rect = position,
           .text = text,
           .style = style_Roation,
           .color = fontColor,
           .angle = rotationAngle,
           .pivot = {pivotX, pivotY}}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
    if (rotationAngle != 0) gui::setMatrix(gui::Matrix(1));
}

void ZUQ_Lable::DrawLable(float x, float y, float w, float h, const std::string& text,
                          const std::string& /*fontKey*/, int fontSize, Color fontColor,
                          TextAnchor txtAlignment, bool isWordWrapNeed, float rotaionAngle, float pivotX,
                          float pivotY) const {
    Layers{.rect = {x, y, w, h},
           .text = text,
           .style = style_Old,
           .color = fontColor,
           .angle = rotaionAngle,
           .pivot = {pivotX, pivotY}}
        .draw(m_font, fontSize, txtAlignment, isWordWrapNeed);
    gui::setMatrix(gui::Matrix(1));
}
