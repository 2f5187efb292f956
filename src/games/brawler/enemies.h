#pragma once

#include "games/brawler/character.h"
#include "games/brawler/weapons.h"

// The ten kinds of ordinary enemy.
namespace funfair::brawler {

class BulletBomb2;

/// Wakes when the player comes near, chases, and throws bombs from close by.
class EnemyBombController : public EnemyController {
public:
    /// The thrown bomb; the doctor's is harmless, and only its burst hurts.
    Template bombObj;
    Ref<Object> attackPosition;
    float minDistance = 6;
    float attackTimer = 100;
    bool isFindPlayer = false;
    Ref<Object> obj;

    void onTargetDeath() override;
    void characterDestroy() override;

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void attackBehavior();
    Routine checkDistance();
    Routine createBomb();
    void _CreateBomb(float offset);
    /// The doctor's differences.
    float windUp = 0.81f;
    bool isDoctor = false;
};

/// The bomb thrower's twin, who throws a flask that hurts only by its burst.
class EnemyDoctorController : public EnemyBombController {
public:
    EnemyDoctorController() {
        windUp = 0.51f;
        isDoctor = true;
    }
    void characterDestroy() override;
};

/// Chases the player and hits at close range.
class EnemyKnifeController : public EnemyController {
public:
    void characterMove(Vec3 vec3) override;
    void checkDistanceAttack() override;
    void characterDestroy() override;

protected:
    void onCreate() override;
    void onFirstFrame() override;
    virtual Routine updatePathFinder();
    float period = 0.25f;
    float reachSquared = 2;
    bool isHeavy = false;
    Task path_;
};

/// The slower and heavier chaser.
class EnemyTankerController : public EnemyKnifeController {
public:
    EnemyTankerController() {
        period = 0.1f;
        reachSquared = 3;
        isHeavy = true;
    }
    void characterDestroy() override;

protected:
    void onCreate() override;
};

/// Chases for a while, then lunges.
class EnemyGrabController : public EnemyController {
public:
    bool isTakeDamage = false;
    Tween tweenMove;

    void characterMove(Vec3 vec3) override;
    void checkDistanceAttack() override;
    void onTargetDeath() override;
    void characterDestroy() override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    Routine checkDistance();
    Routine chaseBehavior();
    Routine attackBehavior();
    Routine onlyOneTakeDamage();
};

/// Homes in on the player once play starts, and blows up beside it.
class EnemyBonusController : public EnemyController {
public:
    float timeLeft = 0;
    Template bombExplosion;
    bool isStartGame = true;

    void characterDestroy() override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine moveRandom();
};

/// Stands and shoots while it sees the player.
class EnemyShooterController : public EnemyController {
public:
    void checkDistanceAttack() override;
    void characterAttack() override { attack(positionAttack, {}); }
    void characterDestroy() override;

private:
    void onFirstFrame() override;
    void onFrame() override { checkDistanceAttack(); }
};

/// Shoots, then moves to another corner of its rectangle.
class EnemyNova : public EnemyController {
public:
    Ref<Object> minPosLocal, maxPosLocal;
    Vec3 minPos{0}, maxPos{0};
    bool isMoving = false;
    Vec3 des{0};
    float timer = 0;

    void characterIdle() override;
    void characterAttack() override;
    void onTargetDeath() override;
    void characterDestroy() override;
    void calculateNewDestination();

private:
    void onFirstFrame() override;
    void onFrame() override;
    Routine switchToMoving();
};

/// Turns to the player, then dashes straight ahead; it hurts only by its spiked trigger.
class EnemyCharge : public EnemyController {
public:
    float dashRange = 8;
    float timeRotate = 0.8f;
    LayerMask layerMask;
    bool isMoving = false;
    bool isMove = true;
    Tween cor;

    void onTargetDeath() override;
    void characterDestroy() override;

private:
    void onFirstFrame() override;
    void onFrame() override;
    Routine switchToMoving();
};

/// A box that opens when shot; it counts for nothing.
class EnemyChest : public EnemyController {
public:
    int hitDamage = 1;
    float maxHealt = 5;
    float currentHealth = 5;
    bool isOpenVali = false;
    /// Played when it opens.
    Pooled coinBurst;

    void takeDamage(float damage) override;
    void openChest();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::brawler
