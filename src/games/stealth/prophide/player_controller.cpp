#include "games/stealth/prophide/player_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/motion.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/hidden_look.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/jump.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/resource_paths.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kGroundFeeler = 0.2f;
constexpr float kFall = 3 * PlayerController::gravity;
constexpr float kFastestFall = -5;
constexpr int kPoses = 4;

InGameScreen& inGameScreen() {
    return *GameManager::instance->uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen);
}

ItemMap& itemMap() {
    return *GameManager::instance->levelController->itemMap;
}

}  // namespace

void PlayerController::initialize(GameManager& manager) {
    gameManager = &manager;
    characterController = object().get<CharacterController>();
    joystick = manager.uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen)->joystick;
}

void PlayerController::ResetGame() {
    switchSkinPlayer(1);
    animator->rebind();
    object().setPosition(Vec3(0));
    object().setLocalEuler({0, 180, 0});
    character_->setActive(true);
    character_->setLocalEuler(Vec3(0));
    characterController->setEnabled(false);
    isJump = false;
    isActive = true;
    isZone = false;
    isAudio = false;
    TutUI->setActive(false);
    if (itemController) itemController->object().destroy();
    itemController = {};
    isTut = false;
}

void PlayerController::StartGame() {
    characterController->setEnabled(true);
    tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
}

void PlayerController::switchSkinPlayer(int idPlayer) {
    fx_Smoke->play();
    const bool shown = !character_ || character_->isActive();
    if (character_) character_->destroy();
    skin_ = idPlayer;
    character_ = instantiate(paths::player(idPlayer), root);
    character_->setActive(shown);
    animator = character_->getInChildren<Animator>();
}

void PlayerController::showItem(bool item) {
    character_->setActive(!item);
    if (itemController) itemController->object().setActive(item);
}

void PlayerController::ChangerItem(int idItem) {
    IdItem = idItem;
    if (itemController) itemController->object().destroy();
    itemController = instantiate(paths::item(idItem), object()).get<ItemController>();
    showItem(true);
    fx_Smoke->play();
}

void PlayerController::Jump() {
    if (jumpCount <= 0) return;
    isJumping = true;
    --jumpCount;
    velocity.y = jumpForce;
}

void PlayerController::endHide() {
    isActive = false;
    showItem(true);
    if (GameManager::newGame.get() == 1 && itemController) giveHiddenLook(*itemController, matTut);
    TutUI->setActive(true);
}

void PlayerController::onPhysicsStep() {
    if (gameManager->gamestate != GAMESTATE::InGame || !isActive || isTut) return;
    const Vec3 eye = gameManager->cameraController->object().position();
    TutUI->lookAt({eye.x, TutUI->position().y, eye.z});
    if (Input::wasKeyPressed("space")) Jump();

    const bool held = Input::isHeld();
    xDir = held ? joystick->horizontal() : 0;
    zDir = held ? joystick->vertical() : 0;

    const Vec3 at = object().position();
    isOnGround = physics::raycast({at + Vec3(0, 0.05f, 0), -axis::up}, kGroundFeeler, groundLayer).has_value();
    if (isOnGround && velocity.y <= 0) {
        jumpCount = jumpAmount;
        isJumping = false;
    }
    animator->setBool("jump", !isOnGround);
    if (Input::wasPressed() || Input::wasReleased()) fx_Smoke->play();

    move(xDir, zDir);
    HandleGravity(Time::delta());
}

void PlayerController::move(float x, float z) {
    if (isJump) return;
    const float dt = Time::delta();
    characterController->move({speed * dt * x, -speed * dt, speed * dt * z});
    auto& screen = inGameScreen();
    if (x != 0 || z != 0) {
        animator->setFloat("speed", 1);
        const Vec3 facing(0, glm::degrees(std::atan2(x, z)), 0);
        character_->setLocalEuler(facing);
        if (itemController) itemController->object().setLocalEuler(facing);
        showItem(false);
        screen.endHideBnt->object().setActive(false);
        if (!isAudio) {
            isAudio = true;
            AudioController::instance->playOneShot("Transform", 0.5f);
            AudioController::instance->playOneShot("Tho", 0.8f);
            AudioController::instance->playAmbience("Run", 0.3f, true);
        }
        return;
    }
    showItem(true);
    animator->setFloat("speed", 0);
    if (GameManager::idTut.get() != 0) screen.endHideBnt->object().setActive(true);
    if (isAudio) {
        isAudio = false;
        AudioController::instance->stopSound();
        AudioController::instance->stopAmbience();
        AudioController::instance->playOneShot("Transform", 0.5f);
    }
}

void PlayerController::HandleGravity(float dt) {
    velocity.y = std::max(velocity.y + kFall * dt, kFastestFall);
    characterController->move(velocity * dt);
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (auto volume = other.object().get<JumpCollider>()) {
        if (isJump) return;
        isJump = true;
        characterController->setEnabled(false);
        if (volume->fxWater) {
            joystick->object().setActive(false);
            isTut = true;
        }
        run(jump(volume));
    } else if (auto zone = other.object().get<ZoneCollider>(); zone && !isZone) {
        zoneCollider = zone;
        isZone = itemController && itemController->zoneState == zone->zoneState;
    }
}

Routine PlayerController::jump(Ref<JumpCollider> volume) {
    const float distance = glm::distance(object().position(), volume->posJump->position());
    co_await jumpOver(object(), *volume, distance / speed);
    characterController->setEnabled(true);
    isJump = false;
    showItem(true);
    fx_Smoke->play();
    if (volume && volume->fxWater) {
        AudioController::instance->stopAmbience();
        if (GameManager::idTut.get() != 0) {
            volume->fxWaterBan->play();
            inGameScreen().OnActionTut();
        } else {
            volume->fxWater->play();
            inGameScreen().EndHide();
        }
    }
    AudioController::instance->playOneShot("water", 1);
}

void PlayerController::seekPlayer() {
    animatorClone = instantiate(paths::player(skin_), object()).getInChildren<Animator>();
    animatorClone->object().parent()->setActive(true);
    showItem(false);
    character_->setActive(false);
    animatorClone->crossFade(fmt::format("Pose{}", Random::inclusive(1, kPoses)), 0.1f);
}

void PlayerController::PlayerDie() {
    animatorClone->crossFade("Falling", 0.1f);
    AudioController::instance->playOneShot("Scream", 0.8f);
    TutUI->setActive(false);
}

void PlayerController::faceFront() {
    showItem(false);
    object().setRotation(Quat(1, 0, 0, 0));
    character_->setLocalEuler({0, 180, 0});
    animator->crossFade("Victory", 0.1f);
    cheer();
}

void PlayerController::cheer() {
    AudioController::instance->stopAll();
    AudioController::instance->playOneShot("eff_win", 1);
    if (fxWin) fxWin->play();
}

Routine PlayerController::winScene() {
    if (GameManager::newGame.get() == 1) {
        faceFront();
        co_await seconds(2);
        co_return delayWin();
    }
    ItemMap& map = itemMap();
    if (map.tutLine) map.tutLine->object().setActive(false);
    TutUI->setActive(false);
    if (GameManager::idTut.get() != 0) {
        map.changerWater(1);
        if (itemController && itemController->animator) itemController->animator->crossFade("Action", 0.1f);
        co_await seconds(2.5f);
        fx_Smoke->play();
        faceFront();
        co_await seconds(2);
        co_return delayWin();
    }
    co_await seconds(1);
    map.changerWater(0);
    if (itemController) co_await tween::scale(itemController->object(), 0, 1).ease(Ease::Linear);
    cheer();
    co_await seconds(1);
    delayWin();
}

void PlayerController::delayWin() {
    gameManager->onCompleteGame();
}

}  // namespace funfair::HN
