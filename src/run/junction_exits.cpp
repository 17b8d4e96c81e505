// Which street follows which. Only an exit's mouth decides its side, however it bends later.

#include "core/tuning_values.h"
#include "run/street_network.h"

namespace {

constexpr float kSidewaysDegrees = 80;
// Larger than any real angle, so the first exit within reach replaces it.
constexpr float kNoAngle = 9999;

Vec3 towardsSide(Vec3 travel, int side) {
    if (side == Swipe_Left) return -rightOf(travel);
    if (side == Swipe_Right) return rightOf(travel);
    return travel;
}

}  // namespace

// Tries both ends of each other street and keeps the one whose direction from `endPos` is closest
// to the wanted side.
StreetNetwork::BestExit StreetNetwork::bestExitFrom(int path, Vec3 fromPos, Vec3 endPos, int side) const {
    const Vec3 wanted = towardsSide(directionTo(fromPos, endPos), side);
    BestExit best{.angle = kNoAngle};
    int candidates = 0;
    for (int other = 0; other < pathCount(); ++other) {
        if (other == path || other == kIntroPath) continue;
        const int count = pointCount[other];
        for (const JunctionExit exit :
             {JunctionExit{other, 0, 1, 2}, JunctionExit{other, count, count - 2, count - 3}}) {
            const Vec3 entry = pointPos[other][exit.joiningPoint()];
            if (glm::distance(endPos, entry) >= GameTuning::nWAY_SEARCH_RADIUS) continue;
            // Counts each street end within reach, whichever side it lies on.
            ++candidates;
            const float angle = platform::angleBetween(wanted, directionTo(endPos, entry));
            // On equal angles the later one wins.
            if (angle <= best.angle) best = {exit, angle};
        }
    }
    // Filled in after the loop, because each better exit overwrites the whole record.
    best.exit.candidates = candidates;
    return best;
}

// Needs a street of at least two points, since the last two in the direction of travel give the
// heading.
JunctionExit StreetNetwork::findPathBasedInput(int path, bool reverse, int side) const {
    const std::vector<Vec3>& points = pointPos.at(path);
    BestExit best = reverse ? bestExitFrom(path, points[1], points.front(), side)
                            : bestExitFrom(path, points[points.size() - 2], points.back(), side);
    // A side exit 70 degrees off is taken and one 85 degrees off is refused. Only the path is
    // cleared, so the candidate count survives.
    if (best.angle > (isSideways(side) ? kSidewaysDegrees : kStraightOnDegrees)) best.exit.path = kNoPath;
    return best.exit;
}

// Must run before getAdjPathID or exitsOf, which only read these tables.
void StreetNetwork::store_AdjPaths_Det() {
    nAdjPaths_Frwd.resize(pathCount());
    nAdjPaths_Rev.resize(pathCount());
    for (int path = 0; path < pathCount(); ++path) {
        for (int side : kSides) {
            nAdjPaths_Frwd[path][side] = findPathBasedInput(path, false, side).path;
            nAdjPaths_Rev[path][side] = findPathBasedInput(path, true, side).path;
        }
    }
}

int StreetNetwork::getAdjPathID(int path, bool reverse, int side) const {
    // A path or side out of range throws.
    return (reverse ? nAdjPaths_Rev : nAdjPaths_Frwd).at(path).at(side);
}

std::vector<int> StreetNetwork::exitsOf(int path, bool reverse) const {
    // The copy is ordered by side, so callers can index it with a swipe.
    const std::array<int, 3>& exits = (reverse ? nAdjPaths_Rev : nAdjPaths_Frwd).at(path);
    return {exits.begin(), exits.end()};
}
