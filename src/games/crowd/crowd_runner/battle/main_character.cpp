/*
 * Turns the player's swipes and taps into rolls, weapon combos and a flying punch for one fighter.
 * A tap reaches the fighter's handleCombo, which starts a MaxPunchAction when the target is beyond
 * weapon reach and otherwise hands the tap to its animator, which picks a move from the current
 * weapon. The animator flag "CandoCombo" joins one strike to the next, while isInteracting keeps a
 * new chain or roll from cutting into a busy fighter. Travel from the clips and from the flight
 * both end in MainCharacter::move.
 */
#include "games/crowd/crowd_runner/battle/main_character.h"

#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"

namespace funfair::crowd_runner::battle {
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
    if (mainCharacter && controller && controller->isInteracting) mainCharacter->move(step);
}

const MoveSetInfo* MainCharacterAnimator::currentMoveSet() const {
    // The index outlives a change of weapon, so it can lie past the end of a shorter move list;
    // callers must accept null. std::ssize keeps the comparison signed.
    if (!currentWeapon || currentIndexMoveSet >= std::ssize(currentWeapon->moveSets)) return nullptr;
    return &currentWeapon->moveSets[currentIndexMoveSet];
}

void MainCharacterAnimator::playMove(int index) {
    currentIndexMoveSet = index;
    const MoveSetInfo* move = currentMoveSet();
    if (!move) return;
    AudioManager::instance->playOneShot(move->activeSound, 1, 0);
    playAnimation(move->animationName, 0.1f, Animator::kUpperLayer);
}

void MainCharacterAnimator::handleCombo() {
    if (!currentWeapon || currentWeapon->moveSets.empty()) return;
    if (animator->getBool("CandoCombo")) {
        // With two moves the index runs 0, 1, 0. The empty list was ruled out above, so the
        // remainder never divides by zero.
        playMove((currentIndexMoveSet + 1) % static_cast<int>(currentWeapon->moveSets.size()));
        // The window shuts as soon as it is used, so another tap has to wait for a clip to open it
        // again.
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

std::vector<Ref<AICharacter>> MainCharacter::getTargets() {
    return battleController ? battleController->enemyCrowd : std::vector<Ref<AICharacter>>{};
}

void MainCharacter::onTakeDamage(DamageInfo info) {
    if (isActive) AICharacter::onTakeDamage(info);
}

void MainCharacter::die(bool deactiveCharacter) {
    AICharacter::die(deactiveCharacter);
    if (battleController) battleController->onAllyDie(*this);
}

void MainCharacter::move(Vec3 motion) {
    // The doubling applies to all callers: a flight at kFlySpeed 30 asks for 60 units a second.
    if (characterController) characterController->move(2.0f * motion);
}

Vec2 MainCharacter::claimDirection(Vec2 direction) {
    const float x = std::abs(direction.x), y = std::abs(direction.y);
    // A swipe of (-3, 1) becomes (-1, 0), and (1, 4) becomes (0, 1). Equal parts, zero included,
    // give no direction.
    if (x > y) return {direction.x < 0 ? -1.0f : 1.0f, 0};
    if (x < y) return {0, direction.y < 0 ? -1.0f : 1.0f};
    return {0, 0};
}

void MainCharacter::handleDash() {
    if (!inputHandle || !inputHandle->getSwipeInput() || isInteracting) return;
    const Vec2 way = claimDirection(inputHandle->direction);
    animatorHandle->setFloat("X", way.x);
    animatorHandle->setFloat("Y", way.y);
    animatorHandle->playAnimation("Roll", 0.1f, Animator::kUpperLayer);
}

void MainCharacter::handleCombo() {
    if (!inputHandle || !inputHandle->getComboInput()) return;
    MainCharacterAnimator* body = animator();
    // Without a weapon the reach is 0, so a target at any distance above zero is flown at.
    if (target && body && !isInteracting &&
        glm::distance(object().position(), target->object().position()) > reachOf(*body)) {
        addAction(std::make_unique<MaxPunchAction>(*this, target->object()));
        return;
    }
    if (body) body->handleCombo();
}

void MaxPunchAction::onActionEnter() {
    mainCharacter->animatorHandle->playAnimation("FlyForward", 0.1f, Animator::kUpperLayer);
}

void MaxPunchAction::updateLogic(float deltaTime) {
    MainCharacter& fighter = *mainCharacter;
    const Vec3 from = fighter.object().position();
    const Vec3 to = target ? target->position() : from;
    // The step is flat, so the flight never changes height by itself. The distance test below uses
    // the position from before this step, so arrival is noticed one update later.
    fighter.move(maths::normalised(maths::flat(to - from)) * deltaTime * kFlySpeed);
    const MainCharacterAnimator* body = fighter.animator();
    // With no target, `to` equals `from`, the distance is 0 and the action ends on its first
    // update.
    if (glm::distance(from, to) <= (body ? reachOf(*body) : 0)) exitAction();
}

void MaxPunchAction::exitAction() {
    MainCharacter& fighter = *mainCharacter;
    fighter.animatorHandle->playAnimation("PunchHard", 0.1f, Animator::kUpperLayer);
    fighter.finishAction();
}

}  // namespace funfair::crowd_runner::battle
