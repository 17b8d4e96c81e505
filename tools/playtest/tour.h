#pragma once

#include <vector>

#include "playtest/game_driver.h"

namespace playtest {

/// Reaches each screen and window by touches and saves its picture in `folder`. The tour has several
/// legs, each from a fresh profile; `legs` names those to take, or is empty for all. Passes if every
/// stop is reached, nothing faults, and no picture, sound or text is missing.
bool takeTour(const Options& options, const std::filesystem::path& folder,
              const std::vector<std::string>& legs);

}  // namespace playtest
