#pragma once

#include <array>

#include "core/types.h"

/// The closed path of the mission map, read from "Info/MapPoint". A segment i joins point i to
/// point i + 1, and button i stands beside its end. A malformed file throws platform::FatalError.
///
/// Distances are sums of single-precision lengths in doubles, which is exact: a camera that adds
/// and takes off `segmentLength` lands on the same values however many laps it goes.
class MapLoop {
public:
    static constexpr int kSegmentCount = 200;

    MapLoop();

    Vec3 point(int index) const { return points_.at(index); }
    /// Of the button at that point, in degrees.
    float heading(int index) const { return headings_.at(index); }
    float segmentLength(int index) const { return glm::distance(point(index), point(index + 1)); }
    double distanceTo(int index) const { return distances_.at(index); }
    double length() const { return distances_.back(); }

    struct Place {
        int lap = 0;
        int button = 0;  ///< the first one at or beyond the distance

        int levelNumber() const { return lap * kSegmentCount + button + 1; }
    };
    /// Where one is after going that far from the first point of the first lap.
    Place placeAt(double distance) const;

private:
    std::array<Vec3, kSegmentCount + 1> points_;
    std::array<float, kSegmentCount + 1> headings_{};
    std::array<double, kSegmentCount + 1> distances_{};
};
