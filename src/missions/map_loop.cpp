/*
 * Turns the map's points into running distances once, at construction; `placeAt` later only
 * searches those sums to tell a lap and a button from a distance travelled.
 */
#include "missions/map_loop.h"

#include <algorithm>
#include <cmath>

#include "core/file.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

constexpr const char* kFile = "Info/MapPoint";

float numberOnLine(const std::vector<std::string>& lines, std::size_t index) {
    const std::optional<float> number =
        index < lines.size() ? platform::parseFloat(lines[index]) : std::nullopt;
    if (!number)
        throw platform::FatalError(std::string(kFile) + ", line " + std::to_string(index + 1) +
                                   ": expected a number");
    return *number;
}

}  // namespace

MapLoop::MapLoop() {
    const std::vector<std::string> lines = ZUQ_File::readFile(kFile);
    std::size_t line = 0;
    // The closing point has its own four lines too (x, y, z, heading), so 201 * 4 = 804 numbers
    // are read.
    for (int index = 0; index <= kSegmentCount; ++index) {
        for (int axis = 0; axis < 3; ++axis) points_[index][axis] = numberOnLine(lines, line++);
        headings_[index] = numberOnLine(lines, line++);
    }
    if (points_.front() != points_.back())
        throw platform::FatalError(std::string(kFile) + ": the last point must repeat the first");

    for (int index = 0; index < kSegmentCount; ++index)
        distances_[index + 1] = distances_[index] + segmentLength(index);
}

MapLoop::Place MapLoop::placeAt(double distance) const {
    const auto ends = distances_.begin() + 1;
    // Button i stands at `distances_[i + 1]`, hence the search from the second entry. With ends at
    // 10, 25 and 40, a distance of 25 gives button 1 and 26 gives button 2.
    const auto end = std::lower_bound(ends, distances_.end(), std::fmod(distance, length()));
    return {.lap = static_cast<int>(distance / length()), .button = static_cast<int>(end - ends)};
}
