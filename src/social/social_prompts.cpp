/*
 * Draws the connect and invite buttons, the badge for promised lives, and decides from a saved
 * time whether an invite pays again. Both buttons get their caption and icon from one helper,
 * which places them by the button's current position. A button must therefore be moved before its
 * caption is drawn.
 */
#include "social/social_prompts.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/preference.h"
#include "platform/text.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

// The font size follows countedLength and not the caption itself, so the connect prompt can count
// two characters fewer and have 20 sized as 18.
void drawNetworkCaption(const ZUQ_Button& button, const std::string& caption, int countedLength,
                        float iconY) {
    drawText(movedBy(button.hitArea(), sx(10), 0), caption,
             {.size = static_cast<int>(View::StringFontSize(countedLength)), .stroke = 1});
    drawPicture(Constants::_FbIcon, {button.X + sx(8), iconY, sx(30), sy(30)});
}

}  // namespace

void drawConnectPrompt(Vec2 textCorner, float buttonY) {
    const Rect room = View::rect_purchaseProductDescp;
    drawText({textCorner.x, textCorner.y, room.width, room.height}, View::fbLogInTxt,
             {.size = fontPixels(12), .wrap = true, .stroke = 1});

    ZUQ_Button& button = View::But_MailBox_FBConnect;
    button.setY(buttonY);
    button.Draw_Button();
    // A missing setting also reads as 0, so the badge shows until another value is saved.
    if (ZUQ_Preference::getInstance()->_Get(View::kFBLoginfirstTime, 0) == 0)
        drawTurnedLifeBadge({button.X + sx(130), button.Y - sy(8)}, Constants::nFBLoginLife);
    drawNetworkCaption(button, Constants::FbConnect, platform::textLength(Constants::FbConnect) - 2,
                       button.Y + sy(10));
}

void drawInviteButton(const ZUQ_Button& button, float iconY) {
    button.Draw_Button();
    drawNetworkCaption(button, Constants::Invite, platform::textLength(Constants::Invite), iconY);
}

void drawTurnedLifeBadge(Vec2 corner, int lives, float heartAngle, float textAngle, float textShift) {
    View::pZuq_Textures->DrawTexture(Constants::_Life, {corner.x, corner.y, sx(30), sy(30)}, heartAngle,
                                     {0, 0});
    drawText({corner.x + textShift, corner.y + sy(4), sx(22), sy(22)}, fmt::format("+{}", lives),
             {.size = fontPixels(11), .color = colors::kYellow, .stroke = 1, .angle = textAngle});
}

bool isInviteRewardDue() {
    const float lastReward = ZUQ_Preference::getInstance()->_Get(View::kFBInviteLastUpdateTime, 0.0f);
    // Fractions of a minute are cut off: with 100.7 saved and a wait of 60, a reward is due once
    // the clock reads 160. With nothing saved the wait counts from 0.
    return static_cast<std::int64_t>(View::currentTimeMins()) >=
           static_cast<std::int64_t>(lastReward) + Constants::dFBInviteTime;
}
