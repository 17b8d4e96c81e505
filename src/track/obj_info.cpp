/*
 * Converts a placed-object record to JSON text and back. One list of key and member pairs drives
 * both directions, so writing and reading cannot disagree about the keys. Small overloads turn
 * each member into a JSON value or fill it from one, with a vector stored as an object of x, y and
 * z. A JSON error while reading ends in an empty result, not in a half-filled record.
 */
#include "track/obj_info.h"

#include "platform/json.h"

namespace {

using platform::Json;

/// Calls `visit(key, field)` for every field, in the stored order.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    // A member that is missing from this list is neither saved nor restored, and comes back with
    // its default. Renaming a key makes text stored under the old one unreadable, because reading
    // demands every key.
    visit("objPlaceType", record.objPlaceType);
    visit("nPathId", record.nPathId);
    visit("fDistFrmStrtPnt", record.fDistFrmStrtPnt);
    visit("fOffset", record.fOffset);
    visit("ObjPos", record.ObjPos);
    visit("objRot", record.objRot);
    visit("objID", record.objID);
    visit("objType", record.objType);
    visit("objName", record.objName);
    visit("fLength", record.fLength);
    visit("fWidth", record.fWidth);
    visit("fHeight", record.fHeight);
    visit("fHeight1", record.fHeight1);
    visit("bplyrCrsd", record.bplyrCrsd);
    visit("fObjPlacedTime", record.fObjPlacedTime);
    visit("fLifeTime", record.fLifeTime);
    visit("fMinDstBwObj", record.fMinDstBwObj);
    visit("fVechicleSpeed", record.fVechicleSpeed);
    visit("bvehicleMoveEnabled", record.bvehicleMoveEnabled);
    visit("bvehicleReachd", record.bvehicleReachd);
    visit("bdataInit", record.bdataInit);
    visit("bTravRev", record.bTravRev);
    visit("CurPointID", record.CurPointID);
    visit("NextPointID", record.NextPointID);
    visit("NoOfTarReached", record.NoOfTarReached);
    visit("VehicleDestPos", record.VehicleDestPos);
    visit("VehicleAnimPoint", record.VehicleAnimPoint);
    visit("VehicleReachTime", record.VehicleReachTime);
    visit("VehicleDestPathID", record.VehicleDestPathID);
    visit("VehicleDestPathCurPointID", record.VehicleDestPathCurPointID);
    visit("VehicleDestPathNextPntID", record.VehicleDestPathNextPntID);
    visit("bVehicleDestPathTravRev", record.bVehicleDestPathTravRev);
    visit("bVehicleCrossedCurPath", record.bVehicleCrossedCurPath);
    visit("fdistBtw2points", record.fdistBtw2points);
    visit("bDisabled", record.bDisabled);
}

template <class T>
Json toJson(const T& value) {
    return value;
}

Json toJson(const Vec3& value) {
    return {{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

template <class T>
void read(const Json& json, T& value) {
    json.get_to(value);
}

void read(const Json& json, Vec3& value) {
    // All three parts are fetched before the assignment, so a missing one throws and leaves
    // `value` as it was.
    value = {json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>()};
}

}  // namespace

std::string objInfoToJson(const ZUQ_ObjInfo& record) {
    Json json;
    forEachField(record, [&](const char* key, const auto& field) { json[key] = toJson(field); });
    return json.dump();
}

std::optional<ZUQ_ObjInfo> objInfoFromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        ZUQ_ObjInfo record;
        // `at` throws on an absent key, so incomplete text is refused, not padded with defaults.
        // Extra keys go unnoticed.
        forEachField(record, [&](const char* key, auto& field) { read(json.at(key), field); });
        return record;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
