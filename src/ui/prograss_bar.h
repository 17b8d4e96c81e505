#pragma once

#include "core/types.h"

enum FillDirection : int { Fill_FromLeft = 1, Fill_FromRight, Fill_FromBottom };

/// A container picture under a filler picture that is cut to show a value. All in pixels.
class ZUQ_PrograssBar {
public:
    ZUQ_PrograssBar() = default;
    /// `mirrorRect` is in texture coordinates: a width of -1 mirrors both pictures.
    ZUQ_PrograssBar(Texture containerTex, Rect containerDimension, Texture fillerTex, Rect fillerDimension,
                    int direction, float curPercent_0_to_1, float totPercent_0_to_1, Rect mirrorRect);

    void draw(float curPrograss);

    /// The filler as last drawn.
    Rect getFillerdimensions() const { return {fillerX, fillerY, fillerCurWidth, fillerCurHeight}; }
    Rect getContainerDimensions() const { return {containerX, containerY, containerWidth, containerHeight}; }
    /// Leaves the full filler's rectangle, from which draw works, as it was built.
    void setDimensions(Rect containerDimension, Rect fillerDimension);

    float containerX = 0, containerY = 0, containerWidth = 0, containerHeight = 0;
    float fillerX = 0, fillerY = 0, fillerCurWidth = 0, fillerCurHeight = 0;
    float Initial_fillerWidth = 0, Initial_fillerX = 0, Initial_fillerHeight = 0, Initial_fillerY = 0;
    Texture containerTexture, fillerTexture;
    bool isLeftToRight = false;  ///< fill_dir decides
    int fill_dir = Fill_FromLeft;
    float curPrograssVal = 0;
    float totPrograssVal = 1;
    float ratio = 0;  ///< the filled fraction last drawn
    float ImgCropX = 0, ImgCropY = 0, ImgCropWidth = 1, ImgCropHeight = 1;
    float minPrograssValue = 0, maxPrograssValue = 1;
    Rect mirroredRect{0, 0, 1, 1};
};
