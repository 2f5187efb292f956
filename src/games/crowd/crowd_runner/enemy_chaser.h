#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::crowd_runner {

class EnemyFactory;
class CrowdController;
class EndingDefend;
class EnemyChaser;
class TriggerChangeDirection;

/// On a chaser's body, for what hits it.
class ChaserCollider : public Component {
public:
    Ref<EnemyChaser> enemyChaser;
};

/// A chaser that touches a runner trades its life for the runner's.
class TriggerKill : public Component {
public:
    Ref<EnemyChaser> chaser;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Comes after the crowd along the road, closes in, and takes one runner with it.
class EnemyChaser : public Component {
public:
    float healthPoint = 3;
    /// What a life starts at; each life changes `speed` on the way.
    float templateSpeed = 15;
    Ref<Animator> animator;
    Ref<TriggerKill> triggerKill;
    /// The model, which leans towards the crowd.
    Ref<Object> Root;
    Ref<MeshRenderer> skin;
    Colour matStart{1, 1, 1, 1};
    Colour matDeath{0.45f, 0.42f, 0.5f, 1};
    PoolKind hitFx;

    bool isActive = false;
    float speed = 0;
    float currentHealthPoint = 0;
    int state = 0;
    int endingState = 0;
    /// The last fight moves it.
    bool isEndDing = false;
    bool isZero = true;
    bool invincible = false;
    Ref<EndingDefend> endingDefend;

    void initialize(EnemyFactory& factory, CrowdController& crowd, bool generateEnemy);
    void takeDamage(DamageInfo damageInfo);
    void deadTrap();
    void die();

private:
    void onEnable() override;
    void onFrame() override;
    void setRoot();
    void handleChasing();
    void handleRotate();
    void checkError(const Vec3& projected);
    void dieAndReturn(float delay);

    Ref<EnemyFactory> factory;
    Ref<CrowdController> crowdController;
    std::vector<Ref<TriggerChangeDirection>> triggerChanges;
    float timer = 0;
    float turningTimer = 0;
    float turnAngle = 0;
    float generationTime = 0;
    bool isGeneratingEnemies = false;
};

}  // namespace funfair::crowd_runner
