#pragma once

#include "core/types.h"
#include "run/street_network.h"
#include "run/walker_state.h"

// Track objects

// Robbers and the attacker

/// A walker on the street network: one for the hero, the robber, the attacker and the intro's
/// camera target. The hero's walker also shows the scenery and fills the streets ahead.
// clang-format off
class ZUQ_PathInfo
    : public StreetNetwork
    , public WalkerPosition
    , public WalkerStamina
    , public StreetScenery
    // Track objects

    // Robbers and the attacker

{
    // clang-format on
public:
    ZUQ_PathInfo();
    ~ZUQ_PathInfo();

    // ---- The run (run/)

    /// Enters a path at a waypoint: forward from its first half, else in reverse.
    void PathInit(int path, int point);
    void SetPath(const platform::WaypointPath& path);
    /// Enters the street that best fits the side, however sharply it turns; straight on still
    /// means within 10 degrees. False, and no move, when there is none.
    bool findNearstPath(int curPath, Vec3 fromPos, Vec3 endPos, int side);
    /// Notes the current path, whose end has been reached, as the one being left.
    void rememberFinishedPath();
    /// Counts off the waypoint ahead.
    void passWaypoint();
    /// Sets the four control points for the current segment, and gives the index of its end.
    int selectControlPoints();
    /// Sets them for the junction from the path being left to the current one, and gives the index
    /// of the waypoint at which the junction ends.
    int selectJunctionControlPoints();
    /// One frame of a blended change of energy.
    void blendEnergy();

    /// The point at a distance from the path's first waypoint, `offset` to the right of the
    /// waypoints' order.
    Vec3 findPos(int path, float dist, float offset);
    /// A point far ahead, reached through random exits.
    Vec3 findPos_Based_GivenDist(int strtPID, int strtPointID, float dist, bool travRev);
    /// The pace of a `Human_Animation_Types` clip at a normalised time.
    static float GetAnimSpeedBasedNormalizeTime(int state, float normalizedTime);

    // Scenery (run/street_scenery.cpp)
    void Load_StreetReferences();
    void Disable_Enable_All_Streets(bool show);
    void CameraStart_StreetSetup();
    /// Shows this street and its junctions, if asked also the street straight on, and no others.
    void ShowGiven_Streets(int path, bool reverse, bool straightNeeded);
    void Show_AdjStreets(int path, bool reverse);

    // ---- Track objects (track/)

    // ---- Robbers and the attacker (opponents/)
};
