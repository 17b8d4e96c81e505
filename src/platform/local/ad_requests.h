#pragma once

#include <string>
#include <vector>

namespace platform::local {

/// Logs that the game asked an ad service for something, such as "interstitial".
void noteAdRequest(const std::string& request);
/// The requests so far, oldest first.
const std::vector<std::string>& adRequests();

}  // namespace platform::local
