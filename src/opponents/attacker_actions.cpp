/*
 * Drives an attacker frame by frame according to the action picked when he was set up: he runs at
 * the hero and slides, throws a bottle, or stands and strikes. The animator's own state parameter
 * serves as his memory: the routines read it to see whether a move is in progress, and the clips'
 * events put it back to running or release the bottle. The runner steers through `changeLane`,
 * which records a wish that is eased into his offset on later frames.
 */
#include <algorithm>
#include <array>

#include "core/hero.h"
#include "opponents/dodging.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/contacts.h"
#include "platform/random.h"
#include "track/projectiles.h"

namespace {

using Attacker = ZUQ_SurpriseAIplayer;

/// The codes that the attacker's clips send.
enum AttackerEvent : int { Event_MoveOver = 2, Event_BottleReleased = 3 };

constexpr Reflexes kAttackerReflexes{.obstacleFrom = 0.5f, .untilFixtureIsPassed = true};
// Used both to draw a blow and to recognise one in progress, so a blow added here is covered in
// both places.
constexpr std::array<int, 4> kBlows = {Human_Anim_Distract_punch, Human_Anim_Rkick,
                                       Human_Anim_Distract_legSweep, Human_Anim_Distract_UpperKick};

int currentAction() {
    return Attacker::surpriseAIAnimator->integer(Attacker::ANIMATOR_VALUE);
}

void changeLane(float lane) {
    Attacker::fprevOffet = Attacker::offset_Laneoffset;
    Attacker::fDestinationLaneOffset = lane;
}

/// Where the hero's chest will be in a moment.
Vec3 aimAt(const ZUQ_Hero& hero) {
    constexpr float kLeadSeconds = 0.25f, kChestHeight = 0.25f;
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const float ahead = walker.fDistFrmStrtPnt + kLeadSeconds * walker.speed;
    // The walker counts distance from where he entered, while this value counts from the first
    // waypoint. A hero running in reverse on a street of length 40, 10 units along at speed 4,
    // will be at 11, which gives 29.
    const float fromFirstWaypoint =
        walker.bTraverseReverse ? walker.pathLength.at(walker.currentPathIndex) - ahead : ahead;
    const WalkResult walk = walker.TarPosFindngfrKickThrowObjBasedDist(
        walker.currentPathIndex, 0, fromFirstWaypoint, false, Swipe_Straight);
    return walk.position + rightOf(directionTo(walk.before, walk.position)) * hero.offset_Laneoffset +
           platform::kUp * kChestHeight;
}

}  // namespace

void ZUQ_SurpriseAIplayer::update() {
    if (!ZUQ_Hero::bStrtButton || ZUQ_Hero::bPauseButton || !ZUQ_Hero::bRobbingSceneFinished || !bCanStart)
        return;
    switch (playerAction) {
        case Run_Slide:
            SlideTacklingWithRunnigAction();
            tackle();
            break;
        case stand_Throw: waitToThrow(); break;
        default: waitToFight(); break;
    }
}

// Going back to running also frees the next move: the slide, throw and blow routines each hold
// back while their own state is showing.
void ZUQ_SurpriseAIplayer::EndOfAnimCheck(int val) {
    if (val == Event_MoveOver) setSurprisePlayerAction(Human_Anim_Running);
    if (val == Event_BottleReleased) surprisePlayerThrowobj();
}

void ZUQ_SurpriseAIplayer::setSurprisePlayerAction(int action) {
    surpriseAIAnimator->setInteger(ANIMATOR_VALUE, action);
}

bool ZUQ_SurpriseAIplayer::bCanAttack() const {
    return isHeroWithin(1.5f);
}

bool ZUQ_SurpriseAIplayer::bCanThrow() const {
    return isHeroWithin(6);
}

// Both conditions count: a hero who is close by in a straight line but on another street is out of
// reach.
bool ZUQ_SurpriseAIplayer::isHeroWithin(float distance) const {
    return phero->PlayerObj->currentPathIndex == nCurPathID &&
           glm::distance(phero->player.position(), SurpriseAI.position()) < distance;
}

void ZUQ_SurpriseAIplayer::SlideTacklingWithRunnigAction() {
    constexpr float kLaneChangeSeconds = 0.25f, kForesight = 1.2f;
    ZUQ_PathInfo& walker = *Surprise_PlayerObj;
    // The lane is eased before the body moves, so the route works with this frame's offset.
    easeLane(offset_Laneoffset, fprevOffet, fDestinationLaneOffset, fTimeOffsetChange, kLaneChangeSeconds);
    route.Movement_AiPlayer({*phero, walker, SurpriseAI, offset_Laneoffset});

    // Looks 1.2 units further along than he is, to leave time for the move: at distance 10 he
    // reacts to what matters at 11.2.
    const int move =
        AI_CheckCollisions(walker.fDistFrmStrtPnt + kForesight, offset_Laneoffset, walker.bTraverseReverse,
                           walker.pathLength.at(walker.currentPathIndex), walker.currentPathIndex);
    if (move == Collision_Type_Jump) setSurprisePlayerAction(Human_Anim_Jumping);
    if (move == Collision_Type_Slide) setSurprisePlayerAction(Human_Anim_Sliding);
}

int ZUQ_SurpriseAIplayer::AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev,
                                             float TotPathLength, int AIPlayerPathID) const {
    const StreetPlace place{AIPlayerPathID, TotPathLength, TravRev, PlayerdistFrmStrtPnt, offset};
    const Dodge dodge = findDodge(route.ObjListInCurPathOfAIPlayer, place, kAttackerReflexes,
                                  Surprise_PlayerObj->fTotalOffsetDeviation);
    // The lane change and the jump or slide are separate answers, and a dodge without a lane
    // leaves the present destination alone.
    if (dodge.lane) changeLane(*dodge.lane);
    return dodge.move;
}

// Aims a running attacker at the hero, provided that they share a street and run in opposite
// directions. It comes after the dodging in `update`, so while he is still far off, its choice of
// lane replaces one made by a dodge in the same frame.
void ZUQ_SurpriseAIplayer::tackle() {
    constexpr float kCommittedWithin = 5, kSlideWithin = 2;
    const ZUQ_PathInfo& walker = *Surprise_PlayerObj;
    const ZUQ_PathInfo& target = *phero->PlayerObj;
    if (walker.currentPathIndex != target.currentPathIndex ||
        walker.bTraverseReverse == target.bTraverseReverse)
        return;

    // They face each other, so one's left is the other's right.
    const float herosLane = -phero->offset_Laneoffset;
    // Once the game is over he gets out of the way. From a side lane he crosses to the opposite
    // one, so 0.4 becomes -0.4; from the middle he moves one lane spacing aside.
    if (ZUQ_Hero::bGameOver) {
        if (offset_Laneoffset == herosLane)
            changeLane(herosLane != 0 ? -herosLane : target.fTotalOffsetDeviation);
        return;
    }

    // Each distance counts from the runner's own end, so both are taken off the length: on a
    // street of 30, with 12 and 11 covered, 7 remain. A negative gap means that they have passed
    // each other.
    const float gap =
        walker.pathLength.at(walker.currentPathIndex) - walker.fDistFrmStrtPnt - target.fDistFrmStrtPnt;
    // Beyond 5 units he follows the hero's lane; from 5 down he stops following, which gives the
    // hero a chance to dodge; below 2 he slides.
    if (gap > kCommittedWithin) {
        if (offset_Laneoffset != herosLane) changeLane(herosLane);
    } else if (gap > 0 && gap < kSlideWithin && currentAction() != Human_Anim_Sliding) {
        setSurprisePlayerAction(Human_Anim_Sliding);
        playSound(Sound_Slide);
    }
}

void ZUQ_SurpriseAIplayer::waitToThrow() {
    SurpriseAI.lookAt(phero->player.position());
    // The state is checked first, so the sound plays once for a throw rather than on each frame of
    // it.
    if (currentAction() != Human_Anim_Throw) {
        const bool throws = bCanThrow();
        setSurprisePlayerAction(throws ? Human_Anim_Throw : Human_Anim_Peek);
        if (throws) playSound(Sound_Throw);
    }
    // A bottle without a body is still in his hand and has to follow the wrist. The throw adds the
    // body, which ends the following.
    if (ThrwObj && !ThrwObj.get<platform::Body>()) {
        ThrwObj.setPosition(Wrist.position());
        ThrwObj.setRotation(Wrist.rotation());
    }
}

void ZUQ_SurpriseAIplayer::waitToFight() {
    if (!ZUQ_Hero::bGameOver) SurpriseAI.lookAt(phero->player.position());
    // A blow runs to its end before another is drawn; without this, a new one would be picked on
    // each frame.
    if (std::ranges::count(kBlows, currentAction()) > 0) return;
    setSurprisePlayerAction(bCanAttack() ? kBlows[platform::randomInt(0, kBlows.size())]
                                         : Human_Anim_Distraction);
}

void ZUQ_SurpriseAIplayer::surprisePlayerThrowobj() {
    constexpr float kLiftDegrees = 10, kBottleSeconds = 4;
    // The bottle is destroyed 4 seconds after its release, so a later event from the clip can find
    // nothing to throw.
    if (!ThrwObj) return;

    const Vec3 aim = aimAt(*phero);

    const auto body = ThrwObj.getOrAdd<platform::Body>();
    body->velocity =
        launchVelocity(Wrist.position(), aim, glm::distance(SurpriseAI.position(), aim), kLiftDegrees);
    body->isKinematic = false;
    body->useGravity = true;
    ThrwObj.getOrAdd<platform::BoxCollider>();
    platform::destroy(ThrwObj, kBottleSeconds);
}

void ZUQ_SurpriseAIplayer::playSound(int sound) const {
    const auto voice = SurpriseAI.getOrAdd<platform::AudioSource>();
    voice->spatial = true;
    if (phero->nSound == Toggle_On) voice->playOneShot(phero->_AudioClips.at(sound));
}
