// Coins: arcs over hurdles, flat lines under bars, and rows in between that bend round obstacles.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "track/obj_placing.h"
#include "track/object_codes.h"
#include "track/placement_rules.h"

namespace {

constexpr int kArcCoins = 8;
constexpr float kRowGap = 2.5f;

ZUQ_ObjInfo coinKind(bool forMission) {
    ZUQ_ObjInfo coin = energyLines().front().record;
    if (forMission) {
        coin.objID = Coins;
        coin.objType = kNoCollisionType;
        coin.fWidth = 1;
        coin.fHeight *= 2;  // mission items are shown at half their height
    }
    return coin;
}

bool passesGate(ZUQ_PathInfo& walker, int path, bool forMission) {
    constexpr float kRefillSeconds = 30;
    if (!forMission) return isChase() || platform::randomInt(1, 100) < ZUQ_Constants::nCoin_PlacingProb;

    if (!isDueForMissionItems(walker, path, kRefillSeconds)) return false;
    if (platform::randomInt(1, 100) >= ZUQ_Constants::nCollItemPlacingProb) return false;
    walker.collItemPlacdTimeInPath.at(path) = platform::gameTime();
    return true;
}

float arcLift(int coin) {
    constexpr float kArcHeight = 0.295f;
    if (coin == kArcCoins - 1) return 0;
    return kArcHeight * std::sin(180.0f / kArcCoins * coin * platform::kDegreesToRadians);
}

class CoinLayout {
public:
    CoinLayout(ZUQ_PathInfo& walker, int path, bool forMission)
        : walker(walker),
          path(path),
          coin(coinKind(forMission)),
          coins(forMission ? walker.pObj->missionObj_PlacedDetails : walker.pObj->pCoinDatas),
          obstacles(walker.objDetInGivenPath(path)),
          end(walker.pathLength.at(path) - kStreetEndMargin),
          sideLane(0.5f * walker.pathWidth.at(path) * walker.fTotalOffsetDeviation) {}

    void fill() {
        chooseLane();
        for (const ZUQ_ObjInfo& obstacle : obstacles) {
            const bool isNarrowPit = obstacle.objType == Collision_Type_Pit && obstacle.fWidth < 1;
            if (obstacle.objType == Collision_Type_Jump || isNarrowPit) leadThrough(obstacle, true);
            if (obstacle.objType == Collision_Type_Slide) leadThrough(obstacle, false);
        }
        layRows();
    }

private:
    void leadThrough(const ZUQ_ObjInfo& obstacle, bool isArc) {
        constexpr int kFlatLinePercent = 80;
        lane = obstacle.fOffset == 0 ? 0 : std::copysign(sideLane, obstacle.fOffset);
        const float start = obstacle.fDistFrmStrtPnt - obstacle.fMinDstBwObj / 2 - obstacle.fWidth / 2;
        const float room = kArcCoins * spacing;
        const bool overlaps = std::ranges::any_of(arcStarts, [&](float other) {
            // Arcs that start together stand side by side, each in the lane of its own obstacle.
            return other != start && std::abs(start - other) < arcReach;
        });
        if (overlaps || start + room > end) return;
        if (!isArc && percentDraw() >= kFlatLinePercent) return;

        arcStarts.push_back(start);
        float distance = start;
        for (int i = 0; i < kArcCoins && distance < end; ++i) {
            distance += step;
            put(distance, isArc ? arcLift(i) : 0);
        }
    }

    void layRows() {
        constexpr int kMaxRows = 50;
        const float length = walker.pathLength.at(path);
        const int count = length < 25 ? 8 : length < 35 ? 10 : 15;
        const float rowRoom = count * spacing;

        float distance = platform::randomFloat(1, 2) + 3;
        for (int row = 0; row < kMaxRows && distance + rowRoom < end; ++row) {
            std::optional<float> arc = arcInTheWay(distance, count);
            if (!arc && percentDraw() < 50) {
                distance = afterLongGap(distance) + rowRoom + kRowGap;
                // The arcs are not laid in the order of their distance, so one may lie past the gap.
                arc = arcInTheWay(distance, count);
            }
            distance = arc ? *arc + rowRoom : layRow(distance, count);
            distance += platform::randomFloat(1, 2) + kRowGap;
            chooseLane();
        }
    }

    float afterLongGap(float distance) const {
        if (arcStarts.empty()) return distance + platform::randomFloat(7, 10);
        // Measured from the last arc while the rows have yet to pass it, and never back over rows
        // already laid: coins a fraction of a step apart would be taken two at a time.
        return std::max(distance, arcStarts.back()) + platform::randomFloat(5, 8);
    }

    /// Gives the start of the first arc, in the order they were laid, that one of the row's coins
    /// would come too close to.
    std::optional<float> arcInTheWay(float rowStart, int count) const {
        for (const float arc : arcStarts) {
            for (int i = 1; i <= count; ++i) {
                const float distance = rowStart + i * step;
                if (arc < distance && distance < arc + arcReach) return arc;
            }
        }
        return std::nullopt;
    }

    /// Gives the distance of the row's last coin.
    float layRow(float distance, int count) {
        std::optional<Bend> bend;
        for (int i = 0; i < count && distance < end; ++i) {
            distance += step;
            if (!bend) bend = bendRoundObstacleAt(distance);
            if (bend && lane != bend->to && follow(*bend)) bend.reset();
            put(distance, 0);
        }
        return distance;
    }

    struct Bend {
        float from = 0, to = 0;
        float time = 0;
    };

    std::optional<Bend> bendRoundObstacleAt(float distance) const {
        for (const ZUQ_ObjInfo& obstacle : obstacles) {
            if (obstacle.objType == Collision_Type_Slide) continue;
            // Only what still lies ahead: bending round an obstacle already passed could take the
            // row into the next one.
            const float nearEdge = obstacle.fDistFrmStrtPnt - obstacle.fWidth / 2;
            const float farEdge = obstacle.fDistFrmStrtPnt + obstacle.fWidth / 2;
            if (distance < nearEdge - obstacle.fMinDstBwObj || distance > farEdge) continue;
            if (!isInLaneOf(obstacle)) continue;
            return Bend{.from = lane,
                        .to = placingHero().FindAImodeDestinationOffset(
                            lane, obstacle.fOffset, obstacle.fLength / 2, obstacle.bTravRev)};
        }
        return std::nullopt;
    }

    /// Moves the lane one coin further along the bend. True once it has arrived.
    bool follow(Bend& bend) {
        constexpr float kBendSeconds = 0.1f;
        lane = bend.from + (bend.to - bend.from) * bend.time / kBendSeconds;
        bend.time += 2 * platform::frameTime();
        if (bend.time < kBendSeconds) return false;
        lane = bend.to;
        return true;
    }

    void chooseLane() { lane = pickOne(std::array{-sideLane, 0.0f, sideLane}); }

    /// A coin on the road that would stand inside something solid, a ball or a bottle is left out.
    /// Coins under a board are there for a sliding player.
    bool isInsideObstacle(float distance) const {
        return std::ranges::any_of(obstacles, [&](const ZUQ_ObjInfo& obstacle) {
            return keepsCoinsOut(obstacle) &&
                   std::abs(distance - obstacle.fDistFrmStrtPnt) < (coinSize + obstacle.fWidth) / 2 &&
                   isInLaneOf(obstacle);
        });
    }

    /// The row's lane lies within the record's size across the street.
    bool isInLaneOf(const ZUQ_ObjInfo& record) const {
        return std::abs(lane - record.fOffset) <= record.fLength / 2;
    }

    static bool keepsCoinsOut(const ZUQ_ObjInfo& record) {
        return takesUpItsLane(record.objType) && record.objType != Collision_Type_Slide;
    }

    void put(float distance, float lift) {
        if (lift == 0 && isInsideObstacle(distance)) return;
        ZUQ_ObjInfo placed = placedAt(walker, coin, path, distance, lane);
        placed.ObjPos.y += lift;
        if (!ZUQ_PathInfo::isCoinAlreadyPlaced(coins, path, placed.ObjPos)) coins.push_back(placed);
    }

    ZUQ_PathInfo& walker;
    const int path;
    const ZUQ_ObjInfo coin;
    ObjInfoList& coins;
    const ObjInfoList obstacles;
    const float end;
    const float sideLane;
    const float spacing = coin.fMinDstBwObj;
    const float coinSize = energyLines().front().record.fWidth;  ///< along the street
    const float step = spacing + coinSize / 2;                   ///< from coin to coin
    /// How far past its start an arc or a flat line keeps other coins off: to a coin's size past its
    /// last coin, so that no coin is taken two at a time.
    const float arcReach = kArcCoins * step + coinSize;

    std::vector<float> arcStarts;
    float lane = 0;
};

}  // namespace

void ZUQ_PathInfo::Coin_PlacingInfoSel(const std::vector<int>& PIDx, bool bCoinMission) {
    for (const int path : PIDx)
        if (passesGate(*this, path, bCoinMission)) CoinLayout(*this, path, bCoinMission).fill();
}

void ZUQ_PathInfo::coinPlacing_In_GivenPath(int PId, bool bcoinMissionMode) {
    ObjInfoList& coins = bcoinMissionMode ? pObj->missionObj_PlacedDetails : pObj->pCoinDatas;
    coins.clear();
    Coin_PlacingInfoSel({PId}, bcoinMissionMode);
    if (bcoinMissionMode) {
        ZUQ_ObjPlacing::collectionItemsDestruction();
        ZUQ_ObjPlacing::CollectionItemPlacing(coins);
        ZUQ_ObjPlacing::Rotate_CollectionItems_Coins();
    } else {
        ZUQ_ObjPlacing::Coin_Destruction();
        ZUQ_ObjPlacing::Coin_Placing(coins);
        ZUQ_ObjPlacing::Rotation_Coin();
    }
}

bool ZUQ_PathInfo::isCoinAlreadyPlaced(const ObjInfoList& datas, int pid, Vec3 pos) {
    return std::ranges::any_of(datas, [&](const ZUQ_ObjInfo& coin) {
        return coin.nPathId == pid && platform::samePoint(coin.ObjPos, pos);
    });
}
