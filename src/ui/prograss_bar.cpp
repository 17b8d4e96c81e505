/*
 * Each draw clamps the value, turns it into a filled fraction, and cuts the filler's rectangle and
 * its texture by that fraction before painting it over the container. The cut starts from the
 * Initial_ fields, which keep the full filler from construction, so repeated draws do not shrink
 * it further.
 */
#include "ui/prograss_bar.h"

#include <algorithm>

#include "platform/gui.h"

ZUQ_PrograssBar::ZUQ_PrograssBar(Texture containerTex, Rect containerDimension, Texture fillerTex,
                                 Rect fillerDimension, int direction, float curPercent_0_to_1,
                                 float totPercent_0_to_1, Rect mirrorRect)
    : Initial_fillerWidth(fillerDimension.width),
      Initial_fillerX(fillerDimension.x),
      Initial_fillerHeight(fillerDimension.height),
      Initial_fillerY(fillerDimension.y),
      containerTexture(std::move(containerTex)),
      fillerTexture(std::move(fillerTex)),
      fill_dir(direction),
      curPrograssVal(curPercent_0_to_1),
      totPrograssVal(totPercent_0_to_1),
      mirroredRect(mirrorRect) {
    setDimensions(containerDimension, fillerDimension);
}

// Moves the bar, but draw then overwrites what its direction computes: x and width from the right,
// width alone from the left, y and height from the bottom.
void ZUQ_PrograssBar::setDimensions(Rect containerDimension, Rect fillerDimension) {
    containerX = containerDimension.x;
    containerY = containerDimension.y;
    containerWidth = containerDimension.width;
    containerHeight = containerDimension.height;
    fillerX = fillerDimension.x;
    fillerY = fillerDimension.y;
    fillerCurWidth = fillerDimension.width;
    fillerCurHeight = fillerDimension.height;
}

void ZUQ_PrograssBar::draw(float curPrograss) {
    // With the default limits, 1.3 is drawn as 1 and -0.2 as 0.
    curPrograssVal = std::min(std::max(curPrograss, minPrograssValue), maxPrograssValue);
    ratio = curPrograssVal / totPrograssVal;
    const float empty = 1 - ratio;

    switch (fill_dir) {
        case Fill_FromRight:
            // The right edge stays put: a full filler at x 100, 200 wide, drawn at 0.25 starts at
            // 250 and is 50 wide. The width comes from the next case.
            fillerX = Initial_fillerX + empty * Initial_fillerWidth;
            ImgCropX = empty;
            [[fallthrough]];
        case Fill_FromLeft:
            fillerCurWidth = ratio * Initial_fillerWidth;
            ImgCropWidth = ratio;
            break;
        case Fill_FromBottom:
            // The bottom edge stays put: from y 40 and height 100, a ratio of 0.3 gives y 110 and
            // height 30.
            fillerY = Initial_fillerY + empty * Initial_fillerHeight;
            fillerCurHeight = ratio * Initial_fillerHeight;
            ImgCropY = empty;
            ImgCropHeight = ratio;
            break;
    }

    gui::drawTexture(getContainerDimensions(), containerTexture, mirroredRect);
    gui::drawTexture(getFillerdimensions(), fillerTexture,
                     {ImgCropX * mirroredRect.width, ImgCropY * mirroredRect.y,
                      ImgCropWidth * mirroredRect.width, ImgCropHeight * mirroredRect.height});
}
