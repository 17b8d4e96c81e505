/*
 * Turns the way a database is kept into at most one log line: Copy and Empty each have their own,
 * and other values pass silently.
 */
#include "core/unkept_saves.h"

#include <fmt/format.h>

#include "platform/system.h"

void tellHowItIsKept(platform::Database::Keeping keeping, std::string_view file) {
    using Keeping = platform::Database::Keeping;
    if (keeping == Keeping::Copy)
        platform::log(fmt::format(
            "The game plays on what {} held, and saves nothing to it until the next start.", file));
    if (keeping == Keeping::Empty)
        platform::log(fmt::format("The game plays without what {} held, and saves nothing to it.", file));
}
