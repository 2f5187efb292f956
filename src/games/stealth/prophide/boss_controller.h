#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::HN {

class EnemyController;
class LevelController;
class PlayerController;

/// The seeker: it comes in through the gate, visits each ally in spawn order and then the player, and eats whoever is
/// badly hidden. A well hidden player sees it out; a badly hidden one is eaten.
class BossController : public Component {
public:
    /// How near the body being visited counts as reached, across the floor.
    static constexpr float kReach = 8;

    bool isActive = false;
    bool isSeekPlayer = false;
    bool isMoveEnd = false;
    bool isMovePlayer = false;
    bool isPlayer = false;
    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    int idAllyCheck = 0;
    Vec3 posMove{0};
    /// Where a caught body is held, and where it is thrown.
    Ref<Object> posParent, posDes;
    Ref<EnemyController> enemyController;
    Ref<PlayerController> playerController;
    float dis = 0;
    /// Their heights pick the attack: "Attack1" for the first.
    std::vector<Ref<Object>> checkPoint;
    Ref<LevelController> levelController;
    /// Where a thrown body lands, it bursts into stars and stuffing.
    Ref<ParticleSystem> fxThrown;
    /// The camera's angles and offsets in the lose scene and in the eating.
    Vec3 rosCam{0}, posShow{0}, posShowEnd{0};

    void initialize(LevelController& level);
    void startActionBoss() { run(enter()); }
    /// The next body to visit.
    void checkMove();
    void checkAttack();
    void checkAttackPlayer();
    void chekAnim(Vec3 position);
    void nextMove();
    void moevEndWin() { run(leave()); }
    void moevEndLose();
    void loseGame() { run(stageLoss()); }
    void attackPlayer();
    /// The animation events.
    void enemyDie();
    void PlayerDie();
    void actionDestroyEnemy();
    void actionDestroyPlayer();

private:
    void onFrame() override;
    Routine enter();
    Routine turnTo(Vec3 point);
    Routine attackAlly();
    Routine attackThePlayer();
    Routine throwAlly();
    Routine throwPlayer(Ref<Object> copy);
    Routine leave();
    Routine stageLoss();
    Routine carryOff();
    void setAgent(bool on);
    void burst();
    Vec3 playerTarget() const;
    float across(Vec3 point) const;
};

/// On the boss's model, for its animations to call.
class EventBoss : public Component {
public:
    Ref<BossController> bossController;

    void attack();
    void destroyEnemy();
    void destroyPlayer();
    void playAudio();
};

}  // namespace funfair::HN
