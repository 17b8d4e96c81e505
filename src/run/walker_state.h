#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "run/run_types.h"

struct WaypointId {
    int path = 0;
    int point = 0;
};

/// Where a walker is on the street network.
struct WalkerPosition {
    const platform::WaypointPath* pathContainer = nullptr;
    std::span<const Vec3> waypoints;  ///< of the current path

    int currentPathIndex = 0;
    bool bTraverseReverse = false;
    /// The waypoint last passed; in reverse, one more than that.
    int currentPoint = 0;
    int nStartPoint = 0;            ///< moves with `currentPoint`
    int noOfTargetReached = 0;      ///< waypoints passed, counted from the end that was entered
    bool bTargetReached = false;    ///< the next waypoint has just been passed
    bool bTotalTarReached = false;  ///< the path's end has been reached
    float fDistFrmStrtPnt = 0;      ///< from the end that was entered
    float fTotDistTraveled = 0;

    // Crossing a junction: the walker already counts as on the new path
    bool bMovingFinishdInPath = false;
    int prevPathIndex = kNoPath;
    bool bTravRevFrPrevPath = false;
    WaypointId prevPathID_LastPointID, prevPathID_BeforeLastPointID;
    std::vector<int> nAdjpathToCurPath;  ///< the exits of the path being left, by side

    /// What shapes the stretch of curve under the runner.
    Vec3 _prevPos, _curPos, _nextPos, _nextToTarPos;
    Vec3 _prevPathEndPos, _prevPath_BeforeEndPos;
    float animPointX = 0, animPointY = 0, animPointZ = 0;  ///< the place before any lane offset

    // Where the level starts
    int nGameStrtPath = 0;
    int nGameStrtPoint = 0;
    float fGameStrtDist = 0;  ///< from the path's first waypoint

    // The best candidate of the last `findNearstPath`
    float fMinAngle = 9999, fMinPathIdx = 0, fMinPathCurPntIdx = 0;

    /// The last result of `findPos` and the start of its segment, for `findRotation`.
    Vec3 posFrFndngRot, prevPosFrFndngRot;
    /// And the end of that segment, in the same lane. The point may lie a float's width past the
    /// start, too close to it to give a heading, so headings are taken from the segment's ends.
    Vec3 segmentEndForRotation;

    float fTotalOffsetDeviation = 0.4f;  ///< the distance between lanes
    float fCenterOffset = 0;
    float fDeviceWidth = 320, fDeviceHeight = 480;
};

/// A runner's speed, in units a second, and energy, from 0 to 1.
struct WalkerStamina {
    float speed = 3.5f, setSpeed = 3.5f, PrevSpeed = 3.5f;
    float MaxSpeed = 3.5f, PrevMaxSpeed = 3.5f;
    float MinSpeed = 0;
    float BaseSpeed = 0, prevBaseSpeed = 0;
    float SpeedAccelerationFactor = 0;
    float prevSpeedProportion = 0;

    bool bIncraseSpeed_SplPower = false;
    double dIncreaseSpdStrtTime = 0, dIncreaseSpdTotTime = 0;

    float nEnergyMeter = 1;
    float EnergyDeAcceleratorFactorPerSecond = 0;  ///< the drain
    float EnergyDecMinVal = 0, EnergyDecMaxVal = 0;
    float EnergyReductionValue = 0, EnergyIncreasingTotValue = 0;
    double dEnergyIncreasingStrtTime = 0;
    float dEnergyIncValWhenNotVisibleToHero = 0;
    std::array<int, 5> EnergyLevelsArr{}, EnergyPickingProbArr{};

    // A gain or loss is blended in over two seconds
    bool bEnergyMeterChangesinBezier = false;
    float nEnergyMeterPrev = 1, nEnergyMeterNext = 1;
    float fTimeForEnergyMeterChanges = 0;  ///< 0 to 1
};

/// The models of the town. Only the hero's walker has them.
struct StreetScenery {
    std::vector<SceneObject> pStreets;
    std::vector<std::array<SceneObject, 2>> pStreetJoints;  ///< the junctions at a street's ends
};
