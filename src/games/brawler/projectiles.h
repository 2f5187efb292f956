#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

/// Moves its object along its own axes.
class MoveController : public Component {
public:
    float speed = 0;
    virtual void move(Vec3 direction);
};

class BehaviourController : public MoveController {
public:
    void move(Vec3 direction) override { MoveController::move(direction); }
};

/// The shot of every volley: pooled, it flies ahead and hurts what it meets, and ends on a wall or the floor.
class BulletController : public BehaviourController {
public:
    float damage = 1;

private:
    void onEnable() override;
    void onFrame() override { move(axis::forward); }
    void onTriggerEnter(Collider& other) override;
    void end();
    Task lifetime_;
};

/// The bomb that bomb throwers throw: it flies straight ahead and bursts on whatever it meets.
class BulletBomb2 : public MoveController {
public:
    int damage = 1;
    /// Made where it bursts.
    Template bombExplosion;

    /// Bursts now, with its sound and its explosion. Destroying it otherwise makes no explosion.
    void explode();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    bool hasExploded_ = false;
};

/// The flying magic and knives of the bosses: it flies ahead until it meets the player, a wall or the floor.
class BulletMagic1 : public MoveController {
public:
    int damage = 1;
    /// Made where it ends, when set.
    Template impactPrefab;

private:
    void onFrame() override { move(axis::forward); }
    void onTriggerEnter(Collider& other) override;
    void end();
    bool hasEnded_ = false;
};

/// The bomber boss's bomb: it flies ahead, bounces on the floor `bounceTime` times, and bursts on the next landing,
/// on a wall or on the player.
class BulletBomb : public MoveController {
public:
    int damage = 1;
    Template bombExplosion;
    int bounceTime = 2;
    /// Upwards, in units a second; the floor's push sets it.
    float rise = 0;

    /// The push of each bounce: stronger for the third from last, weaker beyond it.
    static float bounceForce(int bouncesLeft);
    /// Bursts now. Destroying it otherwise, as the game leaves, makes no explosion.
    void explode();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    bool hasExploded_ = false;
};

/// The flame boss's lobbed poison: pooled, thrown by its gun, it leaves a cloud where it lands.
class BulletAddForce : public MoveController {
public:
    float damage = 1;
    Template poisonExplo;
    /// It flies by the push its gun gives it, and falls.
    Ref<Rigidbody> rb;

    void deActive();

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onHitObject();
    Task lifetime_;
};

/// The cloud of poison: it hurts the player each time it walks in, for two seconds.
class ToxicBombDamageOverTime : public Component {
public:
    float damage = 1;

private:
    void onFirstFrame() override { object().destroy(2); }
    void onTriggerEnter(Collider& other) override;
};

/// The magic boss's meteor: a warning circle on the floor, and two seconds later a rock that falls on it.
class BulletMagic2 : public MoveController {
public:
    int damage = 1;
    /// The falling body, which carries the harm.
    Ref<Object> thienThach;
    Ref<Object> warningCircle;

    /// The falling body met `other`.
    void strike(Collider& other);

private:
    void onEnable() override;
    bool hasStruck_ = false;
};

/// Tells its meteor what the falling body meets.
class MeteorBody : public Component {
public:
    Ref<BulletMagic2> meteor;

private:
    void onTriggerEnter(Collider& other) override {
        if (meteor) meteor->strike(other);
    }
};

/// The ninja boss's dart: pooled, it flies ahead and ends on whatever it meets.
class Darts : public MoveController {
public:
    float damage = 1;

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// The harm of a burst: it hurts the player once on entering, and is gone after `life` seconds.
class Blast : public Component {
public:
    float damage = 1;
    float life = 0.4f;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    bool hasHurt_ = false;
};

/// Whether the main camera no longer sees this point.
bool isOffScreen(Vec3 point);

}  // namespace funfair::brawler
