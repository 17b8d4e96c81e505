#include "score-server/score_server.h"

#include <linux/sockios.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <thread>
#include <utility>

#include "core/virtual_players.h"
#include "platform/score_service.h"
#include "platform/text.h"
#include "score-server/form_fields.h"

namespace {

/// Kept free for the database, its journal, the listener and the library's own.
constexpr rlim_t kSpareFiles = 32;

constexpr std::string_view kFormMediaType = "application/x-www-form-urlencoded";

unsigned descriptorsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT32_MAX;
    return static_cast<unsigned>(
        std::min<rlim_t>(limit.rlim_cur > kSpareFiles ? limit.rlim_cur - kSpareFiles : 1, UINT32_MAX));
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Whether a field's name is `lower`, in any case.
bool isNamed(std::string_view name, std::string_view lower) {
    return std::ranges::equal(name, lower,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

/// The path and query of a target, also of one in absolute form ("http://host/path?query").
std::string_view originForm(std::string_view target) {
    if (target.starts_with('/')) return target;
    const std::size_t scheme = target.find("://");
    if (scheme == std::string_view::npos) return target;
    const std::size_t path = target.find_first_of("/?", scheme + 3);
    return path == std::string_view::npos ? "/" : target.substr(path);
}

/// The value of a field of the request's header, or "" when it has none.
std::string_view field(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// A name of a method or of a header field.
bool isToken(std::string_view text) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        return std::isalnum(c) || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

/// Control bytes, a CR among them, have no place in a target or a field's value; a tab may stand
/// between the words of a value.
bool hasControlBytes(std::string_view text, bool tabAllowed) {
    return std::ranges::any_of(
        text, [&](unsigned char c) { return (c < ' ' && !(tabAllowed && c == '\t')) || c == 0x7F; });
}

/// The header as the library has read it.
struct HeadFields {
    int hosts = 0, lengths = 0;
    bool sound = true;
};

HeadFields headFields(MHD_Connection* connection) {
    HeadFields fields;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* reading, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
           std::size_t valueSize) {
            auto& fields = *static_cast<HeadFields*>(reading);
            const std::string_view name(key ? key : "", key ? keySize : 0);
            fields.sound =
                fields.sound && isToken(name) &&
                !hasControlBytes(std::string_view(value ? value : "", value ? valueSize : 0), true);
            fields.hosts += isNamed(name, "host");
            fields.lengths += isNamed(name, "content-length");
            return MHD_YES;
        },
        &fields);
    return fields;
}

/// What the library lets through that HTTP/1.1 does not allow. 0 when the head is sound.
unsigned headFault(MHD_Connection* connection, std::string_view method, std::string_view target,
                   std::string_view version) {
    const HeadFields fields = headFields(connection);
    if (!isToken(method) || target.empty() || target.find(' ') != std::string_view::npos ||
        hasControlBytes(target, false) || !fields.sound || fields.lengths > 1)
        return MHD_HTTP_BAD_REQUEST;
    if (version == MHD_HTTP_VERSION_1_1 && fields.hosts != 1) return MHD_HTTP_BAD_REQUEST;
    const std::string coding = lowercase(field(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING));
    // Without chunked as its last coding, the body's end cannot be told.
    if (!coding.empty() && coding != "chunked")
        return coding.ends_with("chunked") ? MHD_HTTP_NOT_IMPLEMENTED : MHD_HTTP_BAD_REQUEST;
    return 0;
}

/// Whether the client has sent more than this request, or left replies unread: it has not waited for
/// each reply before it sent the next request, as the game does.
bool sendsAheadOfReplies(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return false;
    int unread = 0, unsent = 0;
    ioctl(info->connect_fd, FIONREAD, &unread);
    ioctl(info->connect_fd, SIOCOUTQ, &unsent);
    return unread > 0 || unsent > 0;
}

bool reply(MHD_Connection* connection, unsigned status, std::string_view body, bool closes = false) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return false;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (closes) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued == MHD_YES;
}

/// A connection's place in one of the server's lines, which keep the longest there first.
template <typename Peer>
struct Place {
    typename std::list<Peer*>::iterator at;
    bool taken = false;

    /// At the end of the line; one already in it goes there again.
    void join(std::list<Peer*>& line, Peer& peer) {
        leave(line);
        at = line.insert(line.end(), &peer);
        taken = true;
    }
    void leave(std::list<Peer*>& line) {
        if (std::exchange(taken, false)) line.erase(at);
    }
};

}  // namespace

struct ScoreServer::Exchange {
    std::string target;  ///< as the client sent it
    std::string body;
    std::size_t received = 0;  ///< of the body
    bool headerTaken = false;
    bool waitedItsTurn = false;
};

struct ScoreServer::Peer {
    MHD_Connection* connection = nullptr;
    Exchange exchange;
    int socket = -1;
    Place<Peer> waiting;  ///< for its next request, or for the rest of its head
    std::chrono::steady_clock::time_point waitsSince;
    Place<Peer> sendingAhead;  ///< from the first request that it sent ahead of its replies
    Place<Peer> held;          ///< guarded by `holding_`
    bool closedForRoom = false;
};

struct ScoreServer::Callbacks {
    static ScoreServer::Peer& peerOf(MHD_Connection* connection) {
        return *static_cast<ScoreServer::Peer*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    static void onConnection(void* server, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<ScoreServer*>(server);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* peer = new ScoreServer::Peer{.connection = connection};
            *socketContext = peer;
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            if (info) {
                peer->socket = info->connect_fd;
                setsockopt(peer->socket, SOL_SOCKET, SO_SNDBUF, &self.limits_.unreadReplies,
                           sizeof self.limits_.unreadReplies);
            }
            self.admit(*peer);
        }
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            auto* peer = static_cast<ScoreServer::Peer*>(*socketContext);
            self.release(*peer);
            delete peer;
        }
    }

    /// Called with each request line as it was received, before the library decodes it.
    static void* onRequestLine(void*, const char* target, MHD_Connection* connection) {
        ScoreServer::Exchange& exchange = peerOf(connection).exchange;
        exchange = ScoreServer::Exchange{.target = target};
        return &exchange;
    }

    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char*, const char* method,
                                const char* version, const char* upload, std::size_t* uploadSize, void**) {
        const std::string_view received(upload ? upload : "", *uploadSize);
        return static_cast<ScoreServer*>(server)->take(connection, method, version, received, uploadSize,
                                                       peerOf(connection))
                   ? MHD_YES
                   : MHD_NO;
    }

    /// Called once a reply has been sent, or the request given up.
    static void onRequestDone(void* server, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
        static_cast<ScoreServer*>(server)->startWaiting(peerOf(connection));
    }
};

ScoreServer::ScoreServer(const std::filesystem::path& database, std::string salt, Limits limits)
    : limits_(limits),
      keeper_(std::filesystem::absolute(database), std::move(salt),
              VirtualPlayers::CHASE_GLOBAL_VIRTUAL_NAMES, VirtualPlayers::MISSION_GLOBAL_VIRTUAL_NAMES),
      daemon_(nullptr, MHD_stop_daemon) {}

ScoreServer::ScoreServer(const std::filesystem::path& database, std::string salt)
    : ScoreServer(database, std::move(salt), Limits{}) {}

ScoreServer::~ScoreServer() {
    stop();
}

bool ScoreServer::start(const std::string& address, int port) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    connectionsAllowed_ = std::min(limits_.connections, descriptorsAllowed());
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    for (const addrinfo* candidate = found; candidate && !daemon_; candidate = candidate->ai_next) {
        if (candidate->ai_family != AF_INET && candidate->ai_family != AF_INET6) continue;
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                               (candidate->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0);
        daemon_.reset(MHD_start_daemon(
            flags, static_cast<std::uint16_t>(port), nullptr, nullptr, &Callbacks::onRequest, this,
            MHD_OPTION_SOCK_ADDR, candidate->ai_addr,                                       //
            MHD_OPTION_LISTEN_BACKLOG_SIZE, limits_.waitingConnections,                     //
            MHD_OPTION_CONNECTION_LIMIT, connectionsAllowed_,                               //
            MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits_.connectionsPerAddress,              //
            MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits_.silence.count()),  //
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.memoryPerConnection,                //
            MHD_OPTION_STRICT_FOR_CLIENT, 1,                                                //
            MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::onConnection, this,                   //
            MHD_OPTION_URI_LOG_CALLBACK, &Callbacks::onRequestLine, nullptr,                //
            MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::onRequestDone, this,                   //
            MHD_OPTION_END));
    }
    freeaddrinfo(found);
    if (!daemon_) return false;
    {
        const std::lock_guard lock(holding_);
        stopping_ = false;
    }
    lettingGo_ = std::jthread([this](std::stop_token stop) { letGoInTurn(stop); });
    return true;
}

int ScoreServer::port() const {
    if (!daemon_) return 0;
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

void ScoreServer::stop() {
    lettingGo_ = {};
    std::vector<MHD_Connection*> held;
    {
        const std::lock_guard lock(holding_);
        stopping_ = true;
        for (Peer* peer : held_) {
            peer->held.taken = false;
            held.push_back(peer->connection);
        }
        held_.clear();
        held.insert(held.end(), dropped_.begin(), dropped_.end());
        dropped_.clear();
    }
    // The library must not be stopped with connections held back.
    for (MHD_Connection* connection : held) MHD_resume_connection(connection);
    daemon_.reset();
}

bool ScoreServer::holdBack(Peer& peer) {
    const std::lock_guard lock(holding_);
    if (stopping_) return false;
    MHD_suspend_connection(peer.connection);
    peer.held.join(held_, peer);
    heldBack_.notify_one();
    return true;
}

void ScoreServer::letGoInTurn(std::stop_token stop) {
    std::unique_lock lock(holding_);
    while (heldBack_.wait(lock, stop, [&] { return !held_.empty() || !dropped_.empty(); }) &&
           !stop.stop_requested()) {
        const std::vector<MHD_Connection*> dropped = std::exchange(dropped_, {});
        MHD_Connection* next = nullptr;
        if (!held_.empty()) {
            Peer& peer = *held_.front();
            peer.held.leave(held_);
            next = peer.connection;
        }
        lock.unlock();
        // Those closed for room go at once, so that the library can close them.
        for (MHD_Connection* connection : dropped) MHD_resume_connection(connection);
        if (next) {
            MHD_resume_connection(next);
            std::this_thread::sleep_for(limits_.aheadOfReplies);
        }
        lock.lock();
    }
}

void ScoreServer::admit(Peer& peer) {
    ++open_;
    makeRoom();
    startWaiting(peer);
}

void ScoreServer::release(Peer& peer) {
    peer.waiting.leave(waiting_);
    peer.sendingAhead.leave(sendingAhead_);
    if (!peer.closedForRoom) --open_;
}

void ScoreServer::startWaiting(Peer& peer) {
    if (peer.closedForRoom) return;
    peer.waiting.join(waiting_, peer);
    peer.waitsSince = std::chrono::steady_clock::now();
}

void ScoreServer::makeRoom() {
    const auto now = std::chrono::steady_clock::now();
    while (open_ + limits_.keptFree > connectionsAllowed_) {
        // One that came a moment ago is given the time to send its head, unless nothing else can go.
        const bool waitedLong = !waiting_.empty() && now - waiting_.front()->waitsSince >= limits_.briefWait;
        std::list<Peer*>& from = waitedLong || sendingAhead_.empty() ? waiting_ : sendingAhead_;
        if (from.empty()) return;
        Peer& oldest = *from.front();
        oldest.waiting.leave(waiting_);
        // Only one that has sent ahead is ever held back.
        const bool mayBeHeld = oldest.sendingAhead.taken;
        oldest.sendingAhead.leave(sendingAhead_);
        oldest.closedForRoom = true;
        --open_;
        // The library closes it once it reads or writes on the end that this makes.
        shutdown(oldest.socket, SHUT_RDWR);
        if (!mayBeHeld) continue;
        const std::lock_guard lock(holding_);
        if (oldest.held.taken) {
            oldest.held.leave(held_);
            dropped_.push_back(oldest.connection);
            heldBack_.notify_one();
        }
    }
}

bool ScoreServer::take(MHD_Connection* connection, std::string_view method, std::string_view version,
                       std::string_view upload, std::size_t* uploadSize, Peer& peer) {
    Exchange& exchange = peer.exchange;
    if (peer.closedForRoom) return false;
    if (!exchange.headerTaken) {
        exchange.headerTaken = true;
        peer.waiting.leave(waiting_);
        if (const unsigned fault = headFault(connection, method, exchange.target, version))
            return reply(connection, fault, "", true);
        const auto length = platform::parseInt(field(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
        if (length && static_cast<std::size_t>(*length) > limits_.largestBody)
            return reply(connection, MHD_HTTP_CONTENT_TOO_LARGE, "", true);
        return true;
    }
    if (!upload.empty()) {
        *uploadSize = 0;
        exchange.received += upload.size();
        // A body sent in chunks gives no length beforehand. The reply can only be given once it has
        // been read; one that goes on well past the limit is cut off.
        if (exchange.received > limits_.largestBody) {
            exchange.body = {};
            return exchange.received <= 2 * limits_.largestBody;
        }
        exchange.body += upload;
        return true;
    }
    if (exchange.received > limits_.largestBody)
        return reply(connection, MHD_HTTP_CONTENT_TOO_LARGE, "", true);
    // The library asks again for the reply once the connection goes on.
    if (!exchange.waitedItsTurn && sendsAheadOfReplies(connection)) {
        exchange.waitedItsTurn = true;
        // It keeps the place in line that its first such request gave it.
        if (!peer.sendingAhead.taken) peer.sendingAhead.join(sendingAhead_, peer);
        if (holdBack(peer)) return true;
    }

    const std::string_view target = originForm(exchange.target);
    const std::size_t question = target.find('?');
    if (method != MHD_HTTP_METHOD_POST || target.substr(0, question) != platform::kScoreServicePath)
        return reply(connection, MHD_HTTP_NOT_FOUND, "");
    platform::http::Form form =
        score_server::decodeForm(question == std::string_view::npos ? "" : target.substr(question + 1));
    const std::string_view mediaType = field(connection, MHD_HTTP_HEADER_CONTENT_TYPE);
    if (lowercase(platform::trimmed(mediaType.substr(0, mediaType.find(';')))) == kFormMediaType)
        std::ranges::move(score_server::decodeForm(exchange.body), std::back_inserter(form));
    exchange.body = {};
    // Names stored before they were checked may still hold what is not UTF-8.
    return reply(connection, MHD_HTTP_OK, score_server::validUtf8(keeper_.answer(form)));
}
