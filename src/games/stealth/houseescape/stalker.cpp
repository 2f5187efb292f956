#include "games/stealth/houseescape/stalker.h"

#include "engine/physics/physics.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "shell/shell.h"

namespace funfair::AX {
namespace {

constexpr float kNearestReach = 100;
constexpr float kAttackSeconds = 2;
constexpr float kDisappearSeconds = 4;
constexpr float kBehindPlayer = 2;
constexpr float kReached = 1;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// In degrees; 0 when either has no length.
float angleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) <= 0 || glm::length(b) <= 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

}  // namespace

void IdleState::EnterState() {
    agent.Disappear();
    idleTimer = GameHost::instance->curGameLevel >= 2 ? Random::range(15.0f, 30.0f) : Random::range(30.0f, 45.0f);
}

void IdleState::UpdateLogic() {
    idleTimer -= Time::delta();
    if (idleTimer <= 0) agent.SwitchState(*agent.chaseState);
}

void IdleState::ExitState() {
    const Vec3 target = agent.player->object().position();
    Ref<WayPoint> nearest;
    float best = kNearestReach;
    for (const Ref<WayPoint>& point : agent.wayPoints) {
        const float distance = glm::distance(point->object().position(), target);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    agent.ShowUp(nearest ? nearest->object().position() : Vec3(0));
}

void PatrolState::UpdateLogic() {
    if (idleTimer > 0) {
        idleTimer -= Time::delta();
    } else if (!agent.wayPoints.empty()) {
        currentIndexWayPoint %= std::ssize(agent.wayPoints);
        const WayPoint& point = *agent.wayPoints[currentIndexWayPoint];
        agent.SetDestination(point.object().position(), AIAgent::kPatrolSpeed);
        if (glm::distance(flat(agent.object().position()), flat(point.object().position())) <= kReached) {
            idleTimer = point.idleTime;
            currentIndexWayPoint = (currentIndexWayPoint + 1) % std::ssize(agent.wayPoints);
        }
    }
    if (agent.CheckTargetInView(AIAgent::kSpotReach, AIAgent::kSpotAngle) && !agent.player->isInvincible) {
        agent.SwitchState(*agent.chaseState);
    }
}

void ChaseState::EnterState() {
    attackTimer = kAttackSeconds;
    disappearTimer = kDisappearSeconds;
    agent.chaseAudio->play();
}

void ChaseState::UpdateLogic() {
    PlayerManager& player = *agent.player;
    const Vec3 at = player.object().position();
    agent.SetDestination(at, AIAgent::kChaseSpeed);
    agent.LockTarget(player.cameraObj);

    const float viewAngle = angleBetween(player.viewDirection(), at - agent.object().position());
    if (!agent.CheckTargetInView(AIAgent::kChaseReach, 179) || player.isInvincible) {
        agent.SwitchState(*agent.patrolState);
        return;
    }
    if (viewAngle < AIAgent::kFacingAway) {
        disappearTimer -= Time::delta();
        if (disappearTimer <= 0) agent.SwitchState(*agent.idleState);
    } else if (agent.CheckTargetInView(AIAgent::kAttackReach, 179)) {
        if (agent.CheckTargetInView(AIAgent::kGrabReach, 179)) {
            agent.KillPlayer();
            return;
        }
        attackTimer -= Time::delta();
        if (attackTimer <= 0) agent.KillPlayer();
    }
}

void ChaseState::ExitState() {
    agent.LockTarget({});
    agent.chaseAudio->stop();
}

void AIAgent::initialize(RadaDerave& owner) {
    manager = owner;
    idleState = std::make_unique<IdleState>(*this);
    patrolState = std::make_unique<PatrolState>(*this);
    chaseState = std::make_unique<ChaseState>(*this);
    currentState = nullptr;
    isActive = false;
    player = owner.playerManager;
}

void AIAgent::Conceal() {
    babyAnimator->setActive(false);
    navAgent->setEnabled(false);
}

void AIAgent::activate() {
    isActive = true;
    SwitchState(*idleState);
}

void AIAgent::SwitchState(State& newState) {
    if (currentState) currentState->ExitState();
    currentState = &newState;
    currentState->EnterState();
}

void AIAgent::SetDestination(Vec3 target, float speed) {
    navAgent->speed = speed;
    navAgent->setDestination(target);
}

void AIAgent::ShowUp(Vec3 position) {
    object().setPosition(position);
    babyAnimator->setActive(true);
    navAgent->setEnabled(true);
    navAgent->warp(position);
}

void AIAgent::Disappear() {
    respawnFx->play();
    navAgent->clearPath();
    navAgent->setEnabled(false);
    babyAnimator->setActive(false);
}

bool AIAgent::CheckTargetInView(float range, float _angleView) const {
    const Vec3 to = player->object().position() - object().position();
    if (glm::length(to) > range) return false;
    return angleBetween(object().forward(), to) < _angleView;
}

void AIAgent::KillPlayer() {
    navAgent->setEnabled(false);
    object().setPosition(player->object().position() - kBehindPlayer * object().forward());
    player->OnGrapDeath(babyAnimator->head->position());
}

void AIAgent::onFrame() {
    if (!isActive || !manager || manager->gameState != GameState::play || !currentState) return;
    currentState->UpdateLogic();
    if (manager->gameState == GameState::play) senseDoors();
}

void AIAgent::senseDoors() {
    if (!navAgent->isEnabled()) return;
    const auto hit = physics::raycast({originRay->position(), object().forward()}, rayLength, layerContact);
    if (!hit) return;
    const Ref<Door> door = hit->object().getInParents<Door>();
    if (door && !door->isOpen) door->Interact(nullptr);
}

}  // namespace funfair::AX
