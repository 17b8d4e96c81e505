/*
 * Balls and bottles are held as kinematic bodies until a physics step finds a flag raised in
 * KickAndThrowFlags, and then are released once, either with the launch velocity or with a weak
 * knock. The launch wins when both flags are up, and btest bars a second release. A velocity other
 * than zero in vel later tells a launched object from a knocked one, so vel is to be set before
 * the launch flag.
 */
#include "track/projectiles.h"

#include <cmath>

#include "run/anim_states_cntrler.h"
#include "run/math.h"
#include "run/run_state.h"
#include "run/street_network.h"
#include "track/obj_placing.h"

namespace {

bool isHeroJumping() {
    return ZUQ_AnimStatesCntrler::nHeroAnimState == Human_Anim_Jumping;
}

}  // namespace

void Projectile::awake() {
    Rb = object().getOrAdd<platform::Body>();
    Rb->isKinematic = true;
    Rb->useGravity = false;
}

void Projectile::release(Vec3 velocity) {
    Rb->isKinematic = false;
    Rb->useGravity = true;
    Rb->velocity = velocity;
    btest = true;
}

void ZUQ_KickObjects::fixedUpdate() {
    if (RunFlags::bGameOver || btest) return;
    if (KickAndThrowFlags::bkickObjFly) {
        release(vel);
        Rb->angularVelocity = vel / 2.0f;
    } else if (KickAndThrowFlags::bKickObjMoving && !isHeroJumping()) {
        release(dir * fMovForce);
    }
}

void ZUQ_ThrowObjects::fixedUpdate() {
    constexpr float kTumble = 1000;  // as fast as a body can turn
    // This stands before the early return so that a bottle already under way keeps its spin
    // renewed at each physics step.
    if (!Rb->isKinematic) Rb->angularVelocity = Vec3(kTumble);
    if (RunFlags::bGameOver || btest) return;
    if (KickAndThrowFlags::bPickdObjCanThrow)
        release(vel);
    else if (KickAndThrowFlags::bThrowObjMoving && !isHeroJumping())
        release(dir * fMovForce);
}

bool wasLaunchedByHero(SceneObject object) {
    const Ref<Projectile> projectile = object ? object.get<Projectile>() : nullptr;
    return projectile && projectile->vel != Vec3();
}

Vec3 launchVelocity(Vec3 start, Vec3 aim, float range, float degrees) {
    const Vec3 axis = glm::cross(directionTo(start, aim), platform::kUp);
    // The range formula for level ground: with gravity 10, range 10 and 45 degrees, the speed is
    // sqrt(10 * 10 / 1) = 10. The angle must lie strictly between 0 and 90, where the sine is
    // positive.
    const float speed =
        std::sqrt(range * platform::kGravity / std::sin(2 * degrees * platform::kDegreesToRadians));
    return directionTo(start, ZUQ_Math::RotatePoint_ByAxis(aim, degrees, axis, start)) * speed;
}

void shatterBottle(SceneObject bottle) {
    constexpr float kShardsLift = 0.2f, kShardsSeconds = 4, kHiddenScale = 0.01f;
    // The bottle is only shrunk, not destroyed, so it still gives the shards their position and
    // rotation.
    bottle.setLocalScale(Vec3(kHiddenScale));
    const SceneObject shards =
        platform::instantiate(ZUQ_ObjPlacing::Throw_BottleCrackAnim,
                              bottle.position() + kShardsLift * platform::kUp, bottle.rotation());
    shards.getOrAdd<platform::Body>();
    platform::destroy(shards, kShardsSeconds);
}
