/*
 * Gives the two sides their fighters and the two states that drive them. A fighter chases a target
 * until it is within attackRange, then attacks, and goes back to chasing when the nearest opponent
 * is out of reach. Each side takes its targets from the other side's list in the battle
 * controller, and reports its own damage and deaths to that controller after the base class has
 * dealt with them.
 */
#include "engine/particles/particle_system.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::MCR {
namespace {

constexpr float kTurnSnap = 10;

}  // namespace

void AllyCharacter::initialize() {
    AICharacter::initialize();
    makeStates();
}

// Returns a copy, so a caller's list is unaffected by deaths in the meantime. With no battle
// controller it is empty, and the states then find nobody to fight.
std::vector<Ref<AICharacter>> AllyCharacter::GetTargets() {
    return battleController ? battleController->enemyCrowd : std::vector<Ref<AICharacter>>{};
}

void AllyCharacter::OnTakeDamage(DamageInfo info) {
    if (!isActive) return;
    AICharacter::OnTakeDamage(info);
    if (battleController) battleController->OnAllyTakeDamage(info);
}

void AllyCharacter::Die(bool deactiveCharacter) {
    // Checked before the base call, so that a fighter already out of the battle is not reported
    // dead a second time.
    if (!isActive) return;
    AICharacter::Die(deactiveCharacter);
    if (battleController) battleController->OnAllyDie(*this);
}

void AllyCharacter::Celebration() {
    AICharacter::Celebration();
    if (spriteBar) spriteBar->deactivate();
    animatorHandle->PlayAnimation("Victory", 0.1f, Animator::kUpperLayer);
}

void AllyCharacter::PlayMergeEffect(int effect) {
    // An index out of range or an empty slot is ignored, so callers may ask for an effect that
    // this fighter lacks.
    if (effect < 0 || effect >= std::ssize(mergeEffects) || !mergeEffects[effect]) return;
    ParticleSystem& glow = *mergeEffects[effect];
    if (!glow.isPlaying()) {
        glow.object().setActive(true);
        glow.play();
    }
}

void AllyCharacter::StopMergeEffect(int effect) {
    if (effect < 0 || effect >= std::ssize(mergeEffects) || !mergeEffects[effect]) return;
    if (mergeEffects[effect]->isPlaying()) mergeEffects[effect]->stop();
}

void EnemyCharacter::initialize() {
    AICharacter::initialize();
    makeStates();
}

std::vector<Ref<AICharacter>> EnemyCharacter::GetTargets() {
    return battleController ? battleController->allyFighter : std::vector<Ref<AICharacter>>{};
}

void EnemyCharacter::OnTakeDamage(DamageInfo info) {
    if (!isActive) return;
    AICharacter::OnTakeDamage(info);
    if (battleController) battleController->OnEnemyTakeDamage(info);
}

void EnemyCharacter::Die(bool deactiveCharacter) {
    if (!isActive) return;
    AICharacter::Die(deactiveCharacter);
    if (battleController) battleController->RemoveEnemy(*this);
}

void EnemyCharacter::Celebration() {
    AICharacter::Celebration();
    SetMoveAmount(0);
    animatorHandle->animator->crossFade("Locomotion", 0.1f);
}

void ChaseState::UpdateLogic() {
    AICharacter& self = *controller;
    // Starts from standing still; the amount goes to 1 only once there is a target, so a fighter
    // without one does not run on the spot.
    self.animatorHandle->SetFloat("MoveAmount", 0);
    const std::vector<Ref<AICharacter>> targets = self.GetTargets();
    // The wait between blows also runs down during the chase, even with no targets left: with 1.5
    // seconds to wait, a chase of 1 second leaves 0.5 on arrival.
    if (auto* attack = dynamic_cast<AttackState*>(self.attackState.get())) attack->attackTimer -= Time::delta();
    if (targets.empty()) return;
    // A chased target is kept until it drops out, even if another comes nearer. AttackState, by
    // contrast, picks the nearest again each frame.
    if (!target || !target->isActive) {
        AICharacter* nearest = self.GetClosestTarget();
        target = nearest ? Ref<AICharacter>(*nearest) : Ref<AICharacter>{};
    }
    if (!target) return;
    self.animatorHandle->SetFloat("MoveAmount", 1);
    // Given afresh each frame, because the target may be moving too.
    if (Movement* movement = self.core->movement()) movement->SetTarget(target->object().position());
    if (glm::distance(self.object().position(), target->object().position()) <= self.stats.attackRange) {
        self.SwitchState(*self.attackState);
    }
}

void AttackState::EnterState() {
    AICharacter& self = *controller;
    self.animatorHandle->SetFloat("MoveAmount", 0);
    if (Movement* movement = self.core->movement()) movement->StopAgent();
}

void AttackState::UpdateLogic() {
    AICharacter& self = *controller;
    if (self.GetTargets().empty()) return;
    AICharacter* nearest = self.GetClosestTarget();
    currentTarget = nearest ? Ref<AICharacter>(*nearest) : Ref<AICharacter>{};
    if (!nearest) return;
    const Vec3 towards = nearest->object().position() - self.object().position();
    if (glm::length(towards) > self.stats.attackRange) {
        self.SwitchState(*self.chaseState);
        return;
    }
    self.HandleLookTarget(maths::normalised(maths::flat(towards)), Time::delta() * kTurnSnap);
    if (self.aiAnimator) self.aiAnimator->UpdateTarget(nearest);
    attackTimer -= Time::delta();
    if (attackTimer > 0) return;
    if (self.aiAnimator) self.aiAnimator->PlayAttackAnimation();
    // attackSpeed is the time between blows, so a larger value means a slower fighter. Entering
    // the state does not reset the timer, so leaving and returning earns no extra blow.
    attackTimer = self.stats.attackSpeed;
}

}  // namespace funfair::MCR
