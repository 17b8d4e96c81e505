#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/text.h"

/// The text as one path segment or one query value of a link.
inline std::string escapedForLink(std::string_view text) {
    return platform::replaced(platform::http::formEncode(text), "+", "%20");
}
