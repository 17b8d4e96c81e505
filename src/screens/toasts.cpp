// Notices that take no answer: they stand for a while and fade away.

#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "social/leaderboard_achievements.h"

using namespace screens;

namespace {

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
        if (now() - fade.shownAt > fade.standSeconds) {
            fade.fadedSeconds = 0;
            fade.fading = true;
        }
        return 1;
    }
    const float opacity = 1 - 0.9f * fade.fadedSeconds / fade.fadeSeconds;
    fade.fadedSeconds += platform::frameTime();
    if (fade.fadedSeconds > fade.fadeSeconds) fade.shown = fade.fading = false;
    return opacity;
}

void drawLockNotice(const std::string& text, const Fade& fade) {
    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(advance(fade)));
    // Twice, to darken the translucent board.
    for (int layer = 0; layer < 2; ++layer)
        drawPicture(Pictures::_AlertBoard_IconBG, scaledRect(3, 200, 314, 80));
    drawText(scaledRect(20, 200, 280, 80), text,
             {.size = fontPixels(17), .wrap = true, .stroke = 1, .shadow = 1});
}

}  // namespace

void ZUQ_GameView::Start_Toast(const std::string& text) {
    bToast = true;
    fToast_StartTime = now();
    pToastText = text;
    const float width = std::min(gui::measure(text, {.fontSize = fontPixels(15)}).x + sx(30), sx(310));
    rect_Toast = {platform::screenWidth() / 2 - width / 2, sy(400), width, sy(25)};
}

void ZUQ_GameView::draw_ToastMessage() {
    const Fade fade{bToast, bToast_Alpha, fToastAlpha_StartTime, fToast_StartTime, 2, 1};
    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(advance(fade)));
    drawPlate(rect_Toast);
    drawText(narrowedBy(rect_Toast, sx(10)), pToastText, {.size = fontPixels(15), .fit = true});
}

void screens::drawChaseLockToast() {
    drawLockNotice(Texts::Complete5Levels,
                   {View::bChaseLockedAlert, View::bChaseLock_Alpha, View::fChaseLockAlpha_StartTime,
                    View::fChaseLockAlert_StartTime, View::fChaseLockAlert_TotTime, 0.5f});
}

void ZUQ_GameView::draw_DailyChallenge_LockAlert() {
    drawLockNotice(Texts::Complete10Mission,
                   {bDailyChallenge_LockedAlert, bDailyChallenge_Lock_Alpha,
                    fDailyChallenge_LockAlpha_StartTime, fDailyChallenge_LockAlert_StartTime, 1, 0.5f});
}

void ZUQ_GameView::showGameCenterAlert() {
    constexpr float kSignInPatience = 2;
    if (pLeaderBoard->isGameCenterProcessed || nScreenMode == Screen_GameScreen) return;
    if (now() - pLeaderBoard->gameCenterProcessStartTime <= kSignInPatience) return;
    pLeaderBoard->isGameCenterProcessed = true;
    Start_Toast(Constants::PlayerNotSignedIn);
}
