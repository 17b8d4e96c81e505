#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/local/score_keeper.h"

struct MHD_Connection;
struct MHD_Daemon;

/// The leaderboards over HTTP/1.1 (docs/score-service.md). GNU libmicrohttpd reads the requests and
/// writes the replies, on one thread of its own that waits on all connections at once; the score
/// keeper is used on that thread only. Another thread lets held-back connections go on, one at a time.
class ScoreServer {
public:
    /// What the server holds at once. A flood from some addresses leaves room for the others: no
    /// address may take more than its share of the connections, a connection takes no more than
    /// its memory, one that goes quiet is closed, and one that only waits makes way for a newcomer.
    struct Limits {
        /// Connections beyond these wait with the system until one closes, which only happens when
        /// none of these waits for a request (`keptFree`). Also bounded by the descriptors that the
        /// process may open.
        unsigned connections = 2000;
        /// Connections kept free for those that come next. When fewer are free, each new connection
        /// closes the one that has waited longest for its next request or for the rest of its head,
        /// if that wait is `briefWait` or longer; else the one that first sent a request ahead of its
        /// replies the longest ago; else the one that has waited longest, however briefly. So a crowd
        /// of connections that send nothing, or that send and read nothing, from as many addresses as
        /// it takes, cannot keep a player out. One that has only ever waited for each reply is never
        /// closed for room while its request is answered.
        unsigned keptFree = 16;
        /// Below this, a connection that waits for its request goes after those that send ahead.
        std::chrono::milliseconds briefWait{1000};
        /// Beyond these, a new connection from the same address is closed as it comes.
        unsigned connectionsPerAddress = 64;
        /// A connection on which nothing is received or sent for this long is closed, whether it
        /// is between requests or in the middle of one.
        std::chrono::seconds silence{10};
        /// Bytes for the request's line and header fields, as they are read, and the reply's header.
        /// Each field takes about 64 bytes besides its own: a header of a few fields is read up to
        /// about 16,000 bytes, one of 6-byte fields up to about 1,500 (some 230 fields), and a
        /// longer one gets 431.
        std::size_t memoryPerConnection = 16 * 1024;
        /// A larger form is refused with 413. The largest the game sends is a friends' list of
        /// about 2 kB.
        std::size_t largestBody = 8 * 1024;
        /// Bytes of replies that the system holds for a connection while its client reads none of
        /// them: a client that sends request after request without reading is held up after a few
        /// dozen, and then falls silent.
        int unreadReplies = 4 * 1024;
        /// A request sent before the replies to those before it were read (pipelined, or from a
        /// client that reads nothing) waits its turn: one such request is answered in each of these
        /// intervals, from all connections together, so that they take a small share of the thread.
        std::chrono::microseconds aheadOfReplies{1000};
        /// Connections that the system holds for the server before it takes them.
        unsigned waitingConnections = 4096;
    };

    /// Waits up to 3 s for a file that another program holds, as any start of a database does.
    ScoreServer(const std::filesystem::path& database, std::string salt, Limits limits);
    ScoreServer(const std::filesystem::path& database, std::string salt);
    /// Stops.
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    /// False when the file could not be set up.
    bool isWorking() const { return keeper_.isWorking(); }
    /// False when the scores would be kept in memory only: another program held the file for
    /// longer than a start waits, or it is damaged and could not be set aside.
    bool reachesTheFile() const { return keeper_.reachesTheFile(); }

    /// Starts answering, on a thread of its own, requests to `address`:`port`. Port 0 takes any free
    /// port. False when the address cannot be had.
    bool start(const std::string& address, int port);
    /// The port listened on, or 0.
    int port() const;
    /// Closes every connection; what is under way is not answered.
    void stop();

private:
    /// What the library calls back.
    struct Callbacks;
    /// One connection's request under way.
    struct Exchange;
    /// One open connection.
    struct Peer;

    /// Takes the next piece of a request: its header, a part of its body, or its end. False when the
    /// connection is to be closed.
    bool take(MHD_Connection* connection, std::string_view method, std::string_view version,
              std::string_view upload, std::size_t* uploadSize, Peer& peer);
    /// Counts a new connection in, and makes room beside it for the next.
    void admit(Peer& peer);
    /// Counts a closed connection out.
    void release(Peer& peer);
    /// The peer waits for its next request, or for the rest of its head.
    void startWaiting(Peer& peer);
    /// Closes waiting connections, the longest waiting first, and then those that send ahead of
    /// their replies, until `Limits::keptFree` are free.
    void makeRoom();
    /// Holds the connection back until its turn comes. False when the server is stopping.
    bool holdBack(Peer& peer);
    /// Lets the held-back connections go on, the longest held first, one each interval.
    void letGoInTurn(std::stop_token stop);

    Limits limits_;
    platform::local::ScoreKeeper keeper_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
    unsigned connectionsAllowed_ = 0;
    // Used on the library's thread only.
    std::list<Peer*> waiting_;       ///< the longest waiting first
    std::list<Peer*> sendingAhead_;  ///< the first to have sent ahead of its replies first
    unsigned open_ = 0;              ///< connections that are not closed, nor being closed for room
    std::mutex holding_;
    std::condition_variable_any heldBack_;
    std::list<Peer*> held_;                 ///< guarded by `holding_`, as are `dropped_` and `stopping_`
    std::vector<MHD_Connection*> dropped_;  ///< held back, and closed for room since
    bool stopping_ = false;
    std::jthread lettingGo_;
};
