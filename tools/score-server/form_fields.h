#pragma once

// Posted forms.

#include <string>
#include <string_view>

#include "platform/http.h"

namespace score_server {

/// The fields of a query or of an `application/x-www-form-urlencoded` body, in order.
platform::http::Form decodeForm(std::string_view encoded);

}  // namespace score_server
