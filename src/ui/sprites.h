#pragma once

#include "core/types.h"

/// A looping animation whose frames lie on one picture, in rows from the top.
class ZUQ_Sprites {
public:
    ZUQ_Sprites() = default;
    /// Every cell of the sheet is a frame, whatever `TotFrameCnt` says.
    ZUQ_Sprites(Texture Img, int TotFrameCnt, float animationTime, int rowCount, int columnCount,
                Rect imageDimension);

    /// Draws, and advances by the frame's duration at every call.
    void draw();

    int getFramNumber() const { return framenumber; }
    Rect getDimension() const { return {imgX, imgY, imgWidth, imgHeigth}; }
    /// Despite the name, true shows and runs the animation and false hides it.
    void setStop(bool flag) { bShowAnim = flag; }

    float cropX = 0, cropY = 0, cropWidth = 1, cropHeight = 1;  ///< texture coordinates
    float imgX = 0, imgY = 0, imgWidth = 0, imgHeigth = 0;      ///< pixels
    int framenumber = 0;
    int TotalFrames = 1;
    float frameTime = 0;  ///< the clock, in frames
    Texture pSpriteImg;
    float fTotAnimTime = 1;  ///< seconds a loop
    bool bShowAnim = false;
    int nColumnCount = 1, nRowCount = 1;
};

class ZUQ_SpriteAnim {};
