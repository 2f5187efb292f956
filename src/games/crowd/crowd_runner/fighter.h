#pragma once

#include <deque>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/fighter_stats.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::MCR {

class Controller;
class Core;
class AICharacter;
class BattleController;
class Weapon;

/// A part of the core that is told which core it serves.
class CoreComponent : public Component {
public:
    Ref<Core> core;

    virtual void initialize(Core& owner) { core = owner; }
};

/// Moves the fighter: by its navigation agent towards a point, or by its character controller.
class Movement : public CoreComponent {
public:
    /// Either may be absent.
    Ref<NavAgent> agent;
    Ref<CharacterController> characterController;

    void initialize(Core& owner) override;
    /// Switches the agent on and walks it there.
    void SetTarget(Vec3 point);
    void StopAgent();
    void DisableMovement();
};

/// The part of a fighter that moves it, on an object of its own: hidden, it leaves the fighter's logic and body
/// running.
class Core : public Component {
public:
    bool isPaused = false;

    void initialize(Controller& owner);
    Controller& controller() const { return *controller_; }
    Movement* movement() const { return movement_.get(); }
    void activate();
    void deactivate();
    void pause() { isPaused = true; }
    void resume() { isPaused = false; }

private:
    Ref<Controller> controller_;
    Ref<Movement> movement_;
};

/// The fighter's body as it is animated.
class AnimatorHandle : public Component {
public:
    Ref<Animator> animator;
    /// A staff that some bodies carry, with an animator of its own; absent on most.
    Ref<Animator> stick;
    bool isWuKong = false;

    virtual void initialize(Controller& owner) { controller = owner; }
    /// Back to the first pose and the first parameters, shown.
    virtual void ResetAnimator();
    virtual void UpdateLogic() {}
    virtual void PauseAnimator() { animator->speed = 0; }
    virtual void ResumeAnimator() { animator->speed = 1; }
    virtual void DeactiveCharacter() { object().setActive(false); }

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool status);
    /// Fades to the state over a fraction of its length.
    void PlayAnimation(std::string_view state, float fade, int layer = Animator::kOwnLayer);

protected:
    Ref<Controller> controller;
};

/// The body of a fighter that decides for itself: its weapon, whom it aims at, and which move comes next.
class AIAnimator : public AnimatorHandle {
public:
    Ref<Weapon> currentWeapon;
    Ref<Controller> target;
    int indexSkill = 0;

    void ResetAnimator() override;
    /// The weapon's next move.
    virtual void PlayAttackAnimation();
    void UpdateTarget(Controller* aim) { target = aim ? Ref<Controller>(*aim) : Ref<Controller>{}; }
    /// The moment of impact of an attack clip: the weapon strikes the target.
    void TriggerSkill();
};

/// What every fighter is: its parts, its numbers, and whether it fights now.
class Controller : public Component {
public:
    Ref<Core> core;
    Ref<AnimatorHandle> animatorHandle;
    CharacterStats stats;
    bool isInteracting = false;
    bool isInvincible = false;
    bool isActive = false;
    int lifeCount = 1;

    virtual void initialize() = 0;
    virtual void activate() = 0;
    virtual void OnTakeDamage(DamageInfo info) = 0;
    virtual void Die(bool deactiveCharacter);
    virtual void pause();
    virtual void resume();
};

/// One state of a fighter's two-state mind.
class State {
public:
    State(AICharacter& owner, std::string name) : stateName(std::move(name)), controller(owner) {}
    virtual ~State() = default;

    std::string stateName;
    Ref<AICharacter> controller;

    virtual void EnterState() = 0;
    virtual void UpdateLogic() = 0;
    virtual void UpdatePhysic() = 0;
    virtual void ExitState() = 0;
};

/// A queued action; it ends itself by calling its fighter's FinishAction.
class AIAction {
public:
    explicit AIAction(Controller& owner) : controller(owner) {}
    virtual ~AIAction() = default;

    Ref<Controller> controller;

    virtual void OnActionEnter() = 0;
    virtual void UpdatePhysic(float fixedDeltaTime) = 0;
    virtual void UpdateLogic(float deltaTime) = 0;
    virtual void ExitAction() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// The health bar over a fighter's head, which faces the camera.
class SpriteBar : public Component {
public:
    Ref<Object> fillbar;
    Ref<Object> RosBar;

    /// Shows it; the fill is not clamped above 1.
    void UpdateBar(float normalizeAmount);
    void deactivate() { object().setActive(false); }

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A fighter that decides for itself: it chases the nearest opponent and strikes it while in reach, during a fight.
class AICharacter : public Controller {
public:
    Ref<BattleController> battleController;
    State* currentState = nullptr;
    std::deque<std::unique_ptr<AIAction>> queueAction;
    Ref<SpriteBar> spriteBar;
    std::unique_ptr<State> chaseState;
    std::unique_ptr<State> attackState;
    /// Its grade, and the tile it stands on.
    int level = 1;
    int index = 0;
    ChessType chessType = ChessType::MELEE;
    /// The burst of its death, from the pool "FX".
    std::optional<PoolKind> deadFx;
    Ref<AIAnimator> aiAnimator;
    float durShake = 0.1f;
    float StreShake = 0.1f;
    bool hasInit = false;
    /// Its object stays after its death.
    bool doNotPool = false;

    void initialize() override;
    void activate() override;
    void OnTakeDamage(DamageInfo info) override;
    void Die(bool deactiveCharacter) override;
    virtual void PrepareBattle(BattleController& battle);
    virtual void UpdateLogic() = 0;
    virtual void UpdatePhysic() = 0;
    /// The other side's fighters, as they stand now.
    virtual std::vector<Ref<AICharacter>> GetTargets() = 0;
    /// The nearest of them within 100 units; of two as near, the earlier.
    virtual AICharacter* GetClosestTarget();
    virtual void Celebration();
    /// How fast the legs move, from 0 standing to 1 at a run.
    void SetMoveAmount(float amount) { animatorHandle->SetFloat("MoveAmount", amount); }

    void SwitchState(State& next);
    void AddAction(std::unique_ptr<AIAction> action);
    void FinishAction();
    /// Turns part of the way towards looking along `direction`.
    void HandleLookTarget(Vec3 direction, float snapValue);

protected:
    /// Makes its two states anew.
    void makeStates();

private:
    void onFrame() override;
    void onPhysicsStep() override;
    void endActions();
};

/// A fighter of the player's side. A runner carries one, which waits until a battle takes it up.
class AllyCharacter : public AICharacter {
public:
    /// Glows shown while fighters can pair up (0) and when one arrives (2).
    std::vector<Ref<ParticleSystem>> mergeEffects;

    void initialize() override;
    std::vector<Ref<AICharacter>> GetTargets() override;
    void UpdateLogic() override {}
    void UpdatePhysic() override {}
    void OnTakeDamage(DamageInfo info) override;
    void Die(bool deactiveCharacter) override;
    void Celebration() override;
    void PlayMergeEffect(int effect);
    void StopMergeEffect(int effect);
};

/// A fighter of the other side.
class EnemyCharacter : public AICharacter {
public:
    void initialize() override;
    std::vector<Ref<AICharacter>> GetTargets() override;
    void UpdateLogic() override {}
    void UpdatePhysic() override {}
    void OnTakeDamage(DamageInfo info) override;
    void Die(bool deactiveCharacter) override;
    void Celebration() override;
};

/// Walks towards the nearest living opponent, keeping it until it falls.
class ChaseState : public State {
public:
    using State::State;
    Ref<AICharacter> target;

    void EnterState() override {}
    void UpdateLogic() override;
    void UpdatePhysic() override {}
    void ExitState() override {}
};

/// Faces the nearest opponent in reach and swings on a cooldown, which keeps running during the chase.
class AttackState : public State {
public:
    using State::State;
    Ref<AICharacter> currentTarget;
    float attackTimer = 0;

    void EnterState() override;
    void UpdateLogic() override;
    void UpdatePhysic() override {}
    void ExitState() override {}
};

}  // namespace funfair::MCR
