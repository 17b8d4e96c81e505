// What happens as the hero comes out of a junction into a street.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "run/path_info.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"

namespace {

using C = ZUQ_Constants;

/// The streets ahead are filled over this first share of each street.
constexpr float kPlacementStretch = 0.4f;

constexpr float kAmbienceFullWithin = 8;
/// These bridges stand high; the others are close to the water.
constexpr int kWindyBridges[] = {16, 20, 24};

// The defaults mean silence, and `startAmbience` starts nothing for them.
struct Ambience {
    SoundIdx sound = Sound_None;
    float volume = 0;
};

Ambience ambienceOf(const ZUQ_PathInfo& walker, int path) {
    switch (walker.pathLocation.at(path)) {
        // Path 16 is in the list and gets wind; a bridge on path 17 would get water, at the same
        // volume.
        case LT_Bridge: return {std::ranges::count(kWindyBridges, path) > 0 ? Sound_Wind : Sound_Water, 0.2f};
        case LT_Market: return {Sound_Market, 0.1f};
        case LT_Forest: return {Sound_Forest, 1};
        default: return {};
    }
}

void startAmbience(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const int path = walker.currentPathIndex;
    const Ambience ambience = ambienceOf(walker, path);
    if (hero.nSound != Toggle_On || ambience.sound == Sound_None) return;
    // The sound sits at the middle waypoint and fades towards both ends. On a street 60 long it is
    // full within 8 of that point and silent beyond 28.
    const Vec3 middle = walker.waypoint(path, walker.pointCount[path] / 2);
    const float silentBeyond = walker.pathLength[path] * 0.5f - 2;
    hero.playEnvironmentSound(ambience.sound, Environment_Play, middle, ambience.volume, true, true,
                              kAmbienceFullWithin, silentBeyond);
}

// The pad in the scene and its record are separate entries, matched by position, and both must be
// changed to stay in step. A yaw of 90 becomes -90. If no pad stands at the spot, the record is
// left as it was.
void turnPadRound(ZUQ_Objects& objects, Vec3 spot) {
    const auto& instances = ZUQ_ObjPlacing::splPowersInstanceList;
    const auto pad = std::ranges::find_if(
        instances, [&](SceneObject power) { return power && sameSpot(power.position(), spot); });
    if (pad == instances.end()) return;
    const Vec3 angles = pad->eulerAngles() - Vec3(0, 180, 0);
    pad->setEulerAngles(angles);

    ObjInfoList& records = objects.splPowersObj_PlacedDetails;
    const auto record =
        std::ranges::find_if(records, [&](const ZUQ_ObjInfo& power) { return sameSpot(power.ObjPos, spot); });
    if (record != records.end()) record->objRot.z = angles.y;
}

/// Speed pads are laid pointing along the waypoints.
void turnPadsRound(ZUQ_Objects& objects) {
    for (const ZUQ_ObjInfo& record : objects.ObjListInCurPathOfHero) {
        const bool isPad = record.objID == Code_SpeedUp || record.objID == Code_SpeedDown;
        if (isPad && record.objType == Collision_Type_SpcialObj) turnPadRound(objects, record.ObjPos);
    }
}

bool isChasePowerDue(const ZUQ_Hero& hero) {
    return hero.nGameMode == GMT_EndlessRun &&
           platform::gameTime() - C::splPowers_Chase_LastPlacedTime > C::splPowers_Chase_Interval;
}

}  // namespace

// Prepares everything that depends on the current street, so `currentPathIndex` and the direction
// must already be those of the new one. The street's object list is filled before the pads are
// turned, because `turnPadsRound` walks through it.
void ZUQ_Hero::enterStreet() {
    ZUQ_PathInfo& walker = *PlayerObj;
    const int path = walker.currentPathIndex;
    const bool reverse = walker.bTraverseReverse;

    // `moveAlongStreet` sets this again near the far end.
    bTurning = false;
    bSelectDataFrMovingBWPath = false;
    bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
    nHeroAdjPath = walker.exitsOf(path, reverse);
    nCoinSoundIdx = 0;
    PartialObjPlacement_curStep = 0;
    // Objects are placed in steps, counted again from zero on each street. With a length of 50 and
    // 5 steps, the 20 units of the stretch give one step every 4.
    PartialObjPlacement_MinDist =
        walker.pathLength.at(path) * kPlacementStretch / C::PartialObjPlacement_MaxStep;
    walker.pObj->ObjListInCurPathOfHero = walker.objDetInGivenPath(path);
    walker.pObj->nPathID = path;

    startAmbience(*this);
    if (isTutorialLevel() && isHitLesson(nMissionID))
        walker.tutorial_ObjPlacing_AdjPath(nMissionID, path, reverse);
    // The heroine is left behind with the street of the theft, except in missions that bring
    // something back to her.
    if (Heroine && !isMissionOf(MT_BringBackHere)) Heroine.setActive(false);
    if (reverse) turnPadsRound(*walker.pObj);
    // The power is chosen before the streets are shown, which is the last step.
    if (isChasePowerDue(*this)) walker.splPowersInfoSelection_Chase(path);
    walker.ShowGiven_Streets(path, reverse, true);
}
