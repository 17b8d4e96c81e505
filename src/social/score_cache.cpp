// The social client's lists on disk, one table for each.

#include <fmt/format.h>

#include <span>
#include <variant>

#include "platform/database.h"
#include "social/face_book.h"

namespace {

using platform::Database;
using Entry = FBFriendInfoList;

// Ties an SQL column to the Entry member it mirrors. The kind of member pointer in field decides
// the conversion, so a new text, int or bool column needs no change in valueOf or entryOf.
struct Column {
    const char* name;
    const char* type;
    /// Without a field the column stays null.
    std::variant<std::monostate, std::string Entry::*, int Entry::*, bool Entry::*> field;
};

constexpr Column kUid{"UID", "TEXT", &Entry::userID}, kName{"Name", "TEXT", &Entry::userName};
constexpr Column kLevel{"userCurrentLevel", "INTEGER", &Entry::userCurrentLevel};
constexpr Column kScore{"Score", "INTEGER", &Entry::userScore}, kRank{"rank", "INTEGER", &Entry::rank};
constexpr Column kPicture{"picData", "BLOB", &Entry::userProfilePicData};
constexpr Column kHasPicture{"isImageLoad", "INTEGER", &Entry::isImageLoad};
constexpr Column kAsk{"userAskMsg", "TEXT", &Entry::userAskMsg},
    kSend{"userSendMsg", "TEXT", &Entry::userSendMsg};
constexpr Column kGameType{"gameType", "TEXT", &Entry::gameType};

// Order matters: values are written and read by position, not by column name. gameMode has no
// member behind it but must keep its place 9, or gameType and rank would no longer be read from 10
// and 11.
constexpr Column kFriendColumns[] = {
    kUid, kName, kLevel, kScore, kPicture, kHasPicture, kAsk, kSend, {"gameMode", "TEXT"}, kGameType, kRank};
constexpr Column kChaseColumns[] = {kUid,        kName, kLevel, kScore,    kPicture,
                                    kHasPicture, kAsk,  kSend,  kGameType, kRank};
// Both message columns lack a member here, unlike kAsk and kSend, so a mission friend's messages
// are stored as null and a load doesn't bring them back.
constexpr Column kMissionColumns[] = {
    kUid,      kName, kLevel, kScore, kPicture, kHasPicture, {"userAskMsg", "TEXT"}, {"userSendMsg", "TEXT"},
    kGameType, kRank};
constexpr Column kGlobalColumns[] = {kUid, kName, kLevel, kScore, kGameType, kRank};

// Table and column names go into the SQL text as they are, because SQL can't bind identifiers as
// values. Keep them constants.
struct Table {
    const char* name;
    std::span<const Column> columns;
};

constexpr Table kFriends{"SQL_FBFrndTable", kFriendColumns};
constexpr Table kChaseFriends{"SQL_FBFrndTableChase", kChaseColumns};
constexpr Table kMissionFriends{"SQL_FBFrndTableMission", kMissionColumns};
constexpr Table kChaseGlobal{"SQL_GlobalListTableChase", kGlobalColumns};
constexpr Table kMissionGlobal{"SQL_GlobalListTableMission", kGlobalColumns};

Database::Value valueOf(const Column& column, const Entry& entry) {
    if (const auto* number = std::get_if<int Entry::*>(&column.field)) return std::int64_t{entry.**number};
    if (const auto* flag = std::get_if<bool Entry::*>(&column.field)) return std::int64_t{entry.**flag};
    const auto* text = std::get_if<std::string Entry::*>(&column.field);
    // A column without a member and an empty string both end as null.
    if (!text || (entry.**text).empty()) return {};
    if (*text == &Entry::userProfilePicData) return Database::Blob{entry.**text};
    return entry.**text;
}

// The row must hold the key and a value for each column, which load checks first: the 11 friend
// columns are read at 1 to 11, so 12 values are needed.
Entry entryOf(const Table& table, const Database::Row& row) {
    Entry entry;
    std::size_t index = 1;  // after the key
    for (const Column& column : table.columns) {
        if (const auto* number = std::get_if<int Entry::*>(&column.field))
            entry.** number = static_cast<int>(row.integer(index));
        if (const auto* flag = std::get_if<bool Entry::*>(&column.field))
            entry.** flag = row.integer(index) != 0;
        if (const auto* text = std::get_if<std::string Entry::*>(&column.field))
            entry.** text = row.bytes(index);
        ++index;
    }
    return entry;
}

// Replaces the whole table with the map's present content. One loop builds both definitions and
// placeholders, so their counts agree: the six global columns give six marks after the NULL.
void store(Database* database, const Table& table, const FriendMap& entries) {
    if (!database) return;
    std::string definitions, placeholders;
    for (const Column& column : table.columns) {
        definitions += fmt::format(", {} {}", column.name, column.type);
        placeholders += ", ?";
    }
    // NULL lets SQLite number the Id itself, rising in the order of insertion, and load sorts by
    // it to get that order back.
    const std::string insert = fmt::format("INSERT INTO {} VALUES (NULL{})", table.name, placeholders);
    const auto insertRow = [&](const FriendMap::Row& entry) {
        std::vector<Database::Value> values;
        for (const Column& column : table.columns) values.push_back(valueOf(column, *entry));
        return database->execute(insert, values);
    };
    // The first statement that fails ends the chain, and the lambda returns false to transaction.
    // Creating the table anew also puts a changed column list into effect.
    database->transaction([&] {
        return database->execute(fmt::format("DROP TABLE IF EXISTS {}", table.name)) &&
               database->execute(fmt::format("CREATE TABLE {} (Id INTEGER PRIMARY KEY AUTOINCREMENT{})",
                                             table.name, definitions)) &&
               std::ranges::all_of(entries, insertRow);
    });
}

void load(Database* database, const Table& table, FriendMap& entries) {
    // Cleared before the query, so a missing database or a failed query leaves an empty list and
    // not the old one.
    entries.clear();
    const auto rows =
        database ? database->query(fmt::format("SELECT * FROM {} ORDER BY Id", table.name)) : std::nullopt;
    if (!rows) return;
    for (const Database::Row& row : *rows)
        if (row.columns.size() > table.columns.size()) entries.add(entryOf(table, row));
}

// Ranks count from 1 in the order byScore gives, and equal scores still get different ranks. They
// are written through the row pointers, which the const map allows, and must be set before store
// reads them.
void rankAndStore(Database* database, const Table& table, const FriendMap& entries) {
    int rank = 0;
    for (const FriendMap::Row& entry : entries.byScore()) entry->rank = ++rank;
    store(database, table, entries);
}

// The player goes by the network's ID when logged in and by the device's otherwise. If that ID
// isn't in the list, the table on disk stays as it was.
void storeIfPlayerIsListed(lib_FaceBook& client, const Table& table, const FriendMap& entries) {
    if (entries.contains(client.isFBLoginSucess() ? client.getMEUserID() : client.strDeviceID))
        store(client.sqlliteConn.get(), table, entries);
}

}  // namespace

void lib_FaceBook::storeDicData() {
    rankAndStore(sqlliteConn.get(), kFriends, UserFrndsInfo);
}

void lib_FaceBook::storeChaseFrndsData() {
    rankAndStore(sqlliteConn.get(), kChaseFriends, Chase_Friends);
}

void lib_FaceBook::storeFrndsMissionDicData() {
    // The player's own name and picture join the mission list before ranking. Without an own entry
    // among the friends this step is skipped.
    if (const auto own = UserFrndsInfo.find(sMeUserID))
        Mission_Friends.add(Entry{.userID = sMeUserID,
                                  .userName = own->userName,
                                  .userProfilePicData = own->userProfilePicData,
                                  .isImageLoad = true});
    rankAndStore(sqlliteConn.get(), kMissionFriends, Mission_Friends);
}

void lib_FaceBook::storeGlobalChaseDicData() {
    storeIfPlayerIsListed(*this, kChaseGlobal, Chase_Global);
}

void lib_FaceBook::storeGlobalMissionDicData() {
    storeIfPlayerIsListed(*this, kMissionGlobal, Mission_Global);
}

// While logged out this leaves the list in memory untouched instead of clearing it. The global
// lists load without a login, as they can also be stored under the device ID.
void lib_FaceBook::loadDataToDic() {
    if (bFBLoginSucess) load(sqlliteConn.get(), kFriends, UserFrndsInfo);
}

void lib_FaceBook::loadChaseFrndsData() {
    if (bFBLoginSucess) load(sqlliteConn.get(), kChaseFriends, Chase_Friends);
}

void lib_FaceBook::loadFrndsMissionDataToDic() {
    if (bFBLoginSucess) load(sqlliteConn.get(), kMissionFriends, Mission_Friends);
}

void lib_FaceBook::loadGlobalChaseDataToDic() {
    load(sqlliteConn.get(), kChaseGlobal, Chase_Global);
}

void lib_FaceBook::loadGlobalMissionDataToDic() {
    load(sqlliteConn.get(), kMissionGlobal, Mission_Global);
}
