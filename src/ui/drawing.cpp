#include "ui/drawing.h"

#include "core/texture_paths.h"
#include "ui/lable.h"
#include "ui/textures.h"
#include "ui/view_resources.h"

void drawText(Rect rect, const std::string& text, const TextLook& look) {
    ViewManagers::pZuq_Lable->DrawLable(rect, text, {}, look.size, look.anchor, look.wrap, look.color,
                                        look.stroke, look.strokeColor, Vec2(look.shadow), look.shadowColor,
                                        look.angle, look.pivot);
}

void drawPicture(const std::string& key, Rect rect) {
    ViewManagers::pZuq_Textures->DrawTexture(key, rect);
}

void drawPictureInRatio(const std::string& key, Rect rect) {
    drawPicture(key, withSameRatioHeight(rect));
}

void drawGreyOverlay() {
    drawPicture(TexturePaths::_GreyOverLay, wholeScreen());
}
