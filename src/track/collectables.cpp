/*
 * Lays a level's collectables along the streets as single items, rows and rewards at obstacles.
 * For each street that is due, a cursor moves from the start margin to the end margin, and each
 * pass draws a rule, looks up the next obstruction and lays a row or tries a single item. What is
 * laid goes into the mission records. One layout serves all the streets of a call, so the lane
 * turn and the last rule carry over from street to street.
 */
#include "track/collectables.h"

#include "core/constants.h"
#include "platform/clock.h"
#include "track/pickup_spots.h"
#include "track/placement_rules.h"

namespace {

constexpr float kItemWidth = 0.25f;

CollectableRule levelRule(int kind) {
    return {kind, ZUQ_Constants::nCollItemPlacingProb, ZUQ_Constants::fMinDistBtwCollectionItems};
}

/// Lays the collectables of one pass. Single items take the lanes in turn, across all its streets.
class CollectableLayout {
public:
    explicit CollectableLayout(ZUQ_PathInfo& walker) : walker(walker) {}

    void fill(int street) {
        constexpr int kMaxIterations = 200;
        path = street;
        end = walker.pathLength.at(path) - kStreetEndMargin;
        cursor = kStreetStartMargin;
        walker.objDetInCurPath(path);

        bool hasRow = false;
        for (int iteration = 0; iteration < kMaxIterations && cursor < end;) {
            rule = drawCollectableRule(rule);
            const Obstruction next = obstructionBeyond(walker, cursor, {.distance = end});
            const float extraRoom = itemSpacingDraw();
            // A row ends short of all the objects abreast ahead, not only of the first one listed.
            const Obstruction rowLimit = longestAtItsDistance(walker, next);
            // A row attempt does not count as an iteration. Even a failed one has moved the
            // cursor, so the loop still gets on.
            if (!hasRow && wantsRowBefore(rowLimit)) {
                hasRow = layRow(rowLimit);
                continue;
            }
            laySingleItem(next, extraRoom);
            // The turn passes on even when chance or an obstacle left the item out.
            laneIndex = (laneIndex + 1) % 3;
            ++iteration;
        }
    }

private:
    // Draws afresh at each call, so two calls for one item multiply their chances.
    bool isLucky() const { return percentDraw() < rule.percent; }

    // Needs more than 6 free units. With a rule of 60 percent, a row then starts in about 6 of 100
    // passes.
    bool wantsRowBefore(const Obstruction& next) const {
        constexpr float kRowRoom = 6;
        constexpr int kRowPercent = 10;
        return isLucky() && next.nearEdge() - cursor > kRowRoom && percentDraw() < kRowPercent;
    }

    /// The row ends short of the next obstacle, in whichever lane that stands, and before anything
    /// its lane holds. False when not even its first item fits: the street may then have its row
    /// further on.
    bool layRow(const Obstruction& next) {
        // With the cursor at 10 and a gap of 2, items lie at 13, 14.625 and 18.375: the first step
        // is shorter because the cursor starts only half an item past the first one.
        float distance = cursor + 1.5f * rule.gap;
        cursor = distance + kItemWidth / 2;
        const float wanted = pickOne(lanesOf(walker));
        std::vector<float> lanes =
            lanesFrom(walker, walker.offset_Adjustment_fr_Splpowers(wanted, path, distance), wanted);
        bool hasItem = false;
        for (int left = platform::randomInt(2, 4);
             left > 0 && cursor <= end && distance + kItemWidth / 2 <= next.nearEdge(); --left) {
            const std::optional<ZUQ_ObjInfo> item =
                placedClear(walker, itemKind(kOpenRoadItemHeight), path, distance, lanes, Lift::WithObstacle);
            // No lane was clear here. The cursor already lies past this spot, so the street
            // carries on beyond it.
            if (!item) break;
            // The rest of the row keeps to its first item's lane, and ends before anything there.
            lanes = {item->fOffset};
            walker.pObj->missionObj_PlacedDetails.push_back(*item);
            hasItem = true;
            distance = cursor + 1.5f;
            cursor = distance + 2.25f;
        }
        return hasItem;
    }

    void laySingleItem(const Obstruction& next, float extraRoom) {
        constexpr int kRewardPercent = 20;
        // A reward needs luck here and again in putByChance: at 50 percent, about 5 in 100 passes
        // yield one, even where the obstacle is near enough and a lane is clear.
        if (percentDraw() < kRewardPercent && isLucky() && next.isJumpOrSlide() &&
            next.distance - cursor < rule.gap + kItemWidth + next.gap + next.width / 2) {
            // Moves past the obstacle whether or not the reward is then laid, so the same obstacle
            // is not tried again.
            cursor = next.distance + rule.gap + kItemWidth + extraRoom;
            putByChance(next.distance, rewardLane(walker, next), rewardHeight(next));
            return;
        }

        const float distance = cursor + rule.gap + extraRoom;
        // The spot would fall within the obstacle's approach, so nothing is laid and the search
        // resumes behind it.
        if (distance >= next.approach()) {
            cursor = next.farEdge();
            return;
        }
        cursor = distance + kItemWidth / 2;
        putByChance(distance, lanesOf(walker)[laneIndex], kOpenRoadItemHeight);
    }

    void putByChance(float distance, float lane, float height) {
        if (distance >= end || !isLucky()) return;
        const float tested = walker.offset_Adjustment_fr_Splpowers(lane, path, distance);
        if (const std::optional<ZUQ_ObjInfo> item =
                placedClear(walker, itemKind(height), path, distance, lanesFrom(walker, tested, lane),
                            Lift::WithObstacle))
            walker.pObj->missionObj_PlacedDetails.push_back(*item);
    }

    ZUQ_ObjInfo itemKind(float height) const {
        const MissionItemShape shape{
            .length = kItemWidth, .width = kItemWidth, .height = height, .height1 = 0.25f, .lifetime = 2};
        return missionItem(rule.kind, shape, rule.gap);
    }

    ZUQ_PathInfo& walker;
    // Also the fallback for the next draw: a draw beyond all the rows repeats the rule before it,
    // and Diamonds stands in until there is one.
    CollectableRule rule = levelRule(Diamonds);
    int laneIndex = 0;

    int path = 0;
    float cursor = 0, end = 0;
};

}  // namespace

CollectableRule drawCollectableRule(const CollectableRule& fallback) {
    const ZUQ_Missions& level = currentLevel();
    if (level.nMissionType != MT_MultipleCollection) return levelRule(level.nCollectionInnerItemType);

    const int draw = percentDraw();
    int total = 0;
    for (int i = 0; i < level.nNumOfMultipleCollection; ++i) {
        const auto& row = level.nMultipleCollectionDatas.at(i);
        // Weights add up until they reach the draw. With rows of 30 and 50, a draw of 30 takes the
        // first, 31 the second and 81 the fallback.
        total += row[MCD_ObjProb];
        if (total >= draw)
            return {row[MCD_ObjType], row[MCD_PlacingProb], static_cast<float>(row[MCD_MinDist])};
    }
    return fallback;
}

void ZUQ_PathInfo::CollectionObjPlacementInObjstacles(const std::vector<int>& PIDx) {
    constexpr float kRefillSeconds = 30;
    CollectableLayout layout(*this);
    for (const int path : PIDx) {
        // Runs for every street given, even one whose refill is not yet due.
        patternBased_TrapItems_Placement(path, PTI_Collection);
        if (!isDueForMissionItems(*this, path, kRefillSeconds)) continue;
        // Stamped before laying, so a street where nothing fits also waits for its next refill.
        collItemPlacdTimeInPath.at(path) = platform::gameTime();
        layout.fill(path);
    }
}
