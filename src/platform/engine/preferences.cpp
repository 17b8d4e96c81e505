/*
 * Keeps every preference in memory and writes the changed ones to a database later.
 * openPreferences() fills the map, and from then on the getters read only that map. Setters and
 * removals change it at once and note the key in `unsaved`, which commitPreferences() works off in
 * a single transaction. Closing writes nothing, so changes have to be committed before it.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/engine/services.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace platform {
namespace {

constexpr int kRetryMilliseconds = 5000;

/// Keeps a second copy of the game away from the profile. The system lets go of it however we end.
class ProfileLock {
public:
    // Only a lock held by someone else stops the game. If the folder cannot be opened, or locking
    // fails for another reason, it goes on without the lock.
    ProfileLock() : folder_(::open(dataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (folder_ < 0 || flock(folder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        // The destructor does not run when the constructor throws, so the folder is closed by
        // hand.
        close(folder_);
        throw FatalError(
            fmt::format("Brankvel is already running with the saves in {}", dataFolder().string()));
    }
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock() {
        // Closing the descriptor also gives up the lock.
        if (folder_ >= 0) close(folder_);
    }

private:
    int folder_;
};

// The order of the members matters: the lock is taken before the database is opened, and let go
// only after the database is closed.
struct Storage {
    ProfileLock lock;
    Database database{"preferences.db"};
    int nextTry = 0;
    bool saved = database.reachesTheFile();
};

// `value` has no declared type, so SQLite keeps whole numbers, fractions and blobs as they were
// given, and find() can still tell them apart after a restart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY, value) WITHOUT ROWID";

std::optional<Storage> storage;
std::map<std::string, Database::Value, std::less<>> values;
std::set<std::string> unsaved;

// Null both for a missing key and for a value of another type, so getFloat() on a key written by
// setInt() gives the fallback.
template <class Stored>
const Stored* find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<Stored>(&entry->second);
}

void set(std::string_view key, Database::Value value) {
    Database::Value& stored = values[std::string(key)];
    // Setting a key to the value it already has causes no write.
    if (stored == value) return;
    stored = std::move(value);
    unsaved.emplace(key);
}

// Creates the table again in case that failed on opening. Writing stops at the first failure, and
// the false result makes the transaction fail as a whole.
bool writeUnsaved(Database& database) {
    return database.execute(kCreateTable) && std::ranges::all_of(unsaved, [&](const std::string& key) {
               const auto entry = values.find(key);
               // A key that is unsaved but no longer in the map was removed, so its row has to go.
               if (entry == values.end())
                   return database.execute("DELETE FROM preferences WHERE key = ?", {Database::Blob{key}});
               return database.execute("REPLACE INTO preferences VALUES (?, ?)",
                                       {Database::Blob{key}, entry->second});
           });
}

/// What the game goes on with when the file is not reached. The player is told once a screen shows.
void tellHowProgressIsKept(Database::Keeping keeping) {
    if (keeping == Database::Keeping::Copy)
        log("The game plays on the progress and settings saved before, and saves nothing until the next "
            "start.");
    if (keeping == Database::Keeping::Empty)
        log("The game plays without the progress and settings saved before, and saves nothing.");
}

}  // namespace

void engine::openPreferences() {
    values.clear();
    unsaved.clear();
    // Any earlier storage is destroyed first, which frees its lock before the new one is taken.
    storage.emplace();
    tellHowProgressIsKept(storage->database.keeping());
    storage->database.execute(kCreateTable);
    // If the query fails the map stays empty and the getters give their fallbacks.
    if (const auto rows = storage->database.query("SELECT key, value FROM preferences"))
        for (const Database::Row& row : *rows) values[row.bytes(0)] = row.columns[1];
}

void engine::commitPreferences(Retry retry) {
    if (!storage || unsaved.empty()) return;
    // After a failure at 12000 ms nextTry is 17000, so a call with AfterAWhile at 16000 returns at
    // once. Other calls do not wait.
    if (retry == Retry::AfterAWhile && tickMilliseconds() < storage->nextTry) return;
    const bool written = storage->database.transaction([] { return writeUnsaved(storage->database); });
    // A transaction can succeed on a database that does not reach the file, so both are needed
    // before progress counts as saved. After a failure `unsaved` stays as it is, and the next try
    // covers the same keys and newer ones.
    storage->saved = written && storage->database.reachesTheFile();
    if (written)
        unsaved.clear();
    else
        storage->nextTry = tickMilliseconds() + kRetryMilliseconds;
}

void engine::closePreferences() {
    // The values stay in memory, so the getters go on working.
    storage.reset();
}

namespace preferences {

bool has(std::string_view key) {
    return values.contains(key);
}

int getInt(std::string_view key, int fallback) {
    const auto* value = find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    // setFloat() stores a double, which holds any float exactly, so the value comes back
    // unchanged.
    const auto* value = find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = find<Database::Blob>(key);
    return value ? value->bytes : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}
void setFloat(std::string_view key, float value) {
    set(key, double{value});
}
void setString(std::string_view key, std::string_view value) {
    set(key, Database::Blob{std::string(value)});
}

void remove(std::string_view key) {
    // Removing a key that is not there leaves nothing to write.
    if (values.erase(std::string(key)) > 0) unsaved.emplace(key);
}

void removeAll() {
    // The keys have to be noted before the map is cleared, or their rows would stay in the file.
    for (const auto& [key, value] : values) unsaved.insert(key);
    values.clear();
}

bool areSaved() {
    // With no storage open there is nothing to warn about, so this is true.
    return !storage || storage->saved;
}

}  // namespace preferences
}  // namespace platform
