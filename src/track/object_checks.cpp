// The hero's per-frame look at his street: pits, balls and bottles, the mission's tally, and hints.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/animator.h"
#include "run/anim_states_cntrler.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"
#include "ui/game_view.h"

namespace {

/// Where the hero is relative to one record.
struct Approach {
    float ahead = 0;  ///< how far it lies in front of him
    float lane = 0;   ///< his own offset, in the street's frame
    bool onHisStreet = false;

    /// From `front` before it to `back` past it, both ends included.
    bool within(float front, float back) const { return onHisStreet && ahead <= front && ahead >= -back; }
    /// The same, but he is out of it once he is exactly `back` past.
    bool withinUntil(float front, float back) const { return onHisStreet && ahead <= front && ahead > -back; }
    bool inLaneOf(const ZUQ_ObjInfo& record, float margin = 0) const {
        // Half the object's length to either side, edges included. An object at offset 2 with
        // length 3 covers lanes 0.5 to 3.5, and `margin` widens both sides.
        const float reach = record.fLength / 2 + margin;
        return record.fOffset - reach <= lane && lane <= record.fOffset + reach;
    }
};

/// The hero's place on his street, as he counts it.
struct HeroPlace {
    int path;
    float distance, offset;
    bool reverse;
    float pathLength;

    Approach approachTo(const ZUQ_ObjInfo& record) const {
        // The record's distance is turned into the runner's direction before his own is
        // subtracted, so a positive result lies in front of him either way. His offset changes
        // sign when he runs in reverse, because record offsets keep to the street's frame.
        return {.ahead = alongRun(record.fDistFrmStrtPnt, pathLength, reverse) - distance,
                .lane = reverse ? -offset : offset,
                .onHisStreet = record.nPathId == path};
    }
};

/// Marks the ball or bottle once it is out of reach behind him.
bool isMissileInRange(ZUQ_ObjInfo& missile, const Approach& approach) {
    constexpr float kPassedAfter = 0.15f;
    // A ball can be kicked from 4 before it to 0.15 past it, a bottle picked up from 0.75 before
    // to 0.1 past. A bottle between 0.1 and 0.15 behind him is thus out of reach but not yet
    // marked.
    constexpr float kKickRange = 4, kPickRange = 0.75f, kPickRangeBehind = 0.1f;
    const bool isBall = missile.objType == Collision_Type_Kick;
    if (approach.ahead < -kPassedAfter) {
        missile.bplyrCrsd = true;
        // The kick flags are dropped along with the ball, so that they do not outlive it.
        if (isBall) ZUQ_Hero::bKickWithinAnimRange = ZUQ_Hero::bKickAnimCanEnable = false;
        return false;
    }
    return approach.inLaneOf(missile, ZUQ_Constants::HeroWidth) &&
           (isBall ? approach.within(kKickRange, kPassedAfter)
                   : approach.within(kPickRange, kPickRangeBehind));
}

/// Marks the fixture once it lies behind him.
bool fallsInto(ZUQ_ObjInfo& fixture, const Approach& approach, float heroHeight) {
    constexpr float kForgivingRim = 0.25f;
    // Fixtures of every kind are marked here, not just pits. CheckCollisions skips marked ones
    // from then on.
    if (approach.ahead < -fixture.fWidth / 2) {
        fixture.bplyrCrsd = true;
        return false;
    }
    // The hole is shorter than the fixture by 0.25 at each end. With fWidth 3 he can fall from
    // 1.25 before the centre to 1.25 past it. A fixture narrower than 0.5 gives a negative value,
    // which no position satisfies.
    const float hole = fixture.fWidth / 2 - kForgivingRim;
    // He falls only if the pit is in play, he is over the hole and in its lane, and his feet are
    // no higher than its fHeight above his ground height.
    return fixture.objType == Collision_Type_Pit && !fixture.bDisabled && approach.within(hole, hole) &&
           approach.inLaneOf(fixture) &&
           ZUQ_AnimStatesCntrler::fjmpFeetPosFrPit <= heroHeight + fixture.fHeight;
}

/// Counts what a mission's rules need to know of the things that the hero passes in one frame.
class MissionTally {
public:
    MissionTally(ZUQ_Hero& hero, float heroHeight)
        : hero(hero), level(hero.pMissionData), heroHeight(heroHeight) {}

    void count(ZUQ_ObjInfo& record, const Approach& approach) {
        if (hero.nGameMode != GMT_Missions || record.objPlaceType != OPT_Dynamic) return;
        // Challenges are judged on obstacles, which do have a collision type, so they must branch
        // off before the test below rejects those.
        if (level.nMissionType == MT_Challenges) return countChallenge(record, approach);

        const float reach = record.fWidth / 2;
        // The lane is not tested: an item counts as passed even if he runs by in another lane.
        if (record.objType != kNoCollisionType || record.bplyrCrsd || !approach.within(reach, reach)) return;
        switch (level.nMissionType) {
            case MT_Collection: countCollectable(record); break;
            case MT_MultipleCollection: countCollectableOfKind(record.objID); break;
            case MT_WordFinding: countLetter(record.objID); break;
            // Returning here leaves the record unmarked in missions that do not count such items.
            default: return;
        }
        record.bplyrCrsd = true;
    }

private:
    /// Items side by side count once, since he can only take one of them.
    void countCollectable(const ZUQ_ObjInfo& item) {
        // Three items at distance 40 add one, not three. The remembered distance lasts for a
        // single frame, which works when items side by side come into range together.
        if (lastCountedDistance != item.fDistFrmStrtPnt) ++hero.nNoOfCollectionObjHeroCrossed;
        lastCountedDistance = item.fDistFrmStrtPnt;
    }

    void countCollectableOfKind(int kind) {
        const int row = level.multipleCollectionRow(kind);
        // A kind that the mission does not ask for has no row and is not counted.
        if (row < 0) return;
        ++hero.nNoOfMulitpleCollObjHeroCrossed.at(row);
        // The second counter depends on how many he has collected so far. With a target of 5 it
        // still rises at 5 collected and stops at 6.
        if (hero.nCollectedMultipleItemCount[row] <= level.nMultipleCollectionDatas[row][MCD_Target])
            ++hero.nNoOfMultiColObjCrossedUntillTargetAcheived[row];
    }

    void countLetter(int index) {
        // A letter that occurs twice in the word is still needed while one of its cells is not
        // enabled.
        const bool isNeeded = std::ranges::any_of(hero.pCharArray, [&](const ZUQ_CharArray& cell) {
            return cell.character == ZUQ_ObjPlacing::Alphabetics.at(index) && !cell.isEnable;
        });
        if (isNeeded) ++hero.nNoOf_WF_CharCrossed;
    }

    void countChallenge(ZUQ_ObjInfo& record, const Approach& approach) {
        constexpr float kMeetingRange = 0.25f, kFeatRange = 0.05f;
        if (record.objType != challengeCollisionType(level.nChallengesInnerItemType)) return;
        // Two flags keep two counts apart. `bDisabled` records that he has met the obstacle, in
        // whatever lane, and `bplyrCrsd` that he has cleared it. Each count rises at most once per
        // record.
        if (!record.bDisabled && approach.withinUntil(kMeetingRange, kMeetingRange)) {
            ++hero.nNoOfCollectionObjHeroCrossed;
            record.bDisabled = true;
        }
        // This is tried again each frame from 0.05 before the obstacle until 0.25 past it, so one
        // frame in the right pose is enough. He must also be in its lane.
        if (!record.bplyrCrsd && approach.withinUntil(kFeatRange, kMeetingRange) &&
            approach.inLaneOf(record) && clears(record)) {
            ++hero.nCollectedItemCount;
            record.bplyrCrsd = true;
        }
    }

    bool clears(const ZUQ_ObjInfo& obstacle) const {
        // A jump needs his feet at or above the top edge, a slide needs his head at or below the
        // lower edge. With ground height 0 and fHeight 1, feet at 1 are enough.
        if (obstacle.objType == Collision_Type_Jump)
            return heroHeight + obstacle.fHeight <= ZUQ_AnimStatesCntrler::feetPos;
        return obstacle.objType == Collision_Type_Slide &&
               heroHeight + obstacle.fHeight1 >= ZUQ_AnimStatesCntrler::HeadPos;
    }

    ZUQ_Hero& hero;
    const ZUQ_Missions& level;
    const float heroHeight;
    float lastCountedDistance = -1;
};

void closeEndGate(ZUQ_Hero& hero) {
    if (!hero.missionEndWall) return;
    const Ref<platform::ClipPlayer> closing = hero.missionEndWall.getInChildren<platform::ClipPlayer>();
    // Once the flag is set, later frames return here, so the clip and its sound play once per
    // gate.
    if (closing->playAutomatically) return;
    closing->play();
    closing->playAutomatically = true;  // remembers that it has closed
    hero.playSound(Sound_GateClose, 1, false);
}

/// Gives the hint, and restarts the hand's animation unless it already shows one of that sort.
int freshHint(int hint) {
    const auto isSideways = [](int shown) { return shown == Hint_Left || shown == Hint_Right; };
    const int shown = ZUQ_GameView::nArrowAnimType;
    // Left and right count as the same sort of hint, so changing between them does not restart the
    // animation. The value compared is the one that the last CheckCollisions_Tutorial call stored.
    if (shown != hint && !(isSideways(shown) && isSideways(hint)))
        ZUQ_GameView::pAnim_MissionCompleted_star3.resetAllValues();
    return hint;
}

std::optional<int> obstacleHint(const ZUQ_ObjInfo& obstacle, const Approach& approach) {
    // An empty result means there is nothing to advise, and the caller goes on to the next record.
    if (!approach.inLaneOf(obstacle)) return std::nullopt;
    if (obstacle.objType == Collision_Type_Jump) return freshHint(Hint_Jump);
    if (obstacle.objType == Collision_Type_Slide) return freshHint(Hint_Slide);
    if (obstacle.objType != Collision_Type_Blocked) return std::nullopt;

    const ZUQ_Hero& hero = placingHero();
    const float sideLane = hero.PlayerObj->fTotalOffsetDeviation;
    // The offsets are compared exactly. With side lanes at 2, lanes -2 and 0 give right and lane 2
    // gives left. Anything between falls through and keeps the hint already shown.
    if (approach.lane == -sideLane || approach.lane == hero.centerOffset) return freshHint(Hint_Right);
    if (approach.lane == sideLane) return freshHint(Hint_Left);
    return ZUQ_GameView::nArrowAnimType;  // he is changing lanes already
}

}  // namespace

int ZUQ_Objects::CheckCollisions(float PlayerdistFrmStrtPnt, Vec3 playerPos, float offset, bool TravRev,
                                 float TotPathLength, float /*playerSpd*/) {
    const HeroPlace runner{nPathID, PlayerdistFrmStrtPnt, offset, TravRev, TotPathLength};
    // A new tally is made for each call, so what it remembers about side-by-side items does not
    // carry over to the next frame.
    MissionTally tally(placingHero(), playerPos.y);

    for (int i = 0; i < std::ssize(ObjListInCurPathOfHero); ++i) {
        // This must be a reference, since the checks mark records as passed or counted and later
        // frames rely on those marks.
        ZUQ_ObjInfo& record = ObjListInCurPathOfHero[i];
        const Approach approach = runner.approachTo(record);
        if (record.objPlaceType == OPT_Static) {
            // The first pit or missile in list order ends the look. Records after it are neither
            // marked nor tallied until a later frame.
            if (!record.bplyrCrsd && fallsInto(record, approach, playerPos.y)) return Collision_Type_Pit;
        } else if (record.isBallOrBottle() && !record.bplyrCrsd && isMissileInRange(record, approach)) {
            // The index is kept with the distance so that the record can be found again in this
            // same list.
            const bool isBall = record.objType == Collision_Type_Kick;
            (isBall ? kickObjId : PickObjId) = i;
            (isBall ? fDistfrmPlyrTo_KickObj : fDistfrmPlyrTo_pickObj) = approach.ahead;
            return record.objType;
        }
        tally.count(record, approach);
    }
    return Collision_Type_Escape;
}

void ZUQ_Objects::CheckCollisions_Tutorial(float PlayerdistFrmStrtPnt, Vec3 /*playerPos*/, float offset,
                                           bool TravRev, float TotPathLength, float /*playerSpd*/,
                                           int playerPathID, bool bPickdobj, int missionId) {
    constexpr int kGateStreet = 17;
    constexpr float kGateClosesWithin = 1.75f, kHintLead = 2.5f, kBottleHintLead = 5;
    // On a gate street 50 long, the gate starts to close once he has run 48.25.
    if (playerPathID == kGateStreet && missionId < Tutorial_Catch &&
        PlayerdistFrmStrtPnt >= TotPathLength - kGateClosesWithin)
        closeEndGate(placingHero());

    const HeroPlace runner{playerPathID, PlayerdistFrmStrtPnt, offset, TravRev, TotPathLength};
    std::optional<int> hint;
    for (const ZUQ_ObjInfo& record : ObjListInCurPathOfHero) {
        const Approach approach = runner.approachTo(record);
        const float lead = record.objType == Collision_Type_Throw ? kBottleHintLead : kHintLead;
        // With fWidth 1, an obstacle is considered from 3.5 before it to 0.5 past it, and a bottle
        // from 6 before. Fixtures never give hints.
        if (record.objPlaceType != OPT_Dynamic || !approach.within(record.fWidth + lead, record.fWidth / 2))
            continue;

        const bool isInItsLane = approach.lane == record.fOffset;
        if (record.objType == Collision_Type_Throw) {
            // He is steered towards a bottle only during the chase, while his hands are empty and
            // he is outside its lane.
            if (missionId == Tutorial_Chase && !bPickdobj && !isInItsLane)
                hint = findTarOffset(record.fOffset, approach.lane, TravRev);
        } else if (record.objType == Collision_Type_Kick) {
            // A ball asks for a tap, which makes sense only when he is already in line with it.
            if (isInItsLane) hint = Hint_Tap;
        } else {
            hint = obstacleHint(record, approach);
        }
        if (hint) break;
    }
    // Stored once, after the loop, because freshHint and obstacleHint still read the previous
    // value during it. Without any hint the arrow is cleared.
    ZUQ_GameView::nArrowAnimType = hint.value_or(Hint_None);
}

int ZUQ_Objects::findTarOffset(float objOff, float heroOffset, bool travRev) {
    // An object in the middle lies left or right depending on the hero's side, and for any other
    // the sign of its offset decides. The caller rules out the case where both are at 0.
    const bool liesLeft = objOff == 0 ? heroOffset > 0 : objOff < 0;
    // Running in reverse swaps the sides. An object at -2 gives left for a forward runner (true
    // against false) and right for a reversed one (true against true).
    return liesLeft != travRev ? Hint_Left : Hint_Right;
}
