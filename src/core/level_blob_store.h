#pragma once

#include <optional>
#include <string>

#include "core/encode_decode.h"
#include "platform/database.h"

/// What is saved about a level.
enum SavingDataType : int {
    SDT_ObjPlacedInfo,  ///< where a bring-back level put its item: a row of the database
    SDT_LevelInfo,      ///< the level record: a plain preference under `recordKey`
};

/// The saved data of one family of levels. A database that cannot be read or written is logged and
/// behaves as an empty one, since a placement can always be made anew.
class LevelBlobStore {
public:
    /// Opens this file of the app's data folder, creating it and its table when absent.
    void DBSettings(const std::string& DatabaseName);

    /// The plain preference that holds a level's record. No two stores share a key.
    std::string recordKey(int _leveID, int _type) const;

    bool isAlreadyPresent(int _leveID, int _type) const;

    /// The caller scrambles the bytes (`ZUQ_EncodeDecode::encrypt`) before storing them.
    void insertTableInfo(int _leveID, int _type, const ByteArray& _byteData);
    void updateTableInfo(int _leveID, int _type, const ByteArray& _byteData);

    /// The bytes, unscrambled.
    std::optional<ByteArray> getTableData(int _leveID, int _type) const;

    int getTotalRowsCount() const;
    void dropTable();

    const std::string dbName;

protected:
    LevelBlobStore(std::string fileName, std::string recordKeyPrefix);

private:
    std::string keyPrefix;
    mutable std::optional<platform::Database> database;
};

/// The missions' saved levels.
class ZUQ_saveLevelData : public LevelBlobStore {
public:
    ZUQ_saveLevelData() : LevelBlobStore("LevelInfo.db", "") {}
};

/// The daily challenges' saved levels, by index in the list of challenges.
class ZUQ_SaveDailyChallengesDatas : public LevelBlobStore {
public:
    ZUQ_SaveDailyChallengesDatas() : LevelBlobStore("DCinfo.db", "daily_") {}
};
