#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "run/run_types.h"

/// The vector to the right of a direction; as long as the direction's horizontal part.
inline Vec3 rightOf(Vec3 direction) {
    return {direction.z, 0, -direction.x};
}

/// The unit vector from one point to another, or zero when they coincide.
inline Vec3 directionTo(Vec3 from, Vec3 to) {
    return platform::normalized(to - from);
}

/// A street that can be entered from the end of another.
struct JunctionExit {
    int path = kNoPath;
    /// As `PathInit` takes it: 0 when entered at the first waypoint, the point count at the last.
    int entryPoint = 0;
    int nextPoint = 0;       ///< the index of the second waypoint in the direction of travel
    int pointAfterNext = 0;  ///< and of the third
    int candidates = 0;      ///< street ends at the junction, whatever their angle

    bool reverse() const { return entryPoint != 0; }
    /// The index of the waypoint that lies at the junction.
    int joiningPoint() const { return reverse() ? entryPoint - 1 : 0; }
};

/// Where a walk along the straight lines between waypoints ends, and the four waypoints around
/// that place in the order of travel. They are the control points of `CurvePoints`.
struct WalkResult {
    Vec3 position;
    Vec3 before;
    Vec3 start;  ///< of the segment, or junction gap, that holds the position
    Vec3 end;
    Vec3 after;

    float distanceIntoSegment() const { return glm::distance(position, start); }
    /// The point of the curve that stands for the position, in the lane `offset` to its right.
    Vec3 pointInLane(float offset) const;
};

/// The town's streets as read from the scene's waypoint registry, all indexed by path number.
/// Junctions are not listed; street ends that lie close together make one. `reverse`
/// always means travelling from a path's last waypoint towards its first, and a side is
/// `Swipe_Straight`, `Swipe_Left` or `Swipe_Right`.
class StreetNetwork {
public:
    /// Reads the registry. A path named otherwise than word_number_width_location_shape, or with
    /// fewer than three waypoints, stops the game.
    explicit StreetNetwork(std::span<const platform::WaypointPath> registry = platform::waypointPaths());

    int pathCount() const { return static_cast<int>(pointPos.size()); }
    Vec3 waypoint(int path, int point) const { return pointPos.at(path).at(point); }

    static std::string getCurPathIdx_Width(std::string_view name, int part);
    static float TotPathDistance(std::span<const Vec3> waypoints, int count);
    /// Any path but the intro's and this one.
    int selectRandom_StartPath(int curPath) const;

    // Junctions (run/junction_exits.cpp)
    void store_AdjPaths_Det();
    /// From the junction table; `kNoPath` when there is no exit on that side.
    int getAdjPathID(int path, bool reverse, int side) const;
    /// The exits on all three sides.
    std::vector<int> exitsOf(int path, bool reverse) const;
    /// Straight on means within 10 degrees, left and right within 80 degrees of a right angle.
    JunctionExit findPathBasedInput(int path, bool reverse, int side) const;

    // Geometry (run/path_geometry.cpp)
    /// The length of the path up to a waypoint, plus the way from there to the position.
    float objDistFrmStrtPoint(int path, int endPoint, Vec3 position) const;
    /// The heading of the move from `prevpos` to `pos` is the result's z, in degrees.
    static Vec3 findRotation(Vec3 pos, Vec3 prevpos);
    static bool isTargetReached(Vec3 source, Vec3 movingPoint, Vec3 destination);
    /// Follows the Catmull-Rom curve from `firstPt` to `secondPt`, `dist` along their chord.
    static Vec3 CurvePoints(Vec3 prevPt, Vec3 firstPt, Vec3 secondPt, Vec3 nextPt, float dist);
    /// The point on the curve that stands for a walk's position.
    static Vec3 CurvePoints(const WalkResult& walk);
    /// One frame of an ease towards the target size.
    static Vec3 ScaleDownObject(Vec3 curSize, Vec3 tarSize, float scaleFactor);

    // Walking a distance from a waypoint, taking `side` at junctions and going straight past dead
    // ends (run/distance_walks.cpp)
    /// For runners: a walk that ends on a waypoint belongs to the next segment.
    WalkResult PositionBasedGivenDistBw2Points(int curPathID, int StartingPosID, float GivenDistance,
                                               bool TraverseReverse, int side) const;
    /// For flights: landing exactly on a waypoint still counts as the earlier segment.
    WalkResult TarPosFindngfrKickThrowObjBasedDist(int curPathID, int StartingPosID, float GivenDistance,
                                                   bool TraverseReverse, int side) const;
    /// For the camera: starts from a walker's `currentPoint`.
    WalkResult findPos_FrmGivenDatas(int given_PathID, int given_StartPointID, float given_DistFrmStartPoint,
                                     bool given_TraverseReverse, bool& bMovingBtwPaths,
                                     int given_direction) const;

    std::vector<std::vector<Vec3>> pointPos;
    std::vector<int> pointCount;
    std::vector<float> pathWidth;
    std::vector<float> pathLength;
    std::vector<int> pathLocation;     ///< `LOCATIONS_TYPE`
    std::vector<int> path_Shape_Type;  ///< `Path_Shape`
    /// The exits by side, past the last waypoint and past the first.
    std::vector<std::array<int, 3>> nAdjPaths_Frwd, nAdjPaths_Rev;

protected:
    static constexpr float kStraightOnDegrees = 10;

    struct BestExit {
        JunctionExit exit;
        float angle = 0;
    };
    /// The street end near `endPos` that lies most nearly on that side of the direction of travel.
    BestExit bestExitFrom(int path, Vec3 fromPos, Vec3 endPos, int side) const;
};
