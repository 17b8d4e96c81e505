#pragma once

namespace platform::engine {

/// Whether a wrapped line may end between these two characters: after a blank or a hyphen, and on
/// either side of a Chinese character, so that Latin words stay whole while Chinese, which has no
/// blanks, breaks anywhere. A closing mark stays with the character before it, and an opening mark
/// with the one after.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace platform::engine
