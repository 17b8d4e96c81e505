#pragma once

#include <array>
#include <vector>

#include "track/obj_info.h"

/// One probe segment of the test against a driving vehicle.
struct ZUQ_LineVector {
    Vec3 strtLinePnts;
    Vec3 endLinePnts;
};

/// One object line's share in a weighted draw.
struct ObjectWeight {
    int line = 0;  ///< its position in the object section
    int base = 0;
    int difficulty = 0;
    int weight = 0;  ///< their product, adjusted for the level
};
using WeightTable = std::vector<ObjectWeight>;

/// What stands on the streets, and the hero's per-frame checks against it. Every walker has one;
/// only the hero's is filled.
class ZUQ_Objects {
public:
    /// Finds a pit under the hero, or a ball or bottle in range, and counts the mission items that he
    /// passes. Distance and offset are in his direction of travel.
    /// Returns `Collision_Type_Pit`, `_Kick`, `_Throw` or `_Escape`.
    int CheckCollisions(float PlayerdistFrmStrtPnt, Vec3 playerPos, float offset, bool TravRev,
                        float TotPathLength, float playerSpd);
    /// Chooses the swipe hint and closes the end gate of the first three levels.
    void CheckCollisions_Tutorial(float PlayerdistFrmStrtPnt, Vec3 playerPos, float offset, bool TravRev,
                                  float TotPathLength, float playerSpd, int playerPathID, bool bPickdobj,
                                  int missionId);
    /// The swipe that leads towards an object's lane: `Hint_Left` or `Hint_Right`.
    static int findTarOffset(float objOff, float heroOffset, bool travRev);

    /// `Collision_Type_Hit` when the hero touches `movingObj[ObjId]`, else `Collision_Type_Escape`.
    int CollisionCheckFrMovingObj(int ObjId, Vec3 playerPos);
    /// The segment from L1 to L2 against the box with corners B1 and B2.
    static bool CheckLineBox(Vec3 B1, Vec3 B2, Vec3 L1, Vec3 L2, Vec3& Hit);
    /// Where a segment crosses a plane, given its ends' signed distances from it.
    static bool GetIntersection(float fDst1, float fDst2, Vec3 P1, Vec3 P2, Vec3& Hit);
    /// Strictly inside the box, leaving out axis 1 (x), 2 (y) or 3 (z).
    static bool InBox(Vec3 Hit, Vec3 B1, Vec3 B2, int Axis);

    ObjInfoList staticObj_TotalDetails;           ///< every fixture of the town
    std::vector<SceneObject> staticSceneObjects;  ///< one for each: the fixture, or a pit's cover
    std::vector<int> nNoOfStaticObjInEachPath;

    ObjInfoList staticObj_PlacedDetails;       ///< the fixtures that are switched on
    ObjInfoList objFrDraw;                     ///< obstacles, standing vehicles, balls and bottles
    ObjInfoList movingObj;                     ///< driving vehicles
    ObjInfoList pCoinDatas;                    ///< coins
    ObjInfoList missionObj_PlacedDetails;      ///< collectables, letters, the item to bring back
    ObjInfoList splPowersObj_PlacedDetails;    ///< powers
    ObjInfoList patternBasedTrapItemsDetails;  ///< the slots that patterns keep for items and powers

    ObjInfoList obj;  ///< the street last gathered by `objDetInCurPath`
    int nTotObjinCurPath = 0;

    ObjInfoList ObjListInCurPathOfHero;  ///< copies of the records on street `nPathID`
    int nPathID = 0;

    WeightTable StaticObjIndexBasedProbability;
    WeightTable DynamicObjIndexBasedProbability;
    WeightTable CoinObjIndexBasedProbability;
    WeightTable specialPowersIndexBasedProbability;

    // The reachable ball and bottle: indexes in ObjListInCurPathOfHero, and how far ahead they lie
    int kickObjId = -1;
    int PickObjId = -1;
    float fDistfrmPlyrTo_KickObj = 0;
    float fDistfrmPlyrTo_pickObj = 0;

    // The kicked ball and the held bottle: indexes for `ZUQ_ObjPlacing::placedObject`, -1 for none
    static inline int kickObj_InstanceID = -1;
    static inline int PickedObj_InstanceID = -1;
    static inline Vec3 ThrowObj_Placed_Pos;  ///< where the held bottle stood

    // The last test against a driving vehicle
    std::array<ZUQ_LineVector, 4> playerLines;
    Vec3 minBound, maxBound;
};
