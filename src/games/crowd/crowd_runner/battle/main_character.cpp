#include "games/crowd/crowd_runner/battle/main_character.h"

#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"

namespace funfair::MCR {
namespace {

constexpr float kFlySpeed = 30;

float reachOf(const AIAnimator& body) {
    return body.currentWeapon ? body.currentWeapon->attackRange : 0;
}

}  // namespace

void MainCharacterAnimator::initialize(Controller& owner) {
    AnimatorHandle::initialize(owner);
    mainCharacter = dynamic_cast<MainCharacter*>(&owner) ? Ref<MainCharacter>(static_cast<MainCharacter&>(owner))
                                                         : Ref<MainCharacter>{};
    if (animator) animator->travelled.add(this, &MainCharacterAnimator::followClip);
}

void MainCharacterAnimator::followClip(Vec3 step) {
    if (mainCharacter && controller && controller->isInteracting) mainCharacter->Move(step);
}

const MoveSetInfo* MainCharacterAnimator::currentMoveSet() const {
    if (!currentWeapon || currentIndexMoveSet >= std::ssize(currentWeapon->moveSets)) return nullptr;
    return &currentWeapon->moveSets[currentIndexMoveSet];
}

void MainCharacterAnimator::playMove(int index) {
    currentIndexMoveSet = index;
    const MoveSetInfo* move = currentMoveSet();
    if (!move) return;
    AudioManager::instance->playOneShot(move->activeSound, 1, 0);
    PlayAnimation(move->animationName, 0.1f, Animator::kUpperLayer);
}

void MainCharacterAnimator::HandleCombo() {
    if (!currentWeapon || currentWeapon->moveSets.empty()) return;
    if (animator->getBool("CandoCombo")) {
        playMove((currentIndexMoveSet + 1) % static_cast<int>(currentWeapon->moveSets.size()));
        animator->setBool("CandoCombo", false);
        return;
    }
    if (controller->isInteracting) return;
    playMove(0);
}

MainCharacterAnimator* MainCharacter::animator() const {
    return animatorHandle ? dynamic_cast<MainCharacterAnimator*>(animatorHandle.get()) : nullptr;
}

void MainCharacter::initialize() {
    AICharacter::initialize();
    makeStates();
}

std::vector<Ref<AICharacter>> MainCharacter::GetTargets() {
    return battleController ? battleController->enemyCrowd : std::vector<Ref<AICharacter>>{};
}

void MainCharacter::OnTakeDamage(DamageInfo info) {
    if (isActive) AICharacter::OnTakeDamage(info);
}

void MainCharacter::Die(bool deactiveCharacter) {
    AICharacter::Die(deactiveCharacter);
    if (battleController) battleController->OnAllyDie(*this);
}

void MainCharacter::Move(Vec3 motion) {
    if (characterController) characterController->move(2.0f * motion);
}

Vec2 MainCharacter::ClaimDirection(Vec2 direction) {
    const float x = std::abs(direction.x), y = std::abs(direction.y);
    if (x > y) return {direction.x < 0 ? -1.0f : 1.0f, 0};
    if (x < y) return {0, direction.y < 0 ? -1.0f : 1.0f};
    return {0, 0};
}

void MainCharacter::HandleDash() {
    if (!inputHandle || !inputHandle->GetSwipeInput() || isInteracting) return;
    const Vec2 way = ClaimDirection(inputHandle->direction);
    animatorHandle->SetFloat("X", way.x);
    animatorHandle->SetFloat("Y", way.y);
    animatorHandle->PlayAnimation("Roll", 0.1f, Animator::kUpperLayer);
}

void MainCharacter::HandleCombo() {
    if (!inputHandle || !inputHandle->GetComboInput()) return;
    MainCharacterAnimator* body = animator();
    if (target && body && !isInteracting &&
        glm::distance(object().position(), target->object().position()) > reachOf(*body)) {
        AddAction(std::make_unique<MaxPunchAction>(*this, target->object()));
        return;
    }
    if (body) body->HandleCombo();
}

void MaxPunchAction::OnActionEnter() {
    mainCharacter->animatorHandle->PlayAnimation("FlyForward", 0.1f, Animator::kUpperLayer);
}

void MaxPunchAction::UpdateLogic(float deltaTime) {
    MainCharacter& fighter = *mainCharacter;
    const Vec3 from = fighter.object().position();
    const Vec3 to = target ? target->position() : from;
    fighter.Move(maths::normalised(maths::flat(to - from)) * deltaTime * kFlySpeed);
    const MainCharacterAnimator* body = fighter.animator();
    if (glm::distance(from, to) <= (body ? reachOf(*body) : 0)) ExitAction();
}

void MaxPunchAction::ExitAction() {
    MainCharacter& fighter = *mainCharacter;
    fighter.animatorHandle->PlayAnimation("PunchHard", 0.1f, Animator::kUpperLayer);
    fighter.FinishAction();
}

}  // namespace funfair::MCR
