/*
 * Hands a share to another app by building a link and asking the platform to open it. Message
 * texts are escaped before they join the link, since a raw & or line break would cut them short or
 * spoil it. Success means only that the link opened, not that the player sent anything.
 */
#include "social/social_share.h"

#include "core/constants.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/system.h"
#include "social/links.h"
#include "ui/game_view.h"

namespace {

void open(const std::string& operation, const std::string& link, const zuqSocialShare::Action& opened) {
    // Takes down a notice left by an earlier attempt, whether or not this link opens.
    ZUQ_GameView::bAppNotInstalledAlert = false;
    if (!platform::openUrl(link)) return platform::log(operation + " exp : the link did not open");
    if (opened) opened();
}

}  // namespace

void zuqSocialShare::shareToTwitter(const std::string& /*_title*/, const std::string& _description,
                                    const std::string& _gameLink, const Action& shareTwitterSucess) {
    const std::string text = escapedForLink(_description + "\n" + _gameLink);
    open("shareToTwitter", platform::config::text("tweetHost") + "/intent/tweet?text=" + text,
         shareTwitterSucess);
}

void zuqSocialShare::shareToMail(const std::string& _email, const std::string& _subject,
                                 const std::string& _body, const Action& shareMailSucess) {
    open("shareToMail",
         "mailto:" + _email + "?subject=" + escapedForLink(_subject) + "&body=" + escapedForLink(_body),
         shareMailSucess);
}

void zuqSocialShare::shareToMessage(const std::string& /*_num*/, const std::string& _message,
                                    const Action& shareSMSSucess) {
    open("shareToMessage", "sms:?&body=" + escapedForLink(_message), shareSMSSucess);
}

void zuqSocialShare::shareToWhatsApp(const std::string& /*_title*/, const std::string& /*_description*/,
                                     const std::string& /*_gameLink*/,
                                     const Action& /*shareWhatsAppSucess*/) {
    // No link is tried and the callback isn't run, so no reward starts. Text, flag and start time
    // are what the share window needs to show and fade the notice.
    appInstalledMsg = ZUQ_Constants::WhatsAppNotInstall;
    ZUQ_GameView::bAppNotInstalledAlert = true;
    ZUQ_GameView::fChaseLockAlert_StartTime = platform::gameTime();
}
