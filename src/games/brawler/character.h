#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

class Gun;

/// What projectiles and traps hurt.
class IDamageable {
public:
    /// A hit by a collider.
    virtual void takeHit(float damage, Collider& hit) = 0;
    virtual void takeDamage(float damage) = 0;

protected:
    ~IDamageable() = default;
};

/// Health that raises an event when it runs out.
class HealthController : public Component, public IDamageable {
public:
    float maxValue = 1;
    float currentValue = 1;
    /// Raised by every intake that leaves the health at 0.
    Event<> deadEvent;

    void takeHit(float damage, Collider& hit) override;
    void takeDamage(float damage) override;
    /// Adds while below the maximum, and may then go beyond it.
    virtual void buffHP(int hp);
};

enum class State { Idle, Attack, Run, Dash, Die, Win };

/// The player, the bosses and the enemies: finds visible targets, fires a gun, and dies.
class BaseCharacter : public HealthController {
public:
    State state = State::Idle;
    Ref<Gun> currentGun;
    Ref<Animator> animator;
    Ref<Collider> colliderObj;
    Ref<NavAgent> pathfinder;
    /// The fill of the health bar; its parent object is the bar.
    Ref<ui::Image> healthImg;
    /// Muzzle points for the gun.
    std::vector<Ref<Object>> positionAttack;
    float speedMovement = 3;
    /// The reach of the target search.
    float fovDistance = 10;
    float timeDelayAttack = 1;
    bool canAttack = true;
    /// Within reach, with no obstacle between, as of the last search.
    std::vector<Ref<Object>> visibleTargets;
    LayerMask targetMask;
    LayerMask obstacleMask;

    virtual void init() {}
    virtual void attack(std::vector<Ref<Object>> direction, Ref<Object> target);
    virtual Routine delayTimeAttack();
    /// Plays the fall, with sound `indexSound`, and leaves a splat of paint on the floor.
    virtual void die(int indexSound);
    virtual void characterIdle() = 0;
    virtual void characterMove(Vec3 vec3) = 0;
    virtual void characterAttack() = 0;
    virtual void characterDestroy() = 0;

    /// Starts the target search with this period, stopping one that ran before.
    void findTargetsWithDelay(float delay);
    void findVisibleTargets();
    bool seesTarget() const { return !visibleTargets.empty(); }

protected:
    void onCreate() override;
    void onFirstFrame() override { init(); }
    /// Crossfades, when there is an animator.
    void fadeTo(std::string_view animation, float seconds) const;

private:
    Routine searchTargets(float delay);
    Task targetSearch_;
};

/// The base of every enemy and boss: stats scaled by difficulty, a target in the player, knock-back, a delayed shot,
/// and the bookkeeping of its death that wins a cleared map.
class EnemyController : public BaseCharacter {
public:
    bool isDead = false;
    bool isBoss = false;
    float damage = 1;
    float speedBullet = 10;
    Ref<Object> targetIcon;
    bool isKnockBack = true;
    float knockBackForce = 2;
    float knockBackTime = 0.025f;
    Ref<Object> playerTarget;
    Ref<HealthController> healthController;
    /// False once the player has died.
    bool hasTarget = true;
    float attackDistanceThreshold = 0.5f;
    float timeBetweenAttacks = 1;
    float targetColRadius = 1;
    Ref<Camera> m_MainCamera;

    void takeDamage(float damage) override;
    void init() override;
    void attack(std::vector<Ref<Object>> direction, Ref<Object> target) override;
    void characterIdle() override;
    void characterMove(Vec3) override {}
    void characterAttack() override {}
    void characterDestroy() override;
    virtual void onTargetDeath();
    virtual Routine delayShot();
    virtual void checkDistanceAttack() {}

    /// Straight-line distance to the player.
    float distanceToPlayer() const;
    void facePlayer();
    bool isGameOver() const;

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void knockBack();
    Tween knockBack_;
};

}  // namespace funfair::brawler
