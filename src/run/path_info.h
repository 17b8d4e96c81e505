#pragma once

#include <span>

#include "core/types.h"
#include "run/street_network.h"
#include "run/walker_state.h"

// Track objects
#include "track/placement_state.h"

/// A walker on the street network: one for the hero, the robber, the attacker and the intro's
/// camera target. The hero's walker also shows the scenery and fills the streets ahead.
// clang-format off
class ZUQ_PathInfo
    : public StreetNetwork
    , public WalkerPosition
    , public WalkerStamina
    , public StreetScenery
    // Track objects
    , public PlacementState

{
    // clang-format on
public:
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

    // What stands on a street (track/street_queries.cpp). Results are copies, and leave out coins.
    ObjInfoList objDetInGivenPath(int pid) const;
    /// Gathers the same records into `pObj->obj`, for the two searches below.
    void objDetInCurPath(int pid);
    /// The index in `pObj->obj` of the nearest record beyond that distance; -1 for none.
    int findNxtObjIdBasedDistinFrwdPath(float givenDist) const;
    /// The same for the nearest record short of that distance.
    int findNxtObjIdBasedDistinRevPath(float givenDist) const;
    /// Something on the street reaches into that stretch.
    bool isSelectedPatternColllidedWithAlreadyPlacedObjects(int pathID, float strtDist, float endDist) const;
    /// Either end of the object, with its gap, lies inside a pattern.
    bool isSelectedObjColllidedWithAlreadyPlacedPattern(int pathID, float ObjDistFrmStart, float ObjWid,
                                                        float minDist) const;
    /// The lane to use instead of `oldOffset`, if a coin or a mission item is in the way there.
    float offset_Adjustment_fr_Splpowers(float oldOffset, int curPid, float distFrmStrt) const;

    // The placement schedule (track/placement_schedule.cpp)
    /// Runs one of the Object_Placement_Techniques; any other number does nothing.
    void objplaceInfo(int Index);
    /// The exits at that end of a street: straight on, left, right.
    std::vector<int> findAdjPathFrObjPlacing(int pid, bool bTravRevers) const;
    void RemoveTimeExceeded_StaticObj();
    void RemoveTimeExceeded_DynamiObj(ObjInfoList& list) const;
    void RemoveTimeExceeded_Vehicles(ObjInfoList& list) const;
    void removingTimeExceeded_missionItemDatas();
    void removingTimeExceeded_SplPowersDatas();
    /// Clears the streets.
    void DestroyAllTypesofObjects(bool bDestroyOnlyObjstacles);

    // Weighted choices (track/object_weights.cpp). Each gives an object line's position, -1 for none.
    void CumulativeProbCalc();
    /// Makes the streets busier every 20 seconds.
    void objDiffcultySelection();
    /// Derives `fRandValFrObjPlacing` from the level's obstacle density.
    static void updateObjectSpacing();
    int DynObjSeletion(int PathID) const;
    int EnergyObjIndexSeletion(int PathID) const;
    int specialPowerObjIndexSeletion(int PathID);
    static int specialPowerObjIndexSeletion_Chase();
    /// Seeded from the clock, so calls within one millisecond agree.
    static int getRandomNumber();
    /// The same below `maxRange`. After 61 calls in a frame it gives `maxRange` - 1.
    int getRandomNumber(int maxRange);

    // The town's fixtures (track/static_obstacles.cpp)
    void SelectStaticObjectsDetailsFromFile();
    void StaticObjPlacingInfoselection(const std::vector<int>& PIDx);
    void Enable_PlacedStaticObjects();
    ObjInfoList StaticObjDetailsInGivenPath(int pid) const;
    bool isStaticObjAlreadyPlaced(int objId) const;
    bool isSelectedStaticObjCollidedWithAlreadyPlacedObjects(const ZUQ_ObjInfo& pobjInfo);

    // Obstacles (track/obstacle_choice.cpp, track/pattern_layout.cpp)
    void DynamicObjInfoSelection(const std::vector<int>& PIDx);
    float fndRandOffset(int Objtyp, float objLen, int pId) const;
    /// Keeps the bottles of an exit that is run backwards within reach of the hero's right hand.
    void AdjustThrowObjOffset();
    int patternIDselectionMethod(int difficulty, int pathid) const;
    bool isSelectedPatternCanPlace(int pathId, int patternID) const;
    /// Turns the patterns laid into records and item slots.
    void patternBasedDynamicObjPlacement();
    float patternBasedOffsetSel(int Objtyp, float objLen, int pId, int offsetPatternID) const;
    /// The vehicle or obstacle line with that code; null for none.
    static const ObjectLine* getDynamicObjDatasBasedonObjIndex(int index);
    /// Fills the street's slots of one PatternTrapIDx.
    void patternBased_TrapItems_Placement(int pid, int objTypId);

    // The first street and the tutorials (track/start_layouts.cpp)
    void placingObjAtStartPah(int pathID);
    void tutorial_ObjPlacing_atStarting(int pathID, int missionID);
    void tutorial_ObjPlacing_AdjPath(int missionID, int curPid, bool travRev);

    // Coins (track/coin_rows.cpp)
    void Coin_PlacingInfoSel(const std::vector<int>& PIDx, bool bCoinMission);
    /// Replaces all coins, or all mission items, by coins on this one street.
    void coinPlacing_In_GivenPath(int PId, bool bcoinMissionMode);
    static bool isCoinAlreadyPlaced(const ObjInfoList& datas, int pid, Vec3 pos);

    // Mission items (track/collectables.cpp, track/letters.cpp, track/bring_back_target.cpp)
    void CollectionObjPlacementInObjstacles(const std::vector<int>& PIDx);
    void WF_CharPlacementSel(const std::vector<int>& PIDx, int charPer20m);
    /// The next letter to lay, 0 for A. Only decoys once the street has a letter of the word.
    static int findLetterIdx(const std::string& givenWord, bool isSelectOriginalChar);
    /// -1 when the value is not there.
    static int getIndexBasedonGivenValueinArray(std::span<const int> arr, int val);
    /// Records a bring-back target on another street, about `absDist` from that waypoint, and gives
    /// its position; the zero vector when there is no such place.
    Vec3 findPos_Based_AbsoluteDist(int strtPID, int strtPointID, bool travRev, float absDist);
    /// Records a bring-back target on any other street, and gives its position. It always finds one.
    Vec3 bringBackHere_DataSel(int curPathID);

    // Powers (track/power_placement.cpp)
    void splPowersInfoSelection(const std::vector<int>& PIDx);
    /// Puts one of the chase's rationed powers on the street, if any is due.
    void splPowersInfoSelection_Chase(int givenPathId);
    /// Takes a pause out of the waits between rationed powers, and between mission items.
    void delayPlacementTimers(float seconds);
};
