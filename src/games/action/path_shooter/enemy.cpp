#include "games/action/path_shooter/enemy.h"

#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/rocket.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kSpeedPerLevel = 0.2f;
/// Hit points grow by this share a level, and faster from `kToughFrom` on.
constexpr float kHardeningPerLevel = 0.03f;
constexpr float kToughHardeningPerLevel = 0.1f;
constexpr int kToughFrom = 11;
constexpr float kSpeedSpread = 1;
constexpr float kAttackFade = 0.1f;

std::string boom() {
    return fmt::format("bum{}", Random::inclusive(1, 2));
}

}  // namespace

void VantorTabEnemy::initialize(VantorTabLevelManager& levelManager) {
    const int level = VantorTabGameManager::Level();
    levelManager_ = levelManager;
    target = VantorTabGameManager::instance->player;
    speed += kSpeedPerLevel * static_cast<float>(level);
    const float hardening = level < kToughFrom ? kHardeningPerLevel : kToughHardeningPerLevel;
    hp *= 1 + hardening * static_cast<float>(level);
    gold *= level + 1;
    currentHp = hp;
    hpBar->UpdateBar(1);
    VantorTabGameManager::instance->onFinishGame.add(this, &VantorTabEnemy::onFinish);
    animatorHandle->initialize(*this);
    object().setActive(false);
    characterController = object().get<CharacterController>();
    speed = Random::range(speed - kSpeedSpread, speed + kSpeedSpread);
    SetCollider(false);
}

void VantorTabEnemy::SetHPSize(float factor) {
    size = factor;
    hp *= factor;
    currentHp *= factor;
    if (factor >= 1) gold = static_cast<int>(static_cast<float>(gold) * factor);
}

void VantorTabEnemy::SetCollider(bool isTrigger) {
    const auto& colliders = animatorHandle->colliders();
    for (std::size_t i = 1; i < colliders.size(); ++i) {
        colliders[i]->setTrigger(!isTrigger);
        colliders[i]->setEnabled(isTrigger);
    }
}

void VantorTabEnemy::activate() {
    standOnGround(object(), kGroundProbe);
    isActive = true;
    object().setActive(true);
    spawnFX->play();
    if (screamSFX) screamSFX->play();
    animatorHandle->animator().setBool("IsRun", true);
}

Vec3 VantorTabEnemy::centre() const {
    return object().position() + axis::up * (characterController->height() / 2 * object().worldScale().y);
}

void VantorTabEnemy::onFrame() {
    if (!isActive || !VantorTabGameManager::isPlaying()) return;
    VT_Player& player = *target;
    const float distance = glm::distance(object().position(), player.object().position());
    VantorTabWaveEnemy& wave = levelManager_->currentLevel->currentWave();
    if (distance <= kShootingPathReach && !wave.path2.empty() && !player.hasPathShot) {
        player.path = wave.path2;
        player.typeMove = 0;
        player.hasPathShot = true;
        player.indexPath = 0;
    }
    distance <= kKillReach ? catchPlayer() : approach();
}

void VantorTabEnemy::catchPlayer() {
    VT_Player& player = *target;
    player.Die();
    player.cameraPL->object().lookAt(centre());
    AudioController::instance->playOneShot(boom());
    if (typeEnemy == TypeEnemy::Air) SpawnRocket();
    if (typeEnemy == TypeEnemy::Ground) animatorHandle->animator().crossFade("Attack", kAttackFade);
}

void VantorTabEnemy::approach() {
    chase(*characterController, target->object().position(), speed, typeEnemy == TypeEnemy::Ground);
}

void VantorTabEnemy::Damge(float damge, Vec3 /*dir*/) {
    currentHp -= damge;
    hpBar->UpdateBar(currentHp / hp);
    if (currentHp > 0) return;
    hpBar->deactivate();
    animatorHandle->TakeDamage(object().position());
}

void VantorTabEnemy::Death() {
    isActive = false;
    characterController->setEnabled(false);
    RandomBom();
    VantorTabGameManager::instance->dataManager->AddGold(gold);
    onEnemyDie();
}

void VantorTabEnemy::RandomBom() {
    // It stays behind, so that clearing the wave at once does not cut it short.
    bomFx->object().setParent(object().parent());
    bomFx->play();
    AudioController::instance->playOneShot(boom());
    if (screamSFX) screamSFX->stop();
}

void VantorTabEnemy::onFinish() {
    if (object().isActive()) animatorHandle->animator().setBool("IsRun", false);
}

void VantorTabEnemy::SpawnRocket() {
    if (!rocketPrf) return;
    Object& made = instantiate(rocketPrf, RocketHolder);
    Rocket& rocket = *made.get<Rocket>();
    rocket.enemy = *this;
    rocket.active = true;
}

}  // namespace funfair::VanTorTab
