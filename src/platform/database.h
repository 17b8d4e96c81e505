#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// An SQLite file. Values only ever enter a statement as bound parameters. Nothing throws: a
/// failure is logged and reported. A damaged file is set aside and replaced by an empty one; where
/// it cannot be moved, or another program has it open, it is left untouched and the empty one lives
/// in memory only. Opening waits up to 3 s for another program that holds the file, or the write
/// lock of its log, to let go, saying once in the log that it waits, for what, and how the wait
/// ended; a file held for longer is read into memory as it stands, and the run goes on there
/// without changing it. What the owner does then is the owner's to say.
class Database {
public:
    /// Where what is read and written here is kept.
    enum class Keeping {
        File,  ///< in the file
        Copy,  ///< in memory, from the file as another program held it; the file is left as it is
        /// in memory and empty at first, or nowhere when even that cannot be had: the file could not
        /// be opened, read or set aside
        Empty,
    };

    struct Blob {
        std::string bytes;
        bool operator==(const Blob&) const = default;
    };
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    /// One result row. A column of another type reads as 0 or "".
    struct Row {
        std::vector<Value> columns;

        std::int64_t integer(std::size_t column) const;
        double real(std::size_t column) const;
        /// A text or a blob.
        std::string bytes(std::size_t column) const;
    };

    /// A relative path lies in the data folder.
    explicit Database(const std::filesystem::path& file);

    /// A statement is prepared once for each text and kept while the database is open, so the text
    /// of a statement run often should not vary; its values go in `parameters`.
    bool execute(std::string_view sql, const std::vector<Value>& parameters = {});
    /// Nothing when the statement failed.
    std::optional<std::vector<Row>> query(std::string_view sql, const std::vector<Value>& parameters = {});
    /// Keeps all of `work`'s changes if it returns true, and none otherwise.
    bool transaction(const std::function<bool()>& work);

    Keeping keeping() const { return keeping_; }
    /// False when what is written here lives in memory only, and is gone at the next start.
    bool reachesTheFile() const { return keeping_ == Keeping::File; }

private:
    enum class Opening { Opened, Failed, Held, Damaged };

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Opening open(const std::filesystem::path& file);
    /// The statement kept for `sql`, prepared now if it is not kept yet. Null when it cannot be.
    sqlite3_stmt* statementFor(std::string_view sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// Declared after the connection, so that they are finalized before it closes.
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements_;
    Keeping keeping_ = Keeping::Empty;
};

}  // namespace platform
