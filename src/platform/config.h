#pragma once

// Hosts, service ids and the score salt: "config.json" in the assets, overlaid by a file of the same
// name in the data folder. Both are flat objects.

#include <string>
#include <string_view>

namespace platform::config {

/// "" when the key is not set.
std::string text(std::string_view key);
bool flag(std::string_view key);
/// Overrides a value for this run.
void set(std::string_view key, std::string value);

}  // namespace platform::config
