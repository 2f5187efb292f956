#include "games/stealth/prophide/boss_controller.h"

#include "engine/tween/motion.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/prophide/boss_stage.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/enemy_controller.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::HN {
using namespace boss_stage;

void BossController::initialize(LevelController& level) {
    levelController = &level;
    animator->rebind();
    isActive = isSeekPlayer = isMoveEnd = isMovePlayer = isPlayer = false;
    playerController = game().playerController;
    setAgent(false);
    object().setEuler({0, itemMap().RosBoss, 0});
}

void BossController::setAgent(bool on) {
    navMeshAgent->setEnabled(on);
}

float BossController::across(Vec3 point) const {
    return maths::flatDistance(object().position(), point);
}

Vec3 BossController::playerTarget() const {
    return approach(playerController->zoneCollider, playerController->object().position());
}

Routine BossController::enter() {
    animator->setFloat("speed", 1);
    idAllyCheck = 0;
    checkMove();
    if (GameHelper::checkLevelXaDu()) AudioController::instance->playOneShot("brumbleVantor", 1);
    animator->crossFade("Sing", kFade, Animator::kUpperLayer);
    co_await tween::move(object(), itemMap().posBossMove->position(), 1).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    co_await seconds(3);
    animator->setFloat("speed", 0);
    setAgent(true);
    isActive = true;
}

void BossController::checkMove() {
    const auto& allies = levelController->enemyControllers;
    if (idAllyCheck < std::ssize(allies)) {
        enemyController = allies[idAllyCheck];
        const auto& zone = enemyController->zoneCollider;
        posMove = zone && zone->isJump ? enemyController->posMove : enemyController->object().position();
        ++idAllyCheck;
        return;
    }
    isSeekPlayer = true;
    posMove = playerTarget();
}

void BossController::onFrame() {
    if (isMovePlayer) {
        navMeshAgent->setDestination(posMove);
        animator->setFloat("speed", 1);
        dis = across(playerController->object().position());
        if (across(posMove) <= kArrived || dis <= kReach) {
            isMovePlayer = false;
            setAgent(false);
            animator->setFloat("speed", 0);
            checkAttackPlayer();
        }
    }
    if (!isActive) return;
    navMeshAgent->setDestination(posMove);
    animator->setFloat("speed", 1);
    if (!isMoveEnd) {
        const Vec3 body = isSeekPlayer ? playerController->object().position() : enemyController->object().position();
        dis = across(body);
        if (dis <= kReach || across(posMove) <= kArrived) {
            isActive = false;
            setAgent(false);
            animator->setFloat("speed", 0);
            checkAttack();
        }
    } else if (across(itemMap().PosBosEnd->position()) <= kAtStage) {
        isActive = false;
        setAgent(false);
        animator->setFloat("speed", 0);
        loseGame();
    }
}

void BossController::checkAttack() {
    if (isSeekPlayer) return playerController->isZone ? moevEndWin() : moevEndLose();
    if (enemyController->isZone) return nextMove();
    run(attackAlly());
}

void BossController::nextMove() {
    checkMove();
    setAgent(true);
    isActive = true;
}

Routine BossController::turnTo(Vec3 point) {
    co_await tween::lookAtLevel(object(), point, kTurnSeconds).ease(Ease::Linear).onPhysicsClock();
}

Routine BossController::attackAlly() {
    const Vec3 at = enemyController->object().position();
    co_await turnTo(at);
    chekAnim(at);
}

void BossController::checkAttackPlayer() {
    run(attackThePlayer());
}

Routine BossController::attackThePlayer() {
    const Vec3 at = playerController->object().position();
    co_await turnTo(at);
    isPlayer = true;
    chekAnim(at);
}

void BossController::chekAnim(Vec3 position) {
    int nearest = 0;
    for (int i = 1; i < std::ssize(checkPoint); ++i) {
        const auto gap = [&](int k) { return std::abs(checkPoint[k]->position().y - position.y); };
        if (gap(i) < gap(nearest)) nearest = i;
    }
    AudioController::instance->playOneShot("Monster Bite", 0.7f);
    animator->crossFade(fmt::format("Attack{}", nearest + 1), kFade);
}

void BossController::enemyDie() {
    Object& ally = enemyController->object();
    ally.setParent(posParent, Keep::LocalPose);
    ally.setLocalPosition(kHeldAllyAt);
    ally.setLocalEuler(kHeldTurn);
    enemyController->enemyDie();
}

void BossController::actionDestroyEnemy() {
    run(throwAlly());
}

Routine BossController::throwAlly() {
    Object& ally = enemyController->object();
    ally.setParent(object());
    co_await tween::jump(ally, posDes->position(), kThrowSeconds, kThrow);
    ally.setActive(false);
    burst();
    co_await seconds(1.5f);
    nextMove();
}

void BossController::burst() {
    if (!fxThrown) return;
    fxThrown->object().setPosition(posDes->position());
    fxThrown->play();
}

void EventBoss::attack() {
    bossController->isPlayer ? bossController->PlayerDie() : bossController->enemyDie();
}

void EventBoss::destroyEnemy() {
    if (!bossController->isPlayer) bossController->actionDestroyEnemy();
}

void EventBoss::destroyPlayer() {
    bossController->actionDestroyPlayer();
}

void EventBoss::playAudio() {
    AudioController::instance->playOneShot("Monster Bite", 0.7f);
}

}  // namespace funfair::HN
