#include "playtest/pickup_geometry.h"

#include <cmath>

namespace playtest {
namespace {

// A coin's record holds the height it floats at, and the coin is drawn there. A mission coin,
// an item, a letter and a power are drawn at half their record's height, which is why a mission
// coin's record is twice a coin's high: both float at the same height.
float shownHeight(const ZUQ_ObjInfo& record, PickupLook look, float rise) {
    return rise + (look == PickupLook::Coin ? record.fHeight : record.fHeight / 2);
}

// A mission coin's record is a metre long and a letter's is too, to keep other items off them;
// the coin is as round as an ordinary one, and a letter spins about its upright axis, so each
// covers along the street what it covers across.
float sizeAlong(const ZUQ_ObjInfo& record, PickupLook look) {
    return look == PickupLook::MissionCoin || look == PickupLook::Letter ? record.fLength : record.fWidth;
}

// The record heights that placement gives an item over a hurdle and under a board.
constexpr float kOverHurdleRecordHeight = 0.75f;
constexpr float kUnderBoardRecordHeight = 0;

}  // namespace

Body pickupBody(const ZUQ_ObjInfo& record, PickupLook look, float rise) {
    // Each pickup is taken to reach half the height apart at which two of them stop looking
    // like one on the other: then two overlap in height exactly when they are that close.
    constexpr float kReach = kPickupsApartInHeight / 2;
    const float height = shownHeight(record, look, rise);
    return {.distance = record.fDistFrmStrtPnt,
            .offset = record.fOffset,
            .along = sizeAlong(record, look),
            .across = record.fLength,
            .bottom = height - kReach,
            .top = height + kReach};
}

Body obstacleBody(const ZUQ_ObjInfo& record) {
    const bool hangs = record.objType == Collision_Type_Slide;
    return {.distance = record.fDistFrmStrtPnt,
            .offset = record.fOffset,
            .along = record.fWidth,
            .across = record.fLength,
            .bottom = hangs ? record.fHeight1 : 0,
            .top = record.fHeight};
}

bool footprintsOverlap(const Body& a, const Body& b) {
    return std::abs(a.distance - b.distance) < (a.along + b.along) / 2 &&
           std::abs(a.offset - b.offset) < (a.across + b.across) / 2;
}

bool areCloseInHeight(const Body& a, const Body& b) {
    return std::abs(a.middle() - b.middle()) < kPickupsApartInHeight;
}

Clearance clearanceOf(const Body& pickup, const Body& obstacle) {
    // An obstacle's record is as wide as the lanes that it closes, and it stops the hero when his
    // middle comes within it: so does a pickup stand in a closed lane.
    const bool isInItsLanes = std::abs(pickup.offset - obstacle.offset) < obstacle.across / 2;
    const bool meetsAlong =
        std::abs(pickup.distance - obstacle.distance) < (pickup.along + obstacle.along) / 2;
    if (!isInItsLanes || !meetsAlong) return Clearance::Apart;
    if (pickup.bottom >= obstacle.top) return Clearance::Over;
    if (pickup.top <= obstacle.bottom) return Clearance::Under;
    return Clearance::Inside;
}

HeightClass heightClassOf(const ZUQ_ObjInfo& record, PickupLook look, float rise) {
    if (rise > kLiftTolerance) return HeightClass::Arc;
    if (look != PickupLook::Item && look != PickupLook::Letter) return HeightClass::Road;
    if (record.fHeight == kOverHurdleRecordHeight) return HeightClass::OverHurdle;
    return record.fHeight == kUnderBoardRecordHeight ? HeightClass::UnderBoard : HeightClass::Road;
}

const char* nameOf(HeightClass height) {
    switch (height) {
        case HeightClass::Road: return "road";
        case HeightClass::OverHurdle: return "over_hurdle";
        case HeightClass::UnderBoard: return "under_board";
        case HeightClass::Arc: return "arc";
    }
    return "";
}

}  // namespace playtest
