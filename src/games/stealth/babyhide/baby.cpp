#include "games/stealth/babyhide/baby.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"
#include "shell/level/level_life.h"

namespace funfair::babyhide {
namespace {

constexpr float kStill = 1e-5f;

}  // namespace

void Baby::onTriggerEnter(Collider& other) {
    strike(other);
}

void Baby::onTriggerStay(Collider& other) {
    // Once struck, the hand is on its way to that toy: it is not struck again while it is still within reach.
    if (!other.hasTag("Enemy") || (prey && other.object().getInParents<Runner>() == prey)) return;
    strike(other);
}

void Baby::strike(Collider& other) {
    if (!other.hasTag("Enemy")) return;
    const GameController* game = GameController::instance.get();
    if (!game || !LevelLife::instance->isPlaying()) return;
    const Ref<Runner> runner = other.object().getInParents<Runner>();
    if (!runner || runner->isDead) return;
    prey = runner;
    aim();
    after(kSoundDelay, [] {
        if (const GameController* playing = GameController::instance.get()) {
            playing->soundManager->playEffect(playing->soundManager->killSound);
        }
    });
    animator->play("Baby_Hand_Attack", Animator::kBaseLayer);
}

void Baby::onFrame() {
    if (prey) aim();
}

void Baby::aim() {
    const Vec3 to = prey->object().position() - reach->position();
    if (std::abs(to.x) + std::abs(to.z) > kStill) reach->setEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0});
}

void BabyMovement::onFirstFrame() {
    game = GameController::instance.get();
    joystick = game->uiManager->joystick;
    touchPad = game->uiManager->touchPad;
}

void BabyMovement::rotateView(Vec3 direction) {
    lookAngles.x = std::clamp(lookAngles.x - direction.y * lookSpeed, -kMaxPitch, kMaxPitch);
    lookAngles.y += direction.x * lookSpeed;
    lookRig->setEuler(lookAngles);
}

void BabyMovement::walk(Vec3 direction) {
    body->setVelocity(glm::length(direction) > kStill ? alongWalls(glm::normalize(direction)) * currentSpeed : Vec3(0));
}

Vec3 BabyMovement::alongWalls(Vec3 way) const {
    const Ray ray{object().position() + Vec3(0, kSlideHeight, 0), way};
    const QueryFilter solid = QueryFilter(~LayerMask{object().layer()}).solidOnly();
    const std::optional<RayHit> hit = physics::sphereCast(ray, kSlideRadius, kSlideReach, solid);
    if (!hit) return way;
    const Vec3 normal = maths::flat(hit->normal);
    if (glm::length(normal) <= kStill) return way;
    const Vec3 face = glm::normalize(normal);
    const float into = glm::dot(way, face);
    if (into >= 0) return way;
    const Vec3 along = way - face * into;
    if (glm::length(along) >= kLeastSlant) return glm::normalize(along);
    // Walked straight into something small, such as a toy box or a bale, the baby slides round it by its nearer end
    // rather than stand stuck against it; a wall or a hedge, walked straight into, still stops it.
    const Ref<Collider> thing = hit->object().get<Collider>();
    if (!thing) return way;
    const Bounds box = thing->bounds();
    const Vec3 across(-face.z, 0, face.x);
    if (std::abs(across.x) * box.size().x + std::abs(across.z) * box.size().z > kRoundedAcross) return way;
    const float side = glm::dot(object().position() - box.centre(), across);
    return side < 0 ? -across : across;
}

void BabyMovement::onFrame() {
    if (!game || !LevelLife::instance->isPlaying()) return;
    currentSpeed = walkSpeed + speedBonus;
    Vec3 look = lookInput;
    if (!game->uiManager->stickHolder->isActiveInTree()) {
        look = lookInput;
    } else if (Input::isHeld()) {
        walkDirection = joystick->vertical() * lookRig->forward() + joystick->horizontal() * lookRig->right();
        walkDirection.y = 0;
        lookInput = {touchPad->delta.x, touchPad->delta.y, 0};
        look = lookInput;
    } else {
        // The move that a drag made as it lifted still turns the view, once: the pad gives it out as the delta of the
        // frame after, when no finger is down any more, and a quick stroke is mostly made of it.
        walkDirection = Vec3(0);
        lookInput = look = {touchPad->delta.x, touchPad->delta.y, 0};
    }
    rotateView(look);
}

void BabyMovement::onPhysicsStep() {
    // Once play is over the baby stands where it is, rather than sliding on at its last speed.
    const bool isPlaying = game && LevelLife::instance->isPlaying();
    walk(isPlaying ? walkDirection : Vec3(0));
}

}  // namespace funfair::babyhide
