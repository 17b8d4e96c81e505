#pragma once

// Asynchronous HTTP. Every request ends, with a reply or an error, between two frames.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/task.h"

namespace platform::http {

/// Fields in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

struct Response {
    std::string error;  ///< empty on success; a status of 400 or more is an error
    std::string body;

    bool ok() const { return error.empty(); }
};

/// A request under way. `co_await` it for its Response.
class Request {
public:
    struct State {
        bool done = false;
        Response response;
    };
    explicit Request(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool done() const { return state_->done; }
    const Response& response() const { return state_->response; }

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle waiting) const {
        waiting.promise().canResume = [state = state_] { return state->done; };
    }
    Response await_resume() const { return response(); }

private:
    std::shared_ptr<State> state_;
};

// An address that is neither served locally nor http(s) with a host fails without leaving the machine.
Request get(std::string url);
Request post(std::string url, Form form);

/// Answers, in this process, every request whose address starts with `prefix`, such as "local://scores".
void serveLocally(std::string prefix, std::function<Response(const std::string& url, const Form&)> handler);

/// While false, every request fails, also a local one.
bool isReachable();
void setReachable(bool reachable);

/// Form encoding of UTF-8 text: a blank becomes "+".
std::string formEncode(std::string_view text);

}  // namespace platform::http
