#pragma once

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::Thudrik {

/// Moves its object along its own axes.
class MoveController : public Component {
public:
    float speed = 0;
    virtual void Move(Vec3 direction);
};

class BehavierController : public MoveController {
public:
    void Move(Vec3 direction) override { MoveController::Move(direction); }
    virtual void OnCollsion(Collider&) {}
};

/// The shot of every volley: pooled, it flies ahead and hurts what it meets, and ends on a wall or the floor.
class BulletController : public BehavierController {
public:
    float damage = 1;

private:
    void onEnable() override;
    void onFrame() override { Move(axis::forward); }
    void onTriggerEnter(Collider& other) override;
    void end();
    Task lifetime_;
};

/// The bomb that bomb throwers throw: it flies straight ahead and bursts on whatever it meets.
class BulletBomb2 : public MoveController {
public:
    int damage = 1;
    /// Made where it bursts.
    Template bombExplotion;

    /// Bursts now, with its sound and its explosion. Destroying it otherwise makes no explosion.
    void Explode();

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
    void onFrame() override { Move(axis::forward); }
    void onTriggerEnter(Collider& other) override;
    void end();
    bool hasEnded_ = false;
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

}  // namespace funfair::Thudrik
