#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"

namespace funfair::perfect_match {

/// What the player and the bots share: a capsule that walks and falls, an animated body that can go limp, and the
/// effects of a landing and a hit.
class Contestant : public Component {
public:
    enum class Status {
        Run,
        Idle,
        /// Being shoved.
        Dead,
        /// In the lose zone, and out for the rest of the level.
        Falling,
    };

    /// The animator's object, which turns to face the way it goes.
    Ref<Object> body;
    Ref<Animator> animator;
    Ref<CharacterController> controller;
    /// Units a second. Only the vertical part changes.
    Vec3 velocity{0};
    float gravity = 9.8f;
    Ref<Ragdoll> ragdoll;
    Ref<ParticleSystem> dust, hitFx;
    Status status = Status::Idle;
    /// Entries into the lose zone since the last hit burst.
    int count = 0;

    /// Gravity that never builds up much: the fall is a slow float.
    void applyGravity();
    void celebrate() { animator->crossFade("Victory", kFade); }

protected:
    static constexpr float kFade = 0.1f;
    static constexpr float kSpeed = 2;

    void onCreate() override;
    /// Turns the body to face along the ground, if there is a way to face.
    void face(Vec3 direction);
    /// Counts an entry into the lose zone, and bursts at every second one.
    void countFall();
    /// A cry and the landing's burst.
    void land(float cryVolume);
};

}  // namespace funfair::perfect_match
