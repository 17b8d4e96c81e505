/*
 * Walks a street's waypoints, adding up lengths, to find the stretches at a distance, and measures
 * how far a heading is turned off them.
 */
#include "playtest/street_headings.h"

#include <algorithm>
#include <cmath>

#include "run/street_network.h"

namespace playtest {

std::vector<float> streetHeadingsAt(std::span<const Vec3> waypoints, float distance) {
    // A record a float's hair from a waypoint may take either stretch's heading and be right.
    constexpr float kAtWaypoint = 0.01f;
    std::vector<float> headings;
    distance = std::max(distance, 0.0f);
    float walked = 0;
    for (std::size_t start = 0; start + 1 < waypoints.size(); ++start) {
        const Vec3 from = waypoints[start], to = waypoints[start + 1];
        const float reach = walked + glm::distance(from, to);
        const bool isLast = start + 2 == waypoints.size();
        // Skips stretches without length. The last stretch also takes distances beyond the
        // street's end.
        if (reach > walked && distance >= walked - kAtWaypoint && (distance <= reach + kAtWaypoint || isLast))
            headings.push_back(StreetNetwork::findRotation(to, from).z);
        walked = reach;
    }
    return headings;
}

float degreesOffLine(float heading, float lineHeading) {
    // Opposite headings count as one line: 350 and 10 differ by 340, which leaves 160, and 180 -
    // 160 gives 20.
    const float off = std::fmod(std::abs(heading - lineHeading), 180.0f);
    return std::min(off, 180 - off);
}

float degreesOffStreet(std::span<const Vec3> waypoints, float distance, float heading) {
    // 90 is the largest angle possible, and it stays if no stretch has a heading.
    float least = 90;
    for (const float street : streetHeadingsAt(waypoints, distance))
        least = std::min(least, degreesOffLine(heading, street));
    return least;
}

}  // namespace playtest
