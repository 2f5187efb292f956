#include "games/stealth/boxrace/player.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "shell/shell.h"

namespace funfair::D {
namespace {

constexpr float kStill = 1e-4f;
constexpr float kLeaveHeightSeconds = 0.25f;
constexpr float kDeathTurnSeconds = 0.2f;
constexpr float kShakeDelay = 0.3f;
const Colour kNews(1, 1, 1, 1);

void notify(std::string text) {
    D_ItemUI::instance->showNotification(std::move(text), kNews.r, kNews.g, kNews.b, kNews.a);
}

Ref<ItemCtrl> hidingPlaceOf(const Collider& other) {
    return other.object().getInParents<ItemCtrl>();
}

}  // namespace

void ItemCtrl::open(bool isClose) {
    if (!isDoor) return;
    tween::rotateLocal(*door1, {0, -90, 0}, kSwingSeconds).ease(Ease::Linear);
    const Tween swing = tween::rotateLocal(*door2, {0, 90, 0}, kSwingSeconds).ease(Ease::Linear);
    if (isClose) swing.onComplete({this, [this] { close(); }});
}

void ItemCtrl::close() {
    if (!isDoor) return;
    tween::rotateLocal(*door1, {0, 0, 0}, kSwingSeconds).ease(Ease::Linear);
    tween::rotateLocal(*door2, {0, 0, 0}, kSwingSeconds).ease(Ease::Linear);
}

void D_InputHandle::onCreate() {
    hideButton->onClick.add(this, &D_InputHandle::hide);
}

void D_InputHandle::onFirstFrame() {
    moveDirection = Vec2(0);
}

void D_InputHandle::onFrame() {
    if (inputPlatform == InputPlatform::MOBILE) {
        moveDirection = joystick->direction();
        cameraDirection = {touchPad->delta.x, touchPad->delta.y, 0};
        return;
    }
    const auto axis = [](std::string_view minus, std::string_view plus) {
        return (Input::isKeyHeld(plus) ? 1.0f : 0.0f) - (Input::isKeyHeld(minus) ? 1.0f : 0.0f);
    };
    moveDirection = {axis("Left", "Right"), axis("Down", "Up")};
    cameraDirection = Vec3(0);
    jumpPressed = Input::wasKeyPressed("Space");
    pushPressed = Input::wasKeyPressed("F");
    if (pushPressed) hide();
}

void D_InputHandle::hide() {
    D_Player* player = D_Player::instance.get();
    if (!player || player->gameManager->isOver()) return;
    isHide = !isHide;
    player->playerHide(isHide);
}

void D_Player::initialize(D_GameManager& manager) {
    gameManager = manager;
    cameraHandle = manager.cameraHandle;
}

void D_Player::startGame() {
    object().setPosition(kStart);
    object().setRotation(Quat());
    isHide = isFled = isRun = false;
    boxHide->setActive(false);
    speed = kWalkSpeed;
}

void D_Player::playerHide(bool on) {
    isHide = on;
    boxHide->setActive(on);
    AudioController::instance->playOneShot("Hide");
    if (on) {
        speed = kHiddenSpeed;
        tween::punchScale(*boxHide, Vec3(0.25f), 0.3f);
    } else {
        speed = gameManager->isUpSpeed ? D_GameManager::kBoostedSpeed : kWalkSpeed;
    }
}

void D_Player::onFrame() {
    if (gameManager->isOver()) {
        animator->setFloat("speed", 0);
        return;
    }
    if (inputHandle->jumpPressed && itemCtrl && posHide) fleeIntoHiding();
    HandleMovement();
}

void D_Player::fleeIntoHiding() {
    Object& rig = cameraHandle->object();
    const Quat turn = posHide->rotation();
    tween::move(object(), posHide->position(), kIntoHiding).ease(Ease::Linear);
    tween::rotate(object(), maths::eulerAngles(turn), kIntoHiding).ease(Ease::Linear);
    tween::rotate(rig, maths::eulerAngles(turn), kIntoHiding).ease(Ease::Linear);
    cameraHandle->lookAngle = maths::yawOf(posHide->forward());
    tween::rotateLocal(*cameraHandle->pivot, Vec3(0), kIntoHiding).ease(Ease::Linear);
    cameraHandle->pivotAngle = 0;
    itemCtrl->open(true);
    isFled = true;
}

void D_Player::HandleMovement() {
    const Vec2 input = inputHandle->moveDirection;
    const Object& rig = cameraHandle->object();
    Vec3 direction = maths::flat(rig.forward()) * input.y + maths::flat(rig.right()) * input.x;
    moveDirection = direction;
    characterController->move(direction * speed * Time::delta());
    const bool moves = glm::length(direction) > kStill;
    if (moves) {
        object().setForward(direction);
        if (isFled) {
            isFled = false;
            if (itemCtrl) itemCtrl->open(false);
        }
    }
    isRun = moves;
    animator->setFloat("speed", isRun ? 1.0f : 0.0f);
    if (!isFled && !heightTween.isRunning()) {
        const Vec3 at = object().position();
        if (at.y != posY) object().setPosition({at.x, posY, at.z});
    }
}

void D_Player::onTriggerEnter(Collider& other) {
    if (gameManager->isOver()) return;
    if (const Ref<ItemCtrl> place = hidingPlaceOf(other)) {
        posHide = place->posHide;
        itemCtrl = place;
        isHide = true;
        return;
    }
    if (const Ref<D_ItemController> box = other.object().get<D_ItemController>()) {
        if (&other == box->collider.get() && !box->took && !isHold && !isHide) take(*box);
        return;
    }
    if (other.object().get<D_PosCube>()) deliverAll();
}

void D_Player::onTriggerExit(Collider& other) {
    const Ref<ItemCtrl> place = hidingPlaceOf(other);
    if (!place) return;
    // The disguise keeps the player hidden out of a hiding place too.
    isHide = isDisguised();
    isFled = false;
    place->close();
    if (itemCtrl == place) itemCtrl = {};
    heightTween = tween::moveY(object(), posY, kLeaveHeightSeconds).ease(Ease::Linear);
}

void D_Player::take(D_ItemController& box) {
    Object& carried = box.object();
    carried.setParent(posCube);
    carried.setLocalPosition(Vec3(0));
    const bool isFirst = gameManager->countItem == 0;
    (isFirst ? cubeClone : cubeClone1) = box;
    D_ItemUI::instance->selectCube(box.idCube);
    box.pickUp(true);
    carried.setActive(false);
    D_LevelManager::instance->currentMap->remove(box);
    isHold = gameManager->countItem == 2 || !gameManager->isDoubleItem;
    notify("You found a mystery box");
    AudioController::instance->playOneShot("Pick");
}

void D_Player::deliverAll() {
    if (!gameManager->isDoubleItem) {
        if (isHold) deliver();
        return;
    }
    if (gameManager->countItem == 2) {
        D_ItemUI& ui = *D_ItemUI::instance;
        D_PosCube& green = *D_LevelManager::instance->currentMap->posCube;
        ui.clearCube();
        notify(fmt::format("You put the box in the green area ({}/{})", green.idcubeNext + 1, ui.countBoxStart));
        const Ref<D_ItemController> second = cubeClone1;
        cubeClone1 = {};
        green.parentCube(second);
        if (gameManager->isOver()) return;
        deliver();
    } else if (gameManager->countItem == 1) {
        deliver();
    }
}

void D_Player::deliver() {
    isHold = false;
    D_ItemUI& ui = *D_ItemUI::instance;
    D_PosCube& green = *D_LevelManager::instance->currentMap->posCube;
    ui.clearCube();
    notify(fmt::format("You put the box in the green area ({}/{})", green.idcubeNext + 1, ui.countBoxStart));
    const Ref<D_ItemController> box = cubeClone;
    cubeClone = {};
    AudioController::instance->playOneShot("Deliver");
    green.parentCube(box);
}

void D_Player::playerDead() {
    gameManager->finish(false);
    AudioController::instance->playOneShot("Caught");
    const Ref<D_BossController> boss = D_LevelManager::instance->currentbossController;
    if (boss) {
        const Vec3 at = boss->object().position();
        cameraHandle->lookTowards({at.x, 3, at.z}, kDeathTurnSeconds);
    }
    cameraHandle->closeIn(kDeathTurnSeconds);
    // The shake is asked for once the turn is over.
    cameraHandle->Shake(kDeathTurnSeconds + kShakeDelay);
    animator->crossFade("Die", 0.1f);
    D_ItemUI::instance->deathObj->setActive(true);
}

void D_CameraHandle::onLateFrame() {
    if (!gameManager || gameManager->isOver() || gameManager->isPause) return;
    if (target) {
        if (const Ref<D_Player> player = target->get<D_Player>(); player && player->isFled) return;
    }
    const Vec3 input = inputHandle->cameraDirection;
    lookAngle += input.x * lookSpeed;
    pivotAngle = std::clamp(pivotAngle - lookSpeed * input.y, -kPitchLimit, kPitchLimit);
    object().setEuler({0, lookAngle, 0});
    pivot->setLocalPosition({0, offset.y, 0});
    pivot->setLocalEuler({pivotAngle, 0, 0});

    distanceTarget = offset.z;
    const Vec3 from = pivot->position();
    const Vec3 towards = mainCamera->position() - from;
    const Vec3 way = glm::length(towards) < 1e-5f ? Vec3(0) : glm::normalize(towards);
    const auto hit = physics::sphereCast({from, way}, kProbeRadius, std::abs(distanceTarget),
                                         QueryFilter(layerCollision).solidOnly());
    if (hit) distanceTarget = -(glm::distance(from, hit->point) - kProbeRadius);
    if (std::abs(distanceTarget) < kNearest) distanceTarget = -kNearest;
    const float z = mainCamera->localPosition().z;
    mainCamera->setLocalPosition({0, 0, z + (distanceTarget - z) * kCatchUp});

    if (target) object().setPosition(target->position());
}

void D_CameraHandle::lookTowards(Vec3 point, float seconds) {
    tween::lookAt(object(), point, seconds).ease(Ease::Linear);
}

void D_CameraHandle::closeIn(float seconds) {
    tween::moveLocal(*mainCamera, {0, 0, -kCaughtDistance}, seconds).ease(Ease::Linear);
    tween::rotateLocal(*mainCamera, {kCaughtTilt, 0, 0}, seconds).ease(Ease::Linear);
}

void D_CameraHandle::Shake(float timeDelay) {
    tween::shakePosition(*mainCamera, 2, {.strength = Vec3(1), .perSecond = 5}).delay(timeDelay);
    tween::moveLocal(*pivot, {0, -1, -3}, 0.5f).delay(timeDelay + 0.3f).ease(Ease::Linear);
    tween::rotateLocal(*pivot, {-50, 0, 0}, 0.5f).delay(timeDelay + 0.4f).ease(Ease::Linear);
}

void D_CamMiniMap::onLateFrame() {
    if (taget) {
        const Vec3 to = taget->position() + offset;
        object().setPosition(glm::mix(object().position(), to, std::clamp(Speed * Time::delta(), 0.0f, 1.0f)));
    }
    if (arrow && tagetCam) arrow->setLocalEuler({0, 0, -maths::yawOf(tagetCam->localRotation() * axis::forward)});
    if (tagetPlayerFake && posCenter && arrowCenter) guide(*tagetPlayerFake, *posCenter, *arrowCenter, centreReach);
    if (!arrowItem) return;
    if (!tagetItem || !tagetItemFake) {
        arrowItem->setActive(false);
        return;
    }
    guide(*tagetItemFake, *tagetItem, *arrowItem, itemReach);
}

void D_CamMiniMap::guide(Object& fake, Object& to, Object& arrowShown, float reach) const {
    const Vec3 at = fake.position();
    fake.setPosition({at.x, to.localPosition().y, at.z});
    fake.lookAt(to.position());
    arrowShown.setActive(glm::distance(fake.position(), to.position()) >= reach);
    arrowShown.setLocalEuler({0, 0, -maths::yawOf(fake.forward())});
}

}  // namespace funfair::D
