/*
 * Drives the player's body through a round: a character while the stick is pushed, a toy while it
 * rests, a posed clone for the seek and a cheering character at the win. onPhysicsStep reads the
 * stick and passes it to move and then applyGravity, unless the level is not playing, isActive is
 * off or isLesson is set. onTriggerEnter hands the body to the jump coroutine, which owns its
 * position until landing. reset leaves characterController off, so startPlay must follow before
 * the player can walk.
 */
#include "games/stealth/prophide/player_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/hidden_look.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/jump.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/resource_paths.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

constexpr float kGroundFeeler = 0.2f;
constexpr float kFall = 3 * PlayerController::gravity;
constexpr float kFastestFall = -5;
constexpr int kPoses = 4;

InGameScreen& inGameScreen() {
    return *GameManager::instance->uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
}

ItemMap& itemMap() {
    return *GameManager::instance->levelController->itemMap;
}

}  // namespace

void PlayerController::initialize(GameManager& manager) {
    gameManager = &manager;
    characterController = object().get<CharacterController>();
    joystick = manager.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen)->joystick;
}

void PlayerController::reset() {
    // Comes first because the lines below use the new body and its animator. wearSkin is called
    // rather than setSkin, so no smoke plays.
    wearSkin(1);
    animator->rebind();
    object().setPosition(Vec3(0));
    object().setLocalEuler({0, 180, 0});
    character_->setActive(true);
    character_->setLocalEuler(Vec3(0));
    characterController->setEnabled(false);
    isOnJump = false;
    isActive = true;
    isInZone = false;
    isRunningSound = false;
    lessonUi->setActive(false);
    if (disguiseBadge) disguiseBadge->setActive(false);
    if (itemModel) itemModel->object().destroy();
    itemModel = {};
    isLesson = false;
    // If the round ended while the stick was only faded, its full opacity is restored here;
    // otherwise it would start the next round faint.
    if (isStickGhost_ && joystick) {
        isStickGhost_ = false;
        if (const Ref<ui::Group> look = joystick->object().get<ui::Group>()) look->alpha = 1;
    }
}

void PlayerController::startPlay() {
    characterController->setEnabled(true);
    tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
}

void PlayerController::setSkin(int skinId) {
    smokeEffect->play();
    wearSkin(skinId);
}

void PlayerController::wearSkin(int skinId) {
    // The new body takes over the old one's visibility, so a change of skin while the toy is shown
    // does not bring the character out beside it. With no old body it starts visible.
    const bool shown = !character_ || character_->isActive();
    if (character_) character_->destroy();
    skin_ = skinId;
    character_ = instantiate(paths::player(skinId), root);
    character_->setActive(shown);
    // The former animator belonged to the destroyed body, so it has to be fetched again.
    animator = character_->getInChildren<Animator>();
}

void PlayerController::showItem(bool item) {
    character_->setActive(!item);
    // The badge shows only while the player runs about as the character, has a toy to turn into
    // and the hide is still on.
    if (disguiseBadge) disguiseBadge->setActive(!item && itemModel && isActive);
    if (itemModel) itemModel->object().setActive(item);
}

void PlayerController::becomeItem(int chosenItem) {
    itemId = chosenItem;
    if (itemModel) itemModel->object().destroy();
    itemModel = instantiate(paths::item(chosenItem), object()).get<ItemController>();
    if (disguisePicture && gameManager && gameManager->dataManager) {
        const std::vector<Item>& items = gameManager->dataManager->levelItems();
        if (chosenItem >= 0 && chosenItem < std::ssize(items)) disguisePicture->sprite = items[chosenItem].icon;
    }
    showItem(true);
    smokeEffect->play();
}

void PlayerController::jumpUp() {
    if (jumpCount <= 0) return;
    isJumping = true;
    --jumpCount;
    velocity.y = jumpForce;
}

void PlayerController::endHide() {
    // Cleared before showItem, which reads it for the badge, and it stops onPhysicsStep from
    // walking the body any further.
    isActive = false;
    // A stick still held as the hide ends no longer walks, and its steps would run on over the frozen toy.
    stopRunningSounds();
    showItem(true);
    if (GameManager::newGame.get() == 1 && itemModel) giveHiddenLook(*itemModel, hiddenLook);
    lessonUi->setActive(true);
}

// Gives how far to lower the marker so that it sits just over the toy, or 0 when no toy is shown.
// It takes the highest visible mesh, measured from the player's origin.
float PlayerController::markerDrop() const {
    if (!itemModel || !itemModel->object().isActiveInTree()) return 0;
    std::optional<float> top;
    for (const Ref<MeshRenderer>& mesh : itemModel->object().getAllInChildren<MeshRenderer>()) {
        if (!mesh->object().isActiveInTree()) continue;
        const float over = mesh->bounds().max.y - object().position().y;
        top = top ? std::max(*top, over) : over;
    }
    if (!top) return 0;
    // If the arrow stood at 3 and the gap were 0.2, a toy 1 high would give a drop of 1.8.
    float drop = kArrowHeight - (*top + kArrowOverDisguise);
    const Ref<Camera> camera = Camera::main();
    const Ref<TagOnScreen> you = lessonUi ? lessonUi->getInChildren<TagOnScreen>() : nullptr;
    if (camera && you) {
        // The tag is laid out on the screen, so a length on it spans more world height the more
        // the camera looks down: at 60 degrees the cosine is 0.5 and the length doubles. The floor
        // of 0.2 keeps the division bounded when looking straight down.
        const float upright = std::max(glm::dot(camera->object().rotation() * axis::up, axis::up), 0.2f);
        const float halfHigh = you->shownHalfWidth(*camera) / 2;
        // The smaller drop wins, so both the arrow and the tag stay above the toy.
        drop = std::min(drop, you->localAt.y - (*top + (halfHigh + kArrowOverDisguise) / upright));
    }
    // A toy taller than the marker would give a negative drop; the marker is never raised for it.
    return std::max(0.0f, drop);
}

// Runs in two passes when the thumb is down: the first only fades the stick, and onFrame calls it
// again on release, when it restores the opacity and hides the stick. With no thumb down it hides
// it at once.
void PlayerController::takeStickAway() {
    const Ref<ui::Group> look =
        joystick->object().get<ui::Group>() ? joystick->object().get<ui::Group>() : joystick->object().add<ui::Group>();
    // What it answers no longer walks, however the thumb drags it: it only fades to say so.
    isStickGhost_ = Input::isHeld() && joystick->object().isActiveInTree();
    look->alpha = isStickGhost_ ? kStickGhostAlpha : 1;
    if (!isStickGhost_) joystick->object().setActive(false);
}

void PlayerController::onFrame() {
    if (isStickGhost_ && !Input::isHeld()) takeStickAway();
    if (!lessonUi) return;
    // The marker comes down whole and its ring goes back up to the floor: the arrow's bob moves it within the marker.
    const float drop = markerDrop();
    lessonUi->setLocalPosition({0, -drop, 0});
    if (const Ref<Object> ring = lessonUi->find("Ring")) ring->setLocalPosition({0, drop, 0});
}

void PlayerController::onPhysicsStep() {
    if (!LevelLife::instance->isPlaying() || !isActive || isLesson) return;
    const Vec3 eye = gameManager->cameraController->object().position();
    // Aiming at the camera's x and z but at the marker's own height turns it about the vertical
    // only, without tilting it.
    lessonUi->lookAt({eye.x, lessonUi->position().y, eye.z});
    if (Input::wasKeyPressed("space")) jumpUp();

    const bool held = Input::isHeld();
    xDirection = held ? joystick->horizontal() : 0;
    zDirection = held ? joystick->vertical() : 0;

    const Vec3 at = object().position();
    // The ray starts 0.05 above the feet, so it finds ground down to 0.15 below them.
    isOnGround = physics::raycast({at + Vec3(0, 0.05f, 0), -axis::up}, kGroundFeeler, groundLayer).has_value();
    // The velocity test matters just after a jump starts, when the ray still reaches the floor:
    // without it the spent jump would be given back at once.
    if (isOnGround && velocity.y <= 0) {
        jumpCount = jumpAmount;
        isJumping = false;
    }
    animator->setBool("jump", !isOnGround);
    if (Input::wasPressed() || Input::wasReleased()) smokeEffect->play();

    move(xDirection, zDirection);
    applyGravity(Time::delta());
}

void PlayerController::move(float x, float z) {
    // During a scripted hop the tween sets the position, and the stick must not change the shown
    // body either.
    if (isOnJump) return;
    const float dt = Time::delta();
    characterController->move({speed * dt * x, -speed * dt, speed * dt * z});
    auto& screen = inGameScreen();
    if (x != 0 || z != 0) {
        animator->setFloat("speed", 1);
        // The angle is measured from +z towards +x: a stick pushed right (1, 0) gives 90 degrees,
        // pushed up (0, 1) gives 0. The toy gets the same turn, so it faces the way the character
        // last walked.
        const Vec3 facing(0, glm::degrees(std::atan2(x, z)), 0);
        character_->setLocalEuler(facing);
        if (itemModel) itemModel->object().setLocalEuler(facing);
        showItem(false);
        screen.endHideButton->object().setActive(false);
        // Entered once per walk, as the flag stays set until stopRunningSounds; otherwise the
        // sounds would restart at each step.
        if (!isRunningSound) {
            isRunningSound = true;
            AudioController::instance->playOneShot("Transform", 0.5f);
            AudioController::instance->playOneShot("Tho", 0.8f);
            AudioController::instance->playAmbience("Run", 0.3f, true);
        }
        return;
    }
    showItem(true);
    animator->setFloat("speed", 0);
    if (GameManager::decoysVisited.get() != 0) screen.endHideButton->object().setActive(true);
    if (isRunningSound) {
        stopRunningSounds();
        AudioController::instance->playOneShot("Transform", 0.5f);
    }
}

void PlayerController::stopRunningSounds() {
    // endHide calls this whether or not the player was walking, so at rest it must leave other
    // sounds alone.
    if (!isRunningSound) return;
    isRunningSound = false;
    AudioController::instance->stopSound();
    AudioController::instance->stopAmbience();
}

void PlayerController::applyGravity(float dt) {
    velocity.y = std::max(velocity.y + kFall * dt, kFastestFall);
    characterController->move(velocity * dt);
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (auto volume = other.object().get<JumpCollider>()) {
        // Touching another jump volume in mid-flight must not start a second coroutine on the same
        // body.
        if (isOnJump) return;
        isOnJump = true;
        characterController->setEnabled(false);
        // A water jump ends the player's control: isLesson makes onPhysicsStep return from now on,
        // until it is cleared, as reset does.
        if (volume->fxWater) {
            takeStickAway();
            isLesson = true;
        }
        run(jump(volume));
    } else if (auto zone = other.object().get<ZoneCollider>(); zone && !isInZone) {
        currentZone = zone;
        // In a wrong zone this stays false, so the next zone entered is tried too; after a match,
        // further zones no longer replace currentZone.
        isInZone = itemModel && itemModel->zoneState == zone->zoneState;
    }
}

Routine PlayerController::jump(Ref<JumpCollider> volume) {
    // The flight lasts as long as walking the same distance: 6 m at a speed of 3 takes 2 s. A hop
    // up to the take-off point adds its own time before that.
    const float distance = glm::distance(object().position(), volume->landingPoint->position());
    co_await jumpOver(object(), *volume, distance / speed);
    characterController->setEnabled(true);
    isOnJump = false;
    showItem(true);
    smokeEffect->play();
    if (volume && volume->fxWater) {
        AudioController::instance->stopAmbience();
        // With decoysVisited set, the player still has to end the hide and is shown how; otherwise
        // the landing itself ends it.
        if (GameManager::decoysVisited.get() != 0) {
            volume->dirtySplash->play();
            inGameScreen().showEndHideLesson();
        } else {
            volume->fxWater->play();
            inGameScreen().finishHide();
        }
    }
    AudioController::instance->playOneShot("water", 1);
}

void PlayerController::seekPlayer() {
    cloneAnimator = instantiate(paths::player(skin_), object()).getInChildren<Animator>();
    cloneAnimator->object().parent()->setActive(true);
    showItem(false);
    // Must follow showItem(false), which switches the character on; the clone stands in its place.
    character_->setActive(false);
    cloneAnimator->crossFade(fmt::format("Pose{}", Random::inclusive(1, kPoses)), 0.1f);
}

// Needs seekPlayer to have run first, since that creates the clone that falls here.
void PlayerController::playerCaught() {
    cloneAnimator->crossFade("Falling", 0.1f);
    AudioController::instance->playOneShot("Scream", 0.8f);
    lessonUi->setActive(false);
}

const Object* PlayerController::shownBody() const {
    if (itemModel && itemModel->object().isActiveInTree()) return &itemModel->object();
    if (cloneAnimator && cloneAnimator->object().isActiveInTree()) return cloneAnimator->object().parent().get();
    return character_.get();
}

void PlayerController::faceFront() {
    showItem(false);
    object().setRotation(Quat(1, 0, 0, 0));
    character_->setLocalEuler({0, 180, 0});
    animator->crossFade("Victory", 0.1f);
    cheer();
}

void PlayerController::cheer() {
    // Stopping everything has to come before the win sound, or it would be cut off too.
    AudioController::instance->stopAll();
    AudioController::instance->playOneShot("eff_win", 1);
    if (winEffect) winEffect->play();
}

// Plays one of three endings and then reports the win. The usual one cheers for 2 s; the other two
// change the water first, and decoysVisited picks between the toy's own action, 4.5 s in all, and
// the toy shrinking away, 3 s in all.
Routine PlayerController::winScene() {
    if (GameManager::newGame.get() == 1) {
        faceFront();
        co_await seconds(2);
        co_return delayWin();
    }
    ItemMap& map = itemMap();
    if (map.tutorialLine) map.tutorialLine->object().setActive(false);
    lessonUi->setActive(false);
    if (GameManager::decoysVisited.get() != 0) {
        map.changeWater(1);
        if (itemModel && itemModel->animator) itemModel->animator->crossFade("Action", 0.1f);
        co_await seconds(2.5f);
        smokeEffect->play();
        faceFront();
        co_await seconds(2);
        co_return delayWin();
    }
    co_await seconds(1);
    map.changeWater(0);
    // Awaited so that the toy is gone before the character appears; without a toy this second is
    // skipped.
    if (itemModel) co_await tween::scale(itemModel->object(), 0, 1).ease(Ease::Linear);
    // The player comes out of the gone toy to cheer, so that the confetti does not fall over an empty pool.
    smokeEffect->play();
    faceFront();
    co_await seconds(1);
    delayWin();
}

// Adds no wait of its own: the pauses are those winScene has already taken.
void PlayerController::delayWin() {
    gameManager->onCompleteGame();
}

}  // namespace funfair::prophide
