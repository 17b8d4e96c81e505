#pragma once

#include <future>
#include <optional>

#include "platform/http.h"

namespace platform::engine {

/// Sends a GET, or with a body a form POST, over the network without blocking.
using HttpTransport = std::function<std::future<http::Response>(const std::string& url,
                                                                const std::optional<std::string>& body)>;

/// Without a transport only local addresses answer. Changing it drops the requests under way.
void setHttpTransport(HttpTransport transport);

}  // namespace platform::engine
