#pragma once

#include <string>
#include <unordered_map>

#include "core/types.h"
#include "platform/gui.h"

constexpr const char* kInterfaceFont = "Karion";

/// Draws every text of the interface, all in one font: `fontKey` is accepted and ignored.
/// Rectangles, sizes, strokes and shadows are pixels, angles degrees clockwise, and pivots
/// fractions of the rectangle's size. Text is not clipped to its rectangle.
class ZUQ_Lable {
public:
    ZUQ_Lable();

    void LoadFont(const std::string& key);
    platform::Font getFont(const std::string& key) const;

    /// As the fullest DrawLable, with the rectangle's position taken as its centre.
    void DrawLableFromCenter(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                             platform::TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor,
                             float strokeWidth, Color strokeColor, Vec2 ShadowWidth, Color shadowColor,
                             float rotaionAngle, Vec2 rotationPivot) const;
    /// Stroke, shadow and rotation.
    void DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                   platform::TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, float strokeWidth,
                   Color strokeColor, Vec2 ShadowWidth, Color shadowColor, float rotaionAngle,
                   Vec2 rotationPivot) const;
    /// Stroke and shadow.
    void DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                   platform::TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, float strokeWidth,
                   Color strokeColor, Vec2 ShadowWidth, Color shadowColor) const;
    /// Stroke only.
    void DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                   platform::TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, float strokeWidth,
                   Color strokeColor) const;
    /// Shadow only.
    void DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                   platform::TextAnchor txtAlignment, bool isWordWrapNeed, Color fontColor, Vec2 ShadowWidth,
                   Color shadowColor) const;
    /// Plain. Any angle but 0 resets the GUI transform afterwards.
    void DrawLable(Rect position, const std::string& text, const std::string& fontKey, int fontSize,
                   Color fontColor, platform::TextAnchor txtAlignment, bool isWordWrapNeed,
                   float rotationAngle, float pivotX, float pivotY) const;
    /// Plain. Always resets the GUI transform afterwards.
    void DrawLable(float x, float y, float w, float h, const std::string& text, const std::string& fontKey,
                   int fontSize, Color fontColor, platform::TextAnchor txtAlignment, bool isWordWrapNeed,
                   float rotaionAngle, float pivotX, float pivotY) const;

    std::unordered_map<std::string, platform::Font> FontDict;
    platform::Font m_font;

private:
    /// Each form of drawing has its own, and sets it afresh at every call.
    mutable platform::TextStyle style_drawLablefromCentre, style_StrokeShadowRotation, style_StrokeShdow,
        style_Stroke, style_Shadow, style_Roation, style_Old;
};
