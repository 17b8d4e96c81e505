#pragma once

#include <functional>

namespace platform::local {

inline constexpr float kVideoSeconds = 3;

/// Stands in for a rewarded video: a card that counts down, and can be closed early at the cost of
/// the reward. `onClosed` runs between frames. False, and nothing else, while another is under way.
bool showVideoCard(std::function<void(bool watched)> onClosed);

}  // namespace platform::local
