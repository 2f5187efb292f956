#pragma once

#include "engine/physics/collider.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner {

class AllyRunner;
class EndingDefend;

/// A runner's gun, while it has one.
class AllyShooter : public Component {
public:
    Ref<AllyRunner> allyRunner;
    Ref<WeaponItem> currentWeapon;
    bool isActive = false;

    /// Takes up the crowd's gun.
    void activate();
    void deactivate();
    void equipWeapon(const std::string& weapon);
    void updateLogic();
};

/// The trigger around a runner who waits on the road: the crowd that touches it takes the runner in.
class AllyGatherer : public Component {
public:
    Ref<Collider> coll;
    Ref<AllyRunner> runner;

    void initialize(AllyRunner& owner);
    void resetScript() { object().setActive(true); }

private:
    void onTriggerEnter(Collider& other) override;
};

/// One of the crowd, or one waiting on the road to join it.
class AllyRunner : public Component {
public:
    Ref<AllyGatherer> gatherer;
    Ref<AnimatorHandle> animatorHandle;
    Ref<AllyCharacter> fighter;
    Ref<Collider> characterController;
    Ref<AllyShooter> allyShooter;
    /// Set while the last fight has it.
    Ref<EndingDefend> endingDefend;
    bool isInitialized = false;
    bool isDead = false;
    bool collected = false;
    int endState = 0;
    float startJumpingSpeed = 20;
    bool isJumping = false;
    float jumpingTime = 0;
    bool moveAttack = false;
    float formationSpeed = 3;
    bool hasSlot = false;
    Vec3 slot{0};
    Ref<Object> target;

    void initialize();
    void resetCharacter();
    void onCollect(bool playSound);
    void detachFromList(float delay);
    void die(float delay);
    void goAhead(Object& enemy);
    void jump();
    /// Jumps with the crowd to its new lane height.
    void switchLane(bool jumpUp);
    /// Across the road: its own place plus its parent's.
    Vec3 getWorldPosition() const;
    /// Leaves the crowd and jumps to `to`, dying where it lands.
    void fallTo(Vec3 to);

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void followSlot();
    bool falling_ = false;
};

}  // namespace funfair::crowd_runner
