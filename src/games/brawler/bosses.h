#pragma once

#include "engine/particles/particle_system.h"
#include "games/brawler/character.h"
#include "games/brawler/weapons.h"
#include "shell/util/sole_instance.h"

// The bosses: each waits for the player, fights it, and ends the level when it falls.
namespace funfair::brawler {

/// What every boss shares: the wake-up wait, the harm of touching it, and its death, which ends the level.
class Boss : public EnemyController {
public:
    Boss() { isBoss = true; }
    /// Runs the death steps once, however often the death event comes.
    void characterDestroy() override;

protected:
    void onTriggerEnter(Collider& other) override;
    /// Waits until the player comes within `fovDistance`, then wakes it.
    Routine checkDistance();
    /// Stands idle, unable to attack, until the wake-up wait wakes it.
    void fallAsleep();
    /// What the player's death makes of those who stop and stand: the base's part, then Win and "Idle".
    void gloat();
    virtual void wake() = 0;
    /// What a boss stops, or switches off, before and after the shared death steps.
    virtual void beforeDeath() {}
    virtual void afterDeath() {}
    /// Whether its death opens the map's exit door.
    virtual bool unlocksDoor() const { return true; }
    /// The wake-up wait also stops for these.
    virtual bool isAsleepForGood() const { return false; }

    /// Armed while true: touching the player hurts it at most once in a quarter second.
    bool isAttack = true;

private:
    Routine delayTakeDamage();
    bool hasDied_ = false;
};

/// Runs at the player, then stands and swings, or throws six knives all round.
class BossKnife : public Boss {
public:
    /// The thrown knife.
    Template bullet;
    Ref<Object> attackPosition;

    /// Bound to the moment of the ranged attack's throw.
    virtual void throwKnife();
    void onTargetDeath() override;

protected:
    void onFirstFrame() override;
    void wake() override;
    void afterDeath() override;
    /// Where it looks while it attacks.
    virtual void faceWhileAttacking() { facePlayer(); }
    Routine bossRunBehavior();
    Routine bossAttackBehavior();
    /// A thrown projectile, turned by `offset` degrees from the player's yaw.
    Object* createBullet(float offset);
    void stopRoutines();

    std::string runState = "Run";
    std::string meleeState = "Attack";
    std::string rangedState = "Sword";
    Task runTask, attackTask;
};

/// The knife boss's twin: it throws one claw at the player, and turns to the middle of the arena while it attacks.
class BossWolverine : public BossKnife {
public:
    BossWolverine() {
        runState = "RunAttack";
        meleeState = "Attack2";
        rangedState = "Attack1";
    }
    /// One claw along the player's yaw; it keeps its own damage.
    void throwKnife() override { createBullet(0); }
    void onTargetDeath() override;

private:
    void faceWhileAttacking() override;
    void beforeDeath() override;
    void afterDeath() override { stopRoutines(); }
};

/// Chases the player and throws bouncing bombs from close by: a fan of three after every three or four.
class BossBomber : public Boss {
public:
    Template bombObj;
    Ref<Object> attackPosition;
    int attackTime = 0;

    /// Bound to the moment of the attack's throw.
    void createBomb();
    void onTargetDeath() override { gloat(); }

private:
    void onFirstFrame() override;
    void onFrame() override;
    void wake() override;
    void _CreateBomb(float offset);
};

/// Chases until near, then stands and shoots flames, and lobs poison from its gun as it swings.
class BossFlame : public Boss {
public:
    Template flameBullet;
    Ref<Object> attackPosition;
    float delayTime = 0;

    void shotNormal();
    /// Bound to the swing of the attack: the gun lobs its poison.
    void shotAddForce();
    void onTargetDeath() override { gloat(); }

private:
    void onFirstFrame() override;
    void onFrame() override;
    void wake() override;
};

/// Stands and casts one of three spells at random: a bolt, five meteors over the arena, or a ring of ten bolts.
class BossMagic : public Boss {
public:
    Template bombObj;
    Template meteorObj;
    Ref<Object> attackPosition;
    float delayTime = 0;

    /// Bound to "Attack1" and "Attack3".
    void createBomb();
    void createBomb2();
    void createBomb3();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void wake() override { canAttack = true; }
    Object& bolt(Vec3 at, float yaw);
};

/// Chases in timed legs, then winds up and dashes at where the player stood.
class BossGolem : public Boss {
public:
    Ref<ParticleSystem> dashFx;
    bool isCheckAttack = false;

    void characterMove(Vec3 vec3) override;
    void characterAttack() override { stopRoutines(); }
    void onTargetDeath() override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void wake() override;
    bool unlocksDoor() const override { return false; }
    void beforeDeath() override;
    Routine chaseBehavior();
    Routine attackBehavior();
    Routine resetAttack();
    void stopRoutines();
    Task chaseTask, attackTask;
    Tween dash_;
};

/// Walks to just short of the player and stabs; its spear hurts only by the trigger it carries.
class BossSpear : public Boss {
public:
    float speed = 0;

    void characterMove(Vec3 vec3) override;
    void checkDistanceAttack() override;
    virtual Routine updatePathFinder();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void wake() override {}
    bool unlocksDoor() const override { return false; }
    Routine delayAttack();
    bool isStabReady_ = true;
};

/// Runs and dashes between five waypoints by tweens, and throws a fan of darts after each dash.
class BossNinja : public Boss {
public:
    Pooled dartPrefab;
    std::vector<Ref<Object>> pathMove;
    int pointIndex = 0;
    int dashIndex = 0;
    float timeDash = 0.4f;
    Ref<ParticleSystem> dashFx;

    void moveToPoint();
    int pathIndex();
    Vec3 getPos() const;
    /// Bound to the moment of the throw.
    void attack();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void wake() override {}
    void beforeDeath() override { tween::kill(object()); }
    Routine throwDart();
    bool isStarted_ = false;
};

/// A standing turret that fires its gun's volley whenever the player is in reach.
class BossNova : public Boss {
public:
    void checkDistanceAttack() override;
    void characterAttack() override { EnemyController::attack(positionAttack, {}); }

private:
    void onFirstFrame() override;
    void onFrame() override { checkDistanceAttack(); }
    void wake() override {}
};

/// Runs by tweens to the other side of the arena, turns, and fires a volley, again and again.
class BossNovaSuper : public Boss {
public:
    float randomDistance = 20;

    void characterAttack() override;
    void resetAttack() {
        canAttack = true;
        state = State::Run;
    }
    void onTargetDeath() override;

private:
    void onFirstFrame() override;
    void wake() override;
    bool isAsleepForGood() const override { return isDead; }
    void afterDeath() override;
    Routine startAttack();
    Task movementTask;
};

/// The guns of the two nova bosses and the flame boss, handed to the boss on the same object.
class WeaponNova : public WeaponEnemy {
    void setCurrentGun() override;
};
class WeaponNovaSuper : public WeaponNova {};
class WeaponPoison : public WeaponNova {};

}  // namespace funfair::brawler
