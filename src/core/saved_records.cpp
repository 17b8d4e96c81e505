/*
 * Formats the two row records as single lines for reading; a blob shows only its size in bytes.
 */
#include "core/saved_records.h"

#include <fmt/format.h>

std::string SQL_ByteArrayTab::ToString() const {
    return fmt::format("[LevelID={0},Type={1}, byteArray={2} bytes]", LevelID, Type, byteArray.size());
}

std::string SQL_LevelStarCount::ToString() const {
    return fmt::format("[LevelID={0}, LevelStarCount={1}]", LevelID, LevelStarCount);
}
