#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"

namespace funfair::FallGuys {

/// What the player and the bots share: a capsule that walks and falls, an animated body that can go limp, and the
/// effects of a landing and a hit.
class BaseCharacter : public Component {
public:
    enum class BotStatus {
        Run,
        Idle,
        /// Being shoved.
        Dead,
        /// In the lose zone, and out for the rest of the level.
        Falling,
    };

    /// The animator's object, which turns to face the way it goes.
    Ref<Object> bodyTransform;
    Ref<Animator> anim;
    Ref<CharacterController> controller;
    /// Units a second. Only the vertical part changes.
    Vec3 m_Velocity{0};
    float m_Gravity = 9.8f;
    Ref<Ragdoll> ragdoll;
    Ref<ParticleSystem> fxDust, fx_Hit;
    BotStatus botStatus = BotStatus::Idle;
    /// Entries into the lose zone since the last hit burst.
    int count = 0;

    /// Gravity that never builds up much: the fall is a slow float.
    void AutoFall();
    void OnVictory() { anim->crossFade("Victory", kFade); }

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

}  // namespace funfair::FallGuys
