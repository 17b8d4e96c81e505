#pragma once

#include <string>

inline constexpr int kSecondsPerDay = 86400;

/// True for a time stamp taken while the device's clock was far ahead. Whatever counts from such a
/// stamp must start afresh, or it would wait for years. A clock that is a few hours behind only
/// delays it, so that winding the clock to and fro earns nothing.
inline bool isStampFarAhead(double secondsSinceStamp) {
    return secondsSinceStamp < -kSecondsPerDay;
}

/// What is left of a day that began that many seconds ago, as "05 : 07 : 09". It starts over every
/// day, from "24:00:00".
std::string dayCountDownText(double elapsed);
