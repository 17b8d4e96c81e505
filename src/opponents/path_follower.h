#pragma once

#include "core/types.h"
#include "run/street_network.h"
#include "track/obj_info.h"

class ZUQ_Hero;
class ZUQ_PathInfo;

/// An opponent, as one step of a PathFollower sees him.
struct Runner {
    ZUQ_Hero& hero;
    ZUQ_PathInfo& walker;
    SceneObject body;
    float lane;  ///< to the right of his direction of travel
};

/// Carries an opponent along the streets at his walker's speed: on a curve through the waypoints,
/// and from the second-to-last waypoint on a second curve into the next street.
class PathFollower {
public:
    virtual ~PathFollower() = default;

    /// Forgets the way so far. The walker has just been put on a street.
    void restart(const ZUQ_PathInfo& walker);
    /// One frame.
    void Movement_AiPlayer(const Runner& runner);

    float AI_fDistBw2Points = 0;                ///< along the chord of the current segment or junction
    Vec3 AI_PlayerCurPos, AI_PlayerprevPos;     ///< on the centre line, in this frame and the last
    bool AI_bNxtPathAvail = true;               ///< the last exit search found a street
    bool AI_bSelectDataFrMovingBWPath = false;  ///< the crossing's control points are taken

protected:
    /// Where a crossing has ended.
    struct Landing {
        WalkResult centre;
        Vec3 segmentEnd;  ///< in his lane
        float leftover;   ///< how far he has run into the new street
    };
    enum class Heading { TowardsHero, AwayFromHero };

    /// The side to take at the end of the street.
    virtual int chooseExit(const Runner& runner) = 0;
    /// Moves along the walker's current segment. True on passing its end.
    virtual bool MovingInPath_AIPlayer(const Runner& runner) = 0;
    /// How much faster than he runs he gets across this junction.
    virtual float crossingPace(const ZUQ_PathInfo& /*walker*/) const { return 1; }
    virtual void enterStreet(const Runner& runner, const Landing& landing) = 0;

    /// The place that far beyond the end of the current segment or junction.
    WalkResult walkOn(const ZUQ_PathInfo& walker, float distance) const;
    /// The point of the current segment's curve that far along its chord.
    static Vec3 alongSegment(const ZUQ_PathInfo& walker, float distance);
    /// Moves on to a new point of the centre line, and gives the way from there to his lane.
    Vec3 moveTo(const Runner& runner, Vec3 centre);
    /// The side whose exit points most nearly that way; straight on when there is no exit.
    int exitByAngle(const Runner& runner, Heading heading) const;
    static int streetOnSide(const ZUQ_PathInfo& walker, int side);

    /// He looks this many times farther along the segment than he has come.
    static constexpr float kLookAhead = 1.5f;

private:
    void AI_PlayerMovement(const Runner& runner);
    void leaveStreet(const Runner& runner);
    void MovingInBetweenPath_AIPlayer(const Runner& runner);
    void finishCrossing(const Runner& runner, float leftover);

    /// The waypoint at the end of the current segment or junction.
    int AI_pathIDFrFindingPosBasedGivenDist = -1, AI_StrtPosIDFrFindingPosBasedGivenDist = -1;
};

/// The robber's way: at an even speed, and away from the hero as far as his wits allow.
class RobberRoute final : public PathFollower {
public:
    int SelectNextPathIDBasedOnIntelligence(const Runner& runner) const;

private:
    int chooseExit(const Runner& runner) override;
    bool MovingInPath_AIPlayer(const Runner& runner) override;
    float crossingPace(const ZUQ_PathInfo& walker) const override;
    void enterStreet(const Runner& runner, const Landing& landing) override;
    /// Like `moveTo`, onto the curve through these points.
    Vec3 stepEvenly(const Runner& runner, Vec3 before, Vec3 start, Vec3 end, Vec3 after);
};

/// The running attacker's way: towards the hero.
class AttackerRoute final : public PathFollower {
public:
    int selectpathNearToAI(const Runner& runner) const;

    Vec3 AI_animPointVec;  ///< where he would be on the straight lines between the waypoints
    ObjInfoList ObjListInCurPathOfAIPlayer;

private:
    int chooseExit(const Runner& runner) override { return selectpathNearToAI(runner); }
    bool MovingInPath_AIPlayer(const Runner& runner) override;
    void enterStreet(const Runner& runner, const Landing& landing) override;
};

/// How far a waypoint lies from the end at which a runner going that way entered its street.
float distanceFromEntry(const ZUQ_PathInfo& walker, int path, int point, bool reverse);
/// Lets the walker go back the way it came, from the other end of its segment.
void turnAbout(ZUQ_PathInfo& walker);
