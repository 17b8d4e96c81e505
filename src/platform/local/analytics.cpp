// Analytics go to the developers' log.

#include "platform/analytics.h"

#include <fmt/format.h>

#include "platform/system.h"

namespace platform::analytics {

void logEvent(const std::string& name, const Values& values) {
    std::string line = "Analytics: " + name;
    // The visitor formats whichever type the value holds. An event "start" with level 3 reads
    // "Analytics: start level=3".
    for (const auto& [key, value] : values)
        line += " " + key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
    log(line);
}

}  // namespace platform::analytics
