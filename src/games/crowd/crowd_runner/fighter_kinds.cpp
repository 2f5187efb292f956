/*
 * Gives the two sides their targets and their reports to the battle, and runs the chase and attack
 * states that a fighter swaps between. The hit and death overrides run the shared AICharacter step
 * first and then tell the battle controller, if there is one. Without a controller the target list
 * is empty, and both states stand idle. The swing cooldown belongs to the attack state, but the
 * chase counts it down too.
 */
#include "engine/particles/particle_system.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner {
namespace {

// Multiplied by the frame's seconds to give the snap value of a turn: a frame of 0.02 s gives 0.2.
constexpr float kTurnSnap = 10;

}  // namespace

void AllyCharacter::initialize() {
    AICharacter::initialize();
    makeStates();
}

std::vector<Ref<AICharacter>> AllyCharacter::getTargets() {
    return battleController ? battleController->enemyCrowd : std::vector<Ref<AICharacter>>{};
}

void AllyCharacter::onTakeDamage(DamageInfo info) {
    // Tested here as well, so that a hit on an inactive fighter is not reported to the battle
    // either.
    if (!isActive) return;
    AICharacter::onTakeDamage(info);
    if (battleController) battleController->onAllyTakeDamage(info);
}

void AllyCharacter::die(bool deactiveCharacter) {
    if (!isActive) return;
    AICharacter::die(deactiveCharacter);
    if (battleController) battleController->onAllyDie(*this);
}

void AllyCharacter::celebration() {
    AICharacter::celebration();
    if (spriteBar) spriteBar->deactivate();
    animatorHandle->playAnimation("Victory", 0.1f, Animator::kUpperLayer);
}

void AllyCharacter::playMergeEffect(int effect) {
    if (effect < 0 || effect >= std::ssize(mergeEffects) || !mergeEffects[effect]) return;
    ParticleSystem& glow = *mergeEffects[effect];
    // A glow that is already playing is left alone, so repeated calls do not restart it.
    if (!glow.isPlaying()) {
        glow.object().setActive(true);
        glow.play();
    }
}

void AllyCharacter::stopMergeEffect(int effect) {
    if (effect < 0 || effect >= std::ssize(mergeEffects) || !mergeEffects[effect]) return;
    if (mergeEffects[effect]->isPlaying()) mergeEffects[effect]->stop();
}

void EnemyCharacter::initialize() {
    AICharacter::initialize();
    makeStates();
}

std::vector<Ref<AICharacter>> EnemyCharacter::getTargets() {
    return battleController ? battleController->allyFighter : std::vector<Ref<AICharacter>>{};
}

void EnemyCharacter::onTakeDamage(DamageInfo info) {
    if (!isActive) return;
    AICharacter::onTakeDamage(info);
    if (battleController) battleController->onEnemyTakeDamage(info);
}

void EnemyCharacter::die(bool deactiveCharacter) {
    if (!isActive) return;
    AICharacter::die(deactiveCharacter);
    if (battleController) battleController->removeEnemy(*this);
}

void EnemyCharacter::celebration() {
    AICharacter::celebration();
    setMoveAmount(0);
    animatorHandle->animator->crossFade("Locomotion", 0.1f);
}

void ChaseState::updateLogic() {
    AICharacter& self = *controller;
    // Set to standing first and to running further down, so that the early returns leave the legs
    // still.
    self.animatorHandle->setFloat("MoveAmount", 0);
    const std::vector<Ref<AICharacter>> targets = self.getTargets();
    // Counted before the returns, and it may fall below 0: 1.5 s of chase after a swing with an
    // attackSpeed of 1 leaves about -0.5, so the next swing comes as soon as a target is in reach.
    if (auto* attack = dynamic_cast<AttackState*>(self.attackState.get())) attack->attackTimer -= Time::delta();
    if (targets.empty()) return;
    if (!target || !target->isActive) {
        AICharacter* nearest = self.getClosestTarget();
        target = nearest ? Ref<AICharacter>(*nearest) : Ref<AICharacter>{};
    }
    if (!target) return;
    self.animatorHandle->setFloat("MoveAmount", 1);
    if (Movement* movement = self.core->movement()) movement->setTarget(target->object().position());
    // A distance equal to the range counts as in reach here, and the attack state leaves only
    // beyond it, so a target at exactly 2 with a range of 2 does not make the states flip.
    if (glm::distance(self.object().position(), target->object().position()) <= self.stats.attackRange) {
        self.switchState(*self.attackState);
    }
}

void AttackState::enterState() {
    AICharacter& self = *controller;
    self.animatorHandle->setFloat("MoveAmount", 0);
    if (Movement* movement = self.core->movement()) movement->stopAgent();
}

void AttackState::updateLogic() {
    AICharacter& self = *controller;
    if (self.getTargets().empty()) return;
    // Picked afresh on each update, unlike in the chase, which holds on to its target.
    AICharacter* nearest = self.getClosestTarget();
    currentTarget = nearest ? Ref<AICharacter>(*nearest) : Ref<AICharacter>{};
    if (!nearest) return;
    const Vec3 towards = nearest->object().position() - self.object().position();
    if (glm::length(towards) > self.stats.attackRange) {
        self.switchState(*self.chaseState);
        return;
    }
    self.handleLookTarget(maths::normalised(maths::flat(towards)), Time::delta() * kTurnSnap);
    if (self.aiAnimator) self.aiAnimator->updateTarget(nearest);
    attackTimer -= Time::delta();
    if (attackTimer > 0) return;
    if (self.aiAnimator) self.aiAnimator->playAttackAnimation();
    // Set anew rather than added to, so the overshoot is dropped: with 0.3 s frames and an
    // attackSpeed of 1, swings come 1.2 s apart.
    attackTimer = self.stats.attackSpeed;
}

}  // namespace funfair::crowd_runner
