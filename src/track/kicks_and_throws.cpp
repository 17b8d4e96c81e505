// Kicking balls, picking up bottles and throwing them, aimed at where the robber will be.

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"
#include "track/projectiles.h"

namespace {

using Animation = ZUQ_AnimStatesCntrler;

/// The hero's foot or hand meets the object once it is this near.
constexpr float kContactDistance = 0.05f;

// The ends of a window of distances ahead, each with whether a distance right on it lies inside.
struct NearEnd {
    float distance;
    bool isInside;
};
struct FarEnd {
    float distance;
    bool isInside;
};
// The helper's name says whether its bound counts: atLeast and upTo include it, above and below
// leave it out.
constexpr NearEnd atLeast(float distance) {
    return {distance, true};
}
constexpr NearEnd above(float distance) {
    return {distance, false};
}
constexpr FarEnd below(float distance) {
    return {distance, false};
}
constexpr FarEnd upTo(float distance) {
    return {distance, true};
}

/// The later an action starts, the further into its clip it begins, so that it still meets the object.
struct ActionWindow {
    NearEnd nearest;
    FarEnd farthest;
    float clipStart;  ///< 0 leaves the start to the animator's own transition

    // Neighbouring windows share a bound that belongs to one of them. For a kick, 1.85 is refused
    // by the middle window's below(1.85) and taken by the first one's atLeast(1.85).
    bool holds(float distance) const {
        const bool pastNear = nearest.isInside ? distance >= nearest.distance : distance > nearest.distance;
        const bool shortOfFar =
            farthest.isInside ? distance <= farthest.distance : distance < farthest.distance;
        return pastNear && shortOfFar;
    }
};

// A distance between two windows (1.0, and for a kick up to 1.04) starts nothing until a later frame
// brings him into the nearer one.
constexpr ActionWindow kKickWindows[] = {
    {atLeast(1.85f), below(2.5f), 0},
    {above(1.04f), below(1.85f), 0.35f},
    {above(0.2f), below(1.0f), 0.5f},
};
// Beyond 2.0 nothing starts yet. At exactly 1.95 the second window applies, as the first leaves
// that value out.
constexpr ActionWindow kPickWindows[] = {
    {above(1.95f), upTo(2.0f), 0},
    {above(1.0f), upTo(1.95f), 0.25f},
    {above(0.2f), below(1.0f), 0.35f},
};

/// False when the distance lies in no window.
bool startAction(std::span<const ActionWindow> windows, float distance, int state, const char* clip) {
    // The first window that holds the distance decides. The animation state is set in each case,
    // but the clip is played directly just for the later starts.
    for (const ActionWindow& window : windows) {
        if (!window.holds(distance)) continue;
        Animation::nHeroAnimState = state;
        if (window.clipStart > 0) Animation::HeroAnimator->play(clip, 0, window.clipStart);
        return true;
    }
    return false;
}

/// The index in `dynObjList` of the record's object, as long as it still stands there; else -1.
int standingObjectOf(const ZUQ_ObjInfo& record) {
    for (int i = 0; i < std::ssize(ZUQ_ObjPlacing::dynObjList); ++i) {
        const SceneObject object = ZUQ_ObjPlacing::dynObjList[i];
        // Empty slots are skipped, and so are objects with a physics body, even when they are on
        // the right spot.
        if (object && !object.get<platform::Body>() && sameSpot(object.position(), record.ObjPos)) return i;
    }
    return -1;
}

// Both halves matter: callers go on to read the robber's position, path or lane.
bool hasRobber(const ZUQ_Hero& hero) {
    return hero.isAIplayerAvailable && ZUQ_AIPlayer::AI_Player;
}

/// How long a flight takes, by how near the robber is.
struct FlightTimes {
    float close, near, far;
};

float flightTime(const ZUQ_Hero& hero, Vec3 from, const FlightTimes& times) {
    if (!hasRobber(hero)) return times.far;
    const float distance = glm::distance(from, ZUQ_AIPlayer::AI_Player.position());
    return distance <= 1.25f ? times.close : distance <= 1.5f ? times.near : times.far;
}

void aimAt(Projectile& projectile, Vec3 start, Vec3 aim, float range, float degrees) {
    projectile.vel = launchVelocity(start, aim, range, degrees);
    // Measured from the origin, the direction to the velocity's end point is the direction of the
    // velocity itself.
    projectile.dir = directionTo({}, projectile.vel);
}

// Sets a push to the world's right and no launch velocity, unlike aimAt.
void knockAside(Projectile& projectile, float impulse) {
    projectile.fMovForce = impulse;
    projectile.dir = platform::kRight;
}

// Called at the launch, so an attempt counts whether or not it hits, and just when the level's
// challenge is of this kind.
void countAttempt(ZUQ_Hero& hero, int challenge) {
    if (hero.isMissionOf(MT_Challenges) && hero.pMissionData.nChallengesInnerItemType == challenge)
        ++hero.nNoOfChallengeObjHeroMissed;
}

void addFireTrail(const ZUQ_Hero& hero, SceneObject ball) {
    const Ref<platform::Trail> trail = ball.add<platform::Trail>();
    trail->material = hero.pKick_TrailFireMaterial;
    trail->startWidth = 0.04f;
    trail->endWidth = 0.005f;
    trail->seconds = 0.1f;
}

/// Takes the ball out of the street's layout and makes it a projectile; null when it is gone.
Ref<ZUQ_KickObjects> loosenBall(ZUQ_Hero& hero, const ZUQ_ObjInfo& record) {
    const int index = standingObjectOf(record);
    // Returning here leaves the layout and the stored index untouched.
    if (index < 0) return nullptr;
    ZUQ_Objects::kickObj_InstanceID = index;
    // The layout is searched by the record's position, so this uses the spot where the ball was
    // placed, not where it flies to.
    removeRecordAt(hero.PlayerObj->pObj->objFrDraw, record.ObjPos);
    return ZUQ_ObjPlacing::dynObjList[index].add<ZUQ_KickObjects>();
}

void launchBall(ZUQ_Hero& hero, const ZUQ_ObjInfo& record) {
    constexpr float kDegreesUp = 15, kAimHeight = ZUQ_Constants::HeroHeight / 2;
    hero.playSound(Sound_Kick, 1, false);
    // The flags are set before the ball is looked up. Even if it is gone the kick counts as done,
    // and kickObjects does not launch again in the next frame.
    ZUQ_Hero::bkickObjFly = true;
    ZUQ_Hero::bKickWithinAnimRange = false;
    Animation::objFlyTrueTime = platform::sceneTime();

    const Ref<ZUQ_KickObjects> ball = loosenBall(hero, record);
    if (!ball) return;
    addFireTrail(hero, ball->object());

    // Just x and z come from the record. Start and aim both lie at half the hero's height, so the
    // arc comes from the launch angle alone.
    const Vec3 spot = record.ObjPos;
    float range = 0;
    const Vec3 target = hero.FindTarPosForKick_ThrowObjects(
        flightTime(hero, {spot.x, 0.1f, spot.z}, {0.425f, 0.55f, 0.65f}), range);
    aimAt(*ball, {spot.x, kAimHeight, spot.z}, {target.x, kAimHeight, target.z}, range, kDegreesUp);
    // Reached when there was a ball to launch, so a kick at a missing one is not counted.
    countAttempt(hero, CT_Kick);
}

// For a ball he runs into without kicking. The flags and the time are set even when the ball is
// gone.
void stumbleOverBall(ZUQ_Hero& hero, const ZUQ_ObjInfo& record) {
    if (const Ref<ZUQ_KickObjects> ball = loosenBall(hero, record)) {
        knockAside(*ball, 3);
        hero.playSound(Sound_Kick, 0.5f, false);
    }
    ZUQ_Hero::bKickObjMoving = true;
    ZUQ_Hero::bKickWithinAnimRange = false;
    Animation::objMovTrueTime = platform::sceneTime();
}

void pickUpBottle(const ZUQ_ObjInfo& record) {
    if (const int index = standingObjectOf(record); index >= 0) ZUQ_Objects::PickedObj_InstanceID = index;
    // The bottle's record stays in the layout until the throw, and Throw_pickedObjects finds it by
    // this position.
    ZUQ_Objects::ThrowObj_Placed_Pos = record.ObjPos;
    ZUQ_Hero::bThrwObjPicked = true;
    ZUQ_Hero::bPickObjSelected = ZUQ_Hero::bPickdObjCanThrow = false;
}

void stumbleOverBottle(ZUQ_Hero& hero, const ZUQ_ObjInfo& record) {
    if (const SceneObject bottle = ZUQ_ObjPlacing::placedObject(standingObjectOf(record))) {
        knockAside(*bottle.add<ZUQ_ThrowObjects>(), 3.5f);
        // The glass is heard if a record was really removed from the layout.
        if (removeRecordAt(hero.PlayerObj->pObj->objFrDraw, record.ObjPos))
            hero.playSound(Sound_GlassFalling, 1, false);
    }
    // Set whether or not a bottle was found; this flag keeps pickingThrowObjects from stumbling
    // over it again in the next frame.
    ZUQ_Hero::bThrowObjMoving = true;
    Animation::dThrowObjMovTrueTime = platform::sceneTime();
}

/// How far along the streets the robber will be after that time, if he is on the hero's way.
std::optional<float> robberLeadAfter(const ZUQ_Hero& hero, float seconds) {
    constexpr float kJunctionAllowance = 1;
    if (!hasRobber(hero)) return std::nullopt;
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const ZUQ_PathInfo& robber = *ZUQ_AIPlayer::AI_PlayerObj;

    // A robber at 10 with speed 4 is at 12 after half a second; for a hero at 9 the lead is 3.
    float lead = robber.fDistFrmStrtPnt + robber.speed * seconds - walker.fDistFrmStrtPnt;
    // On the next street the robber's distance starts afresh, so the hero's street length and the
    // junction are added. A robber at 2 with speed 4, half a second ahead of a hero at 28 on a
    // street of 30: 2 + 2 - 28 + 30 + 1 = 7.
    if (robber.currentPathIndex ==
        walker.getAdjPathID(walker.currentPathIndex, walker.bTraverseReverse, Swipe_Straight))
        lead += walker.pathLength.at(walker.currentPathIndex) + kJunctionAllowance;
    else if (robber.currentPathIndex != walker.currentPathIndex)
        return std::nullopt;
    // A robber level with the hero or behind him is no target, and the caller falls back to its
    // fixed range.
    return lead > 0 ? std::optional(lead) : std::nullopt;
}

// Keeps the start off the ends of the street. Forwards, the last of 5 points (index 4) becomes 3;
// in reverse, 3 becomes 2 and anything lower becomes 1.
int waypointToWalkFrom(const ZUQ_PathInfo& walker) {
    const int point = walker.currentPoint;
    if (walker.bTraverseReverse) return point >= 3 ? point - 1 : 1;
    return point == walker.pointCount.at(walker.currentPathIndex) - 1 ? point - 1 : point;
}

}  // namespace

// Runs through one ball's kick over many frames: start the clip, launch at contact, or stumble if
// he passes without kicking. Needs a valid kickObjId, as `at` throws otherwise.
void ZUQ_Hero::kickObjects() {
    const ZUQ_Objects& objects = *PlayerObj->pObj;
    const ZUQ_ObjInfo& ball = objects.ObjListInCurPathOfHero.at(objects.kickObjId);
    const float distance = objects.fDistfrmPlyrTo_KickObj;

    // Offsets are stored for the forward direction, so left and right change places when he walks
    // the street in reverse.
    const bool onHisLeft = (PlayerObj->bTraverseReverse ? -ball.fOffset : ball.fOffset) < 0;
    // A started kick clears both flags: the first prevents a second start, the second rules out a
    // stumble over the same ball.
    if (bKickAnimCanEnable &&
        startAction(kKickWindows, distance, onHisLeft ? Human_Anim_Lkick : Human_Anim_Rkick,
                    onHisLeft ? "Leftkick" : "Kick"))
        bKickAnimCanEnable = bKickobjCanMove = false;

    const bool isKicking =
        Animation::HeroAnimator->isInState("Kick") || Animation::HeroAnimator->isInState("Leftkick");
    // The test has no lower bound, so a frame that carries him past the ball still launches it
    // while the clip plays.
    if (!bkickObjFly && isKicking && distance < kContactDistance) launchBall(*this, ball);
    if (!bkickObjFly && !bKickAnimCanEnable && bKickobjCanMove && distance < 0) stumbleOverBall(*this, ball);
}

// Goes from selecting to picked over several frames, or back to running when the reach fails.
// Needs a valid PickObjId.
void ZUQ_Hero::pickingThrowObjects() {
    const ZUQ_Objects& objects = *PlayerObj->pObj;
    const ZUQ_ObjInfo& bottle = objects.ObjListInCurPathOfHero.at(objects.PickObjId);
    const float distance = objects.fDistfrmPlyrTo_pickObj;

    if (!bThrwObjPicked && !bPickObjSelected &&
        startAction(kPickWindows, distance, Human_Anim_Picking, "Pick")) {
        bPickObjSelected = true;
        dPickobjSelectdTime = platform::gameTime();
    }

    // Read after the start above, so a reach that has just begun is already included.
    const bool isReaching = bPickObjSelected && !bThrwObjPicked;
    if (isReaching && distance < kContactDistance && Animation::HeroAnimator->isInState("Pick")) {
        pickUpBottle(bottle);
    } else if (isReaching && distance < 0) {
        // He has passed the bottle without the pick clip playing, so the reach is given up and the
        // running clip is played at once.
        bPickObjSelected = false;
        Animation::nHeroAnimState = Human_Anim_Running;
        Animation::HeroAnimator->play("Running");
    } else if (distance < 0 && !bThrowObjMoving && !bPickObjSelected &&
               Animation::nHeroAnimState != Human_Anim_Jumping) {
        // He passed it without reaching for it. A jump carries him over, and a bottle already
        // knocked is left alone.
        stumbleOverBottle(*this, bottle);
    }
}

// Does nothing when the run is over or the picked bottle no longer exists; the throw is then not
// counted either.
void ZUQ_Hero::Throw_pickedObjects() {
    constexpr float kDegreesUp = 10, kAimHeight = ZUQ_Constants::HeroHeight / 4;
    const SceneObject bottle = ZUQ_ObjPlacing::placedObject(ZUQ_Objects::PickedObj_InstanceID);
    if (bGameOver || !bottle) return;

    float range = 0;
    const Vec3 target =
        FindTarPosForKick_ThrowObjects(flightTime(*this, player.position(), {0.25f, 0.35f, 0.5f}), range);
    pThrow = bottle.getOrAdd<ZUQ_ThrowObjects>();
    // The flight starts at his wrist, wherever the animation has it, and aims at a quarter of his
    // height above the street point.
    aimAt(*pThrow, Hero_HandWristPos.position(), target + kAimHeight * platform::kUp, range, kDegreesUp);

    bPickdObjCanThrow = true;
    Animation::dThrowObjTrueTime = platform::sceneTime();
    // The bottle has left its place by now, so the position saved at the pick-up is what finds the
    // record.
    removeRecordAt(PlayerObj->pObj->objFrDraw, ZUQ_Objects::ThrowObj_Placed_Pos);
    countAttempt(*this, CT_Throw);
}

// Walks the hero's route, straight on at junctions, to the point where the robber should be when
// the object lands. `dist` returns the distance used, which the callers need for the launch speed.
Vec3 ZUQ_Hero::FindTarPosForKick_ThrowObjects(float fTravelTime, float& dist) {
    constexpr float kRangeWithoutTarget = 8, kJunctionExtra = 0.55f;
    const ZUQ_PathInfo& walker = *PlayerObj;
    dist = robberLeadAfter(*this, fTravelTime).value_or(kRangeWithoutTarget);
    // Added to the fixed range as well: 8 becomes 8.55 once he has finished moving along his path.
    if (walker.bMovingFinishdInPath) dist += kJunctionExtra;

    const WalkResult walk = walker.TarPosFindngfrKickThrowObjBasedDist(
        walker.currentPathIndex, waypointToWalkFrom(walker), dist, walker.bTraverseReverse, Swipe_Straight);
    const float lane = hasRobber(*this) ? ZUQ_AIPlayer::AI_offset_Laneoffset : offset_Laneoffset;
    // The shift is at right angles to the last stretch walked, so it is right after a bend too.
    // Without a robber the hero's own lane is used.
    return walk.position + rightOf(directionTo(walk.before, walk.position)) * lane;
}
