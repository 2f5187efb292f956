#include "games/stealth/boxrace/characters.h"

#include "engine/physics/physics.h"
#include "engine/scene/later.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/sound/audio_controller.h"

namespace funfair::D {
namespace {

constexpr float kFade = 0.1f;
constexpr float kDeathDelay = 0.4f;
constexpr float kBlowSeconds = 1;
constexpr float kFootstepLoudest = 0.8f;
const Colour kGreen(0, 1, 0, 1);
const Colour kRed(1, 0, 0, 1);

/// -20 to 19.9, pushed out of the middle band.
float clearOfMiddle() {
    const float r = static_cast<float>(Random::below(-200, 200)) * 0.1f;
    return r > 0 ? r + D_AiCharacter::kClearOfMiddle : r - D_AiCharacter::kClearOfMiddle;
}

int moveRandomTurns() {
    return Random::inclusive(1, 3);
}

D_GameManager& game() {
    return *D_GameManager::instance;
}

void notify(std::string text, Colour colour) {
    D_ItemUI::instance->showNotification(std::move(text), colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

float D_AiCharacter::idleSeconds() {
    return static_cast<float>(Random::inclusive(10, 19)) * 0.1f;
}

void D_AiCharacter::init(D_LevelManager& level) {
    levelManager = level;
    player = D_Player::instance.get();
    speed = kSpeed;
    navMeshAgent->setEnabled(false);
    timeWait = 0;
    timeDelayRandom = idleSeconds();
    D_ItemMap& map = *level.currentMap;
    posMove = map.randomWaypoint();
    animator->setFloat("speed", 0);
    const float x = clearOfMiddle();
    const float z = clearOfMiddle();
    object().setPosition({x, object().position().y, z});
    isDead = isHide = isNearby = false;
    navMeshAgent->setEnabled(true);
    animator->object().setActive(true);
    objDead->setActive(false);
    aiState = AiState::Idle;
    itemController = map.itemControllers.empty() ? Ref<D_ItemController>() : Random::pick(map.itemControllers);
    audioSource->stop();
    skinChar->initialize();
    const Colour own = colour();
    nameUI->colour = own;
    if (const Ref<MeshRenderer> marker = arrowObj->get<MeshRenderer>()) marker->tint = own;
    if (const Ref<MeshRenderer> pile = objDead->getInChildren<MeshRenderer>(Search::IncludeInactive)) pile->tint = own;
}

Colour D_AiCharacter::colour() const {
    if (colors.empty()) return colours::white;
    return colors[std::clamp(skinChar->rand, 0, static_cast<int>(colors.size()) - 1)];
}

void D_AiCharacter::selectName(std::string name) {
    nameBot = std::move(name);
    nameUI->text = nameBot;
}

void D_AiCharacter::onFrame() {
    if (game().isOver() || isDead) {
        navMeshAgent->setEnabled(false);
        return;
    }
    navMeshAgent->speed = game().isPause ? 0.0f : static_cast<float>(speed);
    const Vec3 at = object().position();
    const Vec3 playerAt = player->object().position();
    arrowObj->lookAt({playerAt.x, arrowObj->position().y, playerAt.z});
    const float apart = maths::flatDistance(at, playerAt);
    if (apart < kFootstepReach) audioSource->volume = std::min(2 / std::max(apart, 0.01f), kFootstepLoudest);
    step();
    takeCover();
}

void D_AiCharacter::step() {
    const Vec3 at = object().position();
    D_ItemMap& map = *levelManager->currentMap;
    switch (aiState) {
        case AiState::Idle:
            timeWait += Time::delta();
            if (timeWait < timeDelayRandom) return;
            timeDelayRandom = idleSeconds();
            timeWait = 0;
            aiState = AiState::AutoMove;
            audioSource->play();
            animator->setFloat("speed", 1);
            navMeshAgent->resume();
            return;
        case AiState::AutoMove: {
            navMeshAgent->setDestination(posMove);
            if (maths::flatDistance(at, posMove) > kWaypointReached) return;
            posMove = map.randomWaypoint();
            const int draw = Random::inclusive(0, 9);
            if (draw <= 2) return;
            if (draw <= 5) {
                aiState = AiState::Idle;
                animator->setFloat("speed", 0);
                audioSource->stop();
                navMeshAgent->stop();
                return;
            }
            if (map.itemControllers.empty()) return;
            itemController = Random::pick(map.itemControllers);
            if (!itemController->isTutorial) aiState = AiState::FindItem;
            return;
        }
        case AiState::FindItem:
            if (!itemController || itemController->took) {
                aiState = AiState::AutoMove;
                return;
            }
            navMeshAgent->setDestination(itemController->object().position());
            return;
        case AiState::ReturnItem: navMeshAgent->setDestination(kGreenAreaPoint); return;
    }
}

void D_AiCharacter::takeCover() {
    const D_BossController* boss = levelManager->currentbossController.get();
    if (!boss) return;
    dirBoss = glm::distance(object().position(), boss->object().position());
    if (!game().isStartGame) return;
    if (dirBoss <= kBossNear && !isNearby) {
        isNearby = true;
        if (Random::below(0, 100) > kStaysOut) return;
        tween::jumpLocal(*animBox, {0, 1.5f, 0}, 0.4f, {.height = 3}).ease(Ease::Linear);
        tween::scale(*animBox, Vec3(3), 0.4f).ease(Ease::Linear);
        tween::scale(animator->object(), Vec3(0.5f), 0.5f).delay(0.16f).ease(Ease::Linear);
        speed = kHiddenSpeed;
        isHide = true;
    } else if (dirBoss > kBossNear && isHide) {
        isHide = false;
        run(later(static_cast<float>(Random::inclusive(10, 24)) * 0.1f, [this] { openBox(); }));
    }
}

void D_AiCharacter::openBox() {
    animator->setFloat("speed", 1);
    tween::jumpLocal(*animBox, {1.3f, 1.7f, 0}, 0.4f, {.height = 3}).ease(Ease::Linear);
    tween::scale(*animBox, {0.2f, 1, 1}, 0.4f).ease(Ease::Linear);
    tween::scale(animator->object(), Vec3(kBodyScale), 0.5f).ease(Ease::Linear).onComplete({this, [this] {
                                                                                                isNearby = false;
                                                                                            }});
    speed = kSpeed;
}

void D_AiCharacter::onTriggerEnter(Collider& other) {
    if (isDead || game().isOver()) return;
    if (const Ref<D_ItemController> box = other.object().get<D_ItemController>()) {
        if (!isHold && !box->took && &other == box->collider.get()) pickUp(*box);
        return;
    }
    if (isHold && other.object().get<D_PosCube>()) deliver();
}

void D_AiCharacter::pickUp(D_ItemController& box) {
    isHold = true;
    itemController = box;
    box.pickUp(false);
    levelManager->currentMap->remove(box);
    Object& carried = box.object();
    carried.setParent(posItem);
    carried.setLocalPosition(Vec3(0));
    carried.setLocalRotation(Quat());
    carried.setLocalScale(Vec3(1));
    navMeshAgent->resume();
    animator->setFloat("speed", 1);
    aiState = AiState::ReturnItem;
    animator->setFloat("moveState", 1);
    notify(nameBot + " found a mystery box", kGreen);
}

void D_AiCharacter::deliver() {
    D_PosCube& green = *levelManager->currentMap->posCube;
    notify(fmt::format("{} put the box in the green area ({}/{})", nameBot, green.idcubeNext + 1,
                       D_ItemUI::instance->countBoxStart),
           kGreen);
    const Ref<D_ItemController> box = itemController;
    if (box && box->tutorialFolow) box->tutorialFolow->destroy();
    isHold = false;
    itemController = {};
    aiState = AiState::AutoMove;
    animator->setFloat("moveState", 0);
    AudioController::instance->playOneShot("Deliver", 0.5f);
    green.parentCube(box);
}

void D_AiCharacter::botDead() {
    if (isDead) return;
    isDead = true;
    death = run(dying());
}

void D_AiCharacter::leaveLevel() {
    std::erase_if(levelManager->aiCharacters, [this](const Ref<D_AiCharacter>& bot) { return bot.get() == this; });
}

Routine D_AiCharacter::dying() {
    co_await seconds(kDeathDelay);
    if (bodyCollider) bodyCollider->setEnabled(false);
    if (isHold && itemController) {
        itemController->dropOnMap(levelManager->object());
        levelManager->currentMap->itemControllers.push_back(itemController);
        D_ItemUI::instance->instructionBnt->object().setActive(!game().isOver());
    }
    isHold = false;
    itemController = {};
    leaveLevel();
    D_ItemUI::instance->botDeath();
    animator->object().setActive(false);
    animBox->setActive(false);
    objDead->setActive(true);
    objDead->setEuler({70, static_cast<float>(Random::inclusive(0, 360)), 0});
    audioSource->stop();
    fxDeath->play();
    AudioController::instance->playOneShot("Killed");
    notify(nameBot + " was killed", kRed);
}

float D_BossController::idleSeconds() {
    return static_cast<float>(Random::inclusive(10, 19)) * 0.1f;
}

void D_BossController::initialize(D_GameManager& game, D_LevelManager& level) {
    gameManager = game;
    levelManager = level;
}

void D_BossController::startGame() {
    object().setPosition({0, 0, 9});
    object().setEuler({0, 180, 0});
    timeWait = 0;
    timeDelayRandom = idleSeconds();
    countMoveRandom = static_cast<float>(moveRandomTurns());
    posMove = levelManager->currentMap->randomWaypoint();
    const int shown = Random::below(0, std::ssize(boss));
    for (int i = 0; i < std::ssize(boss); ++i) boss[i]->object().setActive(i == shown);
    animator = boss[shown];
    audioSource->clip = shown != 0 ? chansawSound : rainBowSound;
    animator->setBool("isLoop", false);
    animator->setFloat("speed", 0);
    navMeshAgent->setEnabled(true);
    speed = kPatrolSpeed;
    isAttack = false;
    bossState = BossState::Idle;
    colliderCheckAttack->object().setActive(false);
}

void D_BossController::onFrame() {
    if (gameManager->isOver() || !gameManager->isStartGame) return;
    navMeshAgent->speed = gameManager->isPause ? 0.0f : speed;
    switch (bossState) {
        case BossState::Idle:
            timeWait += Time::delta();
            animator->setFloat("speed", 0);
            if (timeWait < timeDelayRandom) return;
            timeDelayRandom = idleSeconds();
            timeWait = 0;
            bossState = Random::chance(0.5f) ? BossState::MoveRandom : BossState::AutoMove;
            navMeshAgent->resume();
            if (bossState == BossState::MoveRandom) navMeshAgent->clearPath();
            return;
        case BossState::AutoMove: {
            navMeshAgent->setDestination(posMove);
            dir = maths::flatDistance(object().position(), posMove);
            animator->setFloat("speed", 1);
            if (dir > kWaypointReached) return;
            posMove = levelManager->currentMap->randomWaypoint();
            const int draw = Random::inclusive(0, 2);
            if (draw == 2) {
                bossState = BossState::Idle;
                navMeshAgent->stop();
            } else if (draw == 1) {
                bossState = BossState::MoveRandom;
                navMeshAgent->clearPath();
            }
            return;
        }
        case BossState::MoveRandom:
            timeWait += Time::delta();
            TaticMoveAround();
            animator->setFloat("speed", 1);
            if (bossState == BossState::MoveRandom && timeWait >= kCircleSeconds) toAutoMove();
            return;
        case BossState::StartAttack: attackCharacter(); return;
    }
}

void D_BossController::toAutoMove() {
    timeWait = 0;
    countMoveRandom = static_cast<float>(moveRandomTurns());
    bossState = BossState::AutoMove;
}

Vec3 D_BossController::heading() const {
    const Vec3 at = maths::flat(object().position());
    // A quarter turn about +y takes (x, z) to (z, -x).
    return Vec3(at.z, 0, -at.x) * static_cast<float>(directRevert);
}

void D_BossController::TaticMoveAround() {
    // A turn away from a wall is under way: it turns where it stands.
    if (turning.isRunning()) return;
    CheckGroundInfront();
    if (bossState != BossState::MoveRandom || turning.isRunning()) return;
    RevertDirect();
    const Vec3 way = heading();
    if (glm::length(way) < 1e-4f) return;
    object().setForward(way);
    characterController->move(glm::normalize(way) * speed * Time::delta());
}

void D_BossController::CheckGroundInfront() {
    const Ray ray{object().position() + Vec3(0, kEyeHeight, 0), object().forward()};
    if (!physics::raycast(ray, kWallLook, QueryFilter(groundLayer).solidOnly())) return;
    const float turn = static_cast<float>(Random::inclusive(45, 134));
    turning = tween::rotateLocal(object(), {0, turn, 0}, 0.5f, tween::Turn::Relative);
    countMoveRandom -= 1;
    if (countMoveRandom <= 0 || timeWait >= kCircleSeconds) toAutoMove();
}

void D_BossController::RevertDirect() {
    if (directRevert != 1) return;
    directRevert = -1;
    run(later(static_cast<float>(Random::inclusive(1, 3)), [this] { directRevert = 1; }));
}

void D_BossController::detect(Collider& other) {
    if (gameManager->isOver() || !gameManager->isStartGame || bossState == BossState::StartAttack) return;
    Object& seen = other.object();
    if (const Ref<D_Player> player = seen.get<D_Player>()) {
        if (player->isHide) return;
    } else if (const Ref<D_AiCharacter> bot = seen.get<D_AiCharacter>()) {
        if (bot->isDead || bot->isHide || &other != bot->bodyCollider.get()) return;
        dirBot = 0;
    } else {
        return;
    }
    colliderCheckAttack->setEnabled(false);
    posAttack = seen;
    bossState = BossState::StartAttack;
    turning.kill();
    navMeshAgent->resume();
    timeWait = 0;
    if (audioSource->clip) audioSource->play();
}

void D_BossController::attackCharacter() {
    if (isAttack) return;
    const Ref<D_AiCharacter> bot = posAttack ? posAttack->get<D_AiCharacter>() : Ref<D_AiCharacter>();
    const Ref<D_Player> player = posAttack ? posAttack->get<D_Player>() : Ref<D_Player>();
    if ((!bot && !player) || (bot && bot->isDead)) return delayAttack();
    speed = kAttackSpeed;
    const Vec3 to = posAttack->position();
    navMeshAgent->setDestination({to.x, 0, to.z});
    animator->setFloat("speed", 1);
    dirBot = maths::flatDistance(object().position(), to);
    timeWait += Time::delta();
    if (timeWait > kChaseSeconds) return giveUp();
    if (bot) {
        if (bot->isHide) return delayAttack();
        if (dirBot > kBotReach) return;
        bot->botDead();
        isAttack = true;
        navMeshAgent->setEnabled(false);
        object().setForward(maths::flat(to - object().position()));
        animator->crossFade("Attack", kFade);
        run(later(kBlowSeconds, [this] { delayAttack(); }));
        return;
    }
    if (player->isHide) return delayAttack();
    if (dirBot > kPlayerReach) return;
    isAttack = true;
    navMeshAgent->setEnabled(false);
    object().setForward(maths::flat(to - object().position()));
    animator->setBool("isLoop", false);
    animator->crossFade("ComboAttack", kFade);
    colliderCheckAttack->setEnabled(false);
    player->playerDead();
}

void D_BossController::giveUp() {
    timeWait = 0;
    speed = kPatrolSpeed;
    colliderCheckAttack->setEnabled(true);
    toAutoMove();
}

void D_BossController::delayAttack() {
    if (gameManager->isOver()) return;
    timeWait = 0;
    speed = kPatrolSpeed;
    navMeshAgent->setEnabled(true);
    colliderCheckAttack->setEnabled(true);
    toAutoMove();
    isAttack = false;
    posAttack = {};
}

void D_ColliderAttack::onTriggerEnter(Collider& other) {
    if (bossController) bossController->detect(other);
}

}  // namespace funfair::D
