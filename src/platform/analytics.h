#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::analytics {

using Value = std::variant<int, float, std::string>;
using Values = std::vector<std::pair<std::string, Value>>;

/// Nothing comes back, and nothing is queued.
void logEvent(const std::string& name, const Values& values);

}  // namespace platform::analytics
