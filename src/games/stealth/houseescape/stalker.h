#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "games/stealth/houseescape/audio.h"
#include "games/stealth/houseescape/house.h"
#include "shell/util/sole_instance.h"

namespace funfair::AX {

class RadaDerave;
class PlayerManager;
class AIAgent;

/// The stalker's model: shown or hidden, and its head turned towards a target.
class BabyAnimator : public Component {
public:
    Ref<Object> model;
    /// What the model's head watches: the rules move it.
    Ref<Object> aim;
    /// Where the head looks when it has no target, ahead of the stalker.
    Ref<Object> defaultAim;
    Ref<Object> head;

    void setActive(bool status) { model->setActive(status); }
    void LockAtTarget(const Ref<Object>& target) { aim->setPosition((target ? target : defaultAim)->position()); }
};

/// One state of the stalker.
class State {
public:
    State(std::string name, AIAgent& owner) : stateName(std::move(name)), agent(owner) {}
    virtual ~State() = default;
    virtual void EnterState() {}
    virtual void UpdateLogic() = 0;
    virtual void ExitState() {}

    const std::string stateName;

protected:
    AIAgent& agent;
};

/// Hidden, until its time is up; then it shows up at the waypoint nearest the player.
class IdleState : public State {
public:
    explicit IdleState(AIAgent& owner) : State("idle", owner) {}
    void EnterState() override;
    void UpdateLogic() override;
    void ExitState() override;
    float idleTimer = 0;
};

/// Walks its rounds until it sees the player.
class PatrolState : public State {
public:
    explicit PatrolState(AIAgent& owner) : State("patrol", owner) {}
    void UpdateLogic() override;
    int currentIndexWayPoint = 0;
    float idleTimer = 0;
};

/// After the player: it vanishes if they face away long enough, and kills if they stare at it from near.
class ChaseState : public State {
public:
    explicit ChaseState(AIAgent& owner) : State("chase", owner) {}
    void EnterState() override;
    void UpdateLogic() override;
    void ExitState() override;
    float attackTimer = 0;
    float disappearTimer = 0;
};

class AIAgent : public Component {
public:
    static inline SoleInstance<AIAgent> instance;

    static constexpr float kChaseSpeed = 3;
    static constexpr float kPatrolSpeed = 1;
    /// Beyond this it drops a chase at once.
    static constexpr float kChaseReach = 12;
    static constexpr float kAttackReach = 7;
    static constexpr float kGrabReach = 1;
    static constexpr float kSpotReach = 10;
    static constexpr float kSpotAngle = 90;
    /// The player faces away while the angle between their view and the way from the stalker to them is below this.
    static constexpr float kFacingAway = 60;

    std::vector<Ref<WayPoint>> wayPoints;
    Ref<BabyAnimator> babyAnimator;
    Ref<ParticleSystem> respawnFx;
    Ref<AudioPlayer> chaseAudio;
    Ref<NavAgent> navAgent;
    /// The door sensor.
    Ref<Object> originRay;
    LayerMask layerContact;
    float rayLength = 3;
    float angleView = 35;
    bool isActive = false;

    Ref<RadaDerave> manager;
    Ref<PlayerManager> player;

    std::unique_ptr<IdleState> idleState;
    std::unique_ptr<PatrolState> patrolState;
    std::unique_ptr<ChaseState> chaseState;
    State* currentState = nullptr;

    void initialize(RadaDerave& owner);
    void activate();
    void SwitchState(State& newState);
    void SetDestination(Vec3 target, float speed);
    void ShowUp(Vec3 position);
    void Disappear();
    bool CheckTargetInView(float range, float _angleView) const;
    void LockTarget(const Ref<Object>& target) { babyAnimator->LockAtTarget(target); }
    void KillPlayer();
    /// Hidden at set-up, so that it is not seen through the intro.
    void Conceal();

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    void senseDoors();
};

}  // namespace funfair::AX
