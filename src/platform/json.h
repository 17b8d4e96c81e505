#pragma once

#include <nlohmann/json.hpp>

namespace platform {

/// Keeps keys in the order they were added. Slow to compile: keep it out of headers.
using Json = nlohmann::ordered_json;

}  // namespace platform
