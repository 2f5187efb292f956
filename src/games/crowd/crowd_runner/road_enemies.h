#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

class AllyRunner;

/// An enemy that waits on the road for the crowd. Its body is a trigger volume that the crowd runs into.
class EnemyRoad : public Component {
public:
    Ref<Animator> animator;
    /// Goes off where it dies.
    Template deathFx;
    float speed = 8;
    float attackRange = 1.5f;
    Ref<AllyRunner> target;
    bool active = false;

    virtual void updateLogic() = 0;
    virtual void triggerEnter(Collider& other) = 0;
    virtual void die() = 0;

protected:
    /// Steps towards the target across the ground and faces the way it goes.
    void stepTowards(Vec3 to, float distance);
    /// An explosion a little above it, then it is gone.
    void burst();

private:
    void onFrame() override { updateLogic(); }
    void onTriggerEnter(Collider& other) override { triggerEnter(other); }
};

/// Grabs the first member that comes near: the member runs out to it, and it strikes the member down.
class Zombie : public EnemyRoad {
public:
    enum State { Chasing, Striking, Done };
    float timer = 0;
    int state = Chasing;

    void updateLogic() override;
    void triggerEnter(Collider& other) override;
    void die() override;

private:
    void onFirstFrame() override;
};

/// Runs after the first member that comes near, ever faster, and blows up beside it, taking two with it.
class Creeper : public EnemyRoad {
public:
    Ref<MeshRenderer> render;
    /// Speed gained each second of the chase.
    float kIncreSpeed = 20;
    float explodeRadius = 2;
    LayerMask layerTarget;

    void updateLogic() override;
    void triggerEnter(Collider& other) override;
    void die() override;

private:
    void onFirstFrame() override;
};

/// On a road enemy's model, for the moments of its clips: the bomb it holds leaves its hand and lands on its target.
class EnemyRoadAnimationEvent : public Component {
public:
    Ref<EnemyRoad> enemyRoad;
    /// Its first child is the fuse's effect, lit as it flies.
    Ref<Object> bomb;

    /// A moment that asks for nothing.
    void killTarget() {}
    void throwBomb();
};

/// Puts one of its road enemies on the road.
class EnemySpawner : public Component {
public:
    std::vector<Template> enemyOnRoads;
    int enemyID = 0;
    bool isRandom = false;

private:
    void onFirstFrame() override;
};

/// One who leaps into the crowd; its body is deadly until it has landed.
class EnemyJump : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> model;
    Ref<Object> jumpEndPosition;
    Ref<ParticleSystem> fx;

    void jump(Vec3 position);

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// A row of jumpers beside the road, who leap one after the other to where the crowd will be when the crowd passes
/// its volume.
class EnemyJumpSwap : public Component {
public:
    int countSwap = 3;
    Template enemyJump;
    std::vector<Ref<EnemyJump>> listEnemyJump;
    Ref<Object> endPosition;
    int position = 0;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    Routine jumpInTurn();
    RoutineSlot jumps_;
};

}  // namespace funfair::crowd_runner
