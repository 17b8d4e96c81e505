// Chooses the way at the end of a street: by the player's swipe, or for him when he has no say.

#include <algorithm>

#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"

namespace {

constexpr int kMostDraws = 50;
/// How far past the last waypoint he gets before he falls.
constexpr float kDeadEndRunOut = 1;
/// A late swipe counts within this share of the junction, and puts him this far into the new turn.
constexpr float kLateSwipeShare = 0.5f;
constexpr float kLateTurnDistance = 0.2f;

int robbersStreet() {
    return ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex;
}

int drawSideOfCaughtRobber(const ZUQ_PathInfo& walker) {
    int side = Swipe_Straight;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        side = platform::randomInt(0, std::ssize(kSides));
        if (walker.getAdjPathID(walker.currentPathIndex, walker.bTraverseReverse, side) == robbersStreet())
            break;
    }
    return side;
}

/// Puts the walker on the exit on that side of the street being left, if there is one.
bool takeExit(ZUQ_Hero& hero, int side) {
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    hero.bNxtPathAvail = walker.findNearstPath(walker.prevPathIndex, walker._prevPath_BeforeEndPos,
                                               walker._prevPathEndPos, side);
    if (hero.bNxtPathAvail) walker.bMovingFinishdInPath = true;
    return hero.bNxtPathAvail;
}

void meetDeadEnd(ZUQ_Hero& hero) {
    if (hero.isAIplayerAvailable && ZUQ_Hero::bLevelUp) {
        // He waits here, and the walk to the caught robber may end without him.
        ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_Finished;
    } else if (hero.HeroMovingInDeadEnds()) {
        hero.playSound(Sound_HumanRoll, 1, false);
        ZUQ_Hero::bGameOver = true;
        hero.GameOver_AnimationSelection(Crash_Stop);
    }
}

int sideNearestToRobber(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const Vec3 toRobber = directionTo(hero.player.position(), ZUQ_AIPlayer::AI_Player.position());
    const Vec3 viewpoint =
        walker.waypoint(walker.currentPathIndex, walker.currentPoint) + hero.movingDirOfPlayer * 0.25f;

    int bestSide = Swipe_Straight;
    float bestAngle = 180;
    for (int side : kSides) {
        const JunctionExit exit =
            walker.findPathBasedInput(walker.currentPathIndex, walker.bTraverseReverse, side);
        if (exit.path == kNoPath) continue;
        const float angle =
            platform::angleBetween(toRobber, walker.waypoint(exit.path, exit.joiningPoint()) - viewpoint);
        if (angle > bestAngle) continue;
        bestAngle = angle;
        bestSide = side;
    }
    return bestSide;
}

}  // namespace

void ZUQ_Hero::leaveStreet() {
    ZUQ_PathInfo& walker = *PlayerObj;
    if (isAIplayerAvailable && bLevelUp)
        nUserInput = drawSideOfCaughtRobber(walker);
    else if (isProtected() && bReduceAlpha && nUserInput == Swipe_Straight)
        nUserInput = selectpathNearToAI();

    walker.nAdjpathToCurPath = walker.exitsOf(walker.currentPathIndex, walker.bTraverseReverse);
    const bool turnRefused = bCanTurnDisable();
    if (turnRefused) bTurning = false;
    walker.rememberFinishedPath();
    playEnvironmentSound(Sound_None, Environment_Stop, {}, 0, false, false, 0, 0);

    const int swipe = nUserInput;
    if (!turnRefused) nUserInput = Swipe_Straight;
    // The crossing begins in the next frame.
    if (!takeExit(*this, turnRefused ? Swipe_Straight : swipe)) return meetDeadEnd(*this);
    // A refused swipe lives on as a lane change, and must not come back as a late turn.
    bHeroPathSelctionUptoReachAnotherPathEndFinishd = isSideways(swipe);
}

bool ZUQ_Hero::bCanTurnDisable() const {
    const ZUQ_PathInfo& walker = *PlayerObj;
    if (!isAIplayerAvailable || !bTurning || !isSideways(nUserInput)) return false;
    if (offset_Laneoffset == walker.fTotalOffsetDeviation * (nUserInput == Swipe_Left ? -1 : 1)) return false;
    if (walker.bMovingFinishdInPath) return walker.currentPathIndex == robbersStreet();

    const std::vector<int> exits = walker.exitsOf(walker.currentPathIndex, walker.bTraverseReverse);
    if (exits[Swipe_Straight] == kNoPath || exits[nUserInput] == kNoPath) return false;
    return exits[nUserInput] != robbersStreet() && std::ranges::count(exits, robbersStreet()) > 0;
}

int ZUQ_Hero::selectpathNearToAI() {
    const std::vector<int> exits =
        PlayerObj->exitsOf(PlayerObj->currentPathIndex, PlayerObj->bTraverseReverse);
    if (!isAIplayerAvailable) {
        if (exits[Swipe_Straight] != kNoPath) return Swipe_Straight;
        return exits[Swipe_Left] != kNoPath ? Swipe_Left : Swipe_Right;
    }
    for (int side : kSides) {
        if (exits[side] == robbersStreet()) return side;
    }
    return sideNearestToRobber(*this);
}

bool ZUQ_Hero::HeroMovingInDeadEnds() {
    const Vec3 streetEnd = PlayerObj->_prevPathEndPos;
    const Vec3 onward = directionTo(PlayerObj->_prevPath_BeforeEndPos, streetEnd);

    PlayerCurPos += onward * (PlayerObj->speed * platform::frameTime());
    movingDirOfPlayer = onward;
    crossProductVal = rightOf(onward);
    nextExpectedPos = PlayerCurPos + crossProductVal * offset_Laneoffset;
    if (ZUQ_PathInfo::isTargetReached(streetEnd, PlayerCurPos, streetEnd + onward * kDeadEndRunOut))
        return true;

    player.setPosition(nextExpectedPos);
    PlayerprevPos = PlayerCurPos;
    return false;
}

void ZUQ_Hero::pathSelctionUptoReachAnotherPathEnd() {
    const ZUQ_PathInfo& walker = *PlayerObj;
    if (glm::distance(walker._curPos, PlayerCurPos) >=
        kLateSwipeShare * glm::distance(walker._curPos, walker._nextPos)) {
        bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
        return;
    }
    if (!isSideways(nUserInput)) return;
    const int exit = walker.nAdjpathToCurPath.at(nUserInput);
    if (exit == kNoPath || exit == walker.currentPathIndex) return;

    if (bCanTurnDisable()) {
        bTurning = false;
    } else {
        takeExit(*this, nUserInput);
        nUserInput = Swipe_Straight;
    }
    // Either way the crossing starts again, towards the street that he is now bound for.
    PlayerObj->bMovingFinishdInPath = true;
    bSelectDataFrMovingBWPath = false;
    bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
    fDistBw2Points = kLateTurnDistance;
}

void ZUQ_Hero::NxtPathSelectionWhileUsing_UseKey() {
    ZUQ_PathInfo& walker = *PlayerObj;
    if (walker.bTotalTarReached) {
        const int side = selectpathNearToAI();
        walker.nAdjpathToCurPath = walker.exitsOf(walker.currentPathIndex, walker.bTraverseReverse);
        walker.rememberFinishedPath();
        takeExit(*this, side);
        nUserInput = Swipe_Straight;
    }
    if (playerCollisionStates == Collision_Type_Pit) player.setLocalScale(Vec3(1));
}
