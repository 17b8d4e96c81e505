/*
 * Holds the data of one flight: three control points with a size for each, a curve parameter with
 * its speed, and a picture or a text to show. The two constructors choose between picture and
 * text. Nothing here advances fTime or draws.
 */
#pragma once

#include <string>
#include <utility>

#include "core/types.h"

/// Flies a picture or a text over the screen in a quadratic Bezier arc.
struct ZUQ_BezierAnimation {
    // Leaves the text empty and its font size 0.
    ZUQ_BezierAnimation(Vec3 strt, Vec3 centre, Vec3 end, float strTime, float animSpd, float strtWidth,
                        float strtHeight, float centerWidth, float centerHeight, float endWidth,
                        float endHeight, Texture textureToDisplay, bool sameRatio)
        : StrtPos(strt),
          IntermediatePos(centre),
          TarPos(end),
          fTime(strTime),
          fAnimSpd(animSpd),
          pTexture(std::move(textureToDisplay)),
          fstrtWidth(strtWidth),
          fstrtHeight(strtHeight),
          fcenterWidth(centerWidth),
          fcenterHeight(centerHeight),
          fendWidth(endWidth),
          fendHeight(endHeight),
          isSameRatio(sameRatio) {}

    // Delegates with an empty texture and isSameRatio false. The text fields are set in the body
    // because a delegating constructor may not initialise members beside the delegation.
    ZUQ_BezierAnimation(Vec3 strt, Vec3 centre, Vec3 end, float strTime, float animSpd, float strtWidth,
                        float strtHeight, float centerWidth, float centerHeight, float endWidth,
                        float endHeight, std::string text, Color textcolor, float fontsize)
        : ZUQ_BezierAnimation(strt, centre, end, strTime, animSpd, strtWidth, strtHeight, centerWidth,
                              centerHeight, endWidth, endHeight, Texture{}, false) {
        textToDisplay = std::move(text);
        textColor = textcolor;
        fFontSize = fontsize;
    }

    Vec3 StrtPos, IntermediatePos, TarPos;
    float fTime;       ///< the curve's parameter, 0 to 1
    // At 0.25 the parameter grows by 0.5 a second, so a flight starting from 0 lasts two seconds.
    float fAnimSpd;    ///< half the parameter's growth per second
    Texture pTexture;  ///< empty for a text
    float fstrtWidth, fstrtHeight;
    float fcenterWidth, fcenterHeight;
    float fendWidth, fendHeight;
    std::string textToDisplay;
    Color textColor{};
    float fFontSize = 0;
    bool isSameRatio;
};
