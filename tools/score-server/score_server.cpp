#include "score-server/score_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include "core/virtual_players.h"
#include "platform/score_service.h"
#include "score-server/form_fields.h"
#include "score-server/http_requests.h"

using score_server::Reading;

namespace {

constexpr std::size_t kReceivedAtOnce = 16384;
/// Kept free for the database, its journal and the listener.
constexpr rlim_t kSpareFiles = 32;
/// After the process has run out of descriptors, accepting waits this long for some to be freed.
constexpr std::chrono::milliseconds kAcceptPause{100};

std::size_t descriptorsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur > kSpareFiles ? limit.rlim_cur - kSpareFiles : 1;
}

constexpr std::string_view kFormMediaType = "application/x-www-form-urlencoded";

}  // namespace

ScoreServer::Descriptor& ScoreServer::Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

ScoreServer::Descriptor::~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
}

ScoreServer::ScoreServer(const std::filesystem::path& database, std::string salt, Limits limits)
    : limits_(limits),
      keeper_(std::filesystem::absolute(database), std::move(salt),
              VirtualPlayers::CHASE_GLOBAL_VIRTUAL_NAMES, VirtualPlayers::MISSION_GLOBAL_VIRTUAL_NAMES) {
    limits_.mostConnections = std::min(limits_.mostConnections, descriptorsAllowed());
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::system_category());
    wakeUpEnd_ = Descriptor(ends[0]);
    wakeUpStart_ = Descriptor(ends[1]);
}

ScoreServer::ScoreServer(const std::filesystem::path& database, std::string salt)
    : ScoreServer(database, std::move(salt), Limits{}) {}

ScoreServer::~ScoreServer() = default;

bool ScoreServer::bind(const std::string& address, int port) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    for (const addrinfo* candidate = found; candidate && listener_.get() < 0;
         candidate = candidate->ai_next) {
        Descriptor socket(::socket(candidate->ai_family,
                                   candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                   candidate->ai_protocol));
        const int yes = 1;
        setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(socket.get(), candidate->ai_addr, candidate->ai_addrlen) == 0 &&
            listen(socket.get(), SOMAXCONN) == 0)
            listener_ = std::move(socket);
    }
    freeaddrinfo(found);
    return listener_.get() >= 0;
}

int ScoreServer::port() const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

void ScoreServer::stop() {
    [[maybe_unused]] const ssize_t written = write(wakeUpStart_.get(), "", 1);
}

void ScoreServer::serve() {
    std::vector<pollfd> waits;
    for (;;) {
        const bool accepting = Clock::now() >= acceptPausedUntil_;
        waits = {{.fd = wakeUpEnd_.get(), .events = POLLIN},
                 {.fd = accepting ? listener_.get() : -1, .events = POLLIN}};
        for (const auto& [descriptor, connection] : connections_)
            waits.push_back({.fd = descriptor,
                             .events = static_cast<short>(connection.unsent.empty() ? POLLIN : POLLOUT)});
        if (poll(waits.data(), waits.size(), millisecondsToWait(Clock::now())) < 0 && errno != EINTR)
            throw std::system_error(errno, std::system_category());
        if (waits[0].revents != 0) return;

        const Clock::time_point now = Clock::now();
        if (waits[1].revents != 0) acceptConnections(now);
        for (auto wait = waits.begin() + 2; wait != waits.end(); ++wait) {
            Connection& connection = connections_.at(wait->fd);
            if (wait->revents & POLLOUT) {
                send(connection);
                answerReceived(connection, now);
            } else if (wait->revents != 0) {
                receive(connection, now);
            }
        }
        std::erase_if(connections_, [&](const auto& entry) {
            return entry.second.finished || entry.second.deadline <= now;
        });
    }
}

int ScoreServer::millisecondsToWait(Clock::time_point now) const {
    Clock::time_point wakeUp = Clock::time_point::max();
    for (const auto& [descriptor, connection] : connections_) wakeUp = std::min(wakeUp, connection.deadline);
    if (now < acceptPausedUntil_) wakeUp = std::min(wakeUp, acceptPausedUntil_);
    if (wakeUp == Clock::time_point::max()) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - now);
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, INT32_MAX));
}

void ScoreServer::acceptConnections(Clock::time_point now) {
    for (;;) {
        Descriptor socket(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (socket.get() < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        if (connections_.size() >= limits_.mostConnections) continue;
        // Each reply goes out in one piece, so nothing is gained by holding back a small one.
        const int yes = 1;
        setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const int descriptor = socket.get();
        connections_.emplace(descriptor,
                             Connection{.socket = std::move(socket), .deadline = now + limits_.requestTime});
    }
}

void ScoreServer::receive(Connection& connection, Clock::time_point now) {
    char bytes[kReceivedAtOnce];
    const ssize_t count = recv(connection.socket.get(), bytes, sizeof bytes, 0);
    if (count < 0) {
        connection.finished = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        return;
    }
    connection.received.append(bytes, count);
    answerReceived(connection, now);
    // A client that has stopped sending still gets the replies to what it sent in full.
    if (count == 0) {
        connection.closesWhenSent = true;
        connection.finished = connection.unsent.empty();
    }
}

void ScoreServer::answerReceived(Connection& connection, Clock::time_point now) {
    while (connection.unsent.empty() && !connection.closesWhenSent && !connection.finished) {
        const Reading reading = score_server::readRequest(connection.received);
        if (reading.stage == Reading::Stage::Incomplete) {
            if (!reading.awaitsContinue || connection.continueSent) return;
            connection.unsent = score_server::kContinue;
            connection.continueSent = true;
        } else if (reading.stage == Reading::Stage::Refused) {
            connection.unsent = score_server::replyText(reading.status, "", false);
            connection.closesWhenSent = true;
        } else {
            const auto [status, body] = answer(reading.request);
            connection.unsent = score_server::replyText(status, body, reading.request.keepAlive);
            connection.closesWhenSent = !reading.request.keepAlive;
            connection.received.erase(0, reading.size);
            connection.continueSent = false;
            connection.deadline = now + limits_.requestTime;
        }
        send(connection);
    }
}

void ScoreServer::send(Connection& connection) {
    while (!connection.unsent.empty()) {
        const ssize_t count =
            ::send(connection.socket.get(), connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            connection.finished = errno != EAGAIN && errno != EWOULDBLOCK;
            return;
        }
        connection.unsent.erase(0, count);
    }
    if (connection.closesWhenSent) connection.finished = true;
}

std::pair<int, std::string> ScoreServer::answer(const score_server::Request& request) {
    if (request.method != "POST" || request.path != platform::kScoreServicePath)
        return {score_server::kNotFound, ""};
    platform::http::Form form = score_server::decodeForm(request.query);
    if (request.mediaType == kFormMediaType)
        std::ranges::move(score_server::decodeForm(request.body), std::back_inserter(form));
    // Names stored before they were checked may still hold what is not UTF-8.
    return {score_server::kOk, score_server::validUtf8(keeper_.answer(form))};
}
