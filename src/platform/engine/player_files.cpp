/*
 * Reads a whole file from the player's folder without being held up by a pipe, and finds a free
 * name for a damaged one.
 */
#include "platform/engine/player_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::engine {

std::optional<std::string> readPlainFile(const std::filesystem::path& file) {
    // Opening a pipe without waiting for its writer is what lets us see that it is one.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> contents;
    struct stat kind = {};
    // Asking the open descriptor rather than the path makes sure that the answer is about the very
    // file that is read.
    if (fstat(descriptor, &kind) == 0 && S_ISREG(kind.st_mode)) {
        // An empty file thus gives an empty string, which is different from nothing.
        contents.emplace();
        char buffer[4096];
        for (;;) {
            const ssize_t count = read(descriptor, buffer, sizeof buffer);
            if (count > 0) {
                contents->append(buffer, count);
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                // Half a file must not pass for a whole one, so a failed read drops what came
                // before. An interrupted read is simply tried again.
                contents.reset();
                break;
            }
        }
    }
    close(descriptor);
    return contents;
}

std::filesystem::path nameForDamaged(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path kept;
    int attempt = 0;
    // The status of the link itself is asked for, so a link that leads nowhere still counts as a
    // taken name.
    do {
        kept = fmt::format("{}.damaged-{}", file.string(), ++attempt);
    } while (std::filesystem::exists(std::filesystem::symlink_status(kept, error)));
    return kept;
}

}  // namespace platform::engine
