#include "games/stealth/prophide/boss_controller.h"

#include "engine/tween/motion.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/enemy_controller.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kArrived = 2;
constexpr float kAtStage = 1;
constexpr float kTurnSeconds = 0.3f;
constexpr float kFade = 0.1f;
constexpr tween::Jump kThrow{.height = 5, .count = 1};
constexpr float kThrowSeconds = 0.7f;
const Vec3 kHeldAllyAt(0.01228445f, -0.2027102f, -0.07308207f);
const Vec3 kHeldPlayerAt(0.0364f, -0.2186f, -0.0685f);
const Vec3 kHeldTurn(6.984f, 15.592f, 9.029f);
const Vec3 kStageCamera(0, 7, 13);

GameManager& game() {
    return *GameManager::Instance();
}

ItemMap& itemMap() {
    return *game().levelController->itemMap;
}

InGameScreen& inGameScreen() {
    return *game().uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen);
}

CameraController& camera() {
    return *game().cameraController;
}

/// A jump zone is headed for at its landing point. A body in no zone is not in a jump zone.
Vec3 approach(const Ref<ZoneCollider>& zone, Vec3 body) {
    return zone && zone->isJump ? zone->posJump->position() : body;
}

}  // namespace

void BossController::Initialize(LevelController& level) {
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
    const Vec3 at = object().position();
    return glm::distance(Vec2(at.x, at.z), Vec2(point.x, point.z));
}

Vec3 BossController::playerTarget() const {
    return approach(playerController->zoneCollider, playerController->object().position());
}

Routine BossController::enter() {
    animator->setFloat("speed", 1);
    idAllyCheck = 0;
    checkMove();
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayOneShot("brumbleVantor", 1);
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
    AudioController::Instance->PlayOneShot("Monster Bite", 0.7f);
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

Routine BossController::leave() {
    const Vec3 back = itemMap().posBossMove->position();
    const float seconds = across(back) / std::max(navMeshAgent->speed, 0.1f);
    tween::lookAtLevel(object(), back, seconds / 3).ease(Ease::Linear);
    animator->setFloat("speed", 1);
    auto& screen = inGameScreen();
    for (Object* hidden : {&screen.showBossBnt->object(), &screen.showPlayerBnt->object(), screen.rec.get()}) {
        hidden->setActive(false);
    }
    camera().folowBoss();
    co_await tween::move(object(), {back.x, object().position().y, back.z}, seconds).ease(Ease::Linear);
    camera().isCamViewEnd = true;
    const Vec3 out = itemMap().posSpawnBoss->position();
    co_await tween::lookAtLevel(object(), out, 0.5f).ease(Ease::Linear);
    co_await tween::move(object(), out, 1.5f).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().CloseTheDoor();
}

void BossController::moevEndLose() {
    posMove = itemMap().PosBosEnd->position();
    isMoveEnd = true;
    setAgent(true);
    isActive = true;
    auto& screen = inGameScreen();
    screen.showBossBnt->object().setActive(false);
    screen.showPlayerBnt->object().setActive(false);
    camera().folowBoss();
}

Routine BossController::stageLoss() {
    tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    camera().isCamViewEnd = true;
    camera().domeCam(object().position() + kStageCamera + posShow);
    camera().doRotateCam(rosCam);
    co_await seconds(1.5f);
    animator->crossFade("ActionSmile", kFade, Animator::kUpperLayer);
    AudioController::Instance->PlayOneShot("Laugh 2", 0.7f);
    inGameScreen().barTut->setActive(true);
    co_await seconds(2);
    attackPlayer();
}

void BossController::attackPlayer() {
    camera().folowPlayer();
    playerController->seekPlayer();
    inGameScreen().barTut->setActive(false);
    posMove = playerTarget();
    setAgent(true);
    isMovePlayer = true;
}

void BossController::PlayerDie() {
    Object& copy = *playerController->animatorClone->object().parent();
    copy.setParent(posParent, Keep::LocalPose);
    copy.setLocalPosition(kHeldPlayerAt);
    copy.setLocalEuler(kHeldTurn);
    playerController->PlayerDie();
    run(carryOff());
}

Routine BossController::carryOff() {
    const Vec3 end = itemMap().PosBosEnd->position();
    const Vec3 to(end.x, object().position().y, end.z);
    animator->setFloat("speed", 1);
    co_await tween::move(object(), to, across(to) / std::max(navMeshAgent->speed, 0.1f)).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().isCamViewEnd = true;
    camera().domeCam(object().position() + kStageCamera + posShowEnd);
    camera().doRotateCam({15, -180, 0});
    co_await tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    co_await seconds(1);
    animator->crossFade("NuotPlayer", kFade);
    co_await seconds(1.5f);
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayOneShot("brumbleVantor", 1);
    animator->crossFade("Sing", kFade, Animator::kUpperLayer);
    co_await seconds(3.5f);
    game().OnLose();
}

void BossController::actionDestroyPlayer() {
    Object& copy = *playerController->animatorClone->object().parent();
    copy.setParent(object());
    run(throwPlayer(&copy));
}

Routine BossController::throwPlayer(Ref<Object> copy) {
    co_await tween::jump(*copy, posDes->position(), kThrowSeconds, kThrow);
    copy->setActive(false);
    burst();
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
    AudioController::Instance->PlayOneShot("Monster Bite", 0.7f);
}

}  // namespace funfair::HN
