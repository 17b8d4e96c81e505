/*
 * Each drawing method packs its arguments into a temporary Layers value, setting only the effects
 * its form has, and Layers::draw paints the text as one to seven stacked labels. The font is
 * m_font, loaded in the constructor; the dictionary that LoadFont fills serves getFont and plays
 * no part in drawing. Each form writes its style member through a reference, which is why these
 * const methods need the styles to be mutable.
 */
#include "ui/lable.h"

#include <algorithm>
#include <optional>

#include "platform/assets.h"
#include "ui/reference_space.h"

namespace {

using platform::TextAnchor;

/// One text in one place, painted layer by layer: the outline's four copies, the fill, the shadow
/// and the fill again, each only in the forms that have it. The GUI transform is left as it was.
struct Layers {
    Rect rect;
    // Text and style are references, so a Layers value must not outlive the call that builds it;
    // each use below draws within the same expression.
    const std::string& text;
    platform::TextStyle& style;
    Color color;
    // Empty means no outline, while a width of 0 still paints the four copies, all at the text's
    // own place.
    std::optional<float> strokeWidth;
    Color strokeColor{};
    std::optional<Vec2> shadow;
    Color shadowColor{};
    float angle = 0;
    Vec2 pivot{};

    void draw(const platform::Font& font, int size, TextAnchor anchor, bool wrap) const {
        if (!gui::isRepaint()) return;
        // Assigning a whole new style also resets the fields not named here, the colour among
        // them, so paint has to set the colour before each label. A size of 0 or less becomes 1.
        style = {.font = font, .fontSize = std::max(size, 1), .anchor = anchor, .wordWrap = wrap};
        const gui::SavedState saved;
        // Must follow the saving of the state, or the turn would outlast this call. The layers
        // share one pivot, taken from the unshifted rectangle, so outline and shadow turn together
        // with the text.
        if (angle != 0) gui::rotateAround(angle, pivotOf(rect, pivot));

        // With a width of 2 and a rectangle at (100, 50), the copies stand at (98, 50), (102, 50),
        // (100, 48) and (100, 52).
        if (strokeWidth)
            for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
                paint(side * *strokeWidth, strokeColor);
        // Skipped when there is only a shadow, as the last fill is then enough. Plain text takes 1
        // label, shadow 2, stroke 5, and both together 7.
        if (strokeWidth || !shadow) paint({0, 0}, color);
        if (!shadow) return;
        // The shadow is painted over the outline and the first fill, so the text needs its fill
        // once more on top.
        paint(*shadow, shadowColor);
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

// A key that was never loaded gives a default font, and the lookup adds no entry for it.
platform::Font ZUQ_Lable::getFont(const std::string& key) const {
    const auto found = FontDict.find(key);
    return found == FontDict.end() ? platform::Font{} : found->second;
}

void ZUQ_Lable::DrawLableFromCenter(Rect position, const std::string& text, const std::string& /*fontKey*/,
                                    int fontSize, TextAnchor txtAlignment, bool isWordWrapNeed,
                                    Color fontColor, float strokeWidth, Color strokeColor, Vec2 ShadowWidth,
                                    Color shadowColor, float rotaionAngle, Vec2 rotationPivot) const {
    // A position of (200, 100) with size 80 by 40 becomes a rectangle at (160, 80). The pivot is
    // then a fraction of this moved rectangle.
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
    // Draw has already restored the caller's transform; this replaces it with identity, so a
    // caller with a transform of its own must set it again.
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
    // Runs for an angle of 0 too, and on events other than repaint, because the early return
    // leaves only Layers::draw.
    gui::setMatrix(gui::Matrix(1));
}
