#include "score-flood/honest_player.h"

#include <fmt/format.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/text.h"
#include "score-flood/game_requests.h"
#include "score-flood/replies.h"

namespace score_flood {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kThroughputPatience = 2s;

/// A connection from 127.0.0.1 that gives up at its deadline.
class Connection {
public:
    Connection(const sockaddr_in& to, Clock::time_point deadline)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        const int yes = 1;
        setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) return;
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)
            return;
        int error = 0;
        socklen_t size = sizeof error;
        connected_ = wait(POLLOUT, deadline) &&
                     getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ~Connection() { close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool send(std::string_view bytes, Clock::time_point deadline) {
        while (connected_ && !bytes.empty()) {
            const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count > 0) {
                bytes.remove_prefix(count);
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                return false;
            } else if (!wait(POLLOUT, deadline)) {
                return false;
            }
        }
        return connected_;
    }

    std::optional<Reply> reply(Clock::time_point deadline) {
        std::optional<Reply> reply;
        while (!(reply = takeReply(received_)))
            if (!receive(deadline)) return std::nullopt;
        return reply;
    }

private:
    bool wait(short events, Clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{.fd = socket_, .events = events};
        return left.count() > 0 && poll(&waiting, 1, static_cast<int>(left.count())) > 0;
    }

    bool receive(Clock::time_point deadline) {
        for (;;) {
            char bytes[16384];
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            if (count > 0) {
                received_.append(bytes, count);
                return true;
            }
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return false;
            if (!wait(POLLIN, deadline)) return false;
        }
    }

    int socket_;
    bool connected_ = false;
    std::string received_;
};

/// The time from opening a connection to the whole reply, if the request was accepted in time.
std::optional<Milliseconds> timeOnNewConnection(const Target& target, const std::string& request,
                                                std::chrono::milliseconds patience) {
    const Clock::time_point start = Clock::now(), deadline = start + patience;
    Connection connection(target.address, deadline);
    if (!connection.send(request, deadline)) return std::nullopt;
    const std::optional<Reply> reply = connection.reply(deadline);
    if (!reply || !reply->isAcceptance()) return std::nullopt;
    return Clock::now() - start;
}

Milliseconds median(std::vector<Milliseconds> times) {
    if (times.empty()) return {};
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

HonestFigures playHonestly(const Target& target, const HonestPlay& play) {
    const Clock::time_point start = Clock::now();
    HonestFigures figures;
    std::vector<Milliseconds> times;
    for (int i = 0; Clock::now() - start < play.period; ++i) {
        std::this_thread::sleep_until(start + i * play.interval);
        const std::string request =
            i % 2 == 0 ? listRequest("5555") : scorePost(std::to_string(7000 + i), 1000 + i, target.salt);
        const std::optional<Milliseconds> time = timeOnNewConnection(target, request, play.patience);
        figures.failures += !time;
        times.push_back(time.value_or(play.patience));
    }
    figures.requests = std::ssize(times);
    figures.median = median(times);
    figures.longest = times.empty() ? Milliseconds{} : std::ranges::max(times);
    return figures;
}

Throughput measureThroughput(const Target& target, int exchanges) {
    const std::string request = listRequest("5555");
    // The time from sending to the whole reply, and whether the server keeps the connection after.
    const auto timeExchange = [&](Connection& connection) -> std::optional<std::pair<Milliseconds, bool>> {
        const Clock::time_point sent = Clock::now();
        if (!connection.send(request, sent + kThroughputPatience)) return std::nullopt;
        const std::optional<Reply> reply = connection.reply(sent + kThroughputPatience);
        if (!reply || !reply->isAcceptance()) return std::nullopt;
        return std::pair{Milliseconds(Clock::now() - sent), !reply->closes()};
    };
    std::vector<Milliseconds> onKept, onNew;
    std::optional<Connection> kept;
    bool reused = false;
    for (int i = 0; i < exchanges; ++i) {
        if (!kept) {
            kept.emplace(target.address, Clock::now() + kThroughputPatience);
            reused = false;
        }
        const auto onKeptOne = timeExchange(*kept);
        if (onKeptOne && reused) onKept.push_back(onKeptOne->first);
        reused = onKeptOne && onKeptOne->second;
        if (!reused) kept.reset();

        Connection fresh(target.address, Clock::now() + kThroughputPatience);
        if (const auto onNewOne = timeExchange(fresh)) onNew.push_back(onNewOne->first);
    }
    const auto perSecond = [](const std::vector<Milliseconds>& times) {
        return times.empty() ? 0.0 : 1000.0 / median(times).count();
    };
    return {.onKept = perSecond(onKept), .onNew = perSecond(onNew)};
}

}  // namespace score_flood
