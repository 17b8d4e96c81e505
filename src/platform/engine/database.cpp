#include "platform/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/system.h"

namespace platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int kBusyMilliseconds = 200;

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
    std::string kept;
    int attempt = 0;
    do {
        kept = fmt::format("{}.damaged-{}", file.string(), ++attempt);
    } while (std::filesystem::exists(kept, error));
    std::vector<std::string> moved;
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        std::filesystem::rename(file.string() + suffix, kept + suffix, error);
        if (!error) {
            moved.push_back(suffix);
            continue;
        }
        if (!suffix.empty() && error == std::errc::no_such_file_or_directory) continue;
        log(fmt::format("{} is damaged, and {} cannot be moved to {}: {}.", file.string(),
                        file.string() + suffix, kept + suffix, error.message()));
        log("It is left as it is, and the game runs on an empty one that is not saved.");
        // A log left beside a new file would be read into it.
        for (const std::string& back : moved)
            std::filesystem::rename(kept + back, file.string() + back, error);
        return false;
    }
    log(fmt::format("{} is damaged. It is kept as {}, and a new one is started.", file.string(), kept));
    return true;
}

sqlite3* openInMemory() {
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        log(fmt::format("Cannot open an empty database: {}", sqlite3_errmsg(opened)));
    return opened;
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

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    const std::filesystem::path path = dataFolder() / file;
    if (open(path)) return;
    connection_.reset();
    if (setAside(path))
        open(path);
    else
        connection_.reset(openInMemory());
}

/// False only for a damaged file.
bool Database::open(const std::filesystem::path& file) {
    // A full or read-only disk has no room for the log's index, or for the log; each later way of
    // opening needs less, so that the old data can still be read.
    struct Way {
        const char* options;
        const char* preparation;
    };
    constexpr Way kWays[] = {
        {"", "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"},
        {"", "PRAGMA locking_mode=EXCLUSIVE"},
        {"?immutable=1", ""},
    };
    std::string address = "file:";
    for (unsigned char byte : file.string()) address += byte == '/' ? "/" : fmt::format("%{:02X}", byte);

    for (const Way& way : kWays) {
        sqlite3* opened = nullptr;
        connection_.reset();
        int status = sqlite3_open_v2((address + way.options).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        connection_.reset(opened);
        if (status != SQLITE_OK) continue;
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        status = sqlite3_exec(opened, way.preparation, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK) status = checkHealth(opened);
        if (status == SQLITE_OK) return true;
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) return false;
    }
    log(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errmsg(connection_.get())));
    connection_.reset();
    return true;
}

std::optional<std::vector<Database::Row>> Database::query(std::string_view sql,
                                                          const std::vector<Value>& parameters) {
    if (!connection_) return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    int status =
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    for (std::size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i)
        status = std::visit(Binder{prepared, static_cast<int>(i) + 1}, parameters[i]);

    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column)
                row.columns.push_back(readColumn(prepared, column));
        }
    }
    if (status == SQLITE_DONE) return rows;
    log(fmt::format("Database error: {} in \"{}\"", sqlite3_errmsg(connection_.get()), sql));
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
