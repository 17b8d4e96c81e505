// The three windows of the rate-it dialog.

#include "core/constants.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "social/rate_it.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using platform::TextAnchor;

// In reference units. The first window slides to the middle of the screen instead of its own y.
constexpr Rect rect_AskRateBg{40, 170, 240, 130}, rect_RatenowBg{30, 110, 260, 230},
    rectTxtArea{65, 204, 180, 90};

constexpr float kThanksSeconds = 2;
// Names the text area for the focus test, so both calls in drawFeedbackText must use the same
// constant.
constexpr const char* kFeedbackControl = "rateItFeedback";

Rect inPixels(Rect rect) {
    return scaledRect(rect.x, rect.y, rect.width, rect.height);
}

/// The board with its white frame, the corner picture hanging over its top left and the close button
/// over its top right. The feedback window sizes both small squares by the width alone.
void drawWindow(Rect window, ZUQ_Button& close, bool squareCorners = false) {
    drawPicture(C::_RateitBg, window);
    View::pZuq_Textures->drawBorder(window, 6, View::Border_White);
    const float side = squareCorners ? sx(40) : sy(40), closeSide = squareCorners ? sx(25) : sy(25);
    drawPicture(C::_ScoreMultiplier, {window.x - sx(10), window.y - sy(15), sx(40), side});
    // Placed anew on each drawing, so the close button follows the sliding board and moves to the
    // corner of whichever window is open. The position from the constructor does not last.
    close.setDimensions(window.xMax() - sx(25), window.y - sy(1), sx(25), closeSide);
    close.Draw_Button();
}

void write(Rect rect, const std::string& text, float size, Color color = colors::kWhite) {
    drawText(rect, text, {.size = fontPixels(size), .color = color, .wrap = true, .shadow = 1});
}

void drawCaptioned(const ZUQ_Button& button, const std::string& caption) {
    button.Draw_Button();
    drawText(button.hitArea(), caption, {.size = sizeByLength(caption), .wrap = true, .shadow = 1});
}

void drawMailField(float y, const std::string& name, int nameSize, const std::string& value) {
    drawText(scaledRect(45, y, 100, 30), name,
             {.size = nameSize, .anchor = TextAnchor::MiddleLeft, .shadow = 1});
    drawText(scaledRect(110, y, 90, 30), " : " + value,
             {.size = fontPixels(12), .anchor = TextAnchor::MiddleLeft, .shadow = 1});
}

}  // namespace

// Window_None matches no case, so nothing is drawn after hide().
void ZUQ_RateIt::drawRateItAlert() {
    switch (nRateAlertWindow) {
        case Window_Ask: DrawAskRateit(); break;
        case Window_RateNow: DrawRateNow(); break;
        case Window_Feedback: DrawfeedbackView(); break;
    }
}

void ZUQ_RateIt::DrawAskRateit() {
    constexpr float kHeight = rect_AskRateBg.height;
    constexpr float kRestY = (kReferenceHeight - kHeight) / 2;
    // The slide out is given minus the board's height: at y = -130 a board 130 high has its lower
    // edge at 0, just above the screen.
    const float y = pAnimator_Ask.getIsReverse()
                        ? pAnimator_Ask.easeFunctions(-kHeight, kRestY, 1, Back_easeIn)
                        : pAnimator_Ask.easeFunctions(0, kRestY, 1.5f, Back_easeOut);
    // The end of the slide out is noticed only here, so the dialog has to be drawn until then or
    // it would not be hidden. Nothing more is drawn in this call, as the window is gone.
    if (pAnimator_Ask.hasClosed()) return setCloseButEvents(false);

    drawWindow(scaledRect(rect_AskRateBg.x, y, rect_AskRateBg.width, kHeight), btnClose);
    write(scaledRect(56, y, 210, 80), C::RateYourExp, 12);
    for (ZUQ_Button& star : btnStars) {
        // The stars sit 67 units below the board's top and move with it; the height set in the
        // constructor is overwritten.
        star.setY(sy(y + 67));
        star.Draw_Button();
    }

    if (!bThankFeedBack) return;
    write(scaledRect(60, y + 95, 200, 40), "Thanks for your feedback", 11);
    // For thanks that began at second 10, the slide starts on the first frame after second 12.
    // slideOut() clears the flag, so this happens once, while the thanks stay readable during the
    // slide.
    if (bThankFeedback_Close && platform::gameTime() - fThankFeedback_StrtTime > kThanksSeconds) slideOut();
}

void ZUQ_RateIt::DrawRateNow() {
    drawWindow(inPixels(rect_RatenowBg), btnClose);
    write(scaledRect(60, 35, 200, 200), C::Like + " " + gameName + "?", 16, colors::kYellow);
    write(scaledRect(60, 115, 200, 200),
          C::ThanksForPlaying + " " + gameName + ",\n" + C::MomentToRateUs + ".\n \n" +
              C::AppreciateYourReviews + "\n" + C::ImprovingThisGame,
          10);
    drawCaptioned(btnRateNow, C::RateIt);
}

void ZUQ_RateIt::DrawfeedbackView() {
    drawWindow(scaledRect(20, 90, 280, 265), btnClose, true);
    write(scaledRect(20, 100, 280, 30), C::Send + " " + C::Feedback, 12);
    drawMailField(125, C::To, fontPixels(12), toSupportMail());
    // For display only: sendMail builds its own subject, which also carries the number of stars.
    drawMailField(145, C::Subject, sizeByLength(C::Subject), gameName + (" " + C::Feedback));
    drawMailField(165, C::Message, fontPixels(12), "");
    drawFeedbackText();
    drawCaptioned(btnSend, C::Send);
}

void ZUQ_RateIt::drawFeedbackText() {
    // The paper is a little larger than the text area and leaves a margin of 5 units at the left
    // and right, 4 above and 6 below.
    const Rect paper = scaledRect(60, 200, 190, 100);
    const Rect textArea = inPixels(rectTxtArea);
    platform::TextStyle guiStyle_FeedBack;
    guiStyle_FeedBack.font = platform::loadFont(C::Font_LemonR);
    guiStyle_FeedBack.fontSize = fontPixels(11);
    guiStyle_FeedBack.wordWrap = true;

    gui::fillRect(paper, colors::kWhite);
    // The area takes the current text and returns the edited one on each frame, so the result must
    // be stored or typing would be lost.
    bodyTxt = gui::textArea(kFeedbackControl, textArea, bodyTxt, guiStyle_FeedBack);
    // Once the area has had the focus the hint stays away, even if the player deletes his text.
    // timeDelay resets the flag when it opens this window again.
    if (gui::focusedControl() == kFeedbackControl) bDefaultBodytxtEnabled = true;
    if (bDefaultBodytxtEnabled) return;
    // Drawn last, so that the hint lies on top of the paper and the text area.
    drawText(paper, C::ProvideReason,
             {.size = fontPixels(11), .color = colors::kGray, .anchor = TextAnchor::UpperLeft, .wrap = true});
}
