#include "store/day_count_down.h"

#include <fmt/format.h>

#include <cmath>

namespace {

/// The whole units that remain until a dial of `period` units comes round again.
int unitsLeft(double units, int period) {
    const auto left = static_cast<float>(period - std::fmod(units, period));
    return left == static_cast<float>(period) ? 0 : static_cast<int>(std::floor(left));
}

}  // namespace

std::string dayCountDownText(double elapsed) {
    const int hours = unitsLeft(elapsed / 3600, 24);
    const int minutes = unitsLeft(elapsed / 60, 60);
    const int seconds = unitsLeft(elapsed, 60);
    if (hours <= 0 && minutes <= 0 && seconds <= 0) return "24:00:00";
    return fmt::format("{:02} : {:02} : {:02}", hours, minutes, seconds);
}
