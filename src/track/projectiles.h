#pragma once

#include "core/types.h"
#include "platform/behaviour.h"
#include "platform/contacts.h"

/// Holds its object still until the hero launches it or knocks it aside.
class Projectile : public platform::Behaviour {
public:
    /// Gives the object its body.
    void awake() override;

    Ref<platform::Body> Rb;
    float fMovForce = 1.5f;  ///< the impulse of a knock
    Vec3 dir;                ///< unit length
    Vec3 vel;                ///< the launch velocity; zero for a knock
    bool btest = false;      ///< under way

protected:
    void release(Vec3 velocity);
};

/// A ball that the hero has reached.
class ZUQ_KickObjects : public Projectile {
public:
    void fixedUpdate() override;
};

/// A bottle that the hero has thrown or run over.
class ZUQ_ThrowObjects : public Projectile {
public:
    void fixedUpdate() override;
};

/// True for a ball that the hero kicked or a bottle that he threw: only those hurt the robber.
bool wasLaunchedByHero(SceneObject object);

/// The velocity that carries a body over `range` when it leaves that many degrees above the line
/// from `start` to `aim`.
Vec3 launchVelocity(Vec3 start, Vec3 aim, float range, float degrees);

/// The bottle shrinks out of sight, and its shards fall where it was.
void shatterBottle(SceneObject bottle);
