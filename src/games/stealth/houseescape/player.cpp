#include "games/stealth/houseescape/player.h"

#include "engine/physics/physics.h"
#include "engine/tween/motion.h"
#include "games/stealth/houseescape/audio.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/house.h"

namespace funfair::AX {
namespace {

constexpr float kStillLength = 1e-5f;
constexpr float kWalking = 0.1f;
constexpr float kDeathTurn = 0.3f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void PlayerManager::initialize(RadaDerave& owner) {
    manager = &owner;
    directionRotation = rotateObj->euler();
    directionRotation.z = 0;
    moveDirection = cameraDirection = Vec2(0);
    blockMovement = blockRotation = isInvincible = false;
}

void PlayerManager::onFrame() {
    if (!manager || manager->gameState != GameState::play) return;
    readInput();
    move();
    interact();
}

void PlayerManager::readInput() {
    moveDirection = joystick->direction();
    cameraDirection = touchPad->delta;
    interactingPressed = interactBtn->getButtonDown();
    hidePressed = hideBtn->getButtonDown();
    pickUpPressed = pickUpBtn->getButtonDown();
}

void PlayerManager::move() {
    const float dt = Time::delta();
    if (!blockMovement) {
        direction.y = kGravity;
        controller->move(direction * dt);

        Vec3 way = flat(cameraObj->forward()) * moveDirection.y + flat(cameraObj->right()) * moveDirection.x;
        way.y = 0;
        way = glm::length(way) > kStillLength ? glm::normalize(way) : Vec3(0);
        direction = way;
        const float amount = std::min(std::abs(moveDirection.x) + std::abs(moveDirection.y), 1.0f);
        if (amount >= kWalking) {
            timerBetweenFootstep -= dt;
            if (timerBetweenFootstep <= 0 && !footSteps.empty()) {
                AudioManager::instance->playOneShot(footSteps[footStepIndex], 1, 0);
                footStepIndex = (footStepIndex + 1) % std::ssize(footSteps);
                timerBetweenFootstep = kFootstepSeconds;
            }
        }
        controller->move(direction * speedMovement * dt);
    }
    if (!blockRotation) {
        directionRotation.x = std::clamp(directionRotation.x - cameraDirection.y * lookSpeed, -kMaxPitch, kMaxPitch);
        directionRotation.y += cameraDirection.x * lookSpeed;
        rotateObj->setEuler(directionRotation);
    }
}

void PlayerManager::interact() {
    const Vec3 from = cameraObj->position();
    const auto hit = physics::raycast({from, cameraObj->forward()}, rayLength, layerContact);
    interactBtn->setActive(false);
    pickUpBtn->setActive(false);
    hideBtn->setActive(static_cast<bool>(currentHideObject));
    lookingAt = {};

    if (currentItemHold) {
        pickUpBtn->SetText("DROP");
        pickUpBtn->setActive(true);
        if (pickUpPressed) DropItem();
    }
    // A press that lets the player out is spent, or the same press would shut them in again at once.
    if (currentHideObject && hidePressed) {
        currentHideObject->Interact(this);
        currentHideObject = {};
        hidePressed = false;
    }
    if (!hit) return;
    Object& met = hit->object();
    if (const Ref<InteractObject> thing = met.getInParents<InteractObject>()) {
        lookingAt = thing->object();
        if (const Ref<HideObject> wardrobe = thing->object().get<HideObject>()) {
            hideBtn->setActive(true);
            if (hidePressed && !currentHideObject) {
                wardrobe->Interact(this);
                currentHideObject = thing;
            }
        } else if (thing->object().get<Door>()) {
            interactBtn->setActive(true);
            if (interactingPressed) thing->Interact(this);
        }
    } else if (const Ref<ItemObject> item = met.getInParents<ItemObject>(); item && !item->isHeld()) {
        lookingAt = item->object();
        pickUpBtn->SetText("PICK UP");
        pickUpBtn->setActive(true);
        if (pickUpPressed) EquipItem(*item);
    }
}

Vec3 PlayerManager::viewDirection() const {
    return rotateObj->forward();
}

void PlayerManager::moveTo(Vec3 position) {
    object().setPosition(position);
}

void PlayerManager::playCamera(Vec3 at, Vec3 turn, float seconds) {
    cameraMove.kill();
    cameraTurn.kill();
    if (seconds <= 0) {
        cameraObj->setLocalPosition(at);
        cameraObj->setLocalEuler(turn);
        return;
    }
    cameraMove = tween::moveLocal(*cameraObj, at, seconds);
    cameraTurn = tween::rotateLocal(*cameraObj, turn, seconds);
}

void PlayerManager::PlayIntro(Vec3 position) {
    moveTo(position);
    // Waking: lying with the eye low, then sitting up.
    cameraObj->setLocalPosition({0, -1.1f, 0});
    cameraObj->setLocalEuler({-70, 20, 25});
    playCamera({0, -0.5f, 0}, {-10, -10, 5}, 4.5f);
}

void PlayerManager::ResetPlayer(Vec3 position) {
    moveTo(position);
    DropItem();
    currentItemHold = {};
    currentHideObject = {};
    joystick->reset();
    touchPad->resetTouchPad();
    rotateObj->setLocalEuler({0, 0, 0});
    playCamera({0, 0, 0}, {0, 0, 0}, 0);
    blockMovement = blockRotation = isInvincible = false;
    direction = Vec3(0);
    controller->setEnabled(true);
}

void PlayerManager::Ending(Vec3 position) {
    controller->setEnabled(false);
    moveTo(position);
    rotateObj->setLocalEuler({0, 0, 0});
    cameraObj->setLocalPosition({0, 0, 0});
    playCamera({0, 0.3f, 2}, {-15, 0, 0}, 3);
}

void PlayerManager::hide(Vec3 position) {
    controller->setEnabled(false);
    blockMovement = true;
    isInvincible = true;
    moveTo(position);
}

void PlayerManager::GetOut(Vec3 position) {
    blockMovement = false;
    isInvincible = false;
    moveTo(position);
    controller->setEnabled(true);
}

void PlayerManager::FaceAlong(Vec3 direction) {
    if (glm::length(flat(direction)) <= kStillLength) return;
    directionRotation.x = 0;
    directionRotation.y = glm::degrees(std::atan2(direction.x, direction.z));
    rotateObj->setEuler(directionRotation);
}

void PlayerManager::EquipItem(ItemObject& item) {
    DropItem();
    currentItemHold = item;
    item.object().setParent(*rotateObj, Keep::LocalPose);
    item.PickUp(*this);
}

void PlayerManager::DropItem() {
    if (!currentItemHold) return;
    currentItemHold->Drop(*this);
    currentItemHold = {};
}

bool PlayerManager::HasItemRequire(const ItemObject* itemObject) const {
    if (!itemObject) return true;
    if (!currentItemHold) return false;
    return currentItemHold->id == itemObject->id;
}

void PlayerManager::OnGrapDeath(Vec3 target) {
    controller->setEnabled(false);
    blockMovement = blockRotation = true;
    DropItem();
    playCamera({0, -0.2f, 0}, {0, 0, 12}, 0.3f);
    AudioManager::instance->playOneShot(deathJumpScare, 1, 0);
    tween::lookAt(*rotateObj, target, kDeathTurn);
    manager->OnGameLose();
}

}  // namespace funfair::AX
