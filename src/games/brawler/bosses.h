#pragma once

#include "games/brawler/character.h"

// The bosses: each waits for the player, fights it, and ends the level when it falls.
namespace funfair::Thudrik {

/// What every boss shares: the wake-up wait, the harm of touching it, and its death, which ends the level.
class Boss : public EnemyController {
public:
    Boss() { isBoss = true; }
    /// Runs the death steps once, however often the death event comes.
    void CharacterDestroy() override;

protected:
    void onTriggerEnter(Collider& other) override;
    /// Waits until the player comes within `fovDistance`, then wakes it.
    Routine CheckDistance();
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
    Routine DelayTakeDamage();
    bool hasDied_ = false;
};

/// Runs at the player, then stands and swings, or throws six knives all round.
class BossKnife : public Boss {
public:
    /// The thrown knife.
    Template bullet;
    Ref<Object> attackPosition;

    /// Bound to the moment of the ranged attack's throw.
    virtual void ThrowKnife();
    void OnTargetDeath() override;

protected:
    void onFirstFrame() override;
    void wake() override;
    void afterDeath() override;
    /// Where it looks while it attacks.
    virtual void faceWhileAttacking() { facePlayer(); }
    Routine BossRunBehavior();
    Routine BossAttackBehavior();
    /// A thrown projectile, turned by `offset` degrees from the player's yaw.
    Object* CreateBullet(float offset);
    void stopRoutines();

    std::string runState = "Run";
    std::string meleeState = "Attack";
    std::string rangedState = "Sword";
    Task cor_Run, cor_Attack;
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
    void ThrowKnife() override { CreateBullet(0); }
    void OnTargetDeath() override;

private:
    void faceWhileAttacking() override;
    void beforeDeath() override;
    void afterDeath() override { stopRoutines(); }
};

}  // namespace funfair::Thudrik
