#include "platform/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/engine/player_files.h"
#include "platform/system.h"

namespace platform {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

using Clock = std::chrono::steady_clock;

constexpr int kBusyMilliseconds = 200;
/// How long a start waits for another program to let go of a file, whether it holds the whole file
/// or the log's write lock: the game and the score server alike. Long enough for a brief hold, such
/// as a script's transaction or a VACUUM, to end, and short enough that a start held up by a program
/// that keeps the file reads as slow rather than hung.
constexpr auto kLockPatience = std::chrono::seconds(3);
constexpr auto kLockRetryPause = std::chrono::milliseconds(2);
/// Far more than the game and the score server use; a caller that builds its texts anew only
/// starts the set over now and then.
constexpr std::size_t kMostKeptStatements = 64;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Database::Blob& blob) const {
        return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
};

Database::Value readColumn(sqlite3_stmt* statement, int column) {
    const auto bytes = [&] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return data ? std::string(data, sqlite3_column_bytes(statement, column)) : std::string();
    };
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return bytes();
        case SQLITE_BLOB: return Database::Blob{bytes()};
        default: return {};
    }
}

/// SQLITE_OK for a sound database, else what is wrong with it.
int checkHealth(sqlite3* connection) {
    bool sound = false;
    const auto readVerdict = [](void* result, int, char** values, char**) {
        *static_cast<bool*>(result) = values[0] && std::string_view(values[0]) == "ok";
        return 0;
    };
    const int status = sqlite3_exec(connection, "PRAGMA quick_check(1)", readVerdict, &sound, nullptr);
    return status == SQLITE_OK && !sound ? SQLITE_CORRUPT : status;
}

/// Moves a damaged file and its log out of the way, under a name not yet taken. False when the
/// folder does not allow it, and then all of them are where they were.
bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::string kept = engine::nameForDamaged(file).string();
    std::vector<std::string> moved;
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        std::filesystem::rename(file.string() + suffix, kept + suffix, error);
        if (!error) {
            moved.push_back(suffix);
            continue;
        }
        if (!suffix.empty() && error == std::errc::no_such_file_or_directory) continue;
        log(fmt::format("{} is damaged, and {} cannot be moved to {}: {}. It is left as it is.",
                        file.string(), file.string() + suffix, kept + suffix, error.message()));
        // A log left beside a new file would be read into it.
        for (const std::string& back : moved)
            std::filesystem::rename(kept + back, file.string() + back, error);
        return false;
    }
    log(fmt::format("{} is damaged. It is kept as {}, and a new one is started.", file.string(), kept));
    return true;
}

/// Whether another process has a lock on the file, as a connection has while it reads or writes, or
/// on its log's index, which a connection holds for as long as it is open. This process must have
/// no connection to the file: closing any descriptor of a file lets go of all of its locks on it.
bool isHeldByAnother(const std::filesystem::path& file) {
    for (const std::string suffix : {"", "-shm"}) {
        const int descriptor = ::open((file.string() + suffix).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const bool held = fcntl(descriptor, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        close(descriptor);
        if (held) return true;
    }
    return false;
}

bool isBusy(int status) {
    const int primary = status & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

/// Repeats `attempt` while another program has the file locked, for as long as a start can wait.
/// Gives the last attempt's status.
int untilUnlocked(const std::function<int()>& attempt) {
    const auto deadline = Clock::now() + kLockPatience;
    int status = attempt();
    while (isBusy(status) && Clock::now() < deadline) {
        std::this_thread::sleep_for(kLockRetryPause);
        status = attempt();
    }
    return status;
}

/// What another program holds of a file that a start waits for.
enum class Hold { WholeFile, LogWriteLock };

/// As `untilUnlocked`, and says in the log once that it waits, for what, and how the wait ended.
/// `attempt` names what it found held.
int untilLetGo(const std::filesystem::path& file, const std::function<int(Hold&)>& attempt) {
    const auto started = Clock::now();
    Hold hold = Hold::WholeFile;
    int status = attempt(hold);
    if (!isBusy(status)) return status;
    const std::string held =
        hold == Hold::WholeFile ? file.string() : "the write lock of the log of " + file.string();
    log(fmt::format("Another program holds {}. Waiting up to {} s for it.", held, kLockPatience.count()));
    status = untilUnlocked([&] { return attempt(hold); });
    if (isBusy(status))
        log(fmt::format("{} is still held after {} s.", file.string(), kLockPatience.count()));
    else
        log(fmt::format("{} was let go after {:.1f} s.", file.string(),
                        std::chrono::duration<double>(Clock::now() - started).count()));
    return status;
}

/// SQLITE_BUSY while another program holds the lock that writing takes, which opening a file in
/// the log's mode does not need; SQLITE_OK otherwise, as a write that fails for another reason, such
/// as a full disk, is reported by the write itself.
int checkWritable(sqlite3* connection) {
    const int status = sqlite3_exec(connection, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return isBusy(status) ? status : SQLITE_OK;
}

std::string addressOf(const std::filesystem::path& file) {
    std::string address = "file:";
    for (unsigned char byte : file.string()) address += byte == '/' ? "/" : fmt::format("%{:02X}", byte);
    return address;
}

sqlite3* openInMemory() {
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        log(fmt::format("Cannot open an empty database: {}", sqlite3_errmsg(opened)));
    return opened;
}

/// The file as it stands, copied into memory under a read lock, which another program's writes
/// leave free for most of their time; a start may wait as long again for one. Null when the file
/// stays unreadable, or the copy is not sound.
sqlite3* copyIntoMemory(const std::filesystem::path& file) {
    sqlite3* copy = openInMemory();
    sqlite3* opened = nullptr;
    sqlite3_open_v2(addressOf(file).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Connection source(opened, sqlite3_close);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    const int status = untilUnlocked([&] {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", opened, "main");
        if (!backup) return sqlite3_errcode(copy);
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        return step == SQLITE_DONE ? finish : step;
    });
    if (status == SQLITE_OK && checkHealth(copy) == SQLITE_OK) return copy;
    if (isBusy(status))
        log(fmt::format("{} stays held, and cannot be read as it stands.", file.string()));
    else
        log(fmt::format("{} cannot be read as it stands: {}.", file.string(),
                        sqlite3_errstr(status == SQLITE_OK ? SQLITE_CORRUPT : status)));
    sqlite3_close(copy);
    return nullptr;
}

}  // namespace

std::int64_t Database::Row::integer(std::size_t column) const {
    const auto* value = std::get_if<std::int64_t>(&columns.at(column));
    return value ? *value : 0;
}

double Database::Row::real(std::size_t column) const {
    const auto* value = std::get_if<double>(&columns.at(column));
    return value ? *value : static_cast<double>(integer(column));
}

std::string Database::Row::bytes(std::size_t column) const {
    if (const auto* text = std::get_if<std::string>(&columns.at(column))) return *text;
    const auto* blob = std::get_if<Blob>(&columns.at(column));
    return blob ? blob->bytes : "";
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close_v2) {
    const std::filesystem::path path = dataFolder() / file;
    switch (open(path)) {
        case Opening::Opened:
        case Opening::Failed: return;
        case Opening::Held:
            if (sqlite3* copy = copyIntoMemory(path)) {
                connection_.reset(copy);
                keeping_ = Keeping::Copy;
                return;
            }
            connection_.reset(openInMemory());
            return;
        case Opening::Damaged: break;
    }
    if (isHeldByAnother(path)) {
        log(fmt::format("{} looks damaged, but another program is using it. It is left as it is.",
                        path.string()));
    } else if (setAside(path) && open(path) == Opening::Opened) {
        return;
    }
    connection_.reset(openInMemory());
}

Database::Opening Database::open(const std::filesystem::path& file) {
    // A full or read-only disk has no room for the log's index, or for the log; each later way of
    // opening needs less, so that the old data can still be read. A file that another program has
    // locked is neither: it waits for the lock, and takes no way that could read it half written.
    // In the log's mode another program may be writing while this one reads, so a file is only
    // taken as opened once it could also be written.
    struct Way {
        const char* options;
        const char* preparation;
        Hold writersHold;
    };
    constexpr Way kWays[] = {
        {"", "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", Hold::LogWriteLock},
        {"", "PRAGMA locking_mode=EXCLUSIVE", Hold::WholeFile},
        {"?immutable=1", "", Hold::WholeFile},
    };
    const std::string address = addressOf(file);
    int status = SQLITE_OK;
    for (const Way& way : kWays) {
        status = untilLetGo(file, [&](Hold& hold) {
            hold = Hold::WholeFile;
            sqlite3* opened = nullptr;
            connection_.reset();
            int result =
                sqlite3_open_v2((address + way.options).c_str(), &opened,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
            connection_.reset(opened);
            if (result != SQLITE_OK) return result;
            sqlite3_busy_timeout(opened, kBusyMilliseconds);
            result = sqlite3_exec(opened, way.preparation, nullptr, nullptr, nullptr);
            if (result == SQLITE_OK) result = checkHealth(opened);
            if (result != SQLITE_OK) return result;
            hold = way.writersHold;
            return checkWritable(opened);
        });
        if (status == SQLITE_OK) {
            keeping_ = Keeping::File;
            return Opening::Opened;
        }
        if (isBusy(status) || isDamage(status)) break;
    }
    const std::string error = sqlite3_errmsg(connection_.get());
    connection_.reset();
    if (isBusy(status)) return Opening::Held;
    if (isDamage(status)) return Opening::Damaged;
    log(fmt::format("Cannot open {}: {}", file.string(), error));
    return Opening::Failed;
}

sqlite3_stmt* Database::statementFor(std::string_view sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return kept->second.get();
    if (statements_.size() == kMostKeptStatements) statements_.clear();
    sqlite3_stmt* prepared = nullptr;
    // A kept statement is prepared again by SQLite itself when the tables it reads have changed.
    if (sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK ||
        !prepared) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    return statements_.emplace(std::string(sql), Statement(prepared, sqlite3_finalize)).first->second.get();
}

std::optional<std::vector<Database::Row>> Database::query(std::string_view sql,
                                                          const std::vector<Value>& parameters) {
    if (!connection_) return std::nullopt;
    sqlite3_stmt* statement = statementFor(sql);
    int status = statement ? SQLITE_OK : SQLITE_ERROR;
    for (std::size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i)
        status = std::visit(Binder{statement, static_cast<int>(i) + 1}, parameters[i]);

    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.columns.push_back(readColumn(statement, column));
        }
    }
    if (status == SQLITE_DONE) {
        // The values are bound without copies, and a parameter left out next time must read as null.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rows;
    }
    log(fmt::format("Database error: {} in \"{}\"", sqlite3_errmsg(connection_.get()), sql));
    // A statement that failed is not trusted again: the next call prepares it afresh.
    if (statement) statements_.erase(statements_.find(sql));
    return std::nullopt;
}

bool Database::execute(std::string_view sql, const std::vector<Value>& parameters) {
    return query(sql, parameters).has_value();
}

bool Database::transaction(const std::function<bool()>& work) {
    if (!execute("BEGIN IMMEDIATE")) return false;
    // After a commit there is nothing left to roll back.
    const std::unique_ptr<sqlite3, void (*)(sqlite3*)> rollBack(connection_.get(), [](sqlite3* connection) {
        if (!sqlite3_get_autocommit(connection))
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    return work() && execute("COMMIT");
}

}  // namespace platform
