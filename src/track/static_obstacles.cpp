// The town's fixtures: roadworks that are switched on, and pits whose covers are taken off.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "track/placement_rules.h"

namespace {

using platform::AudioSource;

// getOrAdd lets a second load reuse the source it finds. The sound is set up but not started:
// Enable_PlacedStaticObjects plays it once the works are chosen. A missing clip is logged and the
// setup goes on.
void addConstructionNoise(SceneObject works) {
    const Ref<AudioSource> sound = works.getOrAdd<AudioSource>();
    sound->setClip(platform::findAudioClip(std::string(ZUQ_Constants::AudioClipsPath) + "construction"));
    if (!sound->clip()) platform::log("No audio clips found in name Constrution sound ");
    sound->setVolume(0.2f);
    sound->spatial = true;
    sound->minDistance = 1;
    sound->maxDistance = 3;
    sound->playOnStart = false;
    sound->loop = true;
}

// For a pit the name is built from path, objName and suffix, so the object found is the cover and
// not the hole. A name the scene lacks throws, because the caller needs one scene object per
// record.
SceneObject findSceneObject(const ZUQ_ObjInfo& fixture) {
    const bool isPit = isPitCode(fixture.objID);
    const std::string name =
        isPit ? ZUQ_Constants::Path_StaticObjString + fixture.objName + ZUQ_Constants::Cap : fixture.objName;
    const SceneObject object = platform::findObject(name);
    if (!object) throw platform::FatalError("Info/objDetails names \"" + name + "\", which the town lacks");
    if (!isPit) addConstructionNoise(object);
    return object;
}

/// Fixtures may stand close together as long as they are in different lanes.
bool crowds(const ZUQ_PathInfo& walker, const ZUQ_ObjInfo& fixture, int neighbourIndex, float side) {
    constexpr float kVehicleClearance = 5;
    // The finders return -1 when nothing stands on that side.
    if (neighbourIndex < 0) return false;

    const ZUQ_ObjInfo& neighbour = walker.pObj->obj.at(neighbourIndex);
    // The fixture's near limit on the side looked at, +1 ahead and -1 behind. At distance 100 with
    // width 4 and gap 3 it is 105 ahead or 95 behind. A neighbour at 108 then has 3 of room and
    // crowds if its own half width plus gap is more, say 2 + 2.
    const float edge = fixture.fDistFrmStrtPnt + side * (fixture.fWidth / 2 + fixture.fMinDstBwObj);
    const auto roomTo = [&](float distance) { return side * (distance - edge); };

    // A static neighbour matters just when its offset is identical; other kinds block in whatever
    // lane they are.
    const bool inItsWay = neighbour.objPlaceType != OPT_Static || neighbour.fOffset == fixture.fOffset;
    if (inItsWay && roomTo(neighbour.fDistFrmStrtPnt) < neighbour.fWidth / 2 + neighbour.fMinDstBwObj)
        return true;
    if (neighbour.objType != Collision_Type_Vehicle) return false;

    // For a vehicle that has crossed, objDetInGivenPath has already put the destination street and
    // direction into nPathId and bTravRev, so both describe the street being checked.
    const bool drivesBackwards = neighbour.bVehicleCrossedCurPath && neighbour.bTravRev;
    return roomTo(alongRun(neighbour.fDistFrmStrtPnt, walker.pathLength.at(neighbour.nPathId),
                           drivesBackwards)) < kVehicleClearance;
}

}  // namespace

// Rebuilds the two parallel lists: index i in staticSceneObjects belongs to record i in
// staticObj_TotalDetails, and Enable_PlacedStaticObjects relies on that.
void ZUQ_PathInfo::SelectStaticObjectsDetailsFromFile() {
    pObj->staticObj_TotalDetails.clear();
    pObj->staticSceneObjects.clear();
    pObj->nNoOfStaticObjInEachPath.assign(pathCount(), 0);
    for (const ObjectLine& line : fixtureLines()) {
        ZUQ_ObjInfo& fixture = pObj->staticObj_TotalDetails.emplace_back(line.record);
        fixture.objRot = {270, 90, 0};
        // Master records stay disabled; the copies made by StaticObjDetailsInGivenPath are the
        // ones switched on.
        fixture.bDisabled = true;
        pObj->staticSceneObjects.push_back(findSceneObject(fixture));
        // at() throws if a record names a path outside pathCount().
        ++pObj->nNoOfStaticObjInEachPath.at(fixture.nPathId);
    }
    // A street is passed over when its draw exceeds 20; a fixture on it when its own draw exceeds
    // the first entry below, 10.
    ZUQ_Constants::nValfrStaticObjEnablingInPath = 20;
    ZUQ_Constants::nValArrForEachStaticObjEnableProbability = {10, 25, 40};
}

// Adds to staticObj_PlacedDetails without clearing it. A fixture pushed here is seen by the checks
// on the next one, so earlier choices restrict later ones.
void ZUQ_PathInfo::StaticObjPlacingInfoselection(const std::vector<int>& PIDx) {
    for (const int path : PIDx) {
        if (getRandomNumber(100) > ZUQ_Constants::nValfrStaticObjEnablingInPath) continue;
        for (const ZUQ_ObjInfo& fixture : StaticObjDetailsInGivenPath(path)) {
            // The lookup by code comes first since the collision test rebuilds pObj->obj.
            if (isStaticObjAlreadyPlaced(fixture.objID) ||
                isSelectedStaticObjCollidedWithAlreadyPlacedObjects(fixture))
                continue;
            if (percentDraw() > ZUQ_Constants::nValArrForEachStaticObjEnableProbability[0]) continue;
            if (fixture.objID == Code_UnusedFixture || fixture.objID == Code_OtherUnusedFixture) continue;
            pObj->staticObj_PlacedDetails.push_back(fixture);
        }
    }
}

void ZUQ_PathInfo::Enable_PlacedStaticObjects() {
    for (std::size_t i = 0; i < pObj->staticSceneObjects.size(); ++i) {
        const int code = pObj->staticObj_TotalDetails.at(i).objID;
        const bool chosen = std::ranges::any_of(
            pObj->staticObj_PlacedDetails,
            [&](const ZUQ_ObjInfo& placed) { return placed.objID == code && !placed.bDisabled; });
        const SceneObject object = pObj->staticSceneObjects[i];
        // The scene object is the pit's cover, so choosing the pit hides it. Covers were given no
        // AudioSource, hence the early continue.
        if (isPitCode(code)) {
            object.setActive(!chosen);
            continue;
        }
        object.setActive(chosen);
        const Ref<AudioSource> sound = object.get<AudioSource>();
        // Stopping first silences works no longer chosen and makes a repeated call start the sound
        // afresh.
        sound->stop();
        if (chosen && placingHero().nSound == Toggle_On) sound->play();
    }
}

ObjInfoList ZUQ_PathInfo::StaticObjDetailsInGivenPath(int pid) const {
    ObjInfoList found;
    for (const ZUQ_ObjInfo& fixture : pObj->staticObj_TotalDetails) {
        if (fixture.nPathId != pid) continue;
        ZUQ_ObjInfo& copy = found.emplace_back(fixture);
        copy.fObjPlacedTime = platform::sceneTime();
        copy.bDisabled = false;
    }
    return found;
}

bool ZUQ_PathInfo::isStaticObjAlreadyPlaced(int objId) const {
    return std::ranges::count(pObj->staticObj_PlacedDetails, objId, &ZUQ_ObjInfo::objID) > 0;
}

bool ZUQ_PathInfo::isSelectedStaticObjCollidedWithAlreadyPlacedObjects(const ZUQ_ObjInfo& pobjInfo) {
    // Must run first: the finders return indexes into pObj->obj, and crowds reads the neighbour
    // from there.
    objDetInCurPath(pobjInfo.nPathId);
    return crowds(*this, pobjInfo, findNxtObjIdBasedDistinFrwdPath(pobjInfo.fDistFrmStrtPnt), +1) ||
           crowds(*this, pobjInfo, findNxtObjIdBasedDistinRevPath(pobjInfo.fDistFrmStrtPnt), -1);
}
