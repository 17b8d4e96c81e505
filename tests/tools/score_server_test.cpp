// The score server on real sockets of 127.0.0.1, with clients that behave and clients that do not.

#include "score-server/score_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/database.h"
#include "platform/local/score_keeper.h"
#include "platform/score_service.h"
#include "platform/text.h"
#include "score-flood/replies.h"
#include "support/fixtures.h"
#include "support/outside_transaction.h"
#include "support/score_server_program.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Reaches the server through its config or its constructor, and scorePost mixes it into the
// checksum, so both sides work with the same salt.
constexpr const char* kSalt = "saltOfTheServerTests";

using score_flood::Reply;

/// One connection, sending as the game's HTTP client does: each request in one piece.
class Client {
public:
    /// From 127.0.0.`host`.
    explicit Client(int port, int host = 1) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Port 0 leaves the local port to the system; only the address is chosen here.
        sockaddr_in from = loopback(0);
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + host);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        const sockaddr_in address = loopback(port);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Without this, Nagle's algorithm could hold back a small piece until the one before it
        // was acknowledged, which would distort the measured times.
        const int yes = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~Client() { close(socket_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The system may take fewer bytes than offered, so the loop goes on with the rest.
    // MSG_NOSIGNAL makes a closed connection a false result, where SIGPIPE would end the test
    // program. Empty input sends nothing and returns true.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0) return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    /// Nothing if no whole reply came within `wait`.
    std::optional<Reply> reply(std::chrono::milliseconds wait = 2000ms) {
        // One deadline covers the whole reply, however many pieces it comes in.
        const Clock::time_point deadline = Clock::now() + wait;
        std::optional<Reply> reply;
        // What is already buffered is tried before the socket is read, which is how replies to
        // pipelined requests come out one by one.
        while (!(reply = score_flood::takeReply(received_)))
            if (!receive(deadline)) return std::nullopt;
        return reply;
    }

    /// Whether the server has closed the connection, waiting at most `wait` for it to.
    bool isClosed(std::chrono::milliseconds wait = 0ms) {
        // Reads on past waiting data, because a close shows only after the bytes sent before it;
        // those bytes stay in received_ for a later reply(). A wait of 0 still looks once at what
        // has already arrived.
        const Clock::time_point deadline = Clock::now() + wait;
        while (!closed_ && receive(deadline)) continue;
        return closed_;
    }

private:
    // True if bytes arrived. False means the deadline or the end of the connection, and closed_
    // tells the two apart.
    bool receive(Clock::time_point deadline) {
        // Rounded up, since 0.4 ms cut to 0 would give up before the deadline. A deadline already
        // past becomes 0, which polls without waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{.fd = socket_, .events = POLLIN};
        if (poll(&wait, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) return false;
        char bytes[4096];
        const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
        // An error such as a reset counts as closed, just as an orderly end does.
        closed_ = count <= 0;
        if (count > 0) received_.append(bytes, count);
        return !closed_;
    }

    int socket_;
    std::string received_;
    bool closed_ = false;
};

// The extra header lines go in unchanged, so each has to bring its own CRLF. The length counts the
// bytes of the fields as they are sent, after percent-encoding.
std::string formPost(std::string_view fields, std::string_view moreHeaderLines = "") {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        platform::kScoreServicePath, moreHeaderLines, fields.size(), fields);
}

std::string listRequest(const std::string& installId) {
    return formPost("mode=4&uid=0&gametype=0&installid=" + installId);
}

// The checksum runs over the UTF-16 form of the id, the score, a 0 and the salt: player 3002 with
// 7000 gives "300270000" followed by the salt. The name is not part of it, and must come already
// percent-encoded.
std::string scorePost(const std::string& installId, int score, std::string_view encodedName) {
    const std::uint32_t crc =
        platform::adler32(platform::toUtf16(fmt::format("{}{}0{}", installId, score, kSalt)));
    return formPost(fmt::format("uid=0&installid={}&name={}&mode=2&gametype=0&score={}&complevels=0&crc={}",
                                installId, encodedName, score, crc));
}

// Sorts a copy of its own. An even count gives the upper of the two middle values, as index 12 of
// 24, and an empty list makes at() throw.
Milliseconds median(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

/// The score-server program on a port of its own.
class ServerProgramTest : public testing::Test {
protected:
    // The tests call this themselves, since some must first fill or lock the database that the
    // server is about to open.
    void start() {
        std::ofstream(folder.path / "config.json") << fmt::format(R"({{"scoreSalt": "{}"}})", kSalt);
        program.emplace(database, folder.path / "config.json", port);
        ASSERT_TRUE(program->takesConnections());
    }

    /// The time from sending `request` on `client` to its whole reply, which must come within 2 s.
    static Milliseconds timeExchange(Client& client, const std::string& request,
                                     std::optional<Reply>& reply) {
        // The client is connected before this point, so the time covers the request and its reply
        // but not the opening of the connection.
        const Clock::time_point sent = Clock::now();
        EXPECT_TRUE(client.send(request));
        reply = client.reply();
        return Clock::now() - sent;
    }

    /// The reply to `request` on a new connection.
    std::optional<Reply> exchange(const std::string& request) const {
        Client client(port);
        EXPECT_TRUE(client.send(request));
        return client.reply();
    }

    // The order of these members matters. The database path is built from the folder, and
    // destruction runs backwards, so the server has ended before its folder is deleted.
    TemporaryFolder folder;
    std::filesystem::path database = folder.path / "scores.db";
    int port = freePort();
    std::optional<ServerProgram> program;
};

// Holds two hundred unfinished requests open and times seven whole ones beside them, so a server
// that waits on one client before serving the next would fail.
TEST_F(ServerProgramTest, AnswersAtOnceWhileTwoHundredClientsTrickleTheirRequests) {
    start();
    // From addresses of their own, as many from each as the server lets one address have.
    std::deque<Client> slowClients;
    for (int i = 0; i < 200; ++i) {
        slowClients.emplace_back(port, 2 + i / 50);
        ASSERT_TRUE(slowClients.back().send(
            fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Wait: ", platform::kScoreServicePath)));
    }
    // A byte every two seconds is enough to keep a connection that has a thread to itself.
    std::mutex sleeping;
    // The _any kind can wait on a stop token, so the thread wakes as soon as it is asked to stop
    // and does not sit out its two seconds.
    std::condition_variable_any wakeUp;
    // Declared after the clients, the mutex and the condition variable, so it is stopped and
    // joined before they are destroyed. The wait gives false after 2 s, which sends one more byte
    // per client, and true on a stop, which ends the loop.
    const std::jthread trickle([&](std::stop_token stop) {
        std::unique_lock lock(sleeping);
        while (!wakeUp.wait_for(lock, stop, 2s, [&] { return stop.stop_requested(); }))
            for (Client& client : slowClients) client.send("a");
    });

    std::vector<Milliseconds> times;
    for (int i = 0; i < 7; ++i) {
        Client honest(port);
        std::optional<Reply> reply;
        times.push_back(timeExchange(honest, listRequest("5555"), reply));
        ASSERT_TRUE(reply) << "no reply within 2 s to request " << i;
        EXPECT_THAT(reply->body, testing::StartsWith("0\n0\n1 "));
    }
    // This is the fourth of seven sorted times, so up to three slow replies on a busy machine do
    // not fail the test.
    EXPECT_LT(median(times).count(), 100);
    EXPECT_EQ(std::ranges::count_if(slowClients, [](Client& client) { return client.isClosed(); }), 0)
        << "the slow clients were to be still connected";
}

// Alternates between one connection that is reused for as long as the server allows and a new one
// for each request, so both kinds are timed under the same load.
TEST_F(ServerProgramTest, AnswersAsFastOnAKeptConnectionAsOnNewOnes) {
    start();
    std::vector<Milliseconds> onKept, onNew;
    std::optional<Client> kept;
    bool reused = false;
    for (int i = 0; i < 25; ++i) {
        // The server may end a kept connection between rounds. The first exchange on its
        // replacement is not counted as a reused one.
        if (!kept || kept->isClosed()) {
            kept.emplace(port);
            reused = false;
        }
        std::optional<Reply> reply;
        const Milliseconds time = timeExchange(*kept, listRequest("5555"), reply);
        ASSERT_TRUE(reply);
        if (reused) onKept.push_back(time);
        // A reply with this header is the last on its connection; otherwise the next round's
        // exchange counts as reused.
        reused = reply->head.find("Connection: close") == std::string::npos;
        if (!reused) kept.reset();

        Client fresh(port);
        onNew.push_back(timeExchange(fresh, listRequest("5555"), reply));
        ASSERT_TRUE(reply);
        EXPECT_THAT(reply->body, testing::StartsWith("0\n0\n1 "));
    }
    // The first round opens the connection, so at most 24 of the 25 can count. Fewer than ten
    // would mean the server hardly keeps connections at all.
    ASSERT_GE(onKept.size(), 10u);
    // The margin of 10 ms allows for noise, yet is less than the roughly 40 ms that a delayed
    // acknowledgement can cost on Linux.
    EXPECT_LT(median(onKept).count(), median(onNew).count() + 10)
        << "kept " << median(onKept).count() << " ms, new " << median(onNew).count() << " ms";
}

/// The fields of the player's row in a list.
std::vector<std::string> rowOf(const std::string& player, const std::optional<Reply>& list) {
    // The space after the id keeps player 300 from matching the row of 3000. A missing reply gives
    // no fields, just as an absent player does.
    for (const std::string& line : platform::splitLines(list ? list->body : ""))
        if (line.starts_with(player + " ")) return platform::split(line, ' ');
    return {};
}

// Invalid bytes must come out as U+FFFD on both ways in: from a row already in the database, and
// from a post, where the stored name is checked as well as the listed one.
TEST_F(ServerProgramTest, KeepsAndListsOnlyValidUtf8Names) {
    // As a server that let such bytes through would have stored them.
    platform::local::ScoreKeeper(database, kSalt, {}, {}).record("3000", 0, 9'500'000, 0, "Old\xED\xA0\x80");
    start();
    EXPECT_THAT(rowOf("3000", exchange(listRequest("3000"))),
                testing::ElementsAre("3000", "9500000", "0", "1", "Old\uFFFD\uFFFD\uFFFD"));

    struct Case {
        const char* posted;
        const char* listed;
    };
    // One U+FFFD stands for the longest run that could still begin a character. E6 9D is a
    // character cut short and gives one, while ED cannot be followed by A0, so ED A0 80 gives
    // three. A plus sign is a space in a form, and the name is kept up to that space.
    const Case kNames[] = {
        {"%E6%9D%8E%E5%B0%8F%E9%BE%99", "李小龙"},
        {"Zo%C3%AB+M%C3%BCller", "Zoë"},
        {"%F0%9F%9A%93%E0%A4%95%D0%96", "🚓कЖ"},
        {"A%ED%A0%80B", "A\uFFFD\uFFFD\uFFFDB"},
        {"%C0%AFx%80", "\uFFFD\uFFFDx\uFFFD"},
        {"%E0%80%80%F4%90%80%80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut%E6%9D", "cut\uFFFD"},
    };
    for (int i = 0; i < std::ssize(kNames); ++i) {
        const std::string id = std::to_string(3001 + i);
        // A body of "0" means that the post was kept. The empty Reply makes a missing answer fail
        // the comparison, where reading an empty optional would be undefined.
        EXPECT_EQ(exchange(scorePost(id, 9'000'000 - i, kNames[i].posted)).value_or(Reply{}).body, "0")
            << kNames[i].posted;
        // The second and fourth fields are left open; the id, the third field and the name must
        // match.
        EXPECT_THAT(rowOf(id, exchange(listRequest(id))),
                    testing::ElementsAre(id, testing::_, "0", testing::_, kNames[i].listed))
            << kNames[i].posted;
    }

    // Ends the server before the file is opened, so that the rows are read as it left them.
    program.reset();
    platform::Database stored(database);
    for (int i = 0; i < std::ssize(kNames); ++i) {
        const auto rows =
            stored.query("SELECT name FROM scores WHERE player = ?", {std::to_string(3001 + i)});
        ASSERT_TRUE(rows && rows->size() == 1);
        EXPECT_EQ(rows->front().bytes(0), kNames[i].listed);
    }
}

/// A score server in this process, so that its limits can be made short.
class RunningServer {
public:
    RunningServer(const std::filesystem::path& database, ScoreServer::Limits limits)
        : server_(database, kSalt, limits) {
        // Port 0 lets the system choose, and port() then tells which one it was.
        EXPECT_TRUE(server_.start("127.0.0.1", 0));
    }

    int port() const { return server_.port(); }

private:
    ScoreServer server_;
};

// The idle client sends nothing, the trickling one adds a byte per round to a header that never
// ends, and the busy one completes a request per round. Twelve rounds of 250 ms take 3 s, three
// times the limit, and silence alone may close a connection.
TEST(ScoreServer, ClosesAConnectionThatFallsSilentForLongerThanItsLimit) {
    TemporaryFolder folder;
    const RunningServer server(folder.path / "scores.db", {.silence = 1s});

    Client idle(server.port()), trickling(server.port()), busy(server.port());
    ASSERT_TRUE(trickling.send("POST / HTTP/1.1\r\n"));
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(busy.send(listRequest("5555")));
        ASSERT_TRUE(busy.reply()) << i;
        ASSERT_TRUE(trickling.send("X"));
        std::this_thread::sleep_for(250ms);
        // About 0.5 s have passed here, half the limit, so closing the idle connection now would
        // be too early.
        if (i == 1) {
            EXPECT_FALSE(idle.isClosed());
        }
    }
    EXPECT_TRUE(idle.isClosed(0ms)) << "idle for 3 s";
    EXPECT_FALSE(trickling.isClosed());
    EXPECT_FALSE(busy.isClosed());
    // Neither client has sent anything since the loop, so the limit now applies to them as well.
    EXPECT_TRUE(trickling.isClosed(3000ms));
    EXPECT_TRUE(busy.isClosed(3000ms));
}

// With 20 places for more than 50 connections, the server has to choose whom to drop. The test
// expects it to be those that have waited longest without a request, and not one in use or halfway
// through a request.
TEST(ScoreServer, ClosesTheLongestWaitingConnectionsToMakeRoomForNewOnes) {
    TemporaryFolder folder;
    const RunningServer server(folder.path / "scores.db", {.connections = 20, .keptFree = 2});
    const std::string list = listRequest("5555");

    Client kept(server.port()), inRequest(server.port());
    // Holds back the last five bytes, "=5555", so the body is shorter than its declared length and
    // the request stays unfinished.
    ASSERT_TRUE(inRequest.send(list.substr(0, list.size() - 5)));
    // Far more idle ones than there are places, while the kept connection is answered in turn.
    std::deque<Client> idle;
    for (int i = 0; i < 40; ++i) {
        idle.emplace_back(server.port(), 2 + i / 10);
        ASSERT_TRUE(kept.send(list));
        // An answer in every round keeps this connection from becoming the longest waiting,
        // although it is the oldest.
        ASSERT_TRUE(kept.reply()) << "kept, after " << i + 1 << " idle";
    }
    for (int i = 0; i < 10; ++i) {
        Client fresh(server.port());
        ASSERT_TRUE(fresh.send(list));
        ASSERT_TRUE(fresh.reply(500ms)) << "new, " << i;
    }
    // Forty idle and ten new connections have come since the first part was sent. A reply now
    // shows that the unfinished request kept its place and its bytes.
    ASSERT_TRUE(inRequest.send(list.substr(list.size() - 5)));
    EXPECT_TRUE(inRequest.reply());
    EXPECT_FALSE(kept.isClosed());
    // The first idle connection has waited longest and must go, while the last one may stay.
    EXPECT_TRUE(idle.front().isClosed(1000ms));
    EXPECT_FALSE(idle.back().isClosed(100ms));
}

TEST(ScoreServer, ClosesConnectionsThatSendAheadOfTheirRepliesToMakeRoomForNewOnes) {
    TemporaryFolder folder;
    const RunningServer server(folder.path / "scores.db", {.connections = 20, .keptFree = 2});
    const std::string list = listRequest("5555");
    std::string ahead;
    for (int i = 0; i < 100; ++i) ahead += list;

    // Every place taken by clients that send a hundred requests and read no reply: answered in
    // turn, they would hold on for seconds.
    std::deque<Client> pipelining;
    for (int i = 0; i < 30; ++i) {
        pipelining.emplace_back(server.port(), 2 + i / 10);
        ASSERT_TRUE(pipelining.back().send(ahead));
    }
    // Lets the piled-up requests reach the server before the first new client asks.
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 10; ++i) {
        Client fresh(server.port());
        ASSERT_TRUE(fresh.send(list));
        ASSERT_TRUE(fresh.reply(500ms)) << "new, " << i;
    }
    // The first of these clients still has requests unanswered, but that does not protect it when
    // room is needed.
    EXPECT_TRUE(pipelining.front().isClosed(1000ms));
}

TEST(ScoreServer, AnswersEachRequestAsHttpSays) {
    TemporaryFolder folder;
    const RunningServer server(folder.path / "scores.db", {});
    const std::string list = listRequest("5555"), fields = "mode=4&uid=0&gametype=0&installid=5555";
    // Built with its body, which the table cuts off again by length, so that the head alone is
    // sent first.
    const std::string awaitingGoOn = formPost(fields, "Expect: 100-continue\r\n");
    // Each chunk is 4096 bytes, written as 1000 in hexadecimal. Three exceed what the server
    // takes, though no length is declared in advance.
    std::string chunksOf12kB;
    for (int i = 0; i < 3; ++i) chunksOf12kB += "1000\r\n" + std::string(4096, 'a') + "\r\n";
    // Each field takes some memory besides its bytes.
    const auto shortFields = [](int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "X: a\r\n";
        return lines;
    };
    // More than the server reads at once, so that it sees them waiting.
    std::string pipelined;
    for (int i = 0; i < 100; ++i) pipelined += list;
    // The statuses are listed in order, and an interim 100 counts as a reply of its own. The last
    // field is a body that is held back until the first reply arrives.
    struct Case {
        std::string request;
        std::vector<int> statuses;
        bool staysOpen;
        std::string sentOnFirstReply = "";
    };
    // Several cases come in pairs around a limit: a field of 15000 bytes passes and one of 17000
    // gets 431. Two hundred short fields pass and three hundred do not, although at 6 bytes each
    // they come to just 1800, so bytes alone are not what is counted.
    const Case kCases[] = {
        {list + list, {200, 200}, true},
        {pipelined, std::vector<int>(100, 200), true},
        {"\r\n" + platform::replaced(list, "\r\n", "\n"), {200}, true},
        {platform::replaced(list, "HTTP/1.1", "HTTP/1.0"), {200}, false},
        {formPost(fields, "Connection: close\r\n"), {200}, false},
        {awaitingGoOn.substr(0, awaitingGoOn.size() - fields.size()), {100, 200}, true, fields},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", {404}, true},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 9000\r\n\r\n", {413}, false},
        {formPost(fields, "X: " + std::string(15000, 'x') + "\r\n"), {200}, true},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX: " + std::string(17000, 'x') + "\r\n\r\n", {431}, false},
        {formPost(fields, shortFields(200)), {200}, true},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + shortFields(300) + "\r\n", {431}, false},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunksOf12kB +
             "0\r\n\r\n",
         {413},
         false},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", {501}, false},
        {"POST / HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n", {505}, false},
        {"POST /\r\n\r\n", {400}, false},
    };
    for (const Case& kase : kCases) {
        Client client(server.port());
        ASSERT_TRUE(client.send(kase.request));
        std::vector<int> statuses;
        // After the expected replies it asks once more with a short wait, so a surplus reply shows
        // up as an extra status.
        while (const auto reply = client.reply(statuses.size() < kase.statuses.size() ? 2000ms : 100ms)) {
            // For most cases this text is empty and nothing is sent.
            if (statuses.empty()) client.send(kase.sentOnFirstReply);
            statuses.push_back(reply->status);
        }
        EXPECT_EQ(statuses, kase.statuses) << kase.request.substr(0, 60);
        // Waits a moment, because the close may arrive a little after the last reply.
        EXPECT_EQ(client.isClosed(100ms), !kase.staysOpen) << kase.request.substr(0, 60);
    }
}

// A malformed request must get 400 and lose its connection, while unusual but permitted forms get
// the ordinary list.
TEST_F(ServerProgramTest, RefusesWhatHttpForbidsAndReadsWhatItAllows) {
    start();
    using namespace std::string_literals;
    const std::string fields = "mode=4&uid=0&gametype=0&installid=5555";
    const std::string list = listRequest("5555"), path = platform::kScoreServicePath;
    const std::string head = list.substr(0, list.size() - fields.size());
    // Adds a line right after the Host line and leaves the rest valid, so the added line alone
    // decides the outcome.
    const auto withField = [&](const std::string& line) {
        return platform::replaced(list, "Host: 127.0.0.1\r\n", "Host: 127.0.0.1\r\n" + line + "\r\n");
    };
    struct Case {
        const char* fault;
        std::string request;
        int status;
        std::string sentAfterAPause = "";
    };
    // The NUL case needs the s suffix, since a plain literal would end at the NUL when made a
    // string. The chunked case splits the 38 bytes of fields into 5 and 33, and the second size
    // goes out as hexadecimal 21.
    const Case kCases[] = {
        {"two lengths", withField("Content-Length: 0"), 400},
        {"a vertical tab before a colon", platform::replaced(list, "Content-Length:", "Content-Length\v:"),
         400},
        {"a control byte in the method", platform::replaced(list, "POST", "PO\x01ST"), 400},
        {"a control byte in the target", platform::replaced(list, path, path + "\x7F"), 400},
        {"a control byte in a field name", withField("X-\x01Game: 1"), 400},
        {"a NUL in a field name", withField("X-\0Game: 1"s), 400},
        {"a CR alone in a field", withField("X-Game: 1\rContent-Length: 0"), 400},
        {"no host", platform::replaced(list, "Host: 127.0.0.1\r\n", ""), 400},
        {"two hosts", withField("Host: 127.0.0.2"), 400},
        {"an absolute target", platform::replaced(list, "POST /", "POST http://127.0.0.1/"), 200},
        {"a chunked body",
         fmt::format(
             "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
             "Transfer-Encoding: chunked\r\n\r\n5\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n",
             path, fields.substr(0, 5), fields.size() - 5, fields.substr(5)),
         200},
        {"HTTP/1.0 that expects to be told to go on",
         platform::replaced(platform::replaced(head, "HTTP/1.1", "HTTP/1.0"),
                            "Host:", "Expect: 100-continue\r\nHost:"),
         200, fields},
    };
    for (const Case& kase : kCases) {
        Client client(port);
        ASSERT_TRUE(client.send(kase.request));
        if (!kase.sentAfterAPause.empty()) {
            // HTTP/1.0 has no interim replies, so the server must ignore the Expect line and wait
            // silently for the body.
            EXPECT_FALSE(client.reply(300ms)) << kase.fault << ": nothing is due before the body";
            ASSERT_TRUE(client.send(kase.sentAfterAPause));
        }
        const std::optional<Reply> reply = client.reply();
        ASSERT_TRUE(reply) << kase.fault;
        EXPECT_EQ(reply->status, kase.status) << kase.fault;
        if (kase.status == 200) {
            EXPECT_THAT(reply->body, testing::StartsWith("0\n0\n1 ")) << kase.fault;
        } else {
            // Once a request is malformed its end is uncertain, and what follows could be mistaken
            // for another request if the connection stayed open.
            EXPECT_TRUE(client.isClosed(1000ms)) << kase.fault << ": the rest is not to be read as a request";
        }
    }
}

/// How the score-server program ended, and what it said.
struct Ending {
    std::optional<int> status;  ///< nothing if it was still running after the time given
    std::string said;
};

// Runs the server expecting it to end by itself, and gathers its error output through a file in
// the folder. Unlike ServerProgram, it reports the exit status.
Ending runProgram(const std::filesystem::path& folder, int port, std::chrono::seconds most) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("score-server");
    const std::filesystem::path said = folder / "said.txt";
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The redirected descriptor survives execl, so the server's messages land in the file.
        if (!freopen(said.c_str(), "w", stderr)) _exit(EXIT_FAILURE);
        execl(program.c_str(), program.c_str(), "--port", std::to_string(port).c_str(), "--db",
              (folder / "scores.db").c_str(), "--config", (folder / "config.json").c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    Ending ending;
    int status = 0;
    // Looks every 50 ms without blocking, so a server that never gives up cannot hang the test.
    for (const auto deadline = Clock::now() + most; Clock::now() < deadline && !ending.status;
         std::this_thread::sleep_for(50ms))
        if (waitpid(process, &status, WNOHANG) == process) ending.status = WEXITSTATUS(status);
    // The status stays empty for a server that had to be stopped, which tells the caller it did
    // not end by itself.
    if (!ending.status) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
    // Read after the process has ended, so the text is complete.
    std::ifstream text(said);
    ending.said.assign(std::istreambuf_iterator<char>(text), {});
    return ending;
}

// The server must wait a while for a lock, say once what it waits for, and give up with status 1.
// If the lock goes in time, it must start as usual.
TEST_F(ServerProgramTest, RefusesToStartOnAFileThatAnotherProgramHolds) {
    std::ofstream(folder.path / "config.json") << fmt::format(R"({{"scoreSalt": "{}"}})", kSalt);
    constexpr const char* kWritingTheLog =
        "BEGIN EXCLUSIVE; UPDATE scores SET score = 1 WHERE player = '3000'";
    struct Holding {
        const char* sql;
        std::string waitedFor;
    };
    // The first holds it as a rollback journal's writer does; the second writes in the log.
    const Holding kHoldings[] = {
        {"PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE scores SET score = 1 WHERE player = '3000'",
         fmt::format("holds {}. Waiting", database.string())},
        {kWritingTheLog, fmt::format("holds the write lock of the log of {}. Waiting", database.string())},
    };
    for (const auto& [holding, waitedFor] : kHoldings) {
        // Creates the table that the holder's UPDATE names. The keeper is a temporary, gone before
        // the next line, so it does not hold the file itself.
        platform::local::ScoreKeeper(database, kSalt, {}, {}).record("3000", 0, 9'000'000, 0, "Kept");
        // Destroyed at the end of each round, which rolls its update back and frees the file for
        // the next round's record.
        OutsideTransaction other(database, holding);
        ASSERT_TRUE(other.isHolding()) << holding;

        const Clock::time_point started = Clock::now();
        const Ending ending = runProgram(folder.path, port, 20s);
        const Milliseconds waited = Clock::now() - started;
        EXPECT_EQ(ending.status, 1) << holding << "\n" << ending.said;
        EXPECT_THAT(ending.said, testing::HasSubstr("another program holds it")) << holding;
        EXPECT_THAT(ending.said, testing::HasSubstr("does not start")) << holding;
        // The 20 s given to runProgram lie well beyond the upper bound, so a server that waits too
        // long is measured and not cut off.
        EXPECT_GT(waited.count(), 1'000) << holding << ": a lock held for a moment is waited for";
        EXPECT_LT(waited.count(), 10'000) << holding;

        // It says once what it waits for, and nothing that only the game would do.
        const std::vector<std::string> lines = platform::splitLines(ending.said);
        EXPECT_EQ(
            std::ranges::count_if(
                lines, [](const std::string& line) { return line.find("Waiting") != std::string::npos; }),
            1)
            << ending.said;
        EXPECT_THAT(ending.said, testing::HasSubstr(waitedFor));
        EXPECT_THAT(ending.said, testing::Not(testing::HasSubstr("database is locked")));
        EXPECT_THAT(ending.said, testing::Not(testing::ContainsRegex("[Tt]he game")));
    }

    // A lock let go while the server waits: it starts, and keeps what is posted.
    OutsideTransaction other(database, kWritingTheLog);
    ASSERT_TRUE(other.isHolding());
    // Lets go after 1 s, while start() below is still trying to connect. The server does not keep
    // the stop from being heard, because the pipe's ends close when it is executed.
    std::jthread lettingGo([&] {
        std::this_thread::sleep_for(1s);
        other.stop();
    });
    start();
    // The score is still 9,000,000 and not 1, since the other program's update was rolled back.
    EXPECT_THAT(rowOf("3000", exchange(listRequest("3000"))),
                testing::ElementsAre("3000", "9000000", "0", "1", "Kept"));
    EXPECT_EQ(exchange(scorePost("3002", 7'000, "Later")).value_or(Reply{}).body, "0");
    program.reset();
    platform::Database stored(database);
    const auto rows = stored.query("SELECT score FROM scores WHERE player = '3002'");
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().integer(0), 7'000);
}

// A post that meets a lock must be answered with "1" and leave nothing behind, and the same post
// must succeed once the lock is gone.
TEST_F(ServerProgramTest, RefusesPostsThatItCannotKeepWhileAnotherProgramWrites) {
    start();
    {
        // The block ends this transaction: its destructor waits for the rollback, so the requests
        // after it find the database free.
        OutsideTransaction other(database, "BEGIN EXCLUSIVE; CREATE TABLE outside (x)");
        ASSERT_TRUE(other.isHolding());
        EXPECT_EQ(exchange(scorePost("3001", 9'000'000, "Lost")).value_or(Reply{}).body, "1");
    }
    EXPECT_THAT(rowOf("3001", exchange(listRequest("3001"))), testing::IsEmpty());
    EXPECT_EQ(exchange(scorePost("3001", 9'000'000, "Kept")).value_or(Reply{}).body, "0");

    program.reset();
    platform::Database stored(database);
    const auto rows = stored.query("SELECT score, name FROM scores WHERE player = '3001'");
    // The single row comes from the second post, so the refused one was not stored later either.
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().bytes(1), "Kept");
}

}  // namespace
