/*
 * Draws the speech cloud over the hero and, in the bring-back lesson, the frozen demonstration
 * that follows it. All progress lives in the static fields of View, so the cloud must have its
 * start times set before its flag is raised. Each call advances the cloud's fade and draws it;
 * when the fade ends, endPrompt hands over to the demonstration.
 */
#include "hud/bring_back_prompts.h"

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "ui/drawing.h"
#include "ui/ease_function.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

constexpr float kFadeSeconds = 0.5f;
constexpr float kTapTextSeconds = 3;
constexpr float kHandSeconds = 5;
constexpr int kHandPressFrame = 2;

void endPrompt() {
    View::bBringBackAlert = View::bBringBackAlert_Alpha = false;
    if (!View::pHero->isBringBackLesson()) return;
    View::fBringBack_Demo__TaptoContinue_StartTime = platform::gameTime();
    View::bBringBackDemoTapToContinueAlert = true;
    View::freezeGame(true);
}

/// Gives the cloud's opacity.
float advancePrompt() {
    const float now = platform::gameTime();
    const float faded = (now - View::fBringBack_Alert_Alpha_StartTime) / kFadeSeconds;
    if (View::bBringBackAlert_Alpha) {
        // The fade has to pass its full half second before the prompt ends. The cloud is still
        // drawn once more in that frame, at 0.1.
        if (faded > 1) endPrompt();
        return platform::lerpClamped(1, 0.1f, faded);
    }
    if (now - View::fBringBack_Alert_StrtTime > View::fBringBack_Alert_TotTime) {
        // The value of faded was worked out from the old start time, so this frame still returns
        // the fade-in's opacity and the fade-out begins with the next call.
        View::fBringBack_Alert_Alpha_StartTime = now;
        View::bBringBackAlert_Alpha = true;
    }
    // Clamping holds the cloud at full opacity after the fade-in: 0.25 seconds in gives 0.6, and
    // anything from 0.5 seconds on gives 1.
    return platform::lerpClamped(0.2f, 1, faded);
}

void drawCloud(float opacity) {
    Rect& cloud = View::rect_BringBackAlert;
    const Vec3 head = platform::Camera::main()->worldToScreen(View::pHero->Hero_HeadPos.position());
    cloud.x = head.x - sx(15);
    // The head's y counts from the bottom of the screen and is used as it is, so where the cloud
    // floats depends on how low the run's camera keeps the head.
    cloud.y = head.y + sy(125);

    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(opacity));
    drawPicture(Constants::_TalkingCloud, cloud);
    drawText(movedBy(cloud, 0, -sy(4)), View::sBringBackAlertText,
             {.size = fontPixels(10), .wrap = true, .shadow = 1});
}

void drawArrowToMap() {
    ZUQ_Animator& loop = View::pAnim_MissionCompleted_star3;
    // Restarting the finished animator makes the arrow repeat its move from sy(100) to sy(50). The
    // animator belongs to View, so its progress is shared with any other user.
    if (loop.isAnimFinished()) loop.resetAllValues();
    const gui::SavedState saved;
    gui::rotateAround(35, wholeScreen().center());
    drawPicture(Constants::_Arrow, {View::rect_ArrowDim.x + sx(20),
                                    loop.easeFunctions(sy(100), sy(50), 1, Linear), sx(64), sy(64)});
}

void drawDemonstration() {
    drawPicture(Constants::_countDown_Bg, wholeScreen());
    Rect band = View::rect_MissionPopup;
    band.height *= 1.2f;
    drawPicture(Constants::_PopupInfoBG, band);
    drawText(View::rect_MissionPopup, View::sBringBackDemoText,
             {.size = View::fontSize_missionPopupInfo, .wrap = true, .shadow = 2});
    drawArrowToMap();

    const float shown = platform::gameTime() - View::fBringBack_Demo__TaptoContinue_StartTime;
    if (shown > kTapTextSeconds) drawTapPrompt();
    // The hand shows for one second only: at 5.5 seconds both text and hand are drawn, at 6.5 just
    // the text.
    if (shown > kHandSeconds && shown <= kHandSeconds + 1) {
        View::pZUQ_Sprites_MissionInfoTap.draw();
        if (View::pZUQ_Sprites_MissionInfoTap.getFramNumber() == kHandPressFrame)
            drawPicture(Constants::_CountDown_Glow, scaledRect(180, 285, 60, 60));
    }
}

}  // namespace

void drawBringBackPrompts() {
    // The cloud comes first because advancePrompt can raise the flag tested next, which lets the
    // demonstration start in the same frame.
    if (View::bBringBackAlert) drawCloud(advancePrompt());
    if (View::bBringBackDemoTapToContinueAlert && View::pHero->isBringBackLesson()) drawDemonstration();
}
