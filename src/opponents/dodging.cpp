/*
 * Works out how a runner gets past the objects on his street. findDodge filters them by path, lane
 * and distance, then asks for a jump or slide, or for a lane from laneBeside; easeLane moves a
 * lane value over several frames. Objects count offsets as the street does and runners in their
 * direction of travel, so signs flip for a reversed runner.
 */
#include "opponents/dodging.h"

#include "core/constants.h"
#include "platform/clock.h"
#include "ui/ease_function.h"

namespace {

bool between(float value, float low, float high) {
    return low <= value && value <= high;
}

bool isInTheWay(const ZUQ_ObjInfo& object, const StreetPlace& place, const Reflexes& reflexes) {
    if (object.nPathId != place.path) return false;
    // Objects measure from the street's start, a reversed runner from its end: on a street of 100,
    // an object at 30 is 70 from his entry.
    const float centre = place.reverse ? place.pathLength - object.fDistFrmStrtPnt : object.fDistFrmStrtPnt;
    // fWidth runs along the street here, and fLength across it.
    const float halfDepth = object.fWidth / 2;
    const bool isFixture = object.objPlaceType == OPT_Static;

    const float reach = object.fLength / 2 + (isFixture ? ZUQ_Constants::AIPlayerWidth / 3 : 0);
    if (!between(place.streetLane(), object.fOffset - reach, object.fOffset + reach)) return false;
    if (isFixture)
        return between(place.distance, centre - halfDepth - reflexes.fixtureFrom,
                       reflexes.untilFixtureIsPassed ? centre + halfDepth : centre);
    // With a centre of 50, fWidth 2, obstacleFrom 10 and obstacleUntil 1, he reacts from 39 to 49.
    return between(place.distance, centre - halfDepth - reflexes.obstacleFrom,
                   centre - reflexes.obstacleUntil);
}

/// The move that takes a runner over or under the object, if there is one.
int moveFor(const ZUQ_ObjInfo& object, int animation) {
    if (object.objPlaceType == OPT_Static)
        return object.objType == Collision_Type_Pit && object.fOffset == 0 ? Collision_Type_Jump
                                                                           : Collision_Type_Escape;
    if (object.objType == Collision_Type_Jump && animation != Human_Anim_Jumping) return Collision_Type_Jump;
    if (object.objType == Collision_Type_Slide && animation != Human_Anim_Sliding)
        return Collision_Type_Slide;
    return Collision_Type_Escape;
}

bool mustBePassed(const ZUQ_ObjInfo& object) {
    if (object.objType == Collision_Type_Blocked) return true;
    if (object.objPlaceType == OPT_Static) return object.objType == Collision_Type_Pit;
    return object.objType == Collision_Type_SpcialObj ||
           (object.objType == Collision_Type_Vehicle && object.fVechicleSpeed <= 0);
}

}  // namespace

Dodge findDodge(const ObjInfoList& objects, const StreetPlace& place, const Reflexes& reflexes,
                float laneSpacing, int animation) {
    Dodge dodge;
    for (const ZUQ_ObjInfo& object : objects) {
        if (!isInTheWay(object, place, reflexes)) continue;
        dodge.move = moveFor(object, animation);
        if (dodge.move != Collision_Type_Escape) break;
        if (mustBePassed(object))
            dodge.lane = laneBeside(object.fOffset, object.fLength / 2, place.reverse, laneSpacing);
    }
    return dodge;
}

float laneBeside(float objectOffset, float halfWidth, bool reverse, float laneSpacing) {
    // Offset 1 and half-width 1.5 cover -0.5 to 2.5, so with spacing 2 the lane is -2, or 2 in
    // reverse. An object clear of the centre leaves lane 0 open.
    const bool coversCentre = objectOffset - halfWidth <= 0 && objectOffset + halfWidth >= 0;
    if (!coversCentre) return 0;
    const float lane = objectOffset > 0 ? -laneSpacing : laneSpacing;
    return reverse ? -lane : lane;
}

void easeLane(float& lane, float from, float to, float& elapsed, float duration) {
    // Exact comparison works because the last step assigns the target itself; elapsed is zeroed
    // there too, ready for the next move.
    if (lane == to) return;
    lane = ZUQ_EaseFunction::Linear_ease(elapsed, from, to, duration);
    elapsed += platform::frameTime();
    if (elapsed < duration) return;
    elapsed = 0;
    lane = to;
}
