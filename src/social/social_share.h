#pragma once

#include <functional>
#include <string>

/// Lets the player spread the word in other apps. A callback runs inside the call, once the app has
/// opened; it may be empty.
class zuqSocialShare {
public:
    using Action = std::function<void()>;

    void shareToTwitter(const std::string& _title, const std::string& _description,
                        const std::string& _gameLink, const Action& shareTwitterSucess);
    void shareToMail(const std::string& _email, const std::string& _subject, const std::string& _body,
                     const Action& shareMailSucess);
    void shareToMessage(const std::string& _num, const std::string& _message, const Action& shareSMSSucess);
    /// Raises the share window's not-installed notice.
    void shareToWhatsApp(const std::string& _title, const std::string& _description,
                         const std::string& _gameLink, const Action& shareWhatsAppSucess);
    /// That network takes no shares.
    void shareToGooglePluse(const std::string& /*_title*/, const std::string& /*_description*/,
                            const std::string& /*_gameLink*/) {}

    std::string appInstalledMsg;  ///< the text of that notice
};
