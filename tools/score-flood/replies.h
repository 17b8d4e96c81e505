#pragma once

// A score server's replies, taken off a connection as their bytes arrive.

#include <optional>
#include <string>

namespace score_flood {

struct Reply {
    int status = 0;
    std::string head;  ///< the status line and the fields, without the blank line after them
    std::string body;

    /// The server closes the connection after this reply.
    bool closes() const;
    /// A 200 whose first line is "0", as the server says when it took the request.
    bool isAcceptance() const;
};

/// Takes the first reply off the front of `received` once it is whole; nothing while it is not.
std::optional<Reply> takeReply(std::string& received);

}  // namespace score_flood
