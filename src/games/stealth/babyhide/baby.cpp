#include "games/stealth/babyhide/baby.h"

#include "engine/core/time.h"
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
    if (!other.hasTag("Enemy") || (prey_ && other.object().getInParents<Runner>() == prey_)) return;
    strike(other);
}

void Baby::strike(Collider& other) {
    if (!other.hasTag("Enemy")) return;
    const GameController* game = GameController::instance.get();
    if (!game || !LevelLife::instance->isPlaying()) return;
    const Ref<Runner> runner = other.object().getInParents<Runner>();
    if (!runner || runner->isDead) return;
    prey_ = runner;
    aim();
    after(kSoundDelay, [] {
        if (const GameController* playing = GameController::instance.get()) {
            playing->soundManager->playEffect(playing->soundManager->killSound);
        }
    });
    animator->play("Baby_Hand_Attack", Animator::kBaseLayer);
}

void Baby::onFrame() {
    if (prey_) aim();
}

void Baby::aim() {
    const Vec3 to = prey_->object().position() - reach->position();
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

namespace {

/// Degrees about the vertical from `from` to `to`, both flat.
float turnBetween(Vec3 from, Vec3 to) {
    return glm::degrees(std::atan2(glm::cross(from, to).y, glm::dot(from, to)));
}

Vec3 turned(Vec3 way, float degrees) {
    const float turn = glm::radians(degrees);
    return {way.x * std::cos(turn) + way.z * std::sin(turn), 0, way.z * std::cos(turn) - way.x * std::sin(turn)};
}

}  // namespace

void BabyMovement::walk(Vec3 direction) {
    if (glm::length(direction) <= kStill) {
        walkedWay.reset();
        body->setVelocity(Vec3(0));
        return;
    }
    // The way walked follows the stick at once, however far the stick itself turns, but what a wall or a corner adds to
    // that turn comes on at a bounded rate: round the end of a bookcase the slide swings the way by a right angle
    // within a step, and at full pace that whipped the body sideways, which read as the view turning.
    const Vec3 way = glm::normalize(direction);
    std::optional<Vec3> touched;
    const Vec3 wanted = alongWalls(way, &touched);
    Vec3 walked = wanted;
    if (walkedWay) {
        const float most = std::abs(turnBetween(stickWay, way)) + kSlideTurnRate * Time::physicsStep();
        walked = turned(*walkedWay, std::clamp(turnBetween(*walkedWay, wanted), -most, most));
    }
    walkedWay = walked;
    stickWay = way;
    // While the turn comes on, what of the walk still goes into the face that the body touches is taken off, rather
    // than left for the body to be shoved back out of it sideways: the slide along it gathers pace instead of jumping.
    // Then the same for what the way as turned now meets: at a corner, the face ahead of the stick and the one ahead of
    // the turned way are not the same.
    if (touched) walked -= *touched * std::min(0.0f, glm::dot(walked, *touched));
    std::optional<Vec3> leaned;
    if (glm::length(walked) > kStill) alongWalls(glm::normalize(walked), &leaned);
    if (leaned) walked -= *leaned * std::min(0.0f, glm::dot(walked, *leaned));
    body->setVelocity(walked * currentSpeed);
}

Vec3 BabyMovement::alongWalls(Vec3 way, std::optional<Vec3>* touched) const {
    const Ray ray{object().position() + Vec3(0, kSlideHeight, 0), way};
    const QueryFilter solid = QueryFilter(~LayerMask{object().layer()}).solidOnly();
    std::optional<RayHit> hit = physics::sphereCast(ray, kSlideRadius, kSlideReach, solid);
    // Further ahead, a sphere a little rounder than the body: a corner that would only graze the body's side still
    // bends the walk, rather than shoving the body aside as it passes.
    const bool isAhead = !hit;
    if (isAhead) hit = physics::sphereCast(ray, kRoundRadius, kRoundReach, solid);
    if (!hit) return way;
    const Vec3 normal = maths::flat(hit->normal);
    if (glm::length(normal) <= kStill) return way;
    const Vec3 face = glm::normalize(normal);
    const float into = glm::dot(way, face);
    if (into >= 0) return way;
    const Vec3 along = way - face * into;
    if (touched && !isAhead) *touched = face;
    // Met at a slant further ahead than a touch, it turns the walk only in part, the more the nearer: the body bends
    // its way before the corner of a bookcase's end, rather than meeting it and being shoved aside.
    if (isAhead) {
        if (glm::length(along) < kLeastSlant) return way;
        const float nearness = std::clamp((kRoundReach - hit->distance) / (kRoundReach - kSlideReach), 0.0f, 1.0f);
        return glm::normalize(glm::mix(way, glm::normalize(along), nearness));
    }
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
