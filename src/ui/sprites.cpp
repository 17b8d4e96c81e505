/*
 * Plays a sprite sheet by turning elapsed time into a frame number, and that number into a crop of
 * the sheet.
 */
#include "ui/sprites.h"

#include "platform/clock.h"
#include "platform/gui.h"

ZUQ_Sprites::ZUQ_Sprites(Texture Img, int /*TotFrameCnt*/, float animationTime, int rowCount, int columnCount,
                         Rect imageDimension)
    : cropY(1 - 1.0f / rowCount),
      cropWidth(1.0f / columnCount),
      cropHeight(1.0f / rowCount),
      imgX(imageDimension.x),
      imgY(imageDimension.y),
      imgWidth(imageDimension.width),
      imgHeigth(imageDimension.height),
      TotalFrames(rowCount * columnCount),
      pSpriteImg(std::move(Img)),
      fTotAnimTime(animationTime),
      bShowAnim(true),
      nColumnCount(columnCount),
      nRowCount(rowCount) {}

void ZUQ_Sprites::draw() {
    if (!bShowAnim) return;
    frameTime += TotalFrames / fTotAnimTime * platform::frameTime();
    // Keeps the frame number below TotalFrames; any overshoot is dropped.
    if (frameTime >= TotalFrames) frameTime = 0;
    framenumber = static_cast<int>(frameTime);

    cropX = cropWidth * (framenumber % nColumnCount);
    // Texture coordinates start at the bottom, so rows count down from 1. With 2 rows and 4
    // columns, frame 5 has cropX 0.25 and cropY 0, the bottom row.
    cropY = 1 - cropHeight * (framenumber / nColumnCount + 1);
    gui::drawTexture(getDimension(), pSpriteImg, {cropX, cropY, cropWidth, cropHeight});
}
