/*
 * Runs a single runner from waiting on the road, through joining the crowd, to a charge, a fall or
 * death. AllyGatherer notices the crowd and calls onCollect, which registers the runner with
 * CrowdController; from then on onFrame moves it by its flags and onTriggerEnter reacts to hazards
 * and road triggers. Leaving the crowd goes through detachFromList. The runners share the
 * CrowdController, whose sideways limits they adjust while following their slots. initialize must
 * come first, since it links the gatherer, animator and shooter to the runner.
 */
#include "games/crowd/crowd_runner/ally_runner.h"

#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/hazards.h"
#include "games/crowd/crowd_runner/level_controller.h"
#include "games/crowd/crowd_runner/road_triggers.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kBackwardScale = 0.8f;
// The road spans x from -6.5 to 6.5.
constexpr float kRoadEdge = 6.5f;
constexpr float kGravity = 85.37f;
// Seconds before a jump may end. Without it the small heights just after take-off would pass for a
// landing.
constexpr float kLanding = 0.6f;
constexpr float kChargeSpeed = 16 * 1.5f;
constexpr float kReach = 2;
constexpr float kFallHeight = 2;
constexpr float kFallSeconds = 1;
constexpr float kLaneSeconds = 1;
constexpr float kLaneJumpHeight = 5;
constexpr float kPathJumpHeight = 30;
constexpr float kPathJumpSeconds = 1.5f;

}  // namespace

void AllyShooter::activate() {
    isActive = true;
    equipWeapon(CrowdController::instance->current);
}

void AllyShooter::deactivate() {
    isActive = false;
    if (currentWeapon) currentWeapon->object().destroy();
    currentWeapon = {};
}

// Needs allyRunner, which AllyRunner::initialize sets. It does not look at isActive, so a gun
// given to an inactive shooter stays idle until activate, which replaces it with the crowd's
// current one.
void AllyShooter::equipWeapon(const std::string& weapon) {
    if (currentWeapon) currentWeapon->object().destroy();
    Object& gun = instantiate(weapon, allyRunner->object());
    currentWeapon = gun.get<WeaponItem>();
    currentWeapon->activate(allyRunner->object());
}

void AllyShooter::updateLogic() {
    if (isActive && currentWeapon && GameManager::gameState != GameState::Menu) currentWeapon->updateLogic();
}

void AllyGatherer::initialize(AllyRunner& owner) {
    runner = owner;
    coll = object().get<Collider>();
}

// The other collider must belong to a runner already collected, so two who are both waiting cannot
// recruit each other. When the crowd is full the trigger stays on, and a later touch can still
// succeed.
void AllyGatherer::onTriggerEnter(Collider& other) {
    if (!runner || runner->isDead || runner->collected || GameManager::gameState != GameState::InGame) return;
    const Ref<AllyRunner> member = other.object().getInParents<AllyRunner>();
    if (!member || !member->collected || CrowdController::instance->isFull()) return;
    runner->onCollect(true);
    object().setActive(false);
    AudioManager::instance->playOneShot("Add1", 1, 0);
}

void AllyRunner::initialize() {
    // The exchange returns the old flag, so the parts are linked once while the reset below runs
    // on every call, which lets a runner be used again.
    if (!std::exchange(isInitialized, true)) {
        gatherer->initialize(*this);
        animatorHandle->initialize(*fighter);
        allyShooter->allyRunner = this;
        allyShooter->isActive = false;
    }
    resetCharacter();
}

// Undoes what the other methods leave behind: goAhead and fallTo switch the collider off, and
// onCollect switches the gatherer off. Both must be on again before the runner can be collected
// anew.
void AllyRunner::resetCharacter() {
    hasSlot = false;
    endState = 0;
    object().setLocalScale(Vec3(GameManager::gameMode == GameMode::Backward ? kBackwardScale : 1));
    allyShooter->deactivate();
    target = {};
    animatorHandle->resetAnimator();
    animatorHandle->setFloat("CountIdle", static_cast<float>(Random::inclusive(0, 2)));
    gatherer->resetScript();
    characterController->setEnabled(true);
    isDead = collected = isJumping = moveAttack = falling_ = false;
}

// `collected` is set first because detachFromList does nothing without it. The gun is taken up
// only in Backward mode during play.
void AllyRunner::onCollect(bool playSound) {
    collected = true;
    if (playSound) AudioManager::instance->playOneShot("ConnectAllies", 1, 0);
    if (GameManager::gameMode == GameMode::Backward && GameManager::gameState == GameState::InGame) {
        allyShooter->activate();
    }
    gatherer->object().setActive(false);
    CrowdController::instance->addAlly(*this);
}

// `collected` stays true afterwards, so a fall that ends in die calls removeAlly a second time for
// the same runner.
void AllyRunner::detachFromList(float delay) {
    if (collected) CrowdController::instance->removeAlly(*this, delay);
}

// The isDead guard makes death happen once even if several hazards strike together, so
// endingDefend counts each unit a single time.
void AllyRunner::die(float delay) {
    if (isDead) return;
    isDead = true;
    hasSlot = false;
    object().setActive(false);
    // It leaves the crowd but not the game, so that it goes if the game goes first.
    object().setParent(GameManager::instance->root());
    AudioManager::instance->playOneShot("death", 1, 0);
    detachFromList(delay);
    object().destroy();
    if (endingDefend) endingDefend->onUnitDie();
}

// Moves the runner from the crowd to the level, so that the crowd's own motion no longer carries
// it, and leaves the charge itself to onFrame.
void AllyRunner::goAhead(Object& enemy) {
    characterController->setEnabled(false);
    target = enemy;
    moveAttack = true;
    object().setParent(LevelController::instance->object());
    detachFromList(1);
}

void AllyRunner::jump() {
    jumpingTime = 0;
    isJumping = true;
    animatorHandle->playAnimation("Jump", 0.1f);
}

// Only the height changes: the local x and z are those at the moment of the call.
void AllyRunner::switchLane(bool jumpUp) {
    animatorHandle->playAnimation("Jump", 0.1f);
    const Vec3 at = object().localPosition();
    tween::jumpLocal(object(), {at.x, CrowdController::instance->yPositionCrowd, at.z}, kLaneSeconds,
                     {.height = kLaneJumpHeight})
        .ease(jumpUp ? Ease::Linear : Ease::InCubic)
        .ownedBy(this);
}

void AllyRunner::fallTo(Vec3 to) {
    if (isDead || falling_) return;
    falling_ = true;
    // Clearing both flags keeps onFrame from writing slot positions or jump heights over the
    // tween.
    hasSlot = isJumping = false;
    characterController->setEnabled(false);
    // Out of the crowd, but still within the game, so that a game left during the fall takes it along.
    object().setParent(GameManager::instance->root());
    detachFromList(0);
    animatorHandle->playAnimation("Jump", 0.1f);
    // isDead is still false during the fall, so the die call at the end takes full effect;
    // falling_ is what blocks further triggers until then.
    tween::jump(object(), to, kFallSeconds, {.height = kFallHeight}).ownedBy(this).onComplete({this, [this] {
                                                                                                   die(0);
                                                                                               }});
}

// Zones are tested in order and the first match wins. Runners who are waiting, falling or dead set
// nothing off.
void AllyRunner::onTriggerEnter(Collider& other) {
    if (isDead || falling_ || !collected) return;
    Object& zone = other.object();
    if (zone.get<ObstacleCollider>()) {
        if (GameManager::gameMode == GameMode::Backward) CrowdController::instance->updateCrowd();
        detachFromList(0);
        die(0);
    } else if (const Ref<TriggerBridge> bridge = zone.get<TriggerBridge>()) {
        bridge->startBridge();
    } else if (const Ref<TrapTNT> tnt = zone.get<TrapTNT>()) {
        tnt->startTNT();
    } else if (const Ref<TriggerDeath> gap = zone.get<TriggerDeath>(); gap && gap->endPosition) {
        const Vec3 end = gap->endPosition->position();
        // Across a gap the runner keeps its own x: from x 2 and z 40, an end at (0, -10, 55) gives
        // (2, -10, 55).
        fallTo({object().position().x, end.y, end.z});
    } else if (const Ref<TriggerEdge> edge = zone.get<TriggerEdge>(); edge && edge->endPosition) {
        const Vec3 end = edge->endPosition->position();
        // Over a side edge it keeps its own z instead: from z 40, an end at (9, -10, 50) gives (9,
        // -10, 40).
        fallTo({end.x, end.y, object().position().z});
    } else if (const Ref<PathJump> leap = zone.get<PathJump>();
               leap && leap->positionJump && !zone.get<BattleTrigger>()) {
        // The tween moves the whole crowd, so the collider goes off at the first runner; otherwise
        // those behind would start the leap again.
        if (leap->collider) leap->collider->setEnabled(false);
        AudioManager::instance->playOneShot("Jump", 1, 0);
        tween::jump(CrowdController::instance->object(), leap->positionJump->position(), kPathJumpSeconds,
                    {.height = kPathJumpHeight})
            .ownedBy(&*CrowdController::instance);
    }
}

// Adds two local positions, so the parent's rotation and scale and anything above the parent do
// not count. A local x of 1.5 under a parent at 4 gives 5.5.
Vec3 AllyRunner::getWorldPosition() const {
    const Vec3 own = object().localPosition();
    const Ref<Object> parent = object().parent();
    return parent ? own + parent->localPosition() : own;
}

void AllyRunner::onFrame() {
    if (GameManager::gameState != GameState::InGame) return;
    if (isJumping) {
        jumpingTime += Time::delta();
        const float t = jumpingTime;
        // With the default speed of 20 the arc peaks after about 0.23 seconds at a height of about
        // 2.3.
        float height = t * startJumpingSpeed - 0.5f * kGravity * t * t;
        if (t > kLanding && height < 0.1f) {
            height = 0;
            isJumping = false;
        }
        const Vec3 at = object().position();
        object().setPosition({at.x, height, at.z});
    }
    if (moveAttack) {
        // A charging runner whose target is gone stands still and does not reach the shooter's
        // update either.
        if (!target) return;
        const Vec3 towards = maths::flat(target->position() - object().position());
        if (glm::length(towards) <= kReach) {
            animatorHandle->setFloat("MoveAmount", 0);
            animatorHandle->playAnimation("Attack", 0.1f);
        } else {
            const Vec3 way = maths::normalised(towards);
            // The charge covers 24 units a second, or 0.48 in a frame of 0.02 seconds, and stops
            // within 2 units of the target.
            object().translate(way * kChargeSpeed * Time::delta());
            object().setForward(way);
        }
    } else if (hasSlot) {
        followSlot();
    }
    allyShooter->updateLogic();
}

// Steps towards the slot only while on the road; past an edge it reports the overshoot and leaves
// the runner's place alone.
void AllyRunner::followSlot() {
    CrowdController& crowd = *CrowdController::instance;
    float x = getWorldPosition().x;
    if (x >= -kRoadEdge && x <= kRoadEdge) {
        slot.y = crowd.yPositionCrowd;
        object().setLocalPosition(maths::moveTowards(object().localPosition(), slot, formationSpeed * Time::delta()));
        // Measured again because the step may have crossed the edge.
        x = getWorldPosition().x;
    }
    // positionMax is shared, so the runner furthest out decides. At x 7 the overshoot is 0.5, and
    // with the holder at 5 positionX becomes 4.5; on the left side the overshoot is negative, so
    // the smaller value wins.
    if (x > kRoadEdge) crowd.positionMax = std::max(crowd.positionMax, x - kRoadEdge);
    if (x < -kRoadEdge) crowd.positionMax = std::min(crowd.positionMax, x + kRoadEdge);
    crowd.positionX = crowd.holder->position().x - crowd.positionMax;
}

}  // namespace funfair::crowd_runner
