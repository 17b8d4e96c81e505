/*
 * Tells the autopilot which exit to take and what the way there holds. chooseExit ranks the
 * streets beyond the hero's street by one number each, drawn from barriers, goals, items or
 * letters. lookAhead lays the current street and the one behind the chosen exit end to end, turns
 * record positions into distances ahead of the hero, and adds their worths to a grid of time
 * slots, lanes and poses. Both handle a street together with the direction in which it is run,
 * since that decides how far ahead a record lies and on which side.
 */
#include "playtest/street_sense.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/surprise_aiplayer.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "track/objects.h"

namespace playtest {
namespace {

constexpr float kLaneGap = 0.4f;
constexpr float kTurningZone = 2;
constexpr float kStraightCrossing = 3, kTurningCrossing = 1.5f;
// How far the hero's body reaches around his feet.
constexpr float kReachAhead = 0.35f, kReachBehind = 0.12f;
// In clip seconds.
constexpr float kPoseClears = 1.06f, kPoseEnds = 1.28f;

constexpr float kGoal = 150, kMissile = 40, kTreat = 4, kCoin = 0.5f;

// A street and the way it is run; reverse means from its last waypoint to its first.
struct Street {
    int path;
    bool reverse;
};

bool isMission(const ZUQ_Hero& hero, int kind) {
    return hero.nGameMode == GMT_Missions && hero.pMissionData.nMissionType == kind;
}

bool isChallenge(const ZUQ_Hero& hero, int kind) {
    return isMission(hero, MT_Challenges) && hero.pMissionData.nChallengesInnerItemType == kind;
}

std::optional<Street> exitOf(const ZUQ_PathInfo& town, Street street, int side) {
    const int path = town.getAdjPathID(street.path, street.reverse, side);
    if (path == kNoPath) return std::nullopt;
    // The hero leaves a reversed street at its first waypoint. The next street is run in reverse
    // if its last waypoint is the nearer one to that point.
    const Vec3 end = street.reverse ? town.pointPos[street.path].front() : town.pointPos[street.path].back();
    return Street{path, glm::distance(end, town.pointPos[path].back()) <
                            glm::distance(end, town.pointPos[path].front())};
}

/// Three barriers side by side.
bool isClosed(const ZUQ_PathInfo& town, int path) {
    const ObjInfoList& all = town.pObj->objFrDraw;
    // Distances are compared exactly, so barriers form a row only if their records hold the
    // identical number; their lanes are not looked at.
    return std::ranges::any_of(all, [&](const ZUQ_ObjInfo& first) {
        return first.nPathId == path && std::ranges::count_if(all, [&](const ZUQ_ObjInfo& other) {
                                            return other.nPathId == path &&
                                                   other.objType == Collision_Type_Blocked &&
                                                   other.fDistFrmStrtPnt == first.fDistFrmStrtPnt;
                                        }) >= kLaneCount;
    });
}

/// The length of the shortest way from the start of `street` into the goal, through at most `streets` others.
float wayTo(const ZUQ_PathInfo& town, Street street, int goal, int streets) {
    // The goal's own length is not counted, so a goal entered at once costs 0. If it is not
    // reached within the allowed streets, onward stays infinite and so does the sum. Each further
    // street allowed can triple the calls.
    if (street.path == goal) return 0;
    float onward = INFINITY;
    for (int side = Swipe_Straight; side <= Swipe_Right && streets > 0; ++side)
        if (const auto next = exitOf(town, street, side))
            onward = std::min(onward, wayTo(town, *next, goal, streets - 1));
    return town.pathLength[street.path] + onward;
}

std::optional<int> goalStreet(const ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    // An opponent comes before a mission's goal, and his street changes as he runs.
    if (hero.isAIplayerAvailable && ZUQ_AIPlayer::AI_PlayerObj)
        return ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex;
    if (!isMission(hero, MT_BringBackHere)) return std::nullopt;
    const ObjInfoList& items = walker.pObj->missionObj_PlacedDetails;
    return hero.bHasPicked_BBitem || items.empty() ? walker.nGameStrtPath : items.front().nPathId;
}

float worthOfMissionItem(const ZUQ_Hero& hero, const ZUQ_ObjInfo& item) {
    if (isMission(hero, MT_WordFinding)) {
        const auto needs = [&](const ZUQ_CharArray& cell) {
            // objID 0 stands for A, 1 for B and so on; a letter has worth only while a cell that
            // holds it is not yet enabled.
            return !cell.isEnable && cell.character == 'A' + item.objID;
        };
        return std::ranges::any_of(hero.pCharArray, needs) ? kGoal : 0;
    }
    if (isMission(hero, MT_MultipleCollection)) {
        for (int row = 0; row < hero.pMissionData.nNumOfMultipleCollection; ++row) {
            const auto& kind = hero.pMissionData.nMultipleCollectionDatas[row];
            if (kind[MCD_ObjType] == item.objID && hero.nCollectedMultipleItemCount[row] < kind[MCD_Target])
                return kGoal;
        }
        return 0;
    }
    return isMission(hero, MT_BringBackHere) && hero.bHasPicked_BBitem ? 0 : kGoal;
}

// Negative worths are to be avoided. A medicine is worth the energy that is missing: at 0.25 it is
// 150 * 0.75 = 112.5, and at full energy 0.
float worthOfPower(const ZUQ_Hero& hero, int code) {
    switch (code) {
        case Code_SmokeBomb:
        case Code_Trap: return -2 * kGoal;
        case Code_MedPlus:
        case Code_MedKit: return kGoal * (1 - hero.PlayerObj->nEnergyMeter);
        case Code_SpeedUp:
        case Code_SpeedDown: return -kTreat;
        default: return kTreat;
    }
}

/// Marks what stands on the way into an outlook.
class Surveyor {
public:
    // The speed counts as at least 1, so that a standing hero does not make the slot length zero,
    // by which positions are divided.
    Surveyor(const ZUQ_Hero& hero, Outlook& outlook)
        : hero_(hero), outlook_(outlook), slotLength_(std::max(hero.PlayerObj->speed, 1.0f) * kSlotSeconds) {}

    /// `entry` is how far ahead the street begins.
    void survey(Street street, float entry) {
        const ZUQ_Objects& placed = *hero_.PlayerObj->pObj;
        const float length = hero_.PlayerObj->pathLength[street.path];
        const auto each = [&](const ObjInfoList& records, auto mark) {
            for (const ZUQ_ObjInfo& record : records) {
                if (record.nPathId != street.path) continue;
                // Running in reverse swaps both the ends and the sides: on a street of length 50
                // that begins 5 ahead, a record at 10 with offset 0.4 lies 45 ahead at -0.4.
                mark(record, Place{entry + (street.reverse ? length - record.fDistFrmStrtPnt
                                                           : record.fDistFrmStrtPnt),
                                   street.reverse ? -record.fOffset : record.fOffset});
            }
        };
        const auto obstacle = [this](const ZUQ_ObjInfo& record, Place place) { markObstacle(record, place); };
        each(placed.objFrDraw, obstacle);
        each(placed.staticObj_PlacedDetails, obstacle);
        each(placed.pCoinDatas, [&](const ZUQ_ObjInfo&, Place place) { markPickUp(place, kCoin, false); });
        each(placed.missionObj_PlacedDetails, [&](const ZUQ_ObjInfo& item, Place place) {
            markPickUp(place, worthOfMissionItem(hero_, item), isOverHurdle(item));
        });
        each(placed.splPowersObj_PlacedDetails,
             [&](const ZUQ_ObjInfo& power, Place place) { markPower(power, place); });
    }

    void surveyAttacker() {
        constexpr float kNoticeDistance = 9, kDepth = 0.5f;
        const SceneObject attacker = ZUQ_SurpriseAIplayer::SurpriseAI;
        if (!hero_.isSurpriseAiAvailable || !attacker || !attacker.activeInHierarchy()) return;
        const Vec3 toward = attacker.position() - hero_.player.position();
        float ahead = glm::dot(toward, hero_.movingDirOfPlayer);
        if (glm::length(toward) > kNoticeDistance || ahead < -kDepth) return;

        const ZUQ_PathInfo& walker = *hero_.PlayerObj;
        const ZUQ_PathInfo& his = *ZUQ_SurpriseAIplayer::Surprise_PlayerObj;
        float offset = hero_.offset_Laneoffset + glm::dot(toward, rightOf(hero_.movingDirOfPlayer));
        // On the same street his own lane offset replaces the estimate from positions, with its
        // sign turned if he runs the other way.
        if (his.currentPathIndex == walker.currentPathIndex)
            offset = ZUQ_SurpriseAIplayer::offset_Laneoffset *
                     (his.bTraverseReverse == walker.bTraverseReverse ? 1 : -1);
        // The two close in on each other, so the hero covers only his share of the gap: at speeds
        // 6 and 3, 9 ahead becomes 6.
        if (ZUQ_SurpriseAIplayer::playerAction == Run_Slide)
            ahead *= walker.speed / (walker.speed + his.speed);
        mark({ahead, offset}, kDepth + kReachAhead, kDepth, kLaneGap, {kCrash, kCrash, kCrash});
    }

    void keepLaneBetween(float from, float to) {
        for (int slot = firstSlot(from); slot <= lastSlot(to); ++slot) outlook_.keepLane[slot] = true;
    }

    float slotLength() const { return slotLength_; }

private:
    struct Place {
        float ahead, offset;
    };

    int firstSlot(float ahead) const {
        return static_cast<int>(std::clamp<float>(ahead / slotLength_, 0, kSlotCount));
    }
    // Floors before the cast, which would round towards zero: with slots of 2, -0.5 gives -1 and
    // not 0. A stretch wholly behind the hero thus ends before firstSlot can begin, and one beyond
    // the last slot begins after this can end, so neither marks anything.
    int lastSlot(float ahead) const {
        return static_cast<int>(std::clamp<float>(std::floor(ahead / slotLength_), -1, kSlotCount - 1));
    }

    /// Adds a worth by pose to the lanes that `width` covers, from `before` the place until `after` it.
    void mark(Place place, float before, float after, float width, std::array<float, 3> worth) {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            // A width below one lane counts as a lane. At offset 0 a width of 0.4 reaches 0.21 and
            // covers the middle lane alone; 0.8 reaches 0.41 and covers all three. The 0.01
            // absorbs rounding at the edges.
            if (std::abs((lane - 1) * kLaneGap - place.offset) > std::max(width, kLaneGap) / 2 + 0.01f)
                continue;
            for (int slot = firstSlot(place.ahead - before); slot <= lastSlot(place.ahead + after); ++slot)
                for (int pose = 0; pose < 3; ++pose) outlook_.cells[slot][lane].worth[pose] += worth[pose];
        }
    }

    /// Shares a worth among the slots it takes to earn it.
    void offer(Place place, float before, float width, std::array<float, 3> worth) {
        // With slots of 0.6 and 1.2 before the place, three slots share the worth, so 150 gives 50
        // in each. Undivided, the same item would bring a slow hero more, as he spends more slots
        // on the stretch.
        for (float& each : worth) each /= 1 + before / slotLength_;
        mark(place, before, 0, width, worth);
    }

    /// An item over a hurdle is taken in the jump that clears the hurdle.
    static bool isOverHurdle(const ZUQ_ObjInfo& item) {
        constexpr float kHurdleItemHeight = 0.5f;
        return item.fHeight > kHurdleItemHeight;
    }

    void markPickUp(Place place, float worth, bool overHurdle) {
        // A jump passes over what lies on the road, and gets the worth only from an item over a
        // hurdle.
        offer(place, kReachAhead / 2, 0, {worth, overHurdle ? worth : 0, worth});
    }

    void markPower(const ZUQ_ObjInfo& power, Place place) {
        const float worth = worthOfPower(hero_, power.objID);
        // A wanted power is offered to the running pose alone. A harmful one is marked undivided
        // and with a wider margin, and only a trap can be jumped.
        if (worth >= 0) return offer(place, kReachAhead / 2, 0, {worth, 0, 0});
        mark(place, kReachAhead + 0.15f, kReachBehind + 0.15f, 0,
             {worth, power.objID == Code_Trap ? 0 : worth, worth});
    }

    void markObstacle(const ZUQ_ObjInfo& record, Place place) {
        // The three worths are for running, jumping and sliding. A record's fWidth lies along the
        // street here and its fLength across it.
        const auto crashIn = [&](std::array<float, 3> worth) {
            mark(place, record.fWidth / 2 + kReachAhead, record.fWidth / 2 + kReachBehind, record.fLength,
                 worth);
        };
        switch (record.objType) {
            case Collision_Type_Jump:
                if (isChallenge(hero_, CT_Jump)) offer(place, kReachAhead, record.fLength, {0, kGoal, 0});
                return crashIn({kCrash, 0, kCrash});
            case Collision_Type_Slide:
                if (isChallenge(hero_, CT_Slide)) offer(place, kReachAhead, record.fLength, {0, 0, kGoal});
                return crashIn({kCrash, kCrash, 0});
            case Collision_Type_Pit:
                return mark(place, record.fWidth / 2 - 0.15f, record.fWidth / 2 - 0.15f, record.fLength,
                            {kCrash, 0, kCrash});
            case Collision_Type_Kick:
            case Collision_Type_Throw: return markMissile(record, place);
            default: return crashIn({kCrash, kCrash, kCrash});
        }
    }

    void markMissile(const ZUQ_ObjInfo& record, Place place) {
        constexpr float kRunUp = 1.2f;
        const bool isBall = record.objType == Collision_Type_Kick;
        // Skipped without an opponent, and for a throwing object while one is already picked; a
        // ball is not bound by the second rule.
        if (!hero_.isAIplayerAvailable || (!isBall && ZUQ_Hero::bThrwObjPicked)) return;
        const bool counts = isChallenge(hero_, isBall ? CT_Kick : CT_Throw);
        offer(place, kRunUp, 0, {counts ? kGoal : kMissile, 0, 0});
    }

    const ZUQ_Hero& hero_;
    Outlook& outlook_;
    float slotLength_;
};

void notePose(const ZUQ_Hero& hero, Outlook& outlook) {
    const platform::Animator& animator = *ZUQ_AnimStatesCntrler::HeroAnimator;
    const float clipSecondsInSlot = std::max(animator.speed, 0.5f) * kSlotSeconds;
    outlook.lane = platform::roundToInt(hero.offset_Laneoffset / kLaneGap) + 1;
    // One count is cut short and the other stretched, so a pose is not trusted too long nor ended
    // too soon: if a slot lasts 0.2 clip seconds, they are 5 - 1 = 4 and 6 + 1 = 7.
    outlook.clearSlots = static_cast<int>(kPoseClears / clipSecondsInSlot) - 1;
    outlook.busySlots = static_cast<int>(kPoseEnds / clipSecondsInSlot) + 1;

    const int lasted =
        platform::roundToInt(animator.normalizedTime() * animator.stateSeconds() / clipSecondsInSlot);
    if (lasted >= outlook.busySlots - 1 || !(animator.isInState("Jump") || animator.isInState("Sliding")))
        return;
    outlook.pose = animator.isInState("Jump") ? Pose::Jumping : Pose::Sliding;
    outlook.poseSlots = lasted;
}

/// How far into `street` a record lies, for a runner who enters it.
float depthOf(const ZUQ_PathInfo& town, Street street, const ZUQ_ObjInfo& record) {
    return street.reverse ? town.pathLength[street.path] - record.fDistFrmStrtPnt : record.fDistFrmStrtPnt;
}

/// The letters that the word still lacks once those ahead on the hero's street are taken.
std::string lettersStillLacking(const ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const Street here{walker.currentPathIndex, walker.bTraverseReverse};
    std::string lacking;
    for (const ZUQ_CharArray& cell : hero.pCharArray)
        if (!cell.isEnable) lacking += cell.character;
    for (const ZUQ_ObjInfo& letter : walker.pObj->missionObj_PlacedDetails) {
        // The hero's fDistFrmStrtPnt counts from the end where he entered, a record's from the
        // first waypoint, so the record's is converted before the two are compared.
        if (letter.nPathId != here.path || letter.bplyrCrsd ||
            depthOf(walker, here, letter) < walker.fDistFrmStrtPnt)
            continue;
        if (const auto at = lacking.find(static_cast<char>('A' + letter.objID)); at != std::string::npos)
            lacking.erase(at, 1);
    }
    return lacking;
}

/// Time is what a word hunt runs out of: the street with the most letters that the word still
/// lacks, reached soonest; without such letters the shortest street, since each new street brings
/// letters onto its exits.
float appealForWord(const ZUQ_Hero& hero, Street street) {
    // Two useful letters with the farther at 30 give 1970, one at 10 gives 990: the count decides
    // as long as depths stay below 1000, and distance breaks ties.
    constexpr float kPerLetter = 1000;
    const ZUQ_PathInfo& town = *hero.PlayerObj;
    std::vector<const ZUQ_ObjInfo*> letters;
    for (const ZUQ_ObjInfo& letter : town.pObj->missionObj_PlacedDetails)
        if (letter.nPathId == street.path && !letter.bplyrCrsd) letters.push_back(&letter);
    // Nearest first, so that of two equal letters the nearer is taken, and the last useful one is
    // also the farthest.
    std::ranges::sort(letters, {}, [&](const ZUQ_ObjInfo* letter) { return depthOf(town, street, *letter); });

    std::string lacking = lettersStillLacking(hero);
    int useful = 0;
    float farthest = 0;
    for (const ZUQ_ObjInfo* letter : letters) {
        const auto at = lacking.find(static_cast<char>('A' + letter->objID));
        if (at == std::string::npos) continue;
        lacking.erase(at, 1);
        ++useful;
        farthest = depthOf(town, street, *letter);
    }
    return useful > 0 ? useful * kPerLetter - farthest : -town.pathLength[street.path];
}

float appealOf(const ZUQ_Hero& hero, Street street) {
    constexpr int kMostStreetsToGoal = 7;
    const ZUQ_PathInfo& town = *hero.PlayerObj;
    const auto goal = goalStreet(hero);
    // A closed street is refused unless it is the goal. Without a goal the comparison with the
    // empty optional is true, so closed streets are refused then too.
    if (street.path != goal && isClosed(town, street.path)) return -INFINITY;
    // The cap ranks an open street from which the goal is not found above a closed one at
    // -INFINITY.
    if (goal) return -std::min(wayTo(town, street, *goal, kMostStreetsToGoal), 1e6f);
    if (isMission(hero, MT_WordFinding)) return appealForWord(hero, street);
    float appeal = 0;
    for (const ZUQ_ObjInfo& item : town.pObj->missionObj_PlacedDetails)
        if (item.nPathId == street.path) appeal += worthOfMissionItem(hero, item);
    return appeal;
}

}  // namespace

int chooseExit(const ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    std::optional<std::pair<float, int>> best;
    for (int side : {Swipe_Straight, Swipe_Left, Swipe_Right}) {
        const auto street = exitOf(walker, {walker.currentPathIndex, walker.bTraverseReverse}, side);
        if (!street) continue;
        // Only a greater appeal replaces the best, so ties go to straight, then left. The first
        // exit found is taken whatever its appeal, so closed streets alone still yield an answer.
        if (const float appeal = appealOf(hero, *street); !best || appeal > best->first)
            best = {appeal, side};
    }
    return best ? best->second : Swipe_Straight;
}

Outlook lookAhead(const ZUQ_Hero& hero, int side) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const Street street{walker.currentPathIndex, walker.bTraverseReverse};
    Outlook outlook;
    notePose(hero, outlook);
    Surveyor surveyor(hero, outlook);

    // On a street, its start lies behind the hero: after he has run 12, a record at depth 30 is 18
    // ahead. Between streets, the start is still ahead, at _nextPos.
    const float entry = walker.bMovingFinishdInPath ? glm::distance(hero.PlayerCurPos, walker._nextPos)
                                                    : -walker.fDistFrmStrtPnt;
    if (walker.bMovingFinishdInPath) surveyor.keepLaneBetween(0, entry);
    surveyor.survey(street, entry);

    // A lane change has to be over before the turn is asked for.
    const float end = entry + walker.pathLength[street.path];
    const float nextEntry = end + (side == Swipe_Straight ? kStraightCrossing : kTurningCrossing);
    surveyor.keepLaneBetween(end - kTurningZone - 3 * surveyor.slotLength(), nextEntry);
    if (const auto next = exitOf(walker, street, side)) surveyor.survey(*next, nextEntry);
    surveyor.surveyAttacker();
    return outlook;
}

}  // namespace playtest
