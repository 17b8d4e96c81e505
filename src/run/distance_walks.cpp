// Walks a distance along the straight lines between waypoints, and on across junctions.

#include <cmath>
#include <optional>

#include "run/street_network.h"

namespace {

// Runner and Camera pass a waypoint that lies exactly at the distance, while Flight stops on it.
// Camera also shapes the neighbouring points its own way in onSegment.
enum class WalkFor { Runner, Flight, Camera };

// Good for one walk: from() does not reset walked or endedBetweenPaths, so a second call would
// start with the first one's distance. It keeps a reference to the network, which must outlive it.
class DistanceWalk {
public:
    DistanceWalk(const StreetNetwork& streets, WalkFor purpose, float distance, int side)
        : streets(streets),
          purpose(purpose),
          distance(distance),
          side(isSideways(side) ? side : Swipe_Straight) {}

    // Uses up the distance stretch by stretch, gaps between streets included. With stretches of 2
    // and 4 and a distance of 5, the first brings walked to 2; the second would reach 6, so the
    // walk ends there with 3 remaining.
    WalkResult from(int startPath, int startPoint, bool startReverse) {
        path = startPath;
        point = startPoint;
        reverse = startReverse;
        while (true) {
            for (; hasPoint(point + step()); point += step()) {
                if (endsWithin(at(point), at(point + step()))) return onSegment();
            }
            // Usually the loop has stopped here already. A start beyond the end is brought back:
            // going in reverse from -1, the loop is skipped and the walk leaves from waypoint 0.
            point = reverse ? 0 : lastPoint();
            const JunctionExit exit = streets.findPathBasedInput(path, reverse, side);
            if (exit.path == kNoPath) return pastDeadEnd();
            // The gap is measured while path still names the old street, since at() reads it.
            if (endsWithin(at(point), streets.waypoint(exit.path, exit.joiningPoint())))
                return inJunction(exit);
            path = exit.path;
            point = exit.joiningPoint();
            reverse = exit.reverse();
        }
    }

    bool endedBetweenPaths = false;

private:
    int step() const { return reverse ? -1 : 1; }
    int lastPoint() const { return streets.pointCount.at(path) - 1; }
    bool hasPoint(int index) const { return index >= 0 && index <= lastPoint(); }
    Vec3 at(int index) const { return streets.waypoint(path, index); }
    float remaining() const { return distance - walked; }

    /// Otherwise the stretch counts as walked.
    bool endsWithin(Vec3 from, Vec3 to) {
        // With 2 walked, a stretch of 3 and a distance of 5, reach equals the distance: a Runner
        // goes on with 0 remaining, a Flight ends here with 3.
        const float reach = walked + glm::distance(from, to);
        // Asked this way round, a distance that is not a number ends the walk too.
        const bool goesOn = purpose == WalkFor::Flight ? reach < distance : reach <= distance;
        if (goesOn) walked = reach;
        return !goesOn;
    }

    /// The neighbouring street's waypoint at one end of this one.
    std::optional<Vec3> acrossJunction(bool atFirstWaypoint) const {
        // The flag takes the place of the reverse argument, because leaving past waypoint 0 is
        // leaving in reverse. The camera asks for the street straight on, even where its walk
        // turns to a side.
        const JunctionExit exit = streets.findPathBasedInput(
            path, atFirstWaypoint, purpose == WalkFor::Camera ? Swipe_Straight : side);
        if (exit.path == kNoPath) return std::nullopt;
        return streets.waypoint(exit.path, exit.joiningPoint());
    }

    WalkResult onSegment() const {
        const Vec3 start = at(point), end = at(point + step());
        const Vec3 direction = directionTo(start, end);
        const bool forCamera = purpose == WalkFor::Camera;
        // Stands in for a neighbour where no street joins. On a segment of 4 with 1 remaining, the
        // camera extends by 4 (by 8 after the end in reverse), the others by 2.
        const Vec3 overhang = forCamera ? end - start : direction * (2 * remaining());

        const int behind = point - step(), beyond = point + 2 * step();
        // Like a runner going in reverse, the camera does not lean on waypoint 0.
        const bool skipsBeyond = forCamera && reverse && beyond == 0 && point != lastPoint();
        return {
            .position = start + direction * remaining(),
            .before = hasPoint(behind) ? at(behind) : acrossJunction(!reverse).value_or(start - overhang),
            .start = start,
            .end = end,
            .after =
                hasPoint(beyond) && !skipsBeyond
                    ? at(beyond)
                    : acrossJunction(reverse).value_or(end + overhang * (forCamera && reverse ? 2.0f : 1.0f)),
        };
    }

    // Here point is the street's last waypoint in the walking direction, and the one before it is
    // read too, so the street needs at least two.
    WalkResult leavingPath(Vec3 end, Vec3 after) {
        endedBetweenPaths = true;
        return {at(point) + directionTo(at(point), end) * remaining(), at(point - step()), at(point), end,
                after};
    }

    // Repeats the last segment twice as end and after. The position is not held to them: with a
    // last segment of 4 and 10 remaining it lies 10 past the waypoint.
    WalkResult pastDeadEnd() {
        const Vec3 lastSegment = at(point) - at(point - step());
        return leavingPath(at(point) + lastSegment, at(point) + 2.0f * lastSegment);
    }

    WalkResult inJunction(const JunctionExit& exit) {
        return leavingPath(streets.waypoint(exit.path, exit.joiningPoint()),
                           streets.waypoint(exit.path, exit.nextPoint));
    }

    const StreetNetwork& streets;
    const WalkFor purpose;
    const float distance;
    const int side;

    int path = 0;
    int point = 0;
    bool reverse = false;
    float walked = 0;
};

}  // namespace

WalkResult StreetNetwork::PositionBasedGivenDistBw2Points(int curPathID, int StartingPosID,
                                                          float GivenDistance, bool TraverseReverse,
                                                          int side) const {
    return DistanceWalk(*this, WalkFor::Runner, GivenDistance, side)
        .from(curPathID, StartingPosID, TraverseReverse);
}

WalkResult StreetNetwork::TarPosFindngfrKickThrowObjBasedDist(int curPathID, int StartingPosID,
                                                              float GivenDistance, bool TraverseReverse,
                                                              int side) const {
    return DistanceWalk(*this, WalkFor::Flight, GivenDistance, side)
        .from(curPathID, StartingPosID, TraverseReverse);
}

WalkResult StreetNetwork::findPos_FrmGivenDatas(int given_PathID, int given_StartPointID,
                                                float given_DistFrmStartPoint, bool given_TraverseReverse,
                                                bool& bMovingBtwPaths, int given_direction) const {
    // The sign of the distance is dropped; direction comes from given_TraverseReverse alone.
    DistanceWalk walk(*this, WalkFor::Camera, std::abs(given_DistFrmStartPoint), given_direction);
    // In reverse the walk is measured from one waypoint lower: given 5, it starts at 4 and heads
    // for 3.
    const int lastPassed = given_TraverseReverse ? given_StartPointID - 1 : given_StartPointID;
    const WalkResult result = walk.from(given_PathID, lastPassed, given_TraverseReverse);
    bMovingBtwPaths = walk.endedBetweenPaths;
    return result;
}
