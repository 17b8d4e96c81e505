/*
 * Turns tables of button specifications into working widgets. Each entry refers to a button owned
 * elsewhere, which build overwrites, connects to the view and gives the path of its entrance
 * slide.
 */
#include "ui/catalogue.h"

#include "ui/textures.h"

namespace catalogue {
namespace {

void aimSlide(ZUQ_Button& button) {
    switch (button.nStartupAnimationType) {
        case Entrance_FromTop: return button.setAnimProperties(-button.Height, button.Y, 0);
        case Entrance_FromLeft: return button.setAnimProperties(-button.Width, button.X, 0);
        case Entrance_FromRight:
            // Slides start wholly off the screen and end at the button's own place, so the
            // rectangle must be set before this is called.
            return button.setAnimProperties(sx(kReferenceWidth) + button.Width, button.X, 0);
    }
}

ZUQ_Button makeButton(const ButtonSpec& spec) {
    const Rect rect = spec.rect;
    if (!spec.picture) return {spec.id, rect.x, rect.y, rect.width, rect.height};
    return ZUQ_Button(rect, picture(spec.picture), spec.id, 0, spec.shape == SameRatio, 0, {0, 0},
                      spec.entrance.kind, spec.entrance.seconds, spec.attention.kind, spec.attention.seconds,
                      spec.attention.pause);
}

}  // namespace

void build(std::initializer_list<ButtonSpec> buttons) {
    for (const ButtonSpec& spec : buttons) {
        // Replaces the whole button, including its listener and slide positions, so both must be
        // set after it.
        spec.button = makeButton(spec);
        spec.button.setListener(&View::instance());
        aimSlide(spec.button);
    }
}

Texture picture(const char* key) {
    return View::pZuq_Textures->GetTexture(key);
}

ZUQ_Sprites tappingHand(Rect rect) {
    constexpr int kFrames = 4;
    return {picture(Pictures::_HandTap), kFrames, 1, 1, kFrames, rect};
}

ZUQ_Scroller verticalScroller() {
    ZUQ_Scroller scroller(sy(kReferenceHeight) / 4, {50, 50}, Vertical_Scroll);
    scroller.setListener(&View::instance());
    return scroller;
}

}  // namespace catalogue
