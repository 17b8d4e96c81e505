// A bring-back level's two ends: the lost item, and the heroine who waits for it.

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "missions/level_setup.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "run/path_info.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

using namespace level_setup;

namespace {

/// A record that keeps obstacles off that spot.
ZUQ_ObjInfo reservedSpot(int path, float distance, Vec3 position) {
    // Stamped with the current game time, so a record has to be built when it is needed.
    // placeWaitingHeroine overrides the sizes, life time and spacing given here.
    return {.objPlaceType = OPT_Dynamic,
            .nPathId = path,
            .fDistFrmStrtPnt = distance,
            .ObjPos = position,
            .objID = -1,
            .objType = kNoCollisionType,
            .objName = "null",
            .fLength = 0.5f,
            .fWidth = 0.25f,
            .fHeight = 0.35f,
            .fHeight1 = 0.25f,
            .fObjPlacedTime = platform::gameTime(),
            .fLifeTime = 5,
            .fMinDstBwObj = 2};
}

// The lesson has a fixed start and a fixed item place. It neither reads nor writes the stored
// lists, so it comes out the same on each attempt.
Vec3 layOutLesson(ZUQ_Hero& hero) {
    constexpr int kStartStreet = 22, kStartPoint = 5, kItemStreet = 7;
    constexpr float kItemDistance = 10;
    ZUQ_Missions& record = hero.pMissionData;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    // The mission record and the walker both hold the start, and the two must agree.
    record.nStartPathID = walker.nGameStrtPath = kStartStreet;
    record.nStartPointID = walker.nGameStrtPoint = kStartPoint;
    record.bTravRev = walker.bTraverseReverse = false;

    const Vec3 place = walker.findPos(kItemStreet, kItemDistance, 0);
    walker.pObj->missionObj_PlacedDetails.push_back(reservedSpot(kItemStreet, kItemDistance, place));
    return place;
}

// On success the stored list replaces the walker's whole list, and its first record gives the
// item's place. The item's record must therefore stay at the front of what is saved.
std::optional<Vec3> restorePlace(ZUQ_Hero& hero) {
    // A level due for easing passes over its stored place, so drawPlace finds and saves a new one.
    if (isDueForEasing(hero.pMissionData)) return std::nullopt;
    const std::optional<ObjInfoList> stored =
        ZUQ_GameView::bDailyChallenge
            ? hero.retrive_Saved_DailyChallenge_ObjPlacedInfos(hero.nMissionID, SDT_ObjPlacedInfo)
            : hero.retrive_Saved_MissionObjPlacedInfos(hero.nMissionID, SDT_ObjPlacedInfo);
    // An empty list counts as nothing stored, which also keeps front() below valid.
    if (!stored || stored->empty()) return std::nullopt;
    hero.PlayerObj->pObj->missionObj_PlacedDetails = *stored;
    return stored->front().ObjPos;
}

// Looks for a place at the record's distance from the start, then saves the walker's list so that
// restorePlace can bring it back on a later attempt.
Vec3 drawPlace(ZUQ_Hero& hero) {
    const ZUQ_Missions& record = hero.pMissionData;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    Vec3 place = walker.findPos_Based_AbsoluteDist(record.nStartPathID, record.nStartPointID, record.bTravRev,
                                                   record.fBringBackitem_AbsDistfrmStrt);
    // A zero vector means that no place was found at that distance, so the world's origin cannot
    // serve as an item place.
    if (place == Vec3{}) place = walker.bringBackHere_DataSel(record.nStartPathID);

    const ObjInfoList& placed = walker.pObj->missionObj_PlacedDetails;
    // This choice of store must match the one in restorePlace, or a list would be saved in one
    // store and looked for in the other.
    if (ZUQ_GameView::bDailyChallenge)
        hero.Save_DailyChallenge_ObjPlacedInfo(hero.nMissionID, SDT_ObjPlacedInfo, placed);
    else
        hero.Save_MissionObjPlacedInfo(hero.nMissionID, SDT_ObjPlacedInfo, placed);
    return place;
}

// The lesson is tested first, so that a stored list cannot replace its fixed layout.
Vec3 choosePlace(ZUQ_Hero& hero) {
    if (hero.isBringBackLesson()) return layOutLesson(hero);
    const std::optional<Vec3> stored = restorePlace(hero);
    return stored ? *stored : drawPlace(hero);
}

// An item without a case of its own appears as the bag, so a new item needs a line here.
SceneObject itemTemplate(int item) {
    switch (item) {
        case Hat: return ZUQ_ObjPlacing::coll_Hat;
        case Cooler: return ZUQ_ObjPlacing::coll_Cooler;
        case Ring: return ZUQ_ObjPlacing::coll_Ring;
        case Pendant: return ZUQ_ObjPlacing::coll_Chain;
        case Carcanet: return ZUQ_ObjPlacing::coll_Necklace;
        case Torc: return ZUQ_ObjPlacing::coll_Necklace1;
        case Necklace: return ZUQ_ObjPlacing::coll_Necklace2;
        default: return ZUQ_ObjPlacing::Bag;
    }
}

}  // namespace

namespace level_setup {

// The list is cleared before choosePlace runs, because that call fills it again. Clearing
// afterwards would lose the reserved spot.
void placeBringBackItem(ZUQ_Hero& hero) {
    hero.PlayerObj->pObj->missionObj_PlacedDetails.clear();
    hero.BringBackItem_instantiation(hero.pMissionData.nBringBackItemInnerType, choosePlace(hero));
}

// The item must have been placed already, since its position is read for the distance.
void placeWaitingHeroine(ZUQ_Hero& hero) {
    constexpr float kAhead = 0.3f, kAside = 0.25f;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    const Vec3 start = hero.player.position();
    // This is the straight line through space, not the way along the streets.
    hero.BB_TarAbsDistfrmStrt = glm::distance(start, hero.BB_CollectionItem.position());

    // The street's end is picked by walking direction: the last point when reversed, otherwise the
    // first.
    const std::vector<Vec3>& street = walker.pointPos.at(walker.nGameStrtPath);
    const Vec3 ahead = directionTo(walker.bTraverseReverse ? street.back() : street.front(), start);
    // With unit directions at right angles she stands about 0.39 from the start, the root of 0.3²
    // + 0.25².
    const Vec3 place = start + ahead * kAhead + rightOf(ahead) * kAside;
    hero.heroine_DataSel(place, hero.player.rotation());
    // heroine_DataSel is given the player's rotation, so this turn has to come after it.
    hero.Heroine.lookAt(start);

    // Added at the back, which leaves the item's record first. drawPlace has saved its list before
    // this point, so her spot is made afresh at each start.
    ZUQ_ObjInfo spot = reservedSpot(walker.nGameStrtPath, walker.fDistFrmStrtPnt, place);
    spot.fOffset = walker.fTotalOffsetDeviation;
    spot.fWidth = 0.5f;
    spot.fHeight = 0.25f;
    spot.fLifeTime = 10;
    spot.fMinDstBwObj = 7;
    walker.pObj->missionObj_PlacedDetails.push_back(spot);
}

}  // namespace level_setup

void ZUQ_Hero::BringBackItem_instantiation(int item, Vec3 position) {
    constexpr float kColliderHeight = 0.006f;  // in the item's own units
    // The item floats half a hero's height above the place, while the glow below is put at the
    // place itself.
    BB_CollectionItem =
        platform::instantiate(itemTemplate(item), position + platform::kUp * (ZUQ_Constants::HeroHeight / 2));
    BB_CollectionItem.setName("BB_ColItem");
    BB_CollectionItem.setTag(ZUQ_Constants::Tag_BB_Item);
    BB_CollectionItem.setLayer(platform::layerNamed(ZUQ_Constants::layer_CollisionCheck));
    // A template without a box collider gets one here; of the size, just the height is set.
    BB_CollectionItem.getOrAdd<platform::BoxCollider>()->size.y = kColliderHeight;
    bHasPicked_BBitem = false;
    BB_CollectionItemGlow = platform::instantiate(ZUQ_ObjPlacing::BB_DestinationArea, position);
}
