#include "social/social_prompts.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/preference.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

void drawNetworkButton(const ZUQ_Button& button, const std::string& caption, int livesEarned) {
    const Rect face = button.hitArea();
    button.Draw_Button();
    drawIconAndText(movedBy(narrowedBy(face, sx(12)), 0, -sy(1)), Constants::_FbIcon, sx(30), caption,
                    {.size = fontPixels(17), .shadow = 2});
    if (livesEarned > 0) drawLifeBadge({face.xMax() - sx(3), face.y + sy(5)}, livesEarned);
}

}  // namespace

void drawConnectPrompt(Vec2 textCorner, float buttonY) {
    const Rect room = View::rect_purchaseProductDescp;
    drawText(narrowedBy({textCorner.x, textCorner.y, room.width, room.height}, -sx(30)), View::fbLogInTxt,
             {.size = fontPixels(15), .wrap = true, .shadow = 2});

    ZUQ_Button& button = View::But_MailBox_FBConnect;
    button.setY(buttonY);
    const bool isFirstLogin = ZUQ_Preference::getInstance()->_Get(View::kFBLoginfirstTime, 0) == 0;
    drawNetworkButton(button, Constants::FbConnect, isFirstLogin ? Constants::nFBLoginLife : 0);
}

void drawInviteButton(const ZUQ_Button& button) {
    drawNetworkButton(button, Constants::Invite, isInviteRewardDue() ? Constants::nFBInviteLife : 0);
}

void drawLifeBadge(Vec2 centre, int lives) {
    const Rect heart = squareAround(centre, sx(31));
    const gui::SavedState saved;
    gui::rotateAround(15, centre);
    drawPicture(Constants::_Life, heart);
    drawText(movedBy(heart, 0, -sx(1)), fmt::format("+{}", lives), {.size = fontPixels(13), .stroke = 2});
}

bool isInviteRewardDue() {
    const float lastReward = ZUQ_Preference::getInstance()->_Get(View::kFBInviteLastUpdateTime, 0.0f);
    return static_cast<std::int64_t>(View::currentTimeMins()) >=
           static_cast<std::int64_t>(lastReward) + Constants::dFBInviteTime;
}
