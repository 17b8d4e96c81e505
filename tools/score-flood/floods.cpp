#include "score-flood/floods.h"

#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <queue>
#include <vector>

#include "platform/score_service.h"
#include "score-flood/game_requests.h"

namespace score_flood {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// After the system refused a connection.
constexpr Clock::duration kReopenPause = 1s;
/// The longest that the loop sleeps, so that it sees soon when it is to stop.
constexpr int kLongestSleepMs = 20;
/// For connections that never read, so that the replies they leave unread soon back up into the
/// server.
constexpr int kUnreadBufferBytes = 4096;

/// What each connection of a flood sends, and when.
struct Script {
    std::string bytes;
    std::size_t perTurn = SIZE_MAX;                              ///< the most sent at each turn
    Clock::duration interval{};                                  ///< between turns
    enum class Then { Wait, Repeat, Reopen } then = Then::Wait;  ///< once all the bytes are sent
    bool readsReplies = true;
    /// The connections' first turns spread over one interval, as players' requests would be.
    bool spreadsFirstTurns = false;
};

Script lineEnds() {
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes += "\r\n";
    return {.bytes = bytes, .interval = 32ms, .then = Script::Then::Repeat};
}

Script steadyRequests() {
    return {.bytes = listRequest("6000"),
            .interval = 8s,
            .then = Script::Then::Repeat,
            .spreadsFirstTurns = true};
}

/// Many short fields, so that a server that reads the whole header again for each packet has
/// many lines to read.
Script trickledHeader() {
    constexpr std::size_t kHeaderBytes = 8000, kSentAtOnce = 8;
    constexpr std::string_view kField = "X: a\r\n";
    std::string bytes = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", platform::kScoreServicePath);
    while (bytes.size() + kField.size() <= kHeaderBytes) bytes += kField;
    return {.bytes = bytes, .perTurn = kSentAtOnce, .interval = 5ms, .then = Script::Then::Reopen};
}

Script unreadPipeline() {
    constexpr std::size_t kPipelinedBytes = 64 * 1024;
    const std::string request = listRequest("6000");
    std::string bytes;
    while (bytes.size() + request.size() <= kPipelinedBytes) bytes += request;
    return {.bytes = bytes, .interval = 10ms, .readsReplies = false};
}

Script scriptOf(FloodKind kind) {
    switch (kind) {
        case FloodKind::LineEnds: return lineEnds();
        case FloodKind::Idle: return {};
        case FloodKind::SteadyRequests: return steadyRequests();
        case FloodKind::TricklingHeaders: return trickledHeader();
        case FloodKind::UnreadPipelines: return unreadPipeline();
    }
    return {};
}

struct Attacker {
    in_addr from;
    int socket = -1;
    std::size_t sent = 0;  ///< of the script
    Clock::time_point due = Clock::time_point::max();
};

/// One thread's connections, each taking its turn when it is due.
class Flooding {
public:
    Flooding(const Target& target, const Flood& flood, std::atomic<int>& open)
        : target_(target),
          script_(scriptOf(flood.kind)),
          reopenPause_(flood.reopenPause),
          open_(open),
          poller_(epoll_create1(EPOLL_CLOEXEC)) {
        attackers_.resize(flood.connections);
        for (int i = 0; i < flood.connections; ++i) {
            attackers_[i].from.s_addr =
                htonl(INADDR_LOOPBACK - 1 + flood.firstAddress + i / flood.perAddress);
            schedule(i, Clock::now());
        }
    }
    ~Flooding() {
        for (Attacker& attacker : attackers_) reset(attacker);
        close(poller_);
    }

    void run(std::stop_token stop, Clock::time_point end) {
        while (!stop.stop_requested() && Clock::now() < end) {
            takeDueTurns(Clock::now());
            epoll_event events[256];
            const int count = epoll_wait(poller_, events, std::size(events), millisecondsToSleep());
            for (int i = 0; i < count; ++i) receive(events[i].data.u32);
        }
    }

private:
    void schedule(std::uint32_t index, Clock::time_point due) {
        attackers_[index].due = due;
        turns_.push({due, index});
    }

    void takeDueTurns(Clock::time_point now) {
        while (!turns_.empty() && turns_.top().first <= now) {
            const auto [due, index] = turns_.top();
            turns_.pop();
            if (attackers_[index].due == due) takeTurn(index, now);
        }
    }

    int millisecondsToSleep() const {
        if (turns_.empty()) return kLongestSleepMs;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(turns_.top().first - Clock::now());
        return static_cast<int>(std::clamp<long>(wait.count(), 0, kLongestSleepMs));
    }

    void takeTurn(std::uint32_t index, Clock::time_point now) {
        Attacker& attacker = attackers_[index];
        if (attacker.socket < 0) {
            open(index, now);
            return;
        }
        const std::size_t size = std::min(script_.perTurn, script_.bytes.size() - attacker.sent);
        const ssize_t count =
            ::send(attacker.socket, script_.bytes.data() + attacker.sent, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) {
            closed(index, now);
            return;
        }
        attacker.sent += std::max<ssize_t>(count, 0);
        if (attacker.sent < script_.bytes.size()) {
            schedule(index, now + script_.interval);
        } else if (script_.then == Script::Then::Repeat) {
            attacker.sent = 0;
            schedule(index, now + script_.interval);
        } else if (script_.then == Script::Then::Reopen) {
            reset(attacker);
            open(index, now);
        } else {
            attacker.due = Clock::time_point::max();
        }
    }

    void open(std::uint32_t index, Clock::time_point now) {
        Attacker& attacker = attackers_[index];
        attacker.sent = 0;
        attacker.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (attacker.socket < 0) {
            schedule(index, now + kReopenPause);
            return;
        }
        ++open_;
        const int yes = 1;
        // The port is picked on connecting, so that many connections of one address reuse none.
        setsockopt(attacker.socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        setsockopt(attacker.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (!script_.readsReplies)
            setsockopt(attacker.socket, SOL_SOCKET, SO_RCVBUF, &kUnreadBufferBytes,
                       sizeof kUnreadBufferBytes);
        const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = attacker.from};
        const std::uint32_t events = (script_.readsReplies ? std::uint32_t{EPOLLIN} : 0) | EPOLLRDHUP;
        epoll_event watch{.events = events, .data = {.u32 = index}};
        if (bind(attacker.socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            (connect(attacker.socket, reinterpret_cast<const sockaddr*>(&target_.address),
                     sizeof target_.address) != 0 &&
             errno != EINPROGRESS) ||
            epoll_ctl(poller_, EPOLL_CTL_ADD, attacker.socket, &watch) != 0) {
            reset(attacker);
            schedule(index, now + kReopenPause);
            return;
        }
        const Clock::duration firstTurn =
            script_.spreadsFirstTurns ? script_.interval * static_cast<long>(index) / std::ssize(attackers_)
                                      : Clock::duration::zero();
        schedule(index, now + firstTurn);
    }

    void receive(std::uint32_t index) {
        Attacker& attacker = attackers_[index];
        if (attacker.socket < 0) return;
        if (script_.readsReplies) {
            char bytes[16384];
            const ssize_t count = recv(attacker.socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) return;
        }
        closed(index, Clock::now());
    }

    void closed(std::uint32_t index, Clock::time_point now) {
        reset(attackers_[index]);
        schedule(index, now + reopenPause_);
    }

    /// Closes at once, with no time spent waiting on our side.
    void reset(Attacker& attacker) {
        if (attacker.socket < 0) return;
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(attacker.socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close(attacker.socket);
        attacker.socket = -1;
        --open_;
    }

    const Target& target_;
    const Script script_;
    const Clock::duration reopenPause_;
    std::atomic<int>& open_;
    const int poller_;
    std::vector<Attacker> attackers_;
    using Turn = std::pair<Clock::time_point, std::uint32_t>;
    std::priority_queue<Turn, std::vector<Turn>, std::greater<>> turns_;
};

}  // namespace

Attack::Attack(const Target& target, const Flood& flood, std::chrono::milliseconds longest)
    : flooding_([this, target, flood, end = Clock::now() + longest](std::stop_token stop) {
          Flooding(target, flood, open_).run(stop, end);
      }) {}

Attack::~Attack() = default;

void allowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace score_flood
