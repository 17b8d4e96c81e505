#pragma once

#include <vector>

#include "run/street_network.h"

/// The hero's lane, as an offset to the right of his direction of travel. Lanes are compared exactly.
struct LaneState {
    float offset_Laneoffset = 0;
    float fLaneTempOffset = 0;  ///< the easing's result; it becomes `offset_Laneoffset`
    float centerOffset = 0;

    // The change in progress
    bool bLeftLaneShift = false, bRightLaneShift = false;
    float fprevOffet = 0, fDestinationLaneOffset = 0;
    float fTimeOffsetChange = 0;  ///< seconds
};

/// The hero's place on the curve through the waypoints.
struct MovementState {
    float fDistBw2Points = 0;  ///< along the chord of the current segment or junction
    /// The waypoint at the end of that chord.
    int pathIDFrFindingPosBasedGivenDist = -1, StrtPosIDFrFindingPosBasedGivenDist = -1;
    WalkResult NeededPos;  ///< the last walk beyond it

    Vec3 PlayerCurPos, PlayerprevPos;  ///< on the centre line, in this frame and the last
    Vec3 animPointVec_Spline;
    Vec3 movingDirOfPlayer;
    Vec3 crossProductVal;  ///< to his right
    Vec3 nextExpectedPos;  ///< where he stands, in his lane

    // The streets ahead are filled in steps over the first part of each street
    int PartialObjPlacement_curStep = 0;
    float PartialObjPlacement_MinDist = 0;  ///< the distance between steps
};

/// Where the hero is in crossing from one street to the next.
struct JunctionState {
    std::vector<int> nHeroAdjPath;           ///< the exits of his street, by side
    bool bTurning = false;                   ///< near its end, where a sideways swipe picks an exit
    bool bNxtPathAvail = true;               ///< the last exit search found a street
    bool bSelectDataFrMovingBWPath = false;  ///< the crossing's control points are taken
    /// False while a late swipe may still change the exit.
    bool bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
};
