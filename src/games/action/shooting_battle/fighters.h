#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "shell/controls/joystick_variants.h"
#include "shell/util/ragdoll.h"

namespace funfair::shooting_battle {

/// The tag of a cannonball, by which a fighter knows that it has been hit.
inline constexpr const char* kBulletTag = "Bullet";
/// The layer of the cannonballs, and of nothing else: the bots look there for what is coming.
inline constexpr const char* kBulletLayer = "Obs";

/// What the player and the bots share: they stand until a ball touches them, and then fall as a ragdoll.
class Fighter : public Component {
public:
    /// Moves the fighter, and is its collider.
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    /// The bodies of its model, kinematic while it stands.
    Ref<Ragdoll> ragdoll;
    bool hasStoppedDodging = false;
    /// Units a second.
    float speed = 5;
    bool isDead = false;

    /// Alive and standing again.
    virtual void revive();
    virtual void step() {}
    virtual void move() {}
    virtual void idle() {}

protected:
    void onFrame() override;
    /// Turns to face along the ground.
    void face(Vec3 direction);
    /// Whether `other` is a ball that has come to hit it, and its direction if so.
    static std::optional<Vec3> ballOf(const Collider& other);
    /// Goes down: a cry, the ragdoll, and no collider any more.
    void fall(Vec3 direction);
};

/// The player: walks where the stick points while it is held.
class PlayerFighter : public Fighter {
public:
    Ref<tells_if_held::CloneJoystick> joystick;
    /// The last way it walked.
    Vec3 direction{0, 0, 1};

    void step() override;
    void move() override;
    void idle() override;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// A bot: it steps aside from the nearest ball that it sees coming, wanders when none is, and heads back to the middle
/// when it strays too far.
class BotFighter : public Fighter {
public:
    /// Beyond this from the world's origin it turns back.
    static constexpr float kTurnBack = 38;

    Vec3 direction{0};
    /// Seconds between decisions.
    float decideSeconds = 0.3f;
    /// How far it looks for balls.
    float ballSightRadius = 10;
    float decideLeft = 0;

    void step() override;
    void dodge();

private:
    void onCreate() override { ragdoll->recover(); }
    void onTriggerEnter(Collider& other) override;
    void decide();
};

}  // namespace funfair::shooting_battle
