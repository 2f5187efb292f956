#include "games/stealth/babyhide/baby.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"

namespace funfair::BHAS {
namespace {

constexpr float kStill = 1e-5f;

}  // namespace

void BHAS_PlayerBaby::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Enemy")) return;
    const BHAS_GameController* game = BHAS_GameController::instance.get();
    if (!game || game->state != kPlaying) return;
    const Ref<BHAS_EnemyAI> runner = other.object().getInParents<BHAS_EnemyAI>();
    if (!runner || runner->isDeath) return;
    prey = runner;
    aim();
    after(kSoundDelay, [] {
        if (const BHAS_GameController* playing = BHAS_GameController::instance.get()) {
            playing->soundManager->playSoundFx(playing->soundManager->effKill);
        }
    });
    anim->play("Baby_Hand_Attack", Animator::kBaseLayer);
}

void BHAS_PlayerBaby::onFrame() {
    if (prey) aim();
}

void BHAS_PlayerBaby::aim() {
    const Vec3 to = prey->object().position() - reach->position();
    if (std::abs(to.x) + std::abs(to.z) > kStill) reach->setEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0});
}

void BHAS_PlayerMovement::onFirstFrame() {
    gameCtrl = BHAS_GameController::instance.get();
    joystick = gameCtrl->uiManager->joystick;
    touchPad = gameCtrl->uiManager->touchPad;
}

void BHAS_PlayerMovement::RotateView(Vec3 direction) {
    directionRotation.x = std::clamp(directionRotation.x - direction.y * lookSpeed, -kMaxPitch, kMaxPitch);
    directionRotation.y += direction.x * lookSpeed;
    objRotate->setEuler(directionRotation);
}

void BHAS_PlayerMovement::Movement(Vec3 direction) {
    body->setVelocity(glm::length(direction) > kStill ? glm::normalize(direction) * speedMove : Vec3(0));
}

void BHAS_PlayerMovement::onFrame() {
    if (!gameCtrl || gameCtrl->state != kPlaying) return;
    speedMove = baseSpeedMove + speedBonus;
    Vec3 look = directionCam;
    if (!gameCtrl->uiManager->joystickParent->isActiveInTree()) {
        look = directionCam;
    } else if (Input::isHeld()) {
        directionMove = joystick->vertical() * objRotate->forward() + joystick->horizontal() * objRotate->right();
        directionMove.y = 0;
        directionCam = {touchPad->delta.x, touchPad->delta.y, 0};
        look = directionCam;
    } else {
        directionMove = directionCam = look = Vec3(0);
    }
    RotateView(look);
}

void BHAS_PlayerMovement::onPhysicsStep() {
    // Once play is over the baby stands where it is, rather than sliding on at its last speed.
    const bool isPlaying = gameCtrl && gameCtrl->state == kPlaying;
    Movement(isPlaying ? directionMove : Vec3(0));
}

}  // namespace funfair::BHAS
