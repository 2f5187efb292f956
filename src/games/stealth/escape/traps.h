#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

// The movers of the traps. They only move things: a trap kills because its deadly part is tagged "trap".
namespace funfair::Escape {

/// Snaps shut at whatever comes into its trigger.
class BearTrap : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Springs, by its animator, when the player comes into its trigger.
class BearTrapEscape : public Component {
public:
    Ref<Animator> ani;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A boxing glove on a spring that punches out and draws back.
class ObjectBoxing : public Component {
public:
    Ref<Object> spring, boxing;
    float speed = 0.1f;
    float delay = 1;

private:
    void onFirstFrame() override { Punch(); }
    void Punch();
    void stop();
};

/// Slides to and fro along its local x.
class ObjectMove : public Component {
public:
    bool moving = true;
    bool moveFromLeft = false;
    float movementRange = 4;
    float speed = 1;
    float delay = 0.5f;

private:
    void onFirstFrame() override;
    void MoveRight();
    void MoveLeft();
};

/// Swings like a pendulum, about z, or about x for a stamp.
class ObjectShake : public Component {
public:
    float timeARound = 3;
    float timeDelay = 0;
    float angleBegin = 0;
    float angleTarget = 75;
    bool oneDir = false;
    bool isStamping = false;

private:
    void onFirstFrame() override { SlideRight(); }
    void SlideRight();
    void SlideLeft();
};

/// A ball that rolls off along z at its speed at the start.
class SpikeBall : public Component {
public:
    Ref<Rigidbody> body;
    bool isRoll = true;
    float speed = 10;

private:
    void onFirstFrame() override;
};

/// Spikes that sink and rise again, unless they stand still.
class SpikeStatic : public Component {
public:
    float speed = 0.5f;
    float delay = 1;
    bool isStatic = false;

private:
    void onFirstFrame() override {
        if (!isStatic) Down();
    }
    void Down();
    void Up();
};

/// Turns about one of its own axes (1 x, 2 y, 3 z); with `isFlipRot`, it swings between about 2 and 180 degrees.
class RotateTrap : public Component {
public:
    int rotateXYZ = 2;
    /// Degrees a second.
    float speed = 90;
    bool isFlipRot = false;

private:
    void onFrame() override;
};

/// Goes round its points, at its own height.
class TrapMovement : public Component {
public:
    float speed = 3;
    std::vector<Vec3> movePoss;
    int nextMovePos = 0;

private:
    void onFirstFrame() override { nextMovePos = 0; }
    void onFrame() override;
};

}  // namespace funfair::Escape
