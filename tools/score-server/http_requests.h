#pragma once

// Reading HTTP/1.x requests as their bytes arrive, and writing replies.

#include <cstddef>
#include <string>
#include <string_view>

namespace score_server {

/// Longer requests are refused: the largest the game sends is a friends' list of about 2 kB.
inline constexpr std::size_t kLargestHeader = 8192;
inline constexpr std::size_t kLargestBody = 8192;

inline constexpr int kOk = 200, kNotFound = 404;

struct Request {
    std::string method;
    std::string path;
    std::string query;  ///< what follows the "?", if anything
    std::string mediaType;  ///< of the body, in lower case and without its parameters
    std::string body;
    bool keepAlive = true;
};

/// What the bytes received on a connection hold so far.
struct Reading {
    enum class Stage {
        Incomplete,  ///< more bytes are needed
        Complete,    ///< `request` is whole and took the first `size` bytes
        Refused,     ///< the bytes cannot become a request; reply `status` and close
    };
    Stage stage = Stage::Incomplete;
    Request request;
    std::size_t size = 0;
    int status = 0;
    /// The header is in and asks to be told to go on before it sends the body.
    bool awaitsContinue = false;
};

Reading readRequest(std::string_view received);

/// The whole reply, ready to be sent in one piece.
std::string replyText(int status, std::string_view body, bool keepAlive);

inline constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace score_server
