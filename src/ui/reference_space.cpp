/*
 * Converts coordinates and lengths between reference units and pixels, each axis by its own
 * factor: on a screen 640 pixels wide, x 10 becomes 20.
 */
#include "ui/reference_space.h"

#include "platform/system.h"

float ZUQ_UIcommonFunc::ScaleX(float x) {
    return x / kReferenceWidth * platform::screenWidth();
}
float ZUQ_UIcommonFunc::ScaleY(float y) {
    return y / kReferenceHeight * platform::screenHeight();
}
float ZUQ_UIcommonFunc::reScaleX(float x) {
    return x / platform::screenWidth() * kReferenceWidth;
}
float ZUQ_UIcommonFunc::reScaleY(float y) {
    return y / platform::screenHeight() * kReferenceHeight;
}
