/*
 * Sends GET and form POST requests to a local handler or to the installed transport. The route is
 * chosen as soon as a request is made, and the future of its reply is queued beside the state that
 * the request shares. deliverHttpReplies later moves finished replies into those states, so even
 * an answer that is ready at once, such as a routing error, waits for the next delivery.
 */
#include <fmt/format.h>

#include "platform/engine/http_transport.h"
#include "platform/engine/services.h"

namespace platform {
namespace http {
namespace {

struct Pending {
    std::shared_ptr<Request::State> state;
    std::future<Response> reply;
};

engine::HttpTransport transport;
std::map<std::string, std::function<Response(const std::string&, const Form&)>> localServers;
std::vector<Pending> pending;
bool reachable = true;

bool namesRemoteHost(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

std::string encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", formEncode(name), formEncode(value));
    return body;
}

std::future<Response> ready(Response response) {
    std::promise<Response> promise;
    promise.set_value(std::move(response));
    return promise.get_future();
}

std::future<Response> route(const std::string& url, const std::optional<Form>& form) {
    // Being unreachable cuts off the local servers as well.
    if (!reachable) return ready({.error = "the network is not reachable"});
    // The map is sorted, so of two prefixes that both match, the shorter is found first.
    for (const auto& [prefix, handler] : localServers)
        if (url.starts_with(prefix)) return ready(handler(url, form.value_or(Form{})));
    if (!transport || !namesRemoteHost(url)) return ready({.error = "no host to ask"});
    // No body means GET; an empty form still makes a POST, with an empty body.
    return transport(url, form ? std::optional(encodeForm(*form)) : std::nullopt);
}

Request send(const std::string& url, const std::optional<Form>& form) {
    auto state = std::make_shared<Request::State>();
    // The handler runs before the push, so it may itself send a request.
    pending.push_back({state, route(url, form)});
    return Request(state);
}

}  // namespace

Request get(std::string url) {
    return send(url, std::nullopt);
}
Request post(std::string url, Form form) {
    return send(url, std::move(form));
}

void serveLocally(std::string prefix, std::function<Response(const std::string& url, const Form&)> handler) {
    localServers[std::move(prefix)] = std::move(handler);
}

bool isReachable() {
    return reachable;
}
void setReachable(bool nowReachable) {
    reachable = nowReachable;
}

std::string formEncode(std::string_view text) {
    std::string encoded;
    for (unsigned char byte : text) {
        // Limited to ASCII, so the bytes of a UTF-8 sequence are escaped one by one: "é" becomes
        // "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) ||
            std::string_view("-_.*").find(byte) != std::string_view::npos)
            encoded += static_cast<char>(byte);
        else
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace http

void engine::setHttpTransport(HttpTransport transport) {
    http::pending.clear();
    http::transport = std::move(transport);
}

void engine::deliverHttpReplies() {
    std::erase_if(http::pending, [](http::Pending& request) {
        // A zero wait merely polls. A deferred future does not report ready here, so the transport
        // has to start the work itself.
        if (request.reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        *request.state = {true, request.reply.get()};
        return true;
    });
}

}  // namespace platform
