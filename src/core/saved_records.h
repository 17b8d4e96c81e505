#pragma once

// The small records of the data layer.

#include <cstdint>
#include <map>
#include <string>

#include "core/encode_decode.h"
#include "core/types.h"

/// A row of a level blob store.
struct SQL_ByteArrayTab {
    int LevelID = 0;
    int Type = 0;  ///< `SavingDataType`
    ByteArray byteArray;

    std::string ToString() const;
};

/// A row of the mission map's star table.
struct SQL_LevelStarCount {
    int LevelID = 0;
    int LevelStarCount = 0;

    std::string ToString() const;
};

struct LevelInfo {
    int LevelID = 0;
    int Type = 0;
    std::map<int, std::string> byteArray{};
};

struct ZUQ_PlayerInfo {
    std::string Name;
    int DistanceTraveled = 0;
};

/// Orders players by distance, the farthest first.
struct ZUQ_Comparator {
    static int Compare(const ZUQ_PlayerInfo& first, const ZUQ_PlayerInfo& second) {
        return (first.DistanceTraveled < second.DistanceTraveled) -
               (first.DistanceTraveled > second.DistanceTraveled);
    }
};

struct ZUQ_FacebookData {
    std::string UserName;
    std::int64_t nUserTotScore = 0;
    std::string userID;
};

/// One key frame of an object.
struct ZUQ_JsonAnimData {
    Vec3 location, rotation, scaling, dimensions;
    int framestep = 0;
};
