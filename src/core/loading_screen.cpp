/*
 * Shows a picture with a progress bar driven by fixed ticks, and asks for the game scene along the
 * way. The object is kept across scenes, so it goes on ticking and drawing after the switch.
 */
#include "core/loading_screen.h"

#include "platform/assets.h"
#include "platform/gui.h"
#include "platform/system.h"

namespace {

constexpr int kGameScene = 3;

constexpr float kProgressPerStep = 0.009f;
// Reached on the 12th tick, at 0.108, so the picture gets some ticks on screen before loading is
// requested.
constexpr float kLoadAtProgress = 0.1f;
constexpr float kFullAtProgress = 0.9f;
constexpr float kLingerSeconds = 1;

// Where the bar is painted. Its height, too, is a share of the screen's width.
constexpr float kBarWidth = 170.0f / 320;
constexpr float kBarTop = 230.0f / 480;
constexpr float kBarHeight = 0.15f;

}  // namespace

void LoadingScreen::start() {
    loadingBG = platform::loadTexture("Images/LoadingScreen_BG2");
    const float width = platform::screenWidth();
    const float height = platform::screenHeight();
    rect_loadingBarFilled = {0, 0, width, height};
    // On a 320 by 480 screen this gives x 75, y 230, width 170 and height 48.
    rect_loadingBG = {(width - kBarWidth * width) / 2, kBarTop * height, kBarWidth * width,
                      kBarHeight * width};
    platform::keepAcrossScenes(object());
}

void LoadingScreen::fixedUpdate() {
    if (tempVal < 1) tempVal += kProgressPerStep;
    if (tempVal >= kLoadAtProgress && canSwitch) {
        platform::loadScene(kGameScene);
        canSwitch = false;
    }
    if (tempVal > kFullAtProgress) platform::destroy(platform::findObject("Loading Camera"), kLingerSeconds);
}

void LoadingScreen::onGui() {
    gui::drawTexture(rect_loadingBarFilled, loadingBG);
    if (tempVal >= kFullAtProgress) return;
    const Rect& bar = rect_loadingBG;
    // The painted bar is already full; a box hides its remaining part. At 0.25 it covers the right
    // three quarters.
    gui::box({bar.x + bar.width * tempVal, bar.y, bar.width * (1 - tempVal), bar.height});
}
