/*
 * Keeps byte blobs in a single SQL table, addressed by level and type, and derives the preference
 * keys for level records. The constructor opens the database, so the other methods can count on
 * `database` being set. Bytes are written as the caller hands them over, but `getTableData`
 * decrypts them on the way out.
 */
#include "core/level_blob_store.h"

#include <fmt/format.h>

#include "core/unkept_saves.h"
#include "platform/preferences.h"

namespace {

// Copies by range, so zero bytes inside the data are kept.
platform::Database::Blob toBlob(const ByteArray& bytes) {
    return {std::string(bytes.begin(), bytes.end())};
}

}  // namespace

LevelBlobStore::LevelBlobStore(std::string fileName, std::string recordKeyPrefix)
    : dbName(std::move(fileName)), keyPrefix(std::move(recordKeyPrefix)) {
    DBSettings(dbName);
}

void LevelBlobStore::DBSettings(const std::string& DatabaseName) {
    database.emplace(DatabaseName);
    tellHowItIsKept(database->keeping(), DatabaseName);
    database->execute(
        "create table if not exists SQL_ByteArrayTab (LevelID integer, Type integer, byteArray blob)");
}

// Level 3 with type 1 gives "3_1" for the missions and "daily_3_1" for the daily challenges.
std::string LevelBlobStore::recordKey(int _leveID, int _type) const {
    return fmt::format("{}{}_{}", keyPrefix, _leveID, _type);
}

bool LevelBlobStore::isAlreadyPresent(int _leveID, int _type) const {
    if (_type == SDT_LevelInfo) return platform::preferences::has(recordKey(_leveID, _type));
    return getTableData(_leveID, _type).has_value();
}

// Adds a row without looking for an existing one; to replace a value, use `updateTableInfo`, which
// changes nothing when no row matches.
void LevelBlobStore::insertTableInfo(int _leveID, int _type, const ByteArray& _byteData) {
    database->execute("insert into SQL_ByteArrayTab (LevelID, Type, byteArray) values (?, ?, ?)",
                      {_leveID, _type, toBlob(_byteData)});
}

void LevelBlobStore::updateTableInfo(int _leveID, int _type, const ByteArray& _byteData) {
    database->execute("update SQL_ByteArrayTab set byteArray = ? where LevelID = ? and Type = ?",
                      {toBlob(_byteData), _leveID, _type});
}

std::optional<ByteArray> LevelBlobStore::getTableData(int _leveID, int _type) const {
    const auto rows = database->query(
        "select byteArray from SQL_ByteArrayTab where LevelID = ? and Type = ? order by rowid",
        {_leveID, _type});
    if (!rows || rows->empty()) return std::nullopt;
    // Should a level and type have several rows, the last by rowid counts.
    const std::string stored = rows->back().bytes(0);
    ByteArray bytes(stored.begin(), stored.end());
    return ZUQ_EncodeDecode::decrypt(bytes);
}

int LevelBlobStore::getTotalRowsCount() const {
    const auto rows = database->query("select count(*) from SQL_ByteArrayTab");
    return rows ? static_cast<int>(rows->at(0).integer(0)) : 0;
}

void LevelBlobStore::dropTable() {
    database->execute("drop table if exists SQL_ByteArrayTab");
}
