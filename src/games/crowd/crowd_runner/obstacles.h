#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "games/crowd/crowd_runner/hazards.h"

/// The rest of the road's moving hazards: each loops from its first frame, waits for a floor button, or goes off when a
/// body enters its volume.
namespace funfair::crowd_runner {

/// A long box that slides to the left and back.
class MovingLongBox : public LoopingObstacle {
public:
    bool moving = true;
    float movingTime = 2;

private:
    int steps() const override { return moving ? 2 : 0; }
    Tween step(int index) override;
};

/// A panel that slides across the road and back, or drops onto it and rises again.
class MovingPanel : public LoopingObstacle {
public:
    bool horizontalMove = true;
    float verticalMovingTime = 1.5f;
    bool movingFromLeft = true;
    bool movingFromTop = true;

private:
    int steps() const override { return 2; }
    int firstStep() const override { return (horizontalMove ? movingFromLeft : movingFromTop) ? 0 : 1; }
    Tween step(int index) override;
};

/// A ball that leaps up, falls, squashes on landing and leaps again.
class MobileSphere : public LoopingObstacle {
public:
    bool initializeInAir = false;

private:
    int steps() const override { return 3; }
    int firstStep() const override { return initializeInAir ? 1 : 0; }
    Tween step(int index) override;
};

/// A ball that swells and shrinks where it stands.
class ImmobileSphere : public LoopingObstacle {
    int steps() const override { return 2; }
    Tween step(int index) override;
};

/// A spring that shoots out sideways and draws back.
class BouncingSprings : public LoopingObstacle {
    int steps() const override { return 2; }
    Tween step(int index) override;
};

/// A saw that stands still.
class StillSaw : public Component {};

/// A saw that slides across the road and back.
class SawMovingAcross : public LoopingObstacle {
public:
    bool moving = true;
    bool moveFromLeft = true;
    float movementRange = 6;

private:
    int steps() const override { return moving ? 2 : 0; }
    int firstStep() const override { return moveFromLeft ? 0 : 1; }
    Tween step(int index) override;
};

/// A saw that a floor button raises out of its slot, sends across the road once and sinks again.
class TriggeredSaw : public TriggeredObstacle {
public:
    void changeTrapStatus() override;
};

/// A wall of spikes at the road's side that stabs across and draws back.
class StabbingSpikeWall : public LoopingObstacle {
public:
    bool leftSide = true;
    float movementRange = 2.7f;

private:
    int steps() const override { return 2; }
    Tween step(int index) override;
    bool mirrored_ = false;
};

/// A spiked barrier that a floor button swings shut across the road, once.
class OpeningSpikeBarrier : public TriggeredObstacle {
public:
    bool startRotateCloclwise = true;

    void changeTrapStatus() override;
};

/// A spiked barrier that swings half a turn one way, settles, and swings back.
class SpinningSpikeBarrier : public LoopingObstacle {
    int steps() const override { return 4; }
    Tween step(int index) override;
};

/// A spiked roller that rolls forward, sinks, rolls back and rises.
class RollingSpikeCylinder : public LoopingObstacle {
public:
    float yRange = 2;
    float zRange = 6;
    float phaseTime = 1;
    float stallTime = 0.2f;

private:
    int steps() const override { return 4; }
    Tween step(int index) override;
};

/// Two pendulums that lift and drop in turn.
class DualRotatingPendulums : public LoopingObstacle {
public:
    Ref<Object> rotatingPart1, rotatingPart2;
    bool canRotate = true;

private:
    int steps() const override { return canRotate ? 4 : 0; }
    Tween step(int index) override;
};

/// A trap whose own animation a floor button starts, with a clang a moment later.
class AnimatedTrap : public TriggeredObstacle {
public:
    Ref<Animator> anim;

    void changeTrapStatus() override;
};

/// Boxing gloves on display, which do nothing.
class BoxingGlovesOnShow : public Component {
public:
    std::vector<Ref<Object>> boxings;
};

/// Jaws that snap shut on the first body that steps between them.
class RoadBearTrap : public TriggeredObstacle {
private:
    void onTriggerEnter(Collider& other) override;
};

/// A boxing glove on a spring that a floor button fires across the road.
class BoxingGlove : public TriggeredObstacle {
public:
    void changeTrapStatus() override;
};

/// A one-off animation, such as a falling tree, that starts when a body enters its volume.
class ObstacleAnimation : public Component {
public:
    Ref<ClipPlayer> anim;
    std::string name;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A cannon that fires a ball along the road, against its own facing, every `repeatTime` seconds.
class ObstacleCannon : public Component {
public:
    /// The ball that waits in the barrel; each shot leaves a copy of it there.
    Ref<Object> bulletRef;
    Template bullet;
    float repeatTime = 3;
    float speedBullet = 20;
    Ref<Object> currentBullet, bulletShoot;
    Vec3 positionSpawn{0};
    bool isActive = false;
    float countTime = 0;

    void shoot();

private:
    void onFirstFrame() override;
    void onFrame() override;
    Routine fire();
    RoutineSlot firing_;
};

/// Something that slides from side to side at an even pace.
class ObstacleMoving : public LoopingObstacle {
public:
    float offset = 4;
    float delay = 0;
    float duration = 1;
    bool isRight = true;

private:
    int steps() const override { return 2; }
    int firstStep() const override { return isRight ? 0 : 1; }
    Tween step(int index) override;
};

/// A pendulum that swings between two angles at an even pace.
class ObstaclePendulum : public Component {
public:
    float leftAngleLimit = -60;
    float rightAngleLimit = 60;
    float speed = 2;
    float delay = 0;
    bool isRight = true;

private:
    void onFirstFrame() override;
    void swing(bool right);
};

/// Turns for ever about the vertical.
class ObstacleRolling : public Component {
public:
    float speed = 10;
    int direction = 1;

private:
    void onFrame() override;
};

/// A gun that turns to follow a body in its volume. It has nothing to fire, so it only watches.
class MachineGunObstacle : public Component {
public:
    float time = 0;
    bool isEnter = false;
    Ref<Object> target;
    bool canShoot = true;
    /// What turns to follow the target.
    Ref<Object> turret;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onPhysicsStep() override;
    void onFrame() override;
};

}  // namespace funfair::crowd_runner
