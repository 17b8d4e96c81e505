/*
 * Runs one fixed step of simple physics and tells behaviours which colliders have just met.
 * stepContacts first moves the flying bodies, then gathers the seekers, tests them against the
 * live colliders and reports the pairs that the step before did not have. The seekers and contacts
 * of a step stay in two file-wide lists, since the next step needs them to measure travel and to
 * tell new contacts from lasting ones. raycast stands apart and shares only the collider shapes.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/engine/behaviours.h"
#include "platform/engine/environment.h"
#include "platform/engine/services.h"
#include "platform/engine/shapes.h"

namespace platform {
namespace engine {
namespace {

// In radians a second; fly turns the angle into degrees.
constexpr float kFastestSpin = 7;
constexpr float kBounce = 0.3f;
// Something this far under the road is parked, not landing.
constexpr float kRoadDepth = 1;
// A collider is tested all along its way since the last step, unless it was put somewhere else.
constexpr float kSweepStride = 0.03f;
// Longer travel is cut to this length, so one test takes at most 24 strides.
constexpr float kLongestSweep = 0.7f;

/// A collider that looks for contacts.
struct Seeker {
    Ref<Collider> collider;
    Shape shape;
    Vec3 travel;
    // A seeker that does not fly has a kinematic body, and meets another collider only if one of
    // the two is a trigger.
    bool flying;
};

struct Contact {
    Ref<Collider> seeker, other;

    bool isBetween(const Collider* a, const Collider* b) const {
        return (seeker == a && other == b) || (seeker == b && other == a);
    }
};

std::vector<Seeker> lastSeekers;
std::vector<Contact> lastContacts;

bool isFlying(const Body& body) {
    return !body.isKinematic && (body.useGravity || body.velocity != Vec3{});
}

// Acts only in a band below the resting height. With the ground at 0 and a smallest half size of
// 0.5, a falling body between -0.5 and 0.5 is put at 0.5, and its speed of -4 becomes 1.2.
void land(Body& body, Vec3& position) {
    const auto collider = body.object().get<Collider>();
    const Vec3 half = collider ? shapeOf(*collider).halfSize : Vec3{};
    const float resting = environment().groundHeight + std::min({half.x, half.y, half.z});
    if (position.y >= resting || position.y < resting - kRoadDepth || body.velocity.y > 0) return;
    position.y = resting;
    body.velocity.y *= -kBounce;
}

void fly(Body& body) {
    const SceneObject object = body.object();
    // The velocity changes before the position, so this step already moves at the new speed.
    if (body.useGravity) body.velocity.y -= kGravity * kFixedStepSeconds;
    Vec3 position = object.position() + body.velocity * kFixedStepSeconds;
    land(body, position);
    object.setPosition(position);

    const float spin = std::min(glm::length(body.angularVelocity), kFastestSpin);
    if (spin > 0 && !body.freezeRotation)
        object.setRotation(angleAxis(spin * kFixedStepSeconds * kRadiansToDegrees, body.angularVelocity) *
                           object.rotation());
}

// Gives no travel for a collider that is new or has jumped 0.7 or more, so that a sweep does not
// touch what lay in between.
Vec3 travelSinceLastStep(const Collider* collider, Vec3 center) {
    for (const Seeker& last : lastSeekers)
        if (last.collider == collider && glm::distance(last.shape.center, center) < kLongestSweep)
            return center - last.shape.center;
    return {};
}

std::vector<Seeker> findSeekers() {
    std::vector<Seeker> seekers;
    forEachLive<Body>([&](Body& body) {
        const bool flying = isFlying(body);
        if (!flying && !(body.isKinematic && body.object().get<Behaviour>())) return;
        const Ref<Collider> collider = body.object().get<Collider>();
        if (!collider || !collider->enabled) return;
        const Shape shape = shapeOf(*collider);
        const Vec3 travel =
            flying ? body.velocity * kFixedStepSeconds : travelSinceLastStep(collider, shape.center);
        seekers.push_back({collider, shape,
                           glm::length(travel) < kLongestSweep ? travel : normalized(travel) * kLongestSweep,
                           flying});
    });
    return seekers;
}

bool meetsOnTheWay(const Seeker& seeker, const Shape& other) {
    const float way = glm::length(seeker.travel);
    // Rules out distant pairs before the costlier strides. As a negated comparison it also turns
    // away a NaN, which must not reach the cast to int below.
    if (!(glm::distance(seeker.shape.center, other.center) <= seeker.shape.reach() + other.reach() + way))
        return false;
    // A way of 0.1 gives 1 + 3 = 4 strides of 0.025, tested from the present place backwards and
    // stopping one stride short of the start. No travel still gives one test.
    const int strides = 1 + static_cast<int>(way / kSweepStride);
    Shape earlier = seeker.shape;
    for (int i = 0; i < strides; ++i, earlier.center -= seeker.travel / static_cast<float>(strides))
        if (overlap(earlier, other)) return true;
    return false;
}

bool isListed(const std::vector<Contact>& contacts, const Collider* a, const Collider* b) {
    return std::ranges::any_of(contacts, [&](const Contact& contact) { return contact.isBetween(a, b); });
}

std::vector<Contact> findContacts(const std::vector<Seeker>& seekers) {
    std::vector<Contact> contacts;
    if (seekers.empty()) return contacts;
    forEachLive<Collider>([&](Collider& other) {
        const Shape shape = shapeOf(other);
        for (const Seeker& seeker : seekers) {
            if (!meetsOnTheWay(seeker, shape) || seeker.collider->object() == other.object()) continue;
            const bool canMeet = seeker.flying || seeker.collider->isTrigger || other.isTrigger;
            // Two seekers that meet find each other from both sides; only the first find is kept.
            if (canMeet && !isListed(contacts, seeker.collider, &other))
                contacts.push_back({seeker.collider, &other});
        }
    });
    return contacts;
}

void report(const Contact& contact) {
    // An earlier contact of this step may have taken either side away.
    if (!contact.seeker || !contact.other || !contact.seeker->isLive() || !contact.other->isLive()) return;
    const auto hear = contact.seeker->isTrigger || contact.other->isTrigger ? &Behaviour::onTriggerEnter
                                                                            : &Behaviour::onCollisionEnter;
    // Both objects are taken before any call, because a behaviour may remove a collider or a whole
    // object; the checks inside the calls notice the latter.
    const SceneObject a = contact.seeker->object(), b = contact.other->object();
    Behaviours::callOn(a, [&](Behaviour& behaviour) {
        if (b) (behaviour.*hear)(b);
    });
    Behaviours::callOn(b, [&](Behaviour& behaviour) {
        if (a) (behaviour.*hear)(a);
    });
}

}  // namespace

void stepContacts() {
    forEachLive<Body>([](Body& body) {
        if (isFlying(body)) fly(body);
    });
    // findSeekers still reads the old list while it builds the new one, so the list must not be
    // cleared beforehand.
    lastSeekers = findSeekers();
    // A pair that stays in touch is reported once, and again only after a step apart.
    const std::vector<Contact> earlier = std::exchange(lastContacts, findContacts(lastSeekers));
    for (const Contact& contact : lastContacts)
        if (!isListed(earlier, contact.seeker, contact.other)) report(contact);
}

}  // namespace engine

RayHit raycast(Ray ray, float maxDistance) {
    // Starting at maxDistance lets one comparison serve both the limit and the nearest hit. A hit
    // at exactly maxDistance does not count, and a miss returns maxDistance with the object unset.
    RayHit nearest{.distance = maxDistance};
    engine::forEachLive<Collider>([&](Collider& collider) {
        const auto distance = engine::entryDistance(ray, engine::shapeOf(collider));
        if (distance && *distance < nearest.distance)
            nearest = {collider.object(), ray.origin + ray.direction * *distance, *distance};
    });
    return nearest;
}

}  // namespace platform
