/*
 * Carries out the engine's HTTP requests with libcurl, each on a thread of its own. The
 * constructor installs a transport that starts `perform` and hands back its future; the destructor
 * raises `closing`, which every transfer polls through its progress callback.
 */
#include "platform/device/network.h"

#include <curl/curl.h>

#include <atomic>

#include "platform/engine/http_transport.h"

namespace platform::device {
namespace {

constexpr long kConnectSeconds = 5;
constexpr long kRequestSeconds = 15;
constexpr long kMostRedirects = 3;
constexpr std::size_t kLargestReply = 2 << 20;

std::atomic<bool> closing;

// Returning less than `count` makes libcurl fail the transfer, so a reply over 2 MiB ends as an
// error, not as a shortened body.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

// Anything but 0 makes libcurl abort the transfer.
int shouldBreakOff(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return closing;
}

// The library checks TLS certificates and host names unless told not to.
http::Response perform(const std::string& url, const std::optional<std::string>& form) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) return {.error = "cannot start a request"};
    CURL* request = handle.get();
    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kRequestSeconds);
    // Keeps libcurl's timeouts from using signals, which do not suit several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Statuses from 400 up become errors.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    // Progress calls are off by default; without this `shouldBreakOff` would not run.
    curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, shouldBreakOff);
    // Makes it a POST. libcurl keeps only the pointer, so `form` must last until the transfer is
    // over.
    if (form) curl_easy_setopt(request, CURLOPT_POSTFIELDS, form->c_str());

    const CURLcode result = curl_easy_perform(request);
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    return {.body = std::move(body)};
}

}  // namespace

Network::Network() {
    // The flag outlasts any one Network; left raised, it would break off the next one's requests.
    closing = false;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    engine::setHttpTransport([](const std::string& url, const std::optional<std::string>& form) {
        // `std::async` copies both arguments, so the caller's strings need not last.
        return std::async(std::launch::async, perform, url, form);
    });
}

Network::~Network() {
    closing = true;
    engine::setHttpTransport(nullptr);
    curl_global_cleanup();
}

}  // namespace platform::device
