#pragma once

// The device and the application.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// In pixels; fixed for the whole run.
int screenWidth();
int screenHeight();

/// One English word, such as "German"; every Chinese locale is "Chinese".
std::string systemLanguage();
/// The same at every launch, and never empty.
std::string deviceId();
std::string deviceModel();
std::string appVersion();
/// The player's writable folder.
const std::filesystem::path& dataFolder();

/// Hands an http, https, mailto, sms or market link to the system. False for any other.
bool openUrl(const std::string& url);
/// The links opened so far, oldest first.
const std::vector<std::string>& openedUrls();

/// Ends the application after this frame.
void quit();

/// A line of the developers' log.
void log(std::string_view line);

}  // namespace platform
