/*
 * Moves a running attacker along the waypoints and picks the exit that brings him to the hero.
 * Progress is kept on the centre line, while the body is placed in his lane beside it. On a new
 * street, `enterStreet` replaces both the progress and the list of obstacles.
 */
#include "core/hero.h"
#include "opponents/path_follower.h"
#include "platform/clock.h"
#include "run/path_info.h"

int AttackerRoute::selectpathNearToAI(const Runner& runner) const {
    // Exits are tried in this order, so straight on wins if more than one leads to the hero's
    // street.
    for (const int side : {Swipe_Straight, Swipe_Left, Swipe_Right})
        if (streetOnSide(runner.walker, side) == runner.hero.PlayerObj->currentPathIndex) return side;
    return exitByAngle(runner, Heading::TowardsHero);
}

bool AttackerRoute::MovingInPath_AIPlayer(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    const float chord = glm::distance(walker._curPos, walker._nextPos);
    const float step = walker.speed * platform::frameTime();
    AI_fDistBw2Points += step;

    // The overshoot is carried into the next segment, so no distance is lost at a waypoint: with a
    // chord of 1.0 and progress of 1.2, he starts 0.2 into what follows.
    if (chord < AI_fDistBw2Points) {
        AI_fDistBw2Points -= chord;
        const WalkResult next = walkOn(walker, AI_fDistBw2Points);
        walker.fDistFrmStrtPnt += glm::distance(AI_animPointVec, next.position);
        AI_animPointVec = next.position;
        moveTo(runner, ZUQ_PathInfo::CurvePoints(next));
        return true;
    }

    AI_animPointVec += directionTo(walker._curPos, walker._nextPos) * step;
    walker.fDistFrmStrtPnt += step;
    const Vec3 toLane = moveTo(runner, alongSegment(walker, AI_fDistBw2Points));
    // He faces a point further along his segment, or its end when that point would lie beyond it.
    // Adding `toLane` keeps his gaze parallel to the centre line.
    const float ahead = kLookAhead * AI_fDistBw2Points;
    runner.body.lookAt((ahead < chord ? alongSegment(walker, ahead) : walker._nextPos) + toLane);
    return false;
}

void AttackerRoute::enterStreet(const Runner& runner, const Landing& landing) {
    AI_fDistBw2Points = landing.leftover;
    AI_animPointVec = landing.centre.position;
    runner.body.lookAt(landing.segmentEnd);
    ObjListInCurPathOfAIPlayer = runner.hero.PlayerObj->objDetInGivenPath(runner.walker.currentPathIndex);
}
