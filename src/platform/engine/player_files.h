#pragma once

// The files in the player's folder, where anything may turn up: a file cut short, a folder or a pipe
// by the same name. A damaged file is never thrown away, but kept beside its replacement.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::engine {

/// The whole of a plain file. Nothing when it is missing or unreadable, or is something else by that
/// name, such as a folder, or a pipe that would keep the game waiting for ever.
std::optional<std::string> readPlainFile(const std::filesystem::path& file);

/// The name under which a damaged `file` is kept: the first of "NAME.damaged-1", "NAME.damaged-2" ...
/// that is not yet taken.
std::filesystem::path nameForDamaged(const std::filesystem::path& file);

}  // namespace platform::engine
