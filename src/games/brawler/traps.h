#pragma once

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

// Moving hazards. They only move: a player who touches an "Obstacle" loses health, an enemy dies.
namespace funfair::brawler {

/// Switches its colliders off and on at a fixed period, so that whoever stands inside is touched again. It waits while
/// it is disabled.
class ObjectEnableCollider : public Component {
public:
    float timeReserEnableCollider = 0.5f;
    std::vector<Ref<Collider>> colliderObject;

private:
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    Routine cycle();
    Task cycle_;
};

/// Slides from side to side along x.
class Obstacle13_SpikePit : public Component {
public:
    Ref<Object> objMovement;
    float movingTime = 1;
    float movementRange = 2;
    float timeDelayChange = 0.5f;

private:
    void onFirstFrame() override { slide(-1); }
    void slide(float way);
    float middleX_ = 0;
    bool hasMiddle_ = false;
};

class Obstacle_Trigger_Interface : public Component {
public:
    float timer = 1;
    float timeDelay = 1;
    virtual void changeTrapStatus() {}
};

/// Swings open once.
class Obstacle15_SpikeBarrier_Open : public Obstacle_Trigger_Interface {
public:
    bool startRotateCloclwise = true;
    void changeTrapStatus() override;

private:
    void onFirstFrame() override { changeTrapStatus(); }
};

/// Raises its spikes the first time the player steps on it.
class Obstacle1_Saw : public Component {
public:
    std::vector<Ref<Object>> listSpike;
    bool isMoveSpike = false;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A saw that spins, and may slide from side to side.
class Obstacle5_Saw_Horizontal_Movement : public Component {
public:
    bool moving = true;
    bool moveFromLeft = true;
    float movementRange = 3;
    float timeMove = 2;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void slide(float way);
};

enum class SpinAxis { x, y, z, xyz };

/// Spins without end.
class Obstacle_SelfSpinner : public Component {
public:
    Ref<Object> pivotRotate;
    bool isRotate = true;
    SpinAxis spinningAxis = SpinAxis::y;
    float timePerRound = 2;
    float speed = 1;
    bool clockwise = true;

protected:
    void onFirstFrame() override;
};

/// A spiked ball that rolls along its x axis and starts again from where it began when it meets something.
class Spikers : public Obstacle_SelfSpinner {
public:
    Vec3 posSpikes{0};
    Ref<Object> pivotTransform;
    float bonusRandomSpeed = 1;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::brawler
