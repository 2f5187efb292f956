#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

class Controller;

/// One hit, passed by copy.
struct DamageInfo {
    float damage = 0;
    float stunForce = 0;
    float stunTime = 0;
    std::string impactSound;
    Ref<Controller> owner;
};

/// A crowd's gun: fires pooled projectiles on a timer of its own.
class WeaponItem : public Component {
public:
    std::string weaponName;
    /// What it fires, from the pool "Projectile".
    PoolKind projectile;

    virtual void activate(Object& owner);
    virtual void updateLogic();

protected:
    /// Seconds between firings.
    virtual float period() const = 0;
    virtual void fire() = 0;
    void shoot(Vec3 direction);

    Ref<Object> owner_;
    float timer_ = 0;
};

class AK47 : public WeaponItem {
    void onFirstFrame() override { object().setLocalPosition({0.17f, 3.5f, 1}); }
    float period() const override { return 0.8f; }
    void fire() override;
};

class CrossBow : public WeaponItem {
    float period() const override { return 1; }
    void fire() override;
};

class Shotgun : public WeaponItem {
    float period() const override { return 2.5f; }
    void fire() override;
};

/// A gun lying on the road: the crowd that runs through it takes it up.
class GroundWeapon : public Component {
public:
    std::string weaponItem;

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// A pooled shot that flies straight.
class Projectile : public Component {
public:
    float speed = 32;
    Ref<Object> display;
    Ref<Object> impact;
    Ref<Collider> collider;
    bool isActive = false;
    bool isPooled = false;
    DamageInfo damageInfo;
    Vec3 direction{0, 0, 1};
    float lifeTimer = 0;

    virtual void initialize(Vec3 towards, DamageInfo info);
    /// Back to the pool after `time` seconds, or now.
    void deactivate(float time);

protected:
    virtual void onCollision(Collider& other) = 0;

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override { onCollision(other); }
    void putAway();
};

/// A foam dart: it harms the first chaser it meets, and every dart goes back a second after it was fired.
class Arrow : public Projectile {
public:
    void initialize(Vec3 towards, DamageInfo info) override;

private:
    void onCollision(Collider& other) override;
};

/// Where the game keeps its pools.
Pools& gamePools();

}  // namespace funfair::crowd_runner
