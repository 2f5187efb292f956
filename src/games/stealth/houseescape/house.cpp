#include "games/stealth/houseescape/house.h"

#include "engine/physics/collider.h"
#include "engine/tween/motion.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/screens.h"

namespace funfair::AX {
namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kQuarter = 90;

}  // namespace

void ItemObject::initialize(RadaDerave& /*manager*/) {
    localScale = object().localScale();
    localPosition = object().localPosition();
    parent = object().parent();
    body->setKinematic(false);
    body->setUsesGravity(true);
}

void ItemObject::PickUp(PlayerManager& /*player*/) {
    held = true;
    body->setKinematic(true);
    body->setUsesGravity(false);
    // What is in the hand neither stops the interaction ray, or it could never be dropped, nor the walker.
    setSolid(false);
    object().setLocalPose({.at = posEquip, .turn = eulerEquip, .scale = scaleEquip});
}

void ItemObject::Drop(PlayerManager& /*player*/) {
    held = false;
    object().setParent(parent, Keep::WorldPose);
    object().setLocalScale(localScale);
    setSolid(true);
    body->setKinematic(false);
    body->setUsesGravity(true);
}

void ItemObject::setSolid(bool solid) {
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->setEnabled(solid);
    }
}

void KeyItem::initialize(RadaDerave& manager) {
    ItemObject::initialize(manager);
    fx->play();
}

void KeyItem::PickUp(PlayerManager& player) {
    ItemObject::PickUp(player);
    fx->stop();
}

void KeyItem::Drop(PlayerManager& player) {
    ItemObject::Drop(player);
    fx->play();
}

bool InteractObject::mayUse(PlayerManager* player) const {
    if (!itemRequire) return true;
    return player && player->HasItemRequire(itemRequire.get());
}

void Door::initialize(RadaDerave& owner) {
    InteractObject::initialize(owner);
    startEuler = door->localEuler();
    isOpen = false;
    isInteracting = false;
    audioPlayer = object().get<AudioPlayer>();
}

bool Door::admits(PlayerManager* player) {
    if (!player && itemRequire) return false;
    if (mayUse(player)) return true;
    if (player && !hints.empty())
        UIManager::instance->GetScreen<InGameUi>(ScreenName::INGAME)->guilder->ShowDialog(hints);
    return false;
}

void Door::Interact(PlayerManager* player) {
    if (!admits(player) || isInteracting) return;
    swing(!isOpen);
}

void Door::swing(bool opening) {
    isOpen = opening;
    isInteracting = true;
    audioPlayer->playOneShot(opening ? openDoorSFX : closeDoorSFX, 1);
    const float way = (opening == clockWise) ? -kQuarter : kQuarter;
    Vec3 to = door->localEuler();
    to.y += way;
    turning.kill();
    turning = tween::rotateLocal(*door, to, kSwingSeconds).onComplete({this, [this] { isInteracting = false; }});
}

void Door::ResetObject() {
    turning.kill();
    door->setLocalEuler(startEuler);
    isOpen = false;
    isInteracting = false;
}

void VictoryDoor::Interact(PlayerManager* player) {
    if (!admits(player)) return;
    isOpen = !isOpen;
    if (isOpen) swing(true);
    manager->OnGameWin();
}

void HideObject::Interact(PlayerManager* player) {
    if (!player) return;
    const bool wasUsed = std::exchange(used, !used);
    if (wasUsed) {
        player->GetOut(positionOut->position());
    } else {
        player->hide(positionHide->position());
        player->FaceAlong(object().forward());
    }
}

}  // namespace funfair::AX
