/*
 * Drives a fighter in the battle: AICharacter has one current state and a queue of actions, and
 * during Fight each frame updates the fighter, then its state, then the front action. Core and
 * Movement switch the body and its navigation, AnimatorHandle and AIAnimator play the moves, and
 * SpriteBar shows the health. activate() comes after initialize(), makeStates() and
 * prepareBattle(), and opens the way for frames, physics steps and damage by setting isActive.
 * Death and celebration both empty the queue and switch off the core, but only death clears
 * isActive.
 */
#include "games/crowd/crowd_runner/fighter.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/combat_feedback.h"
#include "games/crowd/crowd_runner/battle/fighter_weapons.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::crowd_runner {
namespace {

/// Opponents farther than this are never chosen.
constexpr float kSightRange = 100;
constexpr float kDeathSeconds = 1;
constexpr float kBurstSeconds = 1.5f;
constexpr float kNumberHeight = 5;
constexpr Colour kAllyNumber(0.3f, 0.7f, 1.0f, 1);
constexpr Colour kEnemyNumber(1.0f, 0.3f, 0.3f, 1);

}  // namespace

void Movement::initialize(Core& owner) {
    CoreComponent::initialize(owner);
    Object& body = owner.controller().object();
    agent = body.get<NavAgent>();
    // The agent stays off until setTarget() gives it a destination, so it does not steer a fighter
    // that has nowhere to go.
    if (agent) agent->setEnabled(false);
    characterController = body.get<CharacterController>();
}

void Movement::setTarget(Vec3 point) {
    if (!agent) return;
    agent->setEnabled(true);
    agent->setDestination(point);
}

void Movement::stopAgent() {
    if (!agent) return;
    agent->clearPath();
    agent->setEnabled(false);
}

void Movement::disableMovement() {
    if (agent) agent->setEnabled(false);
    if (characterController) characterController->setEnabled(false);
}

void Core::initialize(Controller& owner) {
    controller_ = owner;
    movement_ = object().getInChildren<Movement>();
    if (movement_) movement_->initialize(*this);
    isPaused = false;
}

void Core::activate() {
    isPaused = false;
    object().setActive(true);
}

void Core::deactivate() {
    object().setActive(false);
    if (movement_) movement_->disableMovement();
}

void AnimatorHandle::resetAnimator() {
    object().setActive(true);
    animator->rebind();
}

void AnimatorHandle::setFloat(std::string_view parameter, float value) {
    animator->setFloat(parameter, value);
    // The stick follows the same parameter, and is hidden while the value just set is exactly 1,
    // whichever parameter that was.
    if (!isWuKong || !stick) return;
    stick->setFloat(parameter, value);
    stick->object().setActive(value != 1);
}

void AnimatorHandle::setBool(std::string_view parameter, bool status) {
    // The stick does not receive the flag itself; it is only hidden while the flag is true.
    animator->setBool(parameter, status);
    if (isWuKong && stick) stick->object().setActive(!status);
}

void AnimatorHandle::playAnimation(std::string_view state, float fade, int layer) {
    animator->crossFadeNormalised(state, fade, layer);
    if (isWuKong && stick) stick->crossFadeNormalised(state, fade, layer);
}

void AIAnimator::resetAnimator() {
    AnimatorHandle::resetAnimator();
    indexSkill = 0;
}

void AIAnimator::playAttackAnimation() {
    // An empty list has to stop here, because the step below divides by its size.
    if (!currentWeapon || currentWeapon->moveSets.empty()) return;
    playAnimation(currentWeapon->moveSets[indexSkill].animationName, 0.1f, Animator::kUpperLayer);
    // Attacks go round in order: three move sets play 0, 1, 2 and then 0 again.
    indexSkill = (indexSkill + 1) % static_cast<int>(currentWeapon->moveSets.size());
}

void AIAnimator::triggerSkill() {
    if (currentWeapon) currentWeapon->triggerSkill(*controller, target.get());
    // Dropped even without a weapon, so a chosen target serves for one trigger at most.
    target = {};
}

void Controller::die(bool deactiveCharacter) {
    isActive = false;
    --lifeCount;
    if (deactiveCharacter) animatorHandle->deactivateCharacter();
}

void Controller::pause() {
    animatorHandle->pauseAnimator();
    core->pause();
}

void Controller::resume() {
    animatorHandle->resumeAnimator();
    core->resume();
}

void SpriteBar::onFirstFrame() {
    object().setLocalEuler({20, 0, 0});
    if (barTilt) barTilt->setLocalEuler({30, 0, 0});
}

void SpriteBar::onFrame() {
    // Where a camera exists this replaces the tilt set on the first frame; the tilt of barTilt is
    // local and stays on top of it.
    if (CameraController* camera = CameraController::instance.get()) object().setRotation(camera->object().rotation());
}

void SpriteBar::updateBar(float normalizeAmount) {
    // Updating also shows the bar, so whoever wants it hidden has to deactivate it afterwards, as
    // onTakeDamage() does on death.
    object().setActive(true);
    const Vec3 scale = fillbar->localScale();
    // A blow can take health below zero, and a negative scale would mirror the bar.
    fillbar->setLocalScale({std::max(normalizeAmount, 0.0f), scale.y, scale.z});
}

void AICharacter::initialize() {
    // The parts are bound once; everything below runs again each time the fighter is made ready.
    if (!std::exchange(isInitialized, true)) {
        animatorHandle->initialize(*this);
        core->initialize(*this);
    }
    animatorHandle->object().setActive(true);
    core->activate();
    isActive = false;
    if (spriteBar) spriteBar->deactivate();
}

void AICharacter::makeStates() {
    attackState = std::make_unique<AttackState>(*this, "donburako");
    chaseState = std::make_unique<ChaseState>(*this, "Chase");
    // The assignments above destroy the former states, so a pointer to one of them must not
    // survive.
    currentState = nullptr;
}

void AICharacter::prepareBattle(battle::BattleController& battle) {
    battleController = battle;
    object().setParent(battle.object());
    stats.resetStats();
    aiAnimator = animatorHandle ? animatorHandle->object().get<AIAnimator>() : Ref<AIAnimator>{};
    isActive = false;
}

void AICharacter::activate() {
    isActive = true;
    if (spriteBar) spriteBar->updateBar(1);
    if (chaseState) switchState(*chaseState);
}

void AICharacter::switchState(State& next) {
    if (currentState) currentState->exitState();
    // Set before enterState(), so that a state which switches again on entry is itself left
    // properly.
    currentState = &next;
    next.enterState();
}

void AICharacter::addAction(std::unique_ptr<AIAction> action) {
    // Only an action that finds the queue empty starts at once; the others start when
    // finishAction() brings them to the front. The action is not queued yet at this moment, so it
    // cannot finish itself from onActionEnter().
    if (queueAction.empty()) action->onActionEnter();
    queueAction.push_back(std::move(action));
}

// An action that calls this on itself must not touch its members afterwards, since it is destroyed
// as the call returns. exitAction() is not called here; it is for actions that are cut short.
void AICharacter::finishAction() {
    if (queueAction.empty()) return;
    // The finished action may be the one that asks; it goes once this call is over.
    std::unique_ptr<AIAction> done = std::move(queueAction.front());
    queueAction.pop_front();
    if (!queueAction.empty()) queueAction.front()->onActionEnter();
}

void AICharacter::handleLookTarget(Vec3 direction, float snapValue) {
    // A zero direction has no heading, so the fighter keeps the one it has.
    if (glm::length(direction) < maths::kTiny) return;
    const Quat look = maths::lookRotation(direction);
    // A snapValue of 1 turns at once and 0 not at all. The blend of two rotations is shorter than
    // unit length, hence the normalising.
    object().setRotation(glm::normalize(glm::lerp(object().rotation(), look, std::clamp(snapValue, 0.0f, 1.0f))));
}

// Returns null when nobody is nearer than 100 units. Of two at equal distance the first in the
// list wins.
AICharacter* AICharacter::getClosestTarget() {
    AICharacter* choice = nullptr;
    float best = kSightRange;
    const Vec3 here = object().position();
    for (const Ref<AICharacter>& target : getTargets()) {
        if (!target) continue;
        const float distance = glm::distance(here, target->object().position());
        if (distance < best) {
            best = distance;
            choice = target.get();
        }
    }
    return choice;
}

void AICharacter::onFrame() {
    if (!isActive || GameManager::battleState != BattleState::Fight) return;
    updateLogic();
    if (currentState) currentState->updateLogic();
    // Looked at after the state has run, so an action that the state has just queued is updated on
    // the same frame.
    if (!queueAction.empty()) queueAction.front()->updateLogic(Time::delta());
}

void AICharacter::onPhysicsStep() {
    if (!isActive) return;
    updatePhysics();
    if (currentState) currentState->updatePhysics();
    if (!queueAction.empty()) queueAction.front()->updatePhysics(Time::physicsStep());
}

void AICharacter::onTakeDamage(DamageInfo info) {
    if (!isActive) return;
    const Vec3 above = object().position() + Vec3(0, kNumberHeight, 0);
    if (battle::DamageDisplayManager* numbers = battle::DamageDisplayManager::instance.get()) {
        // The number is coloured by the side that is hit, and its fraction is cut off: 7.9 shows
        // as 7, while health changes by the full amount.
        const bool ally = static_cast<bool>(object().get<AllyCharacter>());
        numbers->show(std::to_string(static_cast<int>(info.damage)), ally ? kAllyNumber : kEnemyNumber, above);
    }
    AudioManager::instance->playOneShot(info.impactSound, 1, 0);
    stats.modifyHealth(info.damage);
    if (spriteBar) spriteBar->updateBar(stats.getNormalisedHealth());
    if (stats.currentHealth > 0) return;
    CameraController::instance->shakeCamera(shakeDuration, strengthShake, 10, 90, true);
    if (spriteBar) spriteBar->deactivate();
    die(true);
}

void AICharacter::endActions() {
    // Only the front action has been entered, so it alone is told to exit.
    if (!queueAction.empty()) queueAction.front()->exitAction();
    queueAction.clear();
}

void AICharacter::die(bool deactiveCharacter) {
    // Clears isActive before anything else, so a further hit on the dying fighter is ignored and
    // its life is counted down once.
    Controller::die(deactiveCharacter);
    if (!doNotPool) object().destroy(kDeathSeconds);
    endActions();
    core->deactivate();
    if (deadFx) {
        // The burst is a pooled object of its own: it stays for 1.5 seconds, while the body may be
        // destroyed after 1. It takes the body's scale, so a larger fighter bursts larger.
        Object& burst = gamePools().take(*deadFx, {}, {.position = object().position()});
        burst.setLocalScale(object().localScale());
        if (const Ref<ParticleSystem> effect = burst.getInChildren<ParticleSystem>()) effect->play();
        gamePools().giveBack(burst, kBurstSeconds);
    }
}

// Unlike die(), this keeps the life count and schedules no destruction.
void AICharacter::celebration() {
    endActions();
    core->deactivate();
}

}  // namespace funfair::crowd_runner
