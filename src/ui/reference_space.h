#pragma once

#include "core/types.h"

/// Every screen is laid out in a portrait space of this size, with y growing downwards.
constexpr float kReferenceWidth = 320;
constexpr float kReferenceHeight = 480;

/// Conversions between reference units and pixels, by the screen's size at the time of the call.
class ZUQ_UIcommonFunc {
public:
    static float ScaleX(float x);
    static float ScaleY(float y);
    static float reScaleX(float x);
    static float reScaleY(float y);
};

/// Short forms for layout code: reference units to pixels.
inline float sx(float x) {
    return ZUQ_UIcommonFunc::ScaleX(x);
}
inline float sy(float y) {
    return ZUQ_UIcommonFunc::ScaleY(y);
}

/// A font size in whole pixels. Text scales with the screen's width.
inline int fontPixels(float size) {
    return static_cast<int>(sx(size));
}

/// A reference rectangle in pixels.
inline Rect scaledRect(float x, float y, float width, float height) {
    return {sx(x), sy(y), sx(width), sy(height)};
}

/// A square in pixels, whatever the screen's shape; its side scales with the screen's width.
inline Rect scaledSquare(float x, float y, float side) {
    return {sx(x), sy(y), sx(side), sx(side)};
}

inline Rect wholeScreen() {
    return scaledRect(0, 0, kReferenceWidth, kReferenceHeight);
}

/// The interface's hit test: all four edges count.
inline bool isOnOrInside(Rect rect, Vec2 point) {
    return point.x >= rect.x && point.x <= rect.xMax() && point.y >= rect.y && point.y <= rect.yMax();
}

inline Rect movedBy(Rect rect, float dx, float dy) {
    return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

/// With that much taken off the left and off the right.
inline Rect narrowedBy(Rect rect, float margin) {
    return {rect.x + margin, rect.y, rect.width - 2 * margin, rect.height};
}

/// A pixel size's width over its height, as measured in the reference space. A same-ratio picture
/// is drawn width x ratio high, so one that is square in the reference space stays square.
inline float referenceRatio(float width, float height) {
    return ZUQ_UIcommonFunc::reScaleX(width) / ZUQ_UIcommonFunc::reScaleY(height);
}

inline Rect withSameRatioHeight(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.width * referenceRatio(rect.width, rect.height)};
}

/// The point at those fractions of the rectangle's size, from its top left.
inline Vec2 pivotOf(Rect rect, Vec2 fractions) {
    return {rect.x + fractions.x * rect.width, rect.y + fractions.y * rect.height};
}

inline Rect scaledAboutCentre(Rect rect, float scale) {
    const Vec2 size = Vec2{rect.width, rect.height} * scale;
    return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}
