#pragma once

// Where the player is, by name.

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

std::string_view screenName();
/// Those that stand over the screen and wait to be closed. A screen of the system's counts as one.
std::vector<std::string_view> openWindows();
/// Such as "home+settings+language".
std::string whereabouts();

}  // namespace playtest
