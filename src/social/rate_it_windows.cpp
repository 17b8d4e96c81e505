// The three windows of the rate-it dialog.

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "social/rate_it.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using platform::TextAnchor;

// In reference units. The first window slides to the middle of the screen instead of its own y.
constexpr Rect rect_AskRateBg{40, 170, 240, 130}, rect_RatenowBg{30, 110, 260, 230},
    rectTxtArea{65, 204, 180, 90};

constexpr float kThanksSeconds = 2;
constexpr const char* kFeedbackControl = "rateItFeedback";

Rect inPixels(Rect rect) {
    return scaledRect(rect.x, rect.y, rect.width, rect.height);
}

void drawWindow(const char* board, Rect window, ZUQ_Button& close) {
    drawGreyOverlay();
    drawPicture(board, window);
    drawPicture(C::_StarImg, movedBy(scaledSquare(-10, -12, 42), window.x, window.y));
    close.setDimensions(window.xMax() - sx(32), window.y + sy(2), sx(30), sx(30));
    close.Draw_Button();
}

void write(Rect rect, const std::string& text, float size, Color color = colors::kWhite) {
    drawText(rect, text, {.size = fontPixels(size), .color = color, .wrap = true, .fit = true, .shadow = 2});
}

void drawCaptioned(const ZUQ_Button& button, const std::string& caption) {
    button.Draw_Button();
    drawText(movedBy(narrowedBy(button.hitArea(), sx(7)), 0, -sy(1)), caption,
             {.size = fontPixels(15), .fit = true, .shadow = 2});
}

void drawMailField(float y, const std::string& name, const std::string& value) {
    TextLook look{.size = fontPixels(12), .anchor = TextAnchor::MiddleLeft, .fit = true, .shadow = 1};
    drawText(scaledRect(122, y, 165, 30), value, look);
    look.color = colors::kYellow;
    drawText(scaledRect(60, y, 58, 30), name + ":", look);
}

}  // namespace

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
    const float y = pAnimator_Ask.getIsReverse()
                        ? pAnimator_Ask.easeFunctions(-kHeight, kRestY, 1, Back_easeIn)
                        : pAnimator_Ask.easeFunctions(0, kRestY, 1.5f, Back_easeOut);
    if (pAnimator_Ask.hasClosed()) return setCloseButEvents(false);

    drawWindow(C::_SaveMeBG, scaledRect(rect_AskRateBg.x, y, rect_AskRateBg.width, kHeight), btnClose);
    write(scaledRect(60, y + 24, 200, 38), C::RateYourExp, 17, colors::kYellow);
    for (ZUQ_Button& star : btnStars) {
        star.setY(sy(y + 67));
        star.Draw_Button();
    }

    if (!bThankFeedBack) return;
    write(scaledRect(55, y + 98, 210, 20), ZUQ_Hero::pZuqTranslator->getString("ThanksForFeedback"), 13);
    if (bThankFeedback_Close && platform::gameTime() - fThankFeedback_StrtTime > kThanksSeconds) slideOut();
}

void ZUQ_RateIt::DrawRateNow() {
    drawWindow(C::_RateitBg, inPixels(rect_RatenowBg), btnClose);
    write(scaledRect(65, 128, 190, 26), platform::withMark(C::Like + " " + gameName, '?'), 19, colors::kYellow);
    write(scaledRect(48, 160, 224, 120),
          platform::withMark(C::ThanksForPlaying + " " + gameName, ',') + "\n" +
              platform::withMark(C::MomentToRateUs, '.') + "\n \n" +
              C::AppreciateYourReviews + "\n" + C::ImprovingThisGame,
          14);
    drawCaptioned(btnRateNow, C::RateIt);
}

void ZUQ_RateIt::DrawfeedbackView() {
    drawWindow(C::_RateitBg, scaledRect(20, 90, 280, 265), btnClose);
    write(scaledRect(55, 100, 210, 28), ZUQ_Hero::pZuqTranslator->getString("SendFeedback"), 18,
          colors::kYellow);
    drawMailField(125, C::To, toSupportMail());
    drawMailField(145, C::Subject, gameName + (" " + C::Feedback));
    drawMailField(165, C::Message, "");
    drawFeedbackText();
    drawCaptioned(btnSend, C::Send);
}

void ZUQ_RateIt::drawFeedbackText() {
    const Rect paper = scaledRect(60, 200, 190, 100);
    const Rect textArea = inPixels(rectTxtArea);
    platform::TextStyle guiStyle_FeedBack;
    guiStyle_FeedBack.font = platform::loadFont(C::Font_LemonR);
    guiStyle_FeedBack.fontSize = fontPixels(11);
    guiStyle_FeedBack.wordWrap = true;

    gui::fillRect(paper, colors::kWhite);
    bodyTxt = gui::textArea(kFeedbackControl, textArea, bodyTxt, guiStyle_FeedBack);
    if (gui::focusedControl() == kFeedbackControl) bDefaultBodytxtEnabled = true;
    if (bDefaultBodytxtEnabled) return;
    drawText(textArea, C::ProvideReason,
             {.size = fontPixels(11), .color = colors::kGray, .anchor = TextAnchor::UpperLeft, .wrap = true});
}
