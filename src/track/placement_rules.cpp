/*
 * Shared rules for putting things on a street. Game state is reached through the hero of
 * ZUQ_GameView, while street lengths, lanes and placed records come from the walker that the
 * caller passes in. findFreeSpot moves a cursor along one street, asking obstructionBeyond what
 * comes next, until a candidate fits; placedAt turns a street, a distance and an offset into a
 * record with position, rotation and time.
 */
#include "track/placement_rules.h"

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "ui/game_view.h"

ZUQ_Hero& placingHero() {
    return *ZUQ_GameView::pHero;
}

const ZUQ_Missions& currentLevel() {
    return placingHero().pMissionData;
}

bool isChase() {
    return placingHero().nGameMode == GMT_EndlessRun;
}

bool removeRecordAt(ObjInfoList& records, Vec3 position) {
    const auto found = std::ranges::find_if(
        records, [&](const ZUQ_ObjInfo& record) { return sameSpot(record.ObjPos, position); });
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}

// Takes the record by value, so a shared object line can be passed in and stays as it was. The
// rotation is worked out from two fields of the walker, not from ObjPos, and is asked for after
// findPos has run on that walker.
ZUQ_ObjInfo placedAt(ZUQ_PathInfo& walker, ZUQ_ObjInfo record, int path, float distance, float offset) {
    record.nPathId = path;
    record.fDistFrmStrtPnt = distance;
    record.fOffset = offset;
    record.ObjPos = walker.findPos(path, distance, offset);
    record.objRot = walker.findRotation(walker.segmentEndForRotation, walker.prevPosFrFndngRot);
    record.fObjPlacedTime = platform::sceneTime();
    return record;
}

ZUQ_ObjInfo missionItem(int code, const MissionItemShape& shape, float gap) {
    return {.objPlaceType = OPT_Dynamic,
            .objID = code,
            .objType = kNoCollisionType,
            .objName = "null",
            .fLength = shape.length,
            .fWidth = shape.width,
            .fHeight = shape.height,
            .fHeight1 = shape.height1,
            .fLifeTime = shape.lifetime,
            .fMinDstBwObj = gap};
}

Obstruction obstructionBeyond(const ZUQ_PathInfo& walker, float distance, const Obstruction& streetEnd) {
    const int index = walker.findNxtObjIdBasedDistinFrwdPath(distance);
    // A negative index means nothing lies ahead, so the caller's street end serves as the
    // obstruction.
    if (index < 0) return streetEnd;

    const ZUQ_ObjInfo& next = walker.pObj->obj.at(index);
    const bool drivesBackwards =
        next.objType == Collision_Type_Vehicle && next.bVehicleCrossedCurPath && next.bVehicleDestPathTravRev;
    return {.kind = next.objType,
            .distance = alongRun(next.fDistFrmStrtPnt, walker.pathLength.at(next.nPathId), drivesBackwards),
            .width = next.fWidth,
            .gap = next.fMinDstBwObj,
            .offset = next.fOffset};
}

Obstruction longestAtItsDistance(const ZUQ_PathInfo& walker, Obstruction next) {
    for (const ZUQ_ObjInfo& record : walker.pObj->obj)
        if (record.fDistFrmStrtPnt == next.distance) next.width = std::max(next.width, record.fWidth);
    return next;
}

std::optional<FreeSpot> findFreeSpot(ZUQ_PathInfo& walker, int path, float width, float gap, int maxTries) {
    const float end = walker.pathLength.at(path) - kStreetEndMargin;
    walker.objDetInCurPath(path);

    float cursor = kStreetStartMargin, candidate = cursor;
    for (int tries = 0; tries < maxTries && candidate < end; ++tries) {
        const int nextIndex = walker.findNxtObjIdBasedDistinFrwdPath(cursor);
        const Obstruction next = obstructionBeyond(walker, cursor, {.distance = end - 0.5f});
        candidate = cursor + gap;
        // No room before the next obstruction, so the search goes on from its far edge. Setting
        // candidate as well lets the loop end once that edge is past the street's end.
        if (candidate >= next.approach()) {
            candidate = cursor = next.farEdge();
            continue;
        }
        // Moves on even if the candidate is then refused. From a cursor of 10, with gap 2 and
        // width 1, the candidate is 12 and the cursor 12.5, so in open street the next candidate
        // is 14.5.
        cursor = candidate + width / 2;
        if (candidate < end &&
            !walker.isSelectedObjColllidedWithAlreadyPlacedPattern(path, candidate, width, gap))
            return FreeSpot{candidate, nextIndex, walker.findNxtObjIdBasedDistinRevPath(cursor)};
    }
    return std::nullopt;
}

bool isDueForMissionItems(const ZUQ_PathInfo& walker, int path, float seconds) {
    const float lastServed = walker.collItemPlacdTimeInPath.at(path);
    // A stored time of 0 stands for a street not served yet, which is due at once.
    return lastServed == 0 || platform::gameTime() - lastServed >= seconds;
}

float itemSpacingDraw() {
    const float scale = ZUQ_Constants::fRandValFrObjPlacing;
    return platform::randomFloat(0.1f * scale, 0.3f * scale);
}

float rewardHeight(const Obstruction& obstacle) {
    return obstacle.kind == Collision_Type_Jump ? kOverHurdleItemHeight : 0;
}

// Follows the obstacle to its side of the street; offsets from -0.2 to 0.2, both included, count
// as the centre lane.
float rewardLane(const ZUQ_PathInfo& walker, const Obstruction& obstacle) {
    constexpr float kCentreLaneReach = 0.2f;
    if (obstacle.offset < -kCentreLaneReach) return -walker.fTotalOffsetDeviation;
    return obstacle.offset > kCentreLaneReach ? walker.fTotalOffsetDeviation : 0;
}

void refreshRunnersLists(ZUQ_PathInfo& walker, int heroPath) {
    walker.pObj->ObjListInCurPathOfHero = walker.objDetInGivenPath(heroPath);
    // The second test keeps the pointer from being followed when it is null; in that case the
    // opponent's list stays as it was.
    if (placingHero().isAIplayerAvailable && ZUQ_AIPlayer::AI_PlayerObj)
        ZUQ_AIPlayer::ObjListInCurPathOfAIPlayer =
            walker.objDetInGivenPath(ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex);
}
