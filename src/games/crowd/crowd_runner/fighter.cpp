#include "games/crowd/crowd_runner/fighter.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/combat_feedback.h"
#include "games/crowd/crowd_runner/battle/fighter_weapons.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::MCR {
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
    if (agent) agent->setEnabled(false);
    characterController = body.get<CharacterController>();
}

void Movement::SetTarget(Vec3 point) {
    if (!agent) return;
    agent->setEnabled(true);
    agent->setDestination(point);
}

void Movement::StopAgent() {
    if (!agent) return;
    agent->clearPath();
    agent->setEnabled(false);
}

void Movement::DisableMovement() {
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
    if (movement_) movement_->DisableMovement();
}

void AnimatorHandle::ResetAnimator() {
    object().setActive(true);
    animator->rebind();
}

void AnimatorHandle::SetFloat(std::string_view parameter, float value) {
    animator->setFloat(parameter, value);
    if (!isWuKong || !stick) return;
    stick->setFloat(parameter, value);
    stick->object().setActive(value != 1);
}

void AnimatorHandle::SetBool(std::string_view parameter, bool status) {
    animator->setBool(parameter, status);
    if (isWuKong && stick) stick->object().setActive(!status);
}

void AnimatorHandle::PlayAnimation(std::string_view state, float fade, int layer) {
    animator->crossFadeNormalised(state, fade, layer);
    if (isWuKong && stick) stick->crossFadeNormalised(state, fade, layer);
}

void AIAnimator::ResetAnimator() {
    AnimatorHandle::ResetAnimator();
    indexSkill = 0;
}

void AIAnimator::PlayAttackAnimation() {
    if (!currentWeapon || currentWeapon->moveSets.empty()) return;
    PlayAnimation(currentWeapon->moveSets[indexSkill].animationName, 0.1f, Animator::kUpperLayer);
    indexSkill = (indexSkill + 1) % static_cast<int>(currentWeapon->moveSets.size());
}

void AIAnimator::TriggerSkill() {
    if (currentWeapon) currentWeapon->TriggerSkill(*controller, target.get());
    target = {};
}

void Controller::Die(bool deactiveCharacter) {
    isActive = false;
    --lifeCount;
    if (deactiveCharacter) animatorHandle->DeactiveCharacter();
}

void Controller::pause() {
    animatorHandle->PauseAnimator();
    core->pause();
}

void Controller::resume() {
    animatorHandle->ResumeAnimator();
    core->resume();
}

void SpriteBar::onFirstFrame() {
    object().setLocalEuler({20, 0, 0});
    if (RosBar) RosBar->setLocalEuler({30, 0, 0});
}

void SpriteBar::onFrame() {
    if (CameraController* camera = CameraController::instance.get()) object().setRotation(camera->object().rotation());
}

void SpriteBar::UpdateBar(float normalizeAmount) {
    object().setActive(true);
    const Vec3 scale = fillbar->localScale();
    fillbar->setLocalScale({std::max(normalizeAmount, 0.0f), scale.y, scale.z});
}

void AICharacter::initialize() {
    if (!std::exchange(hasInit, true)) {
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
    currentState = nullptr;
}

void AICharacter::PrepareBattle(BattleController& battle) {
    battleController = battle;
    object().setParent(battle.object());
    stats.ResetStats();
    aiAnimator = animatorHandle ? animatorHandle->object().get<AIAnimator>() : Ref<AIAnimator>{};
    isActive = false;
}

void AICharacter::activate() {
    isActive = true;
    if (spriteBar) spriteBar->UpdateBar(1);
    if (chaseState) SwitchState(*chaseState);
}

void AICharacter::SwitchState(State& next) {
    if (currentState) currentState->ExitState();
    currentState = &next;
    next.EnterState();
}

void AICharacter::AddAction(std::unique_ptr<AIAction> action) {
    if (queueAction.empty()) action->OnActionEnter();
    queueAction.push_back(std::move(action));
}

void AICharacter::FinishAction() {
    if (queueAction.empty()) return;
    // The finished action may be the one that asks; it goes once this call is over.
    std::unique_ptr<AIAction> done = std::move(queueAction.front());
    queueAction.pop_front();
    if (!queueAction.empty()) queueAction.front()->OnActionEnter();
}

void AICharacter::HandleLookTarget(Vec3 direction, float snapValue) {
    if (glm::length(direction) < maths::kTiny) return;
    const Quat look = maths::lookRotation(direction);
    object().setRotation(glm::normalize(glm::lerp(object().rotation(), look, std::clamp(snapValue, 0.0f, 1.0f))));
}

AICharacter* AICharacter::GetClosestTarget() {
    AICharacter* choice = nullptr;
    float best = kSightRange;
    const Vec3 here = object().position();
    for (const Ref<AICharacter>& target : GetTargets()) {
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
    if (!isActive || GameManager::battleState != BattleState::FIGHT) return;
    UpdateLogic();
    if (currentState) currentState->UpdateLogic();
    if (!queueAction.empty()) queueAction.front()->UpdateLogic(Time::delta());
}

void AICharacter::onPhysicsStep() {
    if (!isActive) return;
    UpdatePhysic();
    if (currentState) currentState->UpdatePhysic();
    if (!queueAction.empty()) queueAction.front()->UpdatePhysic(Time::physicsStep());
}

void AICharacter::OnTakeDamage(DamageInfo info) {
    if (!isActive) return;
    const Vec3 above = object().position() + Vec3(0, kNumberHeight, 0);
    if (DamageDisplayManager* numbers = DamageDisplayManager::instance.get()) {
        const bool ally = static_cast<bool>(object().get<AllyCharacter>());
        numbers->Add(std::to_string(static_cast<int>(info.damage)), ally ? kAllyNumber : kEnemyNumber, above);
    }
    AudioManager::instance->playOneShot(info.impactSound, 1, 0);
    stats.ModifyHealth(info.damage);
    if (spriteBar) spriteBar->UpdateBar(stats.GetNormalizeHealth());
    if (stats.currentHealth > 0) return;
    CameraController::instance->ShakeCamera(durShake, StreShake, 10, 90, true);
    if (spriteBar) spriteBar->deactivate();
    Die(true);
}

void AICharacter::endActions() {
    if (!queueAction.empty()) queueAction.front()->ExitAction();
    queueAction.clear();
}

void AICharacter::Die(bool deactiveCharacter) {
    Controller::Die(deactiveCharacter);
    if (!doNotPool) object().destroy(kDeathSeconds);
    endActions();
    core->deactivate();
    if (deadFx) {
        Object& burst = gamePools().take(*deadFx, {}, {.position = object().position()});
        burst.setLocalScale(object().localScale());
        if (const Ref<ParticleSystem> effect = burst.getInChildren<ParticleSystem>()) effect->play();
        gamePools().giveBack(burst, kBurstSeconds);
    }
}

void AICharacter::Celebration() {
    endActions();
    core->deactivate();
}

}  // namespace funfair::MCR
