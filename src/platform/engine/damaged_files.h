#pragma once

// A damaged file in the player's folder is never thrown away: it is kept beside its replacement.

#include <filesystem>

namespace platform::engine {

/// The name under which a damaged `file` is kept: the first of "NAME.damaged-1", "NAME.damaged-2" ...
/// that is not yet taken.
std::filesystem::path nameForDamaged(const std::filesystem::path& file);

}  // namespace platform::engine
