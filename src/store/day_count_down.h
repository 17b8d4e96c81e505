#pragma once

#include <string>

inline constexpr int kSecondsPerDay = 86400;

/// What is left of a day that began that many seconds ago, as "05 : 07 : 09". It starts over every
/// day, from "24:00:00".
std::string dayCountDownText(double elapsed);
