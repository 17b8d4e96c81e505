// Which object comes next: the weight tables, and the draws from them.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "store/purchase_items_data.h"
#include "track/placement_rules.h"

namespace {

/// A refused draw is repeated this often before the spot is left empty.
constexpr int kMaxRedraws = 50;

// The starting point for each table: a base of 4 and a difficulty of 5 weigh 20.
ObjectWeight plainWeight(const ObjectLine& line) {
    return {line.position, line.baseWeight, line.difficultyWeight, line.baseWeight * line.difficultyWeight};
}

// Adjusts an obstacle's weight to the level. The challenge bonus has to come first, because it
// recomputes the weight from its two factors and would wipe out a ball or bottle adjustment made
// earlier.
ObjectWeight obstacleWeight(const ObjectLine& line) {
    const int kind = line.record.objType;
    ObjectWeight row = plainWeight(line);
    if (placingHero().isMissionOf(MT_Challenges) &&
        kind == challengeCollisionType(currentLevel().nChallengesInnerItemType)) {
        // The bonuses are added before multiplying: 2 and 3 with bonuses of 1 and 2 become 3 * 5 =
        // 15 instead of 6.
        row.base += currentLevel().nChallengeItem_BaseProb;
        row.difficulty += currentLevel().nChallengeItem_DiffProb;
        row.weight = row.base * row.difficulty;
    }
    if (!line.record.isBallOrBottle()) return row;

    const float upgrade =
        kind == Collision_Type_Kick ? ZUQ_Constants::Multiplier_Ball : ZUQ_Constants::Multiplier_Bottle;
    // The cast drops the fraction, so a small weight can fall to 0.
    row.weight = static_cast<int>(row.weight * ZUQ_Constants::nKick_Throw_AdjFactor * upgrade);
    // A slowed-down mission covers less street, so it gets more of them.
    if (!isChase())
        row.weight = static_cast<int>(row.weight / std::min(ZUQ_Constants::fDiffSpd_CurVal_Mission, 1.0f));
    return row;
}

ObjectWeight powerWeight(const ObjectLine& line) {
    const int code = line.record.objID;
    // The comparison relies on the order of the codes: the magnet, both medical items and both
    // coin multipliers come up to Code_TripleCoins. Speed-up is weighted with the hindrances.
    const bool helpful = code <= Code_TripleCoins || code == Code_Invisibility;

    ObjectWeight row = plainWeight(line);
    row.weight *= helpful ? ZUQ_Constants::nSplPow_Pos_AdjFactor : ZUQ_Constants::nSplPow_Neg_AdjFactor;
    // The added 1 keeps the weight unchanged at upgrade state 0; state 2 triples it.
    if (code == Code_MedPlus) row.weight *= ZUQ_Constants::nUpgrade_CurState[Boost_MedPlus] + 1;
    if (code == Code_MedKit) row.weight *= ZUQ_Constants::nUpgrade_CurState[Boost_MedKit] + 1;
    return row;
}

/// Gives the sum of the weights.
int fill(WeightTable& table, std::span<const ObjectLine> lines, ObjectWeight (*weigh)(const ObjectLine&)) {
    // Clearing first lets the tables be rebuilt during a run without doubling their rows.
    table.clear();
    int sum = 0;
    for (const ObjectLine& line : lines) sum += table.emplace_back(weigh(line)).weight;
    return sum;
}

// Walks the running total until it reaches the value. With weights 5, 3 and 2 the totals are 5, 8
// and 10, so a value of 6 gives the second row. A value above the sum, or an empty table, gives
// Line_None.
int lineAtWeight(const WeightTable& table, int value) {
    int total = 0;
    for (const ObjectWeight& row : table) {
        total += row.weight;
        if (total >= value) return row.line;
    }
    return Line_None;
}

// Sum must be the one that fill returned for this same table, or the shares no longer match the
// weights. Refused lines stay in the table, so the limit on draws is what ends the loop when
// nothing is allowed.
template <class Predicate>
int drawAllowedLine(const WeightTable& table, int sum, Predicate isAllowed) {
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        const int line = lineAtWeight(table, platform::randomInt(0, sum));
        if (line != Line_None && isAllowed(objectLine(line))) return line;
    }
    return Line_None;
}

// The range is tested before the flags are indexed, because the bitset's index operator does not
// check it. Lines without location flags are refused everywhere.
bool suitsLocation(const ObjectLine& line, int location) {
    return location >= LT_City && location <= LT_Bridge && line.locations[location];
}

/// Balls and bottles only lie about where they are of use.
bool suitsLevel(const ZUQ_ObjInfo& object) {
    if (!object.isBallOrBottle() || isChase()) return true;
    const ZUQ_Missions& level = currentLevel();
    switch (level.nMissionType) {
        case MT_Catching:
        case kNoMissionType: return true;
        case MT_Challenges:
            // A combined jump and slide challenge accepts both balls and bottles; any other
            // challenge accepts just the kind that it counts.
            return level.nChallengesInnerItemType == CT_Jump_Slide ||
                   object.objType == challengeCollisionType(level.nChallengesInnerItemType);
        default: return false;
    }
}

bool isRareHere(const ZUQ_ObjInfo& object, int path) {
    constexpr int kStreetsWithFewBalls[] = {4, 5, 25};
    return object.objType == Collision_Type_Kick && std::ranges::count(kStreetsWithFewBalls, path) > 0;
}

// Compares positions in the object section, not codes. In the collection missions, for example,
// this leaves the smoke bomb, trap, invisibility and speed-up.
bool isPowerAllowed(const ObjectLine& power) {
    const auto isNoneOf = [&](std::initializer_list<int> lines) {
        return std::ranges::count(lines, power.position) == 0;
    };
    // The chase rations its best powers separately.
    if (isChase())
        return isNoneOf({Line_Magnet, Line_DoubleCoins, Line_TripleCoins, Line_Invisibility, Line_SpeedUp});
    switch (currentLevel().nMissionType) {
        case MT_Collection:
        case MT_MultipleCollection:
            return isNoneOf(
                {Line_Magnet, Line_MedPlus, Line_MedKit, Line_DoubleCoins, Line_TripleCoins, Line_SpeedDown});
        case MT_BringBackHere:
        case MT_WordFinding:
            return isNoneOf(
                {Line_Magnet, Line_MedKit, Line_DoubleCoins, Line_TripleCoins, Line_Trap, Line_Invisibility});
        default: return true;
    }
}

}  // namespace

// Rebuilds the four tables and their sums together, since a draw uses both. The weights take in
// the current mission and upgrades, so they stay out of date after a change until this runs again.
void ZUQ_PathInfo::CumulativeProbCalc() {
    ZUQ_Constants::nSumOfProb_StaticObj =
        fill(pObj->StaticObjIndexBasedProbability, fixtureLines(), plainWeight);
    ZUQ_Constants::nSumOfProb_DynamicObj =
        fill(pObj->DynamicObjIndexBasedProbability, obstacleLines(), obstacleWeight);
    ZUQ_Constants::nSumOfProb_CoinObj = fill(pObj->CoinObjIndexBasedProbability, energyLines(), plainWeight);
    ZUQ_Constants::nSumOfProb_SplPowersObj =
        fill(pObj->specialPowersIndexBasedProbability, powerLines(), powerWeight);
    ZUQ_Constants::nNoOfStaticObj = static_cast<int>(fixtureLines().size());
    ZUQ_Constants::nNoOfDynamicObj = static_cast<int>(obstacleLines().size());
}

// Raises the chance of obstacles by 3 when more than 20 seconds have passed since the last step.
// The timer restarts only when a step is taken. A chance of exactly 100 still takes one more step,
// to 103, and then the rise ends.
void ZUQ_PathInfo::objDiffcultySelection() {
    constexpr double kStepSeconds = 20;
    constexpr int kStepPercent = 3;
    if (ZUQ_Hero::startFrame - ZUQ_Hero::fTimeFrObjDiffculty <= kStepSeconds) return;
    if (ZUQ_Constants::nDynamicObj_PlacingProb > 100) return;

    ZUQ_Constants::nDynamicObj_PlacingProb += kStepPercent;
    CumulativeProbCalc();
    updateObjectSpacing();
    ZUQ_Hero::fTimeFrObjDiffculty = ZUQ_Hero::startFrame;
}

// The variable part shrinks as the chance of obstacles grows, while the constant part remains as a
// minimum: with 600 and 5, a chance of 50 gives 12 + 5 = 17 and a chance of 60 gives 15. The lower
// limit of 1 prevents a division by zero.
void ZUQ_PathInfo::updateObjectSpacing() {
    ZUQ_Constants::fRandValFrObjPlacing =
        ZUQ_Constants::fInitRandValfrObjPlacing / std::max(ZUQ_Constants::nDynamicObj_PlacingProb, 1) +
        ZUQ_Constants::nConsValFrRandValSelection;
}

// The rarity test comes last and draws afresh for each candidate, so a ball on a street with few
// balls is usually refused and another line is drawn.
int ZUQ_PathInfo::DynObjSeletion(int PathID) const {
    constexpr int kRarePercent = 3;
    return drawAllowedLine(pObj->DynamicObjIndexBasedProbability, ZUQ_Constants::nSumOfProb_DynamicObj,
                           [&](const ObjectLine& line) {
                               return suitsLocation(line, pathLocation.at(PathID)) &&
                                      suitsLevel(line.record) &&
                                      (!isRareHere(line.record, PathID) || percentDraw() < kRarePercent);
                           });
}

int ZUQ_PathInfo::EnergyObjIndexSeletion(int PathID) const {
    return drawAllowedLine(
        pObj->CoinObjIndexBasedProbability, ZUQ_Constants::nSumOfProb_CoinObj,
        [&](const ObjectLine& line) { return suitsLocation(line, pathLocation.at(PathID)); });
}

int ZUQ_PathInfo::specialPowerObjIndexSeletion(int /*PathID*/) {
    constexpr int kFirstAidPercent = 80;
    const int sum = ZUQ_Constants::nSumOfProb_SplPowersObj;
    // With nothing to draw from, the smoke bomb is the fixed answer.
    if (sum == 0) return Line_SmokeBomb;

    const bool isChallenge = placingHero().isMissionOf(MT_Challenges);
    const int challenge = currentLevel().nChallengesInnerItemType;
    // Challenges and catching missions bypass the weights entirely: jump or slide challenges get
    // the smoke bomb, the others mostly first aid.
    if (isChallenge && (challenge == CT_Jump || challenge == CT_Slide)) return Line_SmokeBomb;
    if (isChallenge || placingHero().isMissionOf(MT_Catching))
        return percentDraw() < kFirstAidPercent ? Line_MedPlus : Line_SmokeBomb;

    const WeightTable& table = pObj->specialPowersIndexBasedProbability;
    // The first try uses the clock-based number; if its power is not allowed here, the ordinary
    // redraws follow, and they may still end in Line_None.
    const int first = lineAtWeight(table, getRandomNumber(sum));
    if (first != Line_None && isPowerAllowed(objectLine(first))) return first;
    // Asking the clock again would only give the same answer.
    return drawAllowedLine(table, sum, isPowerAllowed);
}

// Seeded from the clock, so calls within the same millisecond repeat the value. The three
// remainders add up to at most 88 + 9348 + 98178 = 107614.
int ZUQ_PathInfo::getRandomNumber() {
    platform::Random random(platform::tickMilliseconds());
    int value = 0;
    for (const int modulus : {89, 9349, 98179}) value += random.next() % modulus;
    return value;
}

int ZUQ_PathInfo::getRandomNumber(int maxRange) {
    constexpr int kMaxCallsInFrame = 60;
    if (preFrameCount != platform::frameCount()) {
        preFrameCount = platform::frameCount();
        methodInvokeCount = 0;
    }
    // The counter restarts with each new frame. It is compared before it is raised, so the first
    // 61 calls in a frame compute a number and later ones get the top of the range. Within that
    // budget, a range of 0 gives the number unreduced.
    if (methodInvokeCount++ > kMaxCallsInFrame) return maxRange - 1;
    return maxRange == 0 ? getRandomNumber() : getRandomNumber() % maxRange;
}
