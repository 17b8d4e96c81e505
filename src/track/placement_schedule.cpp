// While the hero runs the first part of a street, its exits are filled one step a frame.

#include <algorithm>

#include "core/hero.h"
#include "platform/clock.h"
#include "track/moving_obj_placing.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"
#include "ui/game_view.h"

namespace {

// The test is strict: a record placed at 5 seconds with a lifetime of 10 is kept at 15 and expires
// just after.
bool hasExpired(const ZUQ_ObjInfo& record) {
    return platform::sceneTime() - record.fObjPlacedTime > record.fLifeTime;
}

/// The hero's street, or one of its exits.
bool isOnHisWay(const ZUQ_PathInfo& walker, int path) {
    return path == walker.currentPathIndex || std::ranges::count(walker.nAdjPIDs, path) > 0;
}

// The record is matched by its place, because what is kept of the picked bottle is where it stood.
// RemoveTimeExceeded_DynamiObj uses this to keep that record while the bottle is in hand, however
// old it is and however far behind its street.
bool isHeldBottle(const ZUQ_ObjInfo& record) {
    return ZUQ_Hero::bThrwObjPicked && record.objType == Collision_Type_Throw &&
           platform::samePoint(record.ObjPos, ZUQ_Objects::ThrowObj_Placed_Pos);
}

bool collectsItems(const ZUQ_Hero& hero) {
    return hero.isMissionOf(MT_Collection) || hero.isMissionOf(MT_MultipleCollection);
}

// The two kinds go by different rules: mission items by street alone, coins by age, street and
// whether they were crossed.
void removeOldItems(ZUQ_PathInfo& walker) {
    const ZUQ_Hero& hero = placingHero();
    if (collectsItems(hero) || hero.isMissionOf(MT_WordFinding))
        walker.removingTimeExceeded_missionItemDatas();
    walker.RemoveTimeExceeded_DynamiObj(walker.pObj->pCoinDatas);
}

void chooseItems(ZUQ_PathInfo& walker) {
    const ZUQ_Hero& hero = placingHero();
    walker.Coin_PlacingInfoSel(walker.nAdjPIDs, false);
    // The coin mission is asked about first because it can pass collectsItems as well, as the
    // nested test in showItems allows. With the order reversed, such a mission would take the
    // collection branch.
    if (hero.isCoinMission())
        walker.Coin_PlacingInfoSel(walker.nAdjPIDs, true);
    else if (collectsItems(hero))
        walker.CollectionObjPlacementInObjstacles(walker.nAdjPIDs);
    else if (hero.isMissionOf(MT_WordFinding))
        walker.WF_CharPlacementSel(walker.nAdjPIDs, currentLevel().nWF_NoOfCharPer_20Meters);
}

void showItems(const ZUQ_Objects& placed) {
    if (collectsItems(placingHero())) {
        // The old scene objects go first and the whole list is laid out again, so the scene
        // follows the records. Turning comes last, once the new objects stand. Coins below follow
        // the same order.
        ZUQ_ObjPlacing::collectionItemsDestruction();
        ZUQ_ObjPlacing::CollectionItemPlacing(placed.missionObj_PlacedDetails);
        if (placingHero().isCoinMission()) ZUQ_ObjPlacing::Rotate_CollectionItems_Coins();
    }
    ZUQ_ObjPlacing::Coin_Destruction();
    ZUQ_ObjPlacing::Coin_Placing(placed.pCoinDatas);
    ZUQ_ObjPlacing::Rotation_Coin();
}

}  // namespace

// Each call does one step, and the steps hand results on through members, so their order matters.
// The selection step has to open a pass, since it sets nAdjPIDs, which the later choosing steps
// fill. Within each kind, old records are removed before new ones are chosen, and objects are
// shown last.
void ZUQ_PathInfo::objplaceInfo(int Index) {
    switch (Index) {
        case OPT_ObjDiffculty_AdjPathInfoSelection:
            objDiffcultySelection();
            pObj->nPathID = currentPathIndex;
            nAdjPIDs = findAdjPathFrObjPlacing(currentPathIndex, bTraverseReverse);
            break;

        case OPT_StaticObj_RemovingOldObjInfo: RemoveTimeExceeded_StaticObj(); break;
        case OPT_StaticObj_InfoSel: StaticObjPlacingInfoselection(nAdjPIDs); break;
        case OPT_StaticObj_Draw: Enable_PlacedStaticObjects(); break;

        case OPT_DynamicObj_RemovingOldObjInfo:
            RemoveTimeExceeded_DynamiObj(pObj->objFrDraw);
            // Pattern items are dropped all at once, with no test of age or street, unlike the
            // records in objFrDraw.
            pObj->patternBasedTrapItemsDetails.clear();
            break;
        case OPT_DynamicObj_InfoSel:
            DynamicObjInfoSelection(nAdjPIDs);
            patternBasedDynamicObjPlacement();
            AdjustThrowObjOffset();
            break;
        case OPT_DynamicObj_DestructionOfOldObj_Draw:
            ZUQ_ObjPlacing::objDestruction();
            ZUQ_ObjPlacing::objPlaceAtRuntime(pObj->objFrDraw);
            // This uses the street noted by the selection step, which can differ from
            // currentPathIndex if the hero has turned a corner during the pass. It follows the
            // placing, so the runners' copies come from the finished lists.
            refreshRunnersLists(*this, pObj->nPathID);
            break;

        case OPT_EnergyObj_RemovingOldObjInfo: removeOldItems(*this); break;
        case OPT_EnergyObj_InfoSel: chooseItems(*this); break;
        case OPT_EnergyObj_DestructionOfOldObj_Draw: showItems(*pObj); break;

        case OPT_SpecialPowerSel:
            removingTimeExceeded_SplPowersDatas();
            splPowersInfoSelection(nAdjPIDs);
            ZUQ_ObjPlacing::splPowersPlacing(pObj->splPowersObj_PlacedDetails);
            break;
        case OPT_SurpriseAIplayerSelection: placingHero().SurpriseAIPlayerDataSelection(); break;

        // The vehicle steps are idle: vehicles reach the streets inside patterns.
        default: break;
    }
}

std::vector<int> ZUQ_PathInfo::findAdjPathFrObjPlacing(int pid, bool bTravRevers) const {
    std::vector<int> exits = exitsOf(pid, bTravRevers);
    // Missing exits are dropped here so that callers can use each entry as a street index without
    // testing it.
    std::erase(exits, kNoPath);
    return exits;
}

void ZUQ_PathInfo::RemoveTimeExceeded_StaticObj() {
    std::erase_if(pObj->staticObj_PlacedDetails, [this](const ZUQ_ObjInfo& record) {
        // All three conditions must hold: an expired object stays while its street is the hero's
        // or one of its exits.
        return record.objPlaceType == OPT_Static && !isOnHisWay(*this, record.nPathId) && hasExpired(record);
    });
}

void ZUQ_PathInfo::RemoveTimeExceeded_DynamiObj(ObjInfoList& list) const {
    std::erase_if(list, [this](const ZUQ_ObjInfo& record) {
        const bool isStale = record.objPlaceType != OPT_Static && hasExpired(record);
        // Coins and energy items go as soon as they are crossed, whatever their age. Those not
        // crossed go when stale, unless they are on the hero's own street; being on an exit does
        // not save them, as it does the obstacles below.
        if (record.objType == Collision_Type_Coins || record.objType == Collision_Type_EnergyItems)
            return record.bplyrCrsd || (isStale && record.nPathId != currentPathIndex);
        return isStale && !isOnHisWay(*this, record.nPathId) && !isHeldBottle(record);
    });
}

void ZUQ_PathInfo::RemoveTimeExceeded_Vehicles(ObjInfoList& list) const {
    constexpr float kParkedSeconds = 5;
    std::erase_if(list, [this](const ZUQ_ObjInfo& vehicle) {
        // A vehicle that has crossed over counts as standing on its destination street, so it is
        // kept while that street is on the hero's way.
        const int path = vehicle.bVehicleCrossedCurPath ? vehicle.VehicleDestPathID : vehicle.nPathId;
        if (vehicle.objType != Collision_Type_Vehicle || isOnHisWay(*this, path)) return false;
        const bool longParked =
            vehicle.bvehicleReachd && platform::sceneTime() - vehicle.VehicleReachTime > kParkedSeconds;
        // A reach time of 0 means that it has not arrived anywhere. A vehicle that is still
        // driving meets neither condition and stays, even off the hero's way.
        const bool neverStarted =
            !vehicle.bdataInit && !vehicle.bvehicleMoveEnabled && vehicle.VehicleReachTime == 0;
        return longParked || neverStarted;
    });
}

// Only the street decides here; no lifetime is read, so an item on the hero's street or an exit
// stays however old it is. The powers below follow the same rule.
void ZUQ_PathInfo::removingTimeExceeded_missionItemDatas() {
    std::erase_if(pObj->missionObj_PlacedDetails,
                  [this](const ZUQ_ObjInfo& item) { return !isOnHisWay(*this, item.nPathId); });
}

void ZUQ_PathInfo::removingTimeExceeded_SplPowersDatas() {
    std::erase_if(pObj->splPowersObj_PlacedDetails,
                  [this](const ZUQ_ObjInfo& power) { return !isOnHisWay(*this, power.nPathId); });
}

// Each list is emptied before the matching scene call, so no record is left from which an object
// could be shown again. With the flag set, only obstacles and vehicles go; coins, mission items,
// powers and pattern items stay.
void ZUQ_PathInfo::DestroyAllTypesofObjects(bool bDestroyOnlyObjstacles) {
    pObj->objFrDraw.clear();
    ZUQ_ObjPlacing::objDestruction();
    pObj->staticObj_PlacedDetails.clear();
    Enable_PlacedStaticObjects();
    pObj->movingObj.clear();
    ZUQ_MovingObjPlacing::MovObjDestruction();
    if (bDestroyOnlyObjstacles) return;

    pObj->pCoinDatas.clear();
    ZUQ_ObjPlacing::Coin_Destruction();
    pObj->missionObj_PlacedDetails.clear();
    ZUQ_ObjPlacing::collectionItemsDestruction();
    pObj->splPowersObj_PlacedDetails.clear();
    ZUQ_ObjPlacing::splPowersobjDestruction();
    pObj->patternBasedTrapItemsDetails.clear();
    // placingHero is used only once a hero exists, so this can also run before there is one.
    if (ZUQ_GameView::pHero) placingHero().destroyUnwantedSceneObjects();
}
