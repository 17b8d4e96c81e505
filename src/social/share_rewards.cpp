// The share window: each channel gives lives for one share a day, half a minute after it.

#include <fmt/format.h>

#include "core/constants.h"
#include "core/preference.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "platform/system.h"
#include "social/social_drawing.h"
#include "social/social_share.h"
#include "store/day_count_down.h"
#include "store/wallet.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr int kSecondsUntilReward = 30;

// Bundles one channel's state, settings keys and reward. The state members refer to the view's own
// variables, which is why const channels can still change them.
struct Channel {
    bool& isAvailable;
    int& pending;
    std::int64_t& shareTime;
    std::string& status;
    const char* timeKey;
    const char* pendingKey;
    int lives;
    ZUQ_Button* button;

    std::int64_t secondsSinceShare() const { return View::currentTimeSecs() - shareTime; }
    const std::string& offerText() const { return lives == 1 ? C::Get1Life : C::Get2Lives; }

    // Keeps memory, shown status and saved setting in step, so change pending through here. 1
    // means a reward is waiting, 0 that it has been paid.
    void setPending(int value) const {
        pending = value;
        status = value == 1 ? C::Processing : C::LifeAdded;
        ZUQ_Preference::getInstance()->_Set(pendingKey, value);
    }
};

// clang-format off
const Channel kNetwork{View::canfbShare, View::isPendingfbShare, View::fbShareTime, C::fbText,
                       C::fbLastShare, C::pendingFBShare, C::nFBShareLife, &View::btn_fbLog};
const Channel kChat{View::canwhatsappShare, View::isPendingwhatsappShare, View::whatsappShareTime, C::whatsAppText,
                    C::whatsAppLastShare, C::pendingwhatsAppShare, C::nWhatsappShareLife, &View::btn_Whatsapp};
const Channel kSms{View::cansmsShare, View::isPendingsmsShare, View::smsShareTime, C::smsText,
                   C::smsLastShare, C::pendingSMSShare, C::nSMSShareLife, &View::btn_SMSShare};
// Has no button, so the window doesn't draw it, but it is loaded, renewed and paid like the
// others.
const Channel kPhotos{View::caninstaShare, View::isPendinginstaShare, View::instaShareTime, C::instaText,
                      C::instaLastShare, C::pendingInstaShare, C::nInstaShareLife, nullptr};
const Channel kMail{View::canmailShare, View::isPendingmailShare, View::mailShareTime, C::mailText,
                    C::mailLastShare, C::pendingMailShare, C::nMailShareLife, &View::btn_MailShare};
const Channel kTweet{View::cantwitterShare, View::isPendingtwitterShare, View::twitterShareTime, C::twitterText,
                     C::twitterLastShare, C::pendingTwitterShare, C::nTwitterShareLife, &View::btn_Twitter};
// clang-format on
constexpr const Channel* kChannels[] = {&kNetwork, &kChat, &kSms, &kPhotos, &kMail, &kTweet};

void load(const Channel& channel) {
    const ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // A time that was tampered with counts as a share just now.
    if (settings->_isKey_AlreadyPresent(channel.timeKey))
        channel.shareTime = static_cast<std::int64_t>(
            settings->_Get(channel.timeKey, static_cast<float>(View::currentTimeSecs())));
    channel.pending = settings->_Get(channel.pendingKey, 0);

    // Only the text is chosen here; isAvailable is left to renewOffer. Within a day of the share,
    // the text tells whether the reward is still waiting.
    if (channel.secondsSinceShare() >= kSecondsPerDay)
        channel.status = channel.offerText();
    else
        channel.status = channel.pending == 1 ? C::Processing : C::LifeAdded;
}

void earnReward(const Channel& channel) {
    // Reads and clears the offer in one step, so a second share before the offer is renewed
    // neither restarts the clock nor earns another reward.
    if (!std::exchange(channel.isAvailable, false)) return;
    // Set before the reward becomes pending, since the half minute is counted from this time.
    channel.shareTime = View::currentTimeSecs();
    ZUQ_Preference::getInstance()->_Set(channel.timeKey, static_cast<float>(channel.shareTime));
    channel.setPending(1);
}

// Runs on each draw of the window, so an offer can come back while it is open. The day counts from
// the share, not from midnight.
void renewOffer(const Channel& channel) {
    if (channel.isAvailable || channel.secondsSinceShare() < kSecondsPerDay) return;
    channel.isAvailable = true;
    channel.status = channel.offerText();
}

/// The lives on offer, on a heart hanging over the button's top right corner.
void drawRewardBadge(const Channel& channel, Rect button) {
    const float adjX = sx(41), adjY = sy(25);
    const Vec2 heart{button.x + adjX, button.y};
    {
        // Ends with this block, so the heart's turn of 22 degrees isn't added to the count's own
        // 24.
        const gui::SavedState saved;
        gui::rotateAround(22, heart);
        drawPicture(C::_Life, {heart.x - sx(27) / 2, heart.y - sy(25) / 2, sx(27), sy(25)});
    }
    // Works out to 46 units right of the button's left edge and 6 above its top, as 25 up and 19
    // down leave 6. The text box of 22 by 22 is centred there.
    const Vec2 count{button.x + adjX + sx(5), button.y - adjY + sy(19)};
    const gui::SavedState saved;
    gui::rotateAround(24, count);
    drawText({count.x - sx(11), count.y - sy(11), sx(22), sy(22)}, fmt::format("+{}", channel.lives),
             {.size = fontPixels(11), .color = colors::kYellow, .stroke = 1});
}

void drawChannel(const Channel& channel, float slide) {
    drawShifted(*channel.button, slide);
    // Read after drawShifted has moved the button, so badge and plate slide along with it.
    const Rect button = channel.button->hitArea();
    if (channel.isAvailable) drawRewardBadge(channel, button);

    // Centres a plate of 58 by 18 on a point 20 right of the button's left edge and 10 below its
    // bottom: it reaches from -9 to 49 across and from 1 to 19 down.
    const Rect plate = movedBy(scaledRect(20 - 29, 10 - 9, 58, 18), button.x, button.yMax());
    const int size = View::CalculateFontSize(scaledRect(0, 0, 48, 14), 0.7f, channel.status, fontPixels(5),
                                             fontPixels(8), 0.06f);
    drawPicture(C::_Button_Blue, plate);
    drawText(movedBy(plate, 0, -sy(1)), channel.status, {.size = size, .stroke = 1});
}

}  // namespace

void ZUQ_GameView::setSocialShareValues() {
    for (const Channel* channel : kChannels) load(*channel);
}

// Pays at most one channel per call, in the order of kChannels; others that are due wait for a
// later call. A share at second 100 is paid from second 130 on.
void ZUQ_GameView::grantPendingShareReward() {
    for (const Channel* channel : kChannels) {
        if (channel->pending != 1 || channel->secondsSinceShare() < kSecondsUntilReward) continue;
        deposit(Currency_Lives, channel->lives);
        // Clears the reward in memory and in the settings, so that neither the next call nor a
        // restart pays it again.
        channel->setPending(0);
        return;
    }
}

void ZUQ_GameView::ShareReqSucess() {
    earnReward(kNetwork);
}

void ZUQ_GameView::shareWhatsAppSucess() {
    earnReward(kChat);
}

void ZUQ_GameView::shareTwitterSucess() {
    earnReward(kTweet);
}

void ZUQ_GameView::shareMailSucess() {
    earnReward(kMail);
}

void ZUQ_GameView::shareSMSSucess() {
    earnReward(kSms);
}

void ZUQ_GameView::drawAllShare() {
    drawGreyOverlay();
    // The window's sideways offset, added to each part so that they move as one.
    const float slide = pAnim_MailBox.easeFunctions(platform::screenWidth() - sx(20), 0, 1, Back_easeOut);
    if (pAnim_MailBox.getIsReverse()) bAppNotInstalledAlert = false;
    // Once the closing animation is over, the flags are lowered and nothing more is drawn.
    if (pAnim_MailBox.hasClosed()) {
        bAllShareAlerts = bHS_allshare = false;
        return;
    }

    drawPicture(C::_NotEnoughKeys_BG, movedBy(rect_AllShareBg, slide, 0));
    drawText(movedBy(scaledRect(85, 129, 150, 30), slide, 0), C::AllShare,
             {.size = fontPixels(22), .color = colors::kYellow, .stroke = 1, .shadow = 4});
    drawPicture(C::_AllShare, movedBy(scaledSquare(10, 110, 40), slide, 0));
    But_AllShare_Close.setX(But_AllShare_Close.getOriginalDimension().x + slide);
    But_AllShare_Close.Draw_Button_CenterPoint();

    for (const Channel* channel : kChannels) {
        // Renewed before drawing, so a returning offer shows its badge and text in the same frame.
        renewOffer(*channel);
        if (channel->button) drawChannel(*channel, slide);
    }
    drawAllShareCheckingAlert();
}

void ZUQ_GameView::drawAllShareCheckingAlert() {
    constexpr float kSolidSeconds = 1, kFadeSeconds = 1;
    if (!bAppNotInstalledAlert || pSocialShare->appInstalledMsg.empty()) return;

    // The notice stays solid for one second, then fades for one. After 1.5 seconds faded is 0.5
    // and the alpha 0.55; at 2 seconds the alpha is 0.1, and beyond that the notice is dropped.
    const float faded =
        std::max(platform::gameTime() - fChaseLockAlert_StartTime - kSolidSeconds, 0.0f) / kFadeSeconds;
    if (faded > 1) {
        bAppNotInstalledAlert = false;
        return;
    }
    const gui::SavedState saved;
    gui::setColor(gui::color().withAlpha(1 - 0.9f * faded));
    drawPicture(C::_GreyOverLay, scaledRect(32, 215, 253, 50));
    drawText(scaledRect(32, 190, 260, 100), pSocialShare->appInstalledMsg,
             {.size = fontPixels(13), .wrap = true, .shadow = 1});
}
