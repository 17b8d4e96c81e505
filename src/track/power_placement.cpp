// Powers on the street: at most one an exit by weight, and the chase's rationed ones by the clock.

#include <algorithm>

#include "core/constants.h"
#include "platform/clock.h"
#include "track/obj_placing.h"
#include "track/pickup_spots.h"
#include "track/placement_rules.h"

namespace {

/// The rows and columns of `splPowers_Chase_placedObj`.
enum Ration : int { Ration_Magnet, Ration_Coins, Ration_Shield };
enum RationColumn : int { Ration_Placed, Ration_Time };
constexpr std::array kRations{Ration_Magnet, Ration_Coins, Ration_Shield};

constexpr float kExtraGap = 0.5f;

/// Makes the player choose: a hazard guards a neighbouring ball or bottle, and any other power
/// stands in another lane than it.
float laneBesideNeighbours(const ZUQ_PathInfo& walker, const FreeSpot& spot, int code, float lane) {
    const bool isHazard = code == Code_SmokeBomb || code == Code_Trap;
    for (const int index : {spot.next, spot.previous}) {
        if (index < 0 || !walker.pObj->obj.at(index).isBallOrBottle()) continue;
        const float theirs = walker.pObj->obj[index].fOffset;
        if (isHazard)
            lane = theirs;
        else
            lane = theirs == walker.fCenterOffset ? -walker.fTotalOffsetDeviation : -theirs;
    }
    return lane;
}

/// `lane` comes in as the lane that the last street's power was tested for, and goes out as this
/// one's, which the next street starts from whether or not the power was put down. False when no
/// lane was clear and it was left out.
bool putPower(ZUQ_PathInfo& walker, int line, int path, const FreeSpot& spot, float& lane) {
    ZUQ_ObjInfo kind = objectLine(line).record;
    kind.fMinDstBwObj += kExtraGap;
    const float wanted = laneBesideNeighbours(walker, spot, kind.objID, lane);
    lane = walker.offset_Adjustment_fr_Splpowers(wanted, path, spot.distance);
    const std::optional<ZUQ_ObjInfo> power =
        placedClear(walker, kind, path, spot.distance, lanesFrom(walker, lane, wanted), Lift::Fixed);
    if (!power) return false;
    walker.pObj->splPowersObj_PlacedDetails.push_back(*power);
    return true;
}

float intervalOf(Ration ration) {
    if (ration == Ration_Magnet) return ZUQ_Constants::Interval_Magnet;
    return ration == Ration_Coins ? ZUQ_Constants::Interval_Coin : ZUQ_Constants::Interval_Shield;
}

void noteRationPlaced(int line) {
    constexpr float kFirstCoinInterval = 60, kLaterCoinInterval = 120;
    const Ration ration = line == Line_Magnet         ? Ration_Magnet
                          : line == Line_Invisibility ? Ration_Shield
                                                      : Ration_Coins;
    ZUQ_Constants::splPowers_Chase_placedObj[ration][Ration_Placed] = 1;
    ZUQ_Constants::splPowers_Chase_placedObj[ration][Ration_Time] = platform::gameTime();
    ZUQ_Constants::splPowers_Chase_LastPlacedTime = platform::gameTime();
    if (ration == Ration_Coins && ZUQ_Constants::Interval_Coin == kFirstCoinInterval)
        ZUQ_Constants::Interval_Coin = kLaterCoinInterval;
}

}  // namespace

void ZUQ_PathInfo::splPowersInfoSelection(const std::vector<int>& PIDx) {
    constexpr float kWidth = 0.4f, kGap = 2.5f;
    constexpr int kMaxTries = 100;
    float lane = 0;
    for (const int path : PIDx) {
        patternBased_TrapItems_Placement(path, PTI_Special);
        if (std::ranges::count(pObj->splPowersObj_PlacedDetails, path, &ZUQ_ObjInfo::nPathId) > 0) continue;
        if (percentDraw() >= ZUQ_Constants::nSplPowers_PlacingProb) continue;

        const std::optional<FreeSpot> spot = findFreeSpot(*this, path, kWidth, kGap, kMaxTries);
        if (!spot) continue;
        const int line = specialPowerObjIndexSeletion(path);
        if (line != Line_None) putPower(*this, line, path, *spot, lane);
    }
}

int ZUQ_PathInfo::specialPowerObjIndexSeletion_Chase() {
    constexpr int kDoubleCoinsPercent = 66;
    auto& rations = ZUQ_Constants::splPowers_Chase_placedObj;
    // Each comes once before any comes again.
    if (std::ranges::all_of(kRations, [&](Ration ration) { return rations[ration][Ration_Placed] == 1; }))
        for (const Ration ration : kRations) rations[ration][Ration_Placed] = 0;

    std::vector<Ration> due;
    for (const Ration ration : kRations)
        if (rations[ration][Ration_Placed] == 0 &&
            platform::gameTime() - rations[ration][Ration_Time] > intervalOf(ration))
            due.push_back(ration);
    if (due.empty()) return Line_None;

    const Ration ration = pickOne(due);
    if (ration == Ration_Coins)
        return percentDraw() < kDoubleCoinsPercent ? Line_DoubleCoins : Line_TripleCoins;
    return ration == Ration_Magnet ? Line_Magnet : Line_Invisibility;
}

void ZUQ_PathInfo::splPowersInfoSelection_Chase(int givenPathId) {
    constexpr int kMaxTries = 50;
    const int line = specialPowerObjIndexSeletion_Chase();
    if (line == Line_None) return;

    const ZUQ_ObjInfo& kind = objectLine(line).record;
    const std::optional<FreeSpot> spot =
        findFreeSpot(*this, givenPathId, kind.fWidth, kind.fMinDstBwObj + kExtraGap, kMaxTries);
    if (!spot) return;
    float lane = 0;
    if (!putPower(*this, line, givenPathId, *spot, lane)) return;
    ZUQ_ObjPlacing::splPowersPlacing(pObj->splPowersObj_PlacedDetails);
    noteRationPlaced(line);
}

void ZUQ_PathInfo::delayPlacementTimers(float seconds) {
    for (const Ration ration : kRations)
        ZUQ_Constants::splPowers_Chase_placedObj[ration][Ration_Time] += seconds;
    for (float& lastServed : collItemPlacdTimeInPath)
        if (lastServed != 0) lastServed += seconds;
}
