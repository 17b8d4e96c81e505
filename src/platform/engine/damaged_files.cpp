/*
 * Counts up from 1 until a name is free, and changes no file.
 */
#include "platform/engine/damaged_files.h"

#include <fmt/format.h>

namespace platform::engine {

std::filesystem::path nameForDamaged(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path kept;
    int attempt = 0;
    do {
        // The link itself is looked at, so a dangling link also counts as taken.
        kept = fmt::format("{}.damaged-{}", file.string(), ++attempt);
    } while (std::filesystem::exists(std::filesystem::symlink_status(kept, error)));
    return kept;
}

}  // namespace platform::engine
