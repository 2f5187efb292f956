/*
 * Gathers a map's enemies when it starts and drives its props from trigger events. The player's
 * code reads `listEnemies` to choose a target and, once the list is empty, to begin the walk to
 * the exit. An enemy left out of that list is therefore neither aimed at nor waited for. The props
 * latch a flag or switch off their collider on the first touch that counts, so later touches do
 * nothing.
 */
#include "games/brawler/map.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/brawler/hud.h"
#include "games/brawler/pooling.h"

namespace funfair::brawler {
namespace {

constexpr float kBillboardReach = 5000;
const Vec3 kLidOpen(-105, 180, 0);

}  // namespace

void MapController::onFirstFrame() {
    if (!transGetChildEnemy) return;
    for (const Ref<Object>& child : transGetChildEnemy->children()) {
        const Ref<EnemyController> enemy = child->get<EnemyController>();
        if (!enemy) continue;
        // A boss keeps the facing that the map gave it; the others start at a random whole-degree
        // yaw.
        if (!enemy->isBoss) child->setEuler({0, static_cast<float>(Random::inclusive(0, 359)), 0});
        listEnemies.push_back(enemy);
    }
    if (posAdmix) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", posAdmix->position(), true,
                                                 Vec3(0), {}, 0, false, -1);
        if (board) {
            board->object().setRotation(maths::euler(posAdmix->localEuler()));
            board->object().setLocalScale(1);
        }
    }
    if (const Ref<CameraController> rig = CameraController::instance.get())
        AdCanvasHelper::onChangeCamera(rig->cameraMain);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

// Despite its name, `isLock` is true once the door is released, and `onFrame` swings the door from
// then on. A second call stays silent.
void LockDoor::unlock() {
    if (boxCollider) boxCollider->setEnabled(false);
    if (!isLock) playSound(kSoundDoorOpen);
    isLock = true;
}

void LockDoor::unlockDoorKey() {
    Object& door = hinge ? *hinge : object();
    // Turns by a share of the angle still left, so the swing slows down: from 0 to 100 degrees at
    // 0.08, the first frame turns 8 degrees and the second 7.36.
    door.setLocalRotation(maths::slerp(door.localRotation(), maths::euler(0, angleDoor, 0), smooth));
}

void DoorAnim::onTriggerEnter(Collider& other) {
    if (isTrigger || !other.hasTag("Player")) return;
    isTrigger = true;
    playSound(kSoundDoorClose);
    if (animator) animator->crossFade("Close", 0.1f);
}

void GasController::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Bullet") || !col || !col->isEnabled()) return;
    col->setEnabled(false);
    if (explosion) explosion->play();
    shakeCamera(0.5f, 0.5f, 10, true);
    playSound(kSoundBomb);
    object().destroy(1);
}

void ValiController::onFirstFrame() {
    // A suitcase that is already marked open starts with its lid up and its content hidden, and
    // pays no coins.
    if (!openVali) return;
    playSound(kSoundSuitcase);
    if (pivotFadeOn) tween::rotateLocal(*pivotFadeOn, kLidOpen, 0.1f);
    if (content) content->setActive(false);
}

void ValiController::onTriggerEnter(Collider& other) {
    if (openVali || !other.hasTag("Player")) return;
    openVali = true;
    playSound(kSoundSuitcase);
    if (pivotFadeOn) tween::rotate(*pivotFadeOn, kLidOpen, 0.1f);
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
    if (content) content->setActive(false);
    if (coinBurst) {
        if (const Ref<CreateController> factory = CreateController::instance.get()) {
            factory->createMoneyEffect(object().position() + axis::up * 0.6f);
        }
    }
    // Swells to 1.5, waits half a second, then shrinks to nothing. The object itself stays in the
    // scene.
    tween::scale(object(), 1.5f, 0.5f)
        .ease(Ease::OutElastic)
        .onComplete({this, [this] { tween::scale(object(), 0.0f, 0.25f).ease(Ease::OutElastic).delay(0.5f); }});
}

}  // namespace funfair::brawler
