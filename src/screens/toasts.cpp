// Notices that take no answer: they stand for a while and fade away.

#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "social/leaderboard_achievements.h"

using namespace screens;

namespace {

// The references let advance write the notice's state back to its owner; the times are plain
// copies, in seconds, good for one draw.
struct Fade {
    bool& shown;
    bool& fading;
    float& fadedSeconds;
    float shownAt;
    float standSeconds;
    float fadeSeconds;
};

/// Advances the notice by one draw and gives its opacity.
float advance(const Fade& fade) {
    if (!fade.fading) {
        // The draw that ends the standing time still returns full opacity; fading begins with the
        // next one.
        if (now() - fade.shownAt > fade.standSeconds) {
            fade.fadedSeconds = 0;
            fade.fading = true;
        }
        return 1;
    }
    // Falls from 1 to about 0.1: halfway through a fade of one second it is 1 - 0.9 * 0.5 = 0.55.
    // The frame's time is added afterwards, so the first fading draw is still opaque.
    const float opacity = 1 - 0.9f * fade.fadedSeconds / fade.fadeSeconds;
    fade.fadedSeconds += platform::frameTime();
    // Both flags fall together, so the notice starts with its standing time when it is next shown.
    if (fade.fadedSeconds > fade.fadeSeconds) fade.shown = fade.fading = false;
    return opacity;
}

void drawLockNotice(const std::string& text, Rect textRect, const Fade& fade) {
    const gui::SavedState saved;
    // advance moves the fade on with every call, so it must be called just once per draw. The
    // saved state keeps the opacity from reaching what is drawn later.
    gui::setColor(gui::color().withAlpha(advance(fade)));
    // Twice, to darken the translucent board.
    for (int layer = 0; layer < 2; ++layer)
        drawPicture(Pictures::_AlertBoard_IconBG, scaledRect(3, 200, 314, 80));
    drawText(textRect, text, {.size = fontPixels(14), .wrap = true, .stroke = 1, .shadow = 1});
}

}  // namespace

void ZUQ_GameView::Start_Toast(const std::string& text) {
    bToast = true;
    fToast_StartTime = now();
    pToastText = text;
    constexpr int kLongText = 30;
    const int length = platform::textLength(text);
    // Short texts widen the box by 10 units a character: 12 characters give 140. Longer ones get a
    // fixed 240, and the font shrinks to fit when drawn.
    const float width = sx(length > kLongText ? 240 : 20 + 10 * length);
    rect_Toast = {platform::screenWidth() / 2 - width / 2, sy(400), width, sy(25)};
}

void ZUQ_GameView::draw_ToastMessage() {
    // Stands for 2 seconds and fades for 1.
    const Fade fade{bToast, bToast_Alpha, fToastAlpha_StartTime, fToast_StartTime, 2, 1};
    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(advance(fade)));
    gui::drawTexture(rect_Toast, rect_Black);
    drawText(rect_Toast, pToastText,
             {.size = CalculateFontSize(rect_Toast, 0.6f, pToastText, fontPixels(10), fontPixels(20), 0.06f),
              .stroke = 1,
              .shadow = 1});
}

// The standing time comes from a View field; the fade takes half a second.
void screens::drawChaseLockToast() {
    drawLockNotice(Texts::Complete5Levels, scaledRect(20, 205, 280, 70),
                   {View::bChaseLockedAlert, View::bChaseLock_Alpha, View::fChaseLockAlpha_StartTime,
                    View::fChaseLockAlert_StartTime, View::fChaseLockAlert_TotTime, 0.5f});
}

void ZUQ_GameView::draw_DailyChallenge_LockAlert() {
    drawLockNotice(Texts::Complete10Mission, scaledRect(20, 200, 280, 80),
                   {bDailyChallenge_LockedAlert, bDailyChallenge_Lock_Alpha,
                    fDailyChallenge_LockAlpha_StartTime, fDailyChallenge_LockAlert_StartTime, 1, 0.5f});
}

void ZUQ_GameView::showGameCenterAlert() {
    constexpr float kSignInPatience = 2;
    if (pLeaderBoard->isGameCenterProcessed || nScreenMode == Screen_GameScreen) return;
    // Gives the sign-in more than two seconds before the player is told about it.
    if (now() - pLeaderBoard->gameCenterProcessStartTime <= kSignInPatience) return;
    // Set before the toast starts, so later draws return early and the notice is not repeated.
    pLeaderBoard->isGameCenterProcessed = true;
    Start_Toast(Constants::PlayerNotSignedIn);
}
