/*
 * Turns swipes or the tilt of the device into the hero's sideways distance from the middle of the
 * street. OffsetFixing_or_AcceleroMeter picks the source. A swipe raises a shift flag and sets a
 * destination, and later calls ease the offset there and lower the flag. While a flag is up, no
 * further sideways swipe is answered. Tilt uses no flags and sets the offset directly in each
 * call.
 */
#include <algorithm>
#include <cmath>

#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/dodging.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "run/accelero_meter.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"

namespace {

/// The tilt that takes the hero one lane across.
constexpr float kDegreesPerLane = 45;

int& animationState = ZUQ_AnimStatesCntrler::nHeroAnimState;

bool isChangingLane(const ZUQ_Hero& hero) {
    return hero.bLeftLaneShift || hero.bRightLaneShift;
}

void answerSidewaysSwipe(ZUQ_Hero& hero) {
    const int side = ZUQ_Hero::nUserInput;
    const bool left = side == Swipe_Left;
    const int animation = left ? Human_Anim_LeftLane : Human_Anim_RightLane;
    const float outermostLane = hero.PlayerObj->fTotalOffsetDeviation * (left ? -1 : 1);
    const bool canChange = hero.offset_Laneoffset != outermostLane && animationState != animation;

    // Near a junction the swipe is kept for the choice of the exit.
    if (hero.bTurning && (!canChange || hero.nHeroAdjPath.at(side) != kNoPath)) return;
    // A swipe that cannot be carried out is dropped, or it would be tried again in the next call.
    if (!canChange) {
        ZUQ_Hero::nUserInput = Swipe_Straight;
        return;
    }
    hero.playSound(Sound_Swipe, 0.8f, false);
    (left ? hero.bLeftLaneShift : hero.bRightLaneShift) = true;
    hero.fprevOffet = hero.offset_Laneoffset;
    // The shift flag must already be up, because FindNxtLaneOffset takes the direction from it.
    hero.fDestinationLaneOffset = hero.FindNxtLaneOffset(hero.offset_Laneoffset);
    animationState = animation;
}

// Moves in a straight line over `seconds`. From 0 to 0.4 in 0.2 seconds, the offset is 0.1 after
// 0.05 seconds. Time is added afterwards, so the first call still gives the starting offset.
void easeIntoLane(ZUQ_Hero& hero, float seconds) {
    hero.fLaneTempOffset =
        hero.fprevOffet + (hero.fDestinationLaneOffset - hero.fprevOffet) * hero.fTimeOffsetChange / seconds;
    hero.fTimeOffsetChange += platform::frameTime();
    if (hero.fTimeOffsetChange < seconds) return;

    // Lanes are compared exactly, so land on the target.
    hero.fLaneTempOffset = hero.fDestinationLaneOffset;
    hero.fTimeOffsetChange = 0;
    hero.bLeftLaneShift = hero.bRightLaneShift = false;
    if (animationState != Human_Anim_Picking) animationState = Human_Anim_Running;
    int& gesture = ZUQ_Hero::nUserInput;
    // A swipe up or down made during the change is kept for its own handling.
    if (gesture != Swipe_Up && gesture != Swipe_Down) gesture = Swipe_Straight;
}

/// A swipe that can still take him into another street than the one he is crossing to.
bool isLateTurn(const ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    if (!isSideways(ZUQ_Hero::nUserInput) || !walker.bMovingFinishdInPath ||
        hero.bHeroPathSelctionUptoReachAnotherPathEndFinishd)
        return false;
    const int exit = walker.nAdjpathToCurPath.at(ZUQ_Hero::nUserInput);
    return exit != kNoPath && exit != walker.currentPathIndex;
}

bool isRobberElsewhere(const ZUQ_Hero& hero) {
    return hero.isAIplayerAvailable &&
           ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex != hero.PlayerObj->currentPathIndex;
}

}  // namespace

void ZUQ_Hero::OffsetFixing(float OffsetSwitchingTime) {
    if (isSideways(nUserInput) && !isChangingLane(*this)) answerSidewaysSwipe(*this);
    if (isChangingLane(*this)) easeIntoLane(*this, OffsetSwitchingTime);
    // Copied on each call, so the offset follows the easing and rests on the lane once it ends.
    offset_Laneoffset = fLaneTempOffset;
}

void ZUQ_Hero::OffsetFixing_or_AcceleroMeter(float OffsetSwitchingTime) {
    if (!bAcceleroMeterEnabled) {
        // Marks the swipe as a turn, which keeps OffsetFixing from using it up as a lane change.
        if (isLateTurn(*this) && isRobberElsewhere(*this)) bTurning = true;
        // Near a junction no swipe starts a lane change, though one that is under way goes on.
        if (!bTurning || isChangingLane(*this)) OffsetFixing(OffsetSwitchingTime);
        return;
    }

    Acceleration = AccObj->LowPassFilter(platform::acceleration());
    const float tilt =
        std::atan2(Acceleration.x, std::hypot(Acceleration.y, Acceleration.z)) * platform::kRadiansToDegrees;
    // The first reading becomes the neutral position, so the player may hold the device at any
    // angle.
    if (initAccDiff == kTiltUncalibrated) initAccDiff = tilt;

    const float lane = PlayerObj->fTotalOffsetDeviation;
    const float kerb = PlayerObj->pathWidth.at(PlayerObj->currentPathIndex) / 2 * lane;
    // Half of the full tilt, 22.5 degrees from neutral, gives 0.5, and anything past 45 degrees
    // gives no more.
    const float lanes = std::clamp((tilt - initAccDiff) / kDegreesPerLane, -1.0f, 1.0f);
    // A narrow street limits the offset further: with a width of 1 and a lane distance of 0.4, the
    // kerb is at 0.2.
    offset_Laneoffset = fLaneTempOffset = std::round(std::clamp(lanes * lane, -kerb, kerb) * 1000) / 1000;
}

// Moves one lane at a time. With lanes at -0.4, 0 and 0.4, a left shift from 0.4 gives the centre,
// and the next gives -0.4. The comparisons are exact, so an offset between lanes is returned
// unchanged.
float ZUQ_Hero::FindNxtLaneOffset(float curOffset) const {
    if (!isChangingLane(*this)) return curOffset;
    const float outermostLane = PlayerObj->fTotalOffsetDeviation * (bLeftLaneShift ? -1 : 1);
    if (curOffset == -outermostLane) return centerOffset;
    return curOffset == centerOffset ? outermostLane : curOffset;
}

float ZUQ_Hero::FindAImodeDestinationOffset(float, float objOff, float objLen, bool TravRev) const {
    return laneBeside(objOff, objLen, TravRev, PlayerObj->fTotalOffsetDeviation);
}
