// In the chase a caught robber throws the bag ahead, and the next one runs past to pick it up.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "ui/game_view.h"

namespace {

using Driver = ZUQ_AnimStatesCntrler;

constexpr float kArcHeight = 0.85f;
constexpr float kLandingHeight = 0.1f;
constexpr float kPickUpReach = 1;

/// Where the throw is measured from, and how far ahead its top and its landing lie.
struct Throw {
    int path = 0;
    bool reverse = false;
    int point = 0;
    float toTop = 0, toLanding = 0;
};

Throw planThrow(const ZUQ_PathInfo& walker) {
    // Once the walker has finished a path, the throw is measured from the last inner point of the
    // path just left, with longer reaches. With 6 points that is point 4 going forward and point 1
    // in reverse.
    if (walker.bMovingFinishdInPath) {
        const bool reverse = walker.bTravRevFrPrevPath;
        return {walker.prevPathIndex, reverse, reverse ? 1 : walker.pointCount.at(walker.prevPathIndex) - 2,
                2, 3.5f};
    }
    // Clamped so that one more point lies ahead in the walking direction: of 6 points, going
    // forward, 5 becomes 4; in reverse, 1 stays 1.
    const int lastPassed =
        walker.bTraverseReverse
            ? std::max(walker.currentPoint - 1, 1)
            : std::min(walker.currentPoint, walker.pointCount.at(walker.currentPathIndex) - 2);
    return {walker.currentPathIndex, walker.bTraverseReverse, lastPassed, 1, 2.5f};
}

int firstOpenSide(const ZUQ_PathInfo& walker, const Throw& plan) {
    for (int side : {Swipe_Straight, Swipe_Left}) {
        if (walker.getAdjPathID(plan.path, plan.reverse, side) != kNoPath) return side;
    }
    // The right side is not looked up, so it is also the answer when no side has a path.
    return Swipe_Right;
}

void launchBag(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const Throw plan = planThrow(walker);
    const auto walkAhead = [&](float distance) {
        return walker.TarPosFindngfrKickThrowObjBasedDist(plan.path, plan.point, distance, plan.reverse,
                                                          firstOpenSide(walker, plan));
    };
    const WalkResult landing = walkAhead(plan.toLanding);
    // Kept on the hero because stoopForBag later steers the next robber to the same offset.
    hero.fEndlessBag_offset_inPicking = hero.findOffsetforPurseandAIinLevelup();
    const Vec3 intoLane =
        rightOf(directionTo(landing.start, landing.end)) * hero.fEndlessBag_offset_inPicking;

    // The flight starts at the robber's wrist, but its top and landing are measured along the
    // hero's path. The arc and the bag are pushed together, one entry in each list.
    hero.pCoinAnim.push_back({
        .StrtPos = ZUQ_AIPlayer::AI_Wrist.position(),
        .IntermediatePos = walkAhead(plan.toTop).position + platform::kUp * kArcHeight,
        .TarPos = landing.position + platform::kUp * kLandingHeight + intoLane,
    });
    hero.pCoinObj.push_back(hero.Endless_Bag);
    ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_LevelUp;
    // Clears the trigger, so that handOverBag launches once and then goes on to move the bag.
    Driver::nGameOverAnimFinshd = EndingClip_None;
    ZUQ_Hero::bBagMovingInCurve = true;
}

bool isAboutToReachBag(const ZUQ_Hero& hero) {
    return hero.Endless_Bag && ZUQ_Hero::bBagMovingInCurve &&
           ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState != Human_Anim_Picking &&
           glm::distance(hero.Endless_Bag.position(), ZUQ_AIPlayer::AI_Player.position()) < kPickUpReach;
}

void stoopForBag(const ZUQ_Hero& hero) {
    ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_Picking;
    // Restarts the robber's lane change from the offset he has now.
    ZUQ_AIPlayer::AI_fprevOffet = ZUQ_AIPlayer::AI_offset_Laneoffset;
    ZUQ_AIPlayer::AI_DestinationOffset = hero.fEndlessBag_offset_inPicking;
    ZUQ_AIPlayer::fTimeOffsetChange = 0;
    ZUQ_Constants::AI_dStrtTimefrOffsetSwitchng = platform::gameTime();
}

void resumeChase(ZUQ_Hero& hero) {
    hero.bNextAIPlayerGonnaPickPurse = false;
    ZUQ_Hero::bBagMovingInCurve = false;
    hero.nAIPlayerActionState = ActionState_None;
    ZUQ_GameView::setScreenMode(Screen_GameScreen);
    hero.setOff();
}

}  // namespace

void ZUQ_Hero::handOverBag() {
    if (Driver::nGameOverAnimFinshd == EndingClip_BagThrown)
        launchBag(*this);
    else if (bBagMovingInCurve && !pCoinObj.empty())
        BagMovementinCurveShape();
}

void ZUQ_Hero::awaitNextRobber() {
    const Vec3 robber = ZUQ_AIPlayer::AI_Player.position();
    PlayerToAICurVecwhileGonnaPickPurse = directionTo(robber, player.position());
    // The robber has passed once the direction between the two has turned at least 90 degrees from
    // its starting one: (0, 0, 1) against (0, 0, -1) gives -1.
    const bool hasPassed =
        glm::dot(PlayerToAICurVecwhileGonnaPickPurse, PlayerToAIStrtVecwhileGonnaPickPurse) <= 0;
    if (!hasPassed) return;

    // The stoop comes first and begins once: while the robber is picking, this test fails and only
    // his distance decides when the chase resumes.
    if (isAboutToReachBag(*this))
        stoopForBag(*this);
    else if (glm::distance(robber, player.position()) > ZUQ_Constants::fRadius_heroStrtToChaseNewAiPlayer)
        resumeChase(*this);
}
