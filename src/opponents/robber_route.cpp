/*
 * Chooses the robber's exits and walks him along a curve through his waypoints at an even pace.
 * MovingInPath_AIPlayer adds each frame's step to AI_fDistBw2Points, the distance into the current
 * segment, and stepEvenly turns that distance into a place on the curve. After a crossing,
 * enterStreet sets the distance anew, so the next step goes on from the landing point.
 */
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

constexpr int kMaxDraws = 50;
constexpr float kTurnPace = 1.5f;
constexpr float kSpeedTolerance = 0.02f;

/// A random side that fits, or else the last one drawn.
template <class Fits>
int drawSide(int draws, Fits fits) {
    int side = Swipe_Straight;
    for (int draw = 0; draw < draws; ++draw) {
        side = platform::randomInt(Swipe_Straight, Swipe_Right + 1);
        if (fits(side)) break;
    }
    return side;
}

/// In a scene, a catch or a lesson, or while he reels from a hit, he must not surprise the player.
bool mustBePredictable(const ZUQ_Hero& hero) {
    // The animator is read unless an earlier condition already holds, so pAIPlayerAnimController
    // must be set up before an exit is chosen.
    return hero.bNextAIPlayerGonnaPickPurse || hero.nAIPlayerActionState == ActionState_WaitingToDie ||
           hero.bLevelUp ||
           ZUQ_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->isInState(
               ZUQ_Constants::AI_AttackedState) ||
           (hero.nGameMode == GMT_Missions && hero.nMissionID < hero.nTutorialLevelCount);
}

}  // namespace

int RobberRoute::chooseExit(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    const ZUQ_PathInfo& chaser = *runner.hero.PlayerObj;
    walker.nAdjpathToCurPath = walker.exitsOf(walker.currentPathIndex, walker.bTraverseReverse);
    const auto exists = [&](int side) { return streetOnSide(walker, side) != kNoPath; };
    const bool onHerosStreet = walker.currentPathIndex == chaser.currentPathIndex;

    // On another street than the hero, he looks for the exit that leads to the hero's. On the same
    // street this is skipped, and the flag makes him predictable just below.
    if (runner.hero.bNextAIPlayerGonnaPickPurse && !onHerosStreet)
        return drawSide(kMaxDraws + 1,
                        [&](int side) { return streetOnSide(walker, side) == chaser.currentPathIndex; });
    if (mustBePredictable(runner.hero)) {
        // The order is fixed: straight on, then left, and right as the remaining choice without a
        // check.
        if (exists(Swipe_Straight)) return Swipe_Straight;
        return exists(Swipe_Left) ? Swipe_Left : Swipe_Right;
    }
    if (onHerosStreet && walker.bTraverseReverse == chaser.bTraverseReverse)
        return drawSide(kMaxDraws + 1, exists);
    return SelectNextPathIDBasedOnIntelligence(runner);
}

// A higher nIntelligenceValue makes AwayFromHero more likely, and at 100 it is certain. The exit
// found by angle stands unless it leads onto the hero's street; then up to 50 draws look for a
// street that exists and is not his.
int RobberRoute::SelectNextPathIDBasedOnIntelligence(const Runner& runner) const {
    const bool choosesWell = platform::randomInt(0, 101) <= ZUQ_AIPlayer::nIntelligenceValue;
    const int side = exitByAngle(runner, choosesWell ? Heading::AwayFromHero : Heading::TowardsHero);

    const int herosStreet = runner.hero.PlayerObj->currentPathIndex;
    if (streetOnSide(runner.walker, side) != herosStreet) return side;
    return drawSide(kMaxDraws, [&](int other) {
        const int street = streetOnSide(runner.walker, other);
        return street != kNoPath && street != herosStreet;
    });
}

// Gives true in the frame in which he passes the next waypoint.
bool RobberRoute::MovingInPath_AIPlayer(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    const float chord = glm::distance(walker._curPos, walker._nextPos);
    AI_fDistBw2Points += walker.speed * platform::frameTime();

    // The overshoot is carried over, so no distance is lost at a waypoint: with a chord of 4 and
    // 4.3 walked, he starts 0.3 into what follows.
    if (chord < AI_fDistBw2Points) {
        const WalkResult next = walkOn(walker, AI_fDistBw2Points - chord);
        // Must be set before stepEvenly, which reads it to find his place on the new segment.
        AI_fDistBw2Points = next.distanceIntoSegment();
        stepEvenly(runner, next.before, next.start, next.end, next.after);
        return true;
    }

    const Vec3 toLane =
        stepEvenly(runner, walker._prevPos, walker._curPos, walker._nextPos, walker._nextToTarPos);
    const float ahead = kLookAhead * AI_fDistBw2Points;
    if (ahead < chord) {
        runner.body.lookAt(alongSegment(walker, ahead) + toLane);
    } else {
        // The point he looks at lies past the waypoint, so the lane offset is taken from the
        // direction there and not from the present segment.
        const WalkResult next = walkOn(walker, ahead - chord);
        runner.body.lookAt(ZUQ_PathInfo::CurvePoints(next) +
                           rightOf(directionTo(next.before, next.position)) * runner.lane);
    }
    return false;
}

// Tests the speed that the step implies and has the point recomputed if it is off by 2% or more.
// At speed 10, a step worth 10.1 passes and one worth 10.3 is corrected. AI_PlayerCurPos must
// still hold the previous place.
Vec3 RobberRoute::stepEvenly(const Runner& runner, Vec3 before, Vec3 start, Vec3 end, Vec3 after) {
    const float speed = runner.walker.speed;
    const float seconds = platform::frameTime();
    Vec3 centre = ZUQ_PathInfo::CurvePoints(before, start, end, after, AI_fDistBw2Points);

    // Equal steps along the chord are unequal along the curve.
    if (seconds > 0 &&
        std::abs(glm::distance(centre, AI_PlayerCurPos) / seconds - speed) >= kSpeedTolerance * speed)
        centre = ZUQ_Hero::VelocityOptimization(speed, AI_PlayerCurPos, centre, seconds, AI_fDistBw2Points,
                                                before, start, end, after);

    // Adds the step really taken, after any correction, rather than speed times time.
    runner.walker.fDistFrmStrtPnt += glm::distance(centre, AI_PlayerCurPos);
    return moveTo(runner, centre);
}

// Reads the exits that chooseExit stores in nAdjpathToCurPath, so these must be filled in first.
// The pace is 1 where straight on keeps the same path index, otherwise 1.5.
float RobberRoute::crossingPace(const ZUQ_PathInfo& walker) const {
    return walker.nAdjpathToCurPath.at(Swipe_Straight) == walker.currentPathIndex ? 1 : kTurnPace;
}

void RobberRoute::enterStreet(const Runner& runner, const Landing& landing) {
    AI_fDistBw2Points = landing.centre.distanceIntoSegment();
    // The hero's path info does the search, but for the robber's street, so currentPathIndex must
    // already name the new one.
    ZUQ_AIPlayer::ObjListInCurPathOfAIPlayer =
        runner.hero.PlayerObj->objDetInGivenPath(runner.walker.currentPathIndex);
}
