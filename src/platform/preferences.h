#pragma once

// The key-value store that survives restarts. A write shows at once, and all of one frame's writes
// reach the disk together at its end, so there is nothing to flush. Values may hold any bytes.
// Reading a key as another type than it was written gives the fallback.

#include <string>
#include <string_view>

namespace platform::preferences {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void removeAll();

/// False while changes cannot reach the disk: it is full or read-only, or another program held the
/// file at start-up for longer than the 3 s that a start waits. They show in this run all the same,
/// and writing is tried again every few seconds, so that a disk with room again turns this true.
/// The old save stays whole meanwhile.
bool areSaved();

}  // namespace platform::preferences
