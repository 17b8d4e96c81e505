#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "track/object_codes.h"

/// The record of something placed or planned on a street. It has no handle to its scene object;
/// their positions pair them up. Distances and lane offsets follow the street's own waypoint
/// order, whichever way a runner goes. The fields' order is the order of the stored keys.
struct ZUQ_ObjInfo {
    int objPlaceType = OPT_Static;
    int nPathId = 0;
    float fDistFrmStrtPnt = 0;
    float fOffset = 0;
    Vec3 ObjPos{};    ///< the object's base
    Vec3 objRot{};    ///< z is the heading in degrees; the rest does not turn the object
    int objID = 0;    ///< an ObjectCode; for mission items a CollectionItemTypes or a letter's index
    int objType = 0;  ///< a Collision_Based_Anim_Type, or kNoCollisionType
    std::string objName{};
    float fLength = 0;         ///< across the street
    float fWidth = 0;          ///< along the street
    float fHeight = 0;         ///< the top that a jump must clear
    float fHeight1 = 0;        ///< the lower edge that a slide must stay under
    bool bplyrCrsd = false;    ///< the hero has passed it
    float fObjPlacedTime = 0;  ///< scene time
    float fLifeTime = 0;       ///< how long it outlasts the hero's leaving its street
    float fMinDstBwObj = 0;    ///< the gap that placement keeps to its neighbours

    // A driving vehicle
    float fVechicleSpeed = 0;
    bool bvehicleMoveEnabled = false;
    bool bvehicleReachd = false;
    bool bdataInit = false;
    bool bTravRev = false;
    int CurPointID = 0;
    int NextPointID = 0;
    int NoOfTarReached = 0;
    Vec3 VehicleDestPos{};
    Vec3 VehicleAnimPoint{};  ///< where it is now
    float VehicleReachTime = 0;
    int VehicleDestPathID = 0;  ///< the street it turns into, -1 for none
    int VehicleDestPathCurPointID = 0;
    int VehicleDestPathNextPntID = 0;
    bool bVehicleDestPathTravRev = false;
    bool bVehicleCrossedCurPath = false;  ///< it has turned into that street
    float fdistBtw2points = 0;

    bool bDisabled = false;  ///< out of play: a fixture that is not chosen, or an item already counted

    bool isBallOrBottle() const { return objType == Collision_Type_Kick || objType == Collision_Type_Throw; }
    bool operator==(const ZUQ_ObjInfo&) const = default;
};

using ObjInfoList = std::vector<ZUQ_ObjInfo>;

/// The stored form: one JSON object with a key for every field.
std::string objInfoToJson(const ZUQ_ObjInfo& record);
/// Nothing when the text is not such an object.
std::optional<ZUQ_ObjInfo> objInfoFromJson(std::string_view text);
