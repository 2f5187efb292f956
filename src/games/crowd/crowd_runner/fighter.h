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

namespace funfair::crowd_runner {

class Controller;
class Core;
class AICharacter;
namespace battle {
class BattleController;
class Weapon;
}  // namespace battle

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
    void setTarget(Vec3 point);
    void stopAgent();
    void disableMovement();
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
    virtual void resetAnimator();
    virtual void updateLogic() {}
    virtual void pauseAnimator() { animator->speed = 0; }
    virtual void resumeAnimator() { animator->speed = 1; }
    virtual void deactivateCharacter() { object().setActive(false); }

    void setFloat(std::string_view parameter, float value);
    void setBool(std::string_view parameter, bool status);
    /// Fades to the state over a fraction of its length.
    void playAnimation(std::string_view state, float fade, int layer = Animator::kOwnLayer);

protected:
    Ref<Controller> controller;
};

/// The body of a fighter that decides for itself: its weapon, whom it aims at, and which move comes next.
class AIAnimator : public AnimatorHandle {
public:
    Ref<battle::Weapon> currentWeapon;
    Ref<Controller> target;
    int indexSkill = 0;

    void resetAnimator() override;
    /// The weapon's next move.
    virtual void playAttackAnimation();
    void updateTarget(Controller* aim) { target = aim ? Ref<Controller>(*aim) : Ref<Controller>{}; }
    /// The moment of impact of an attack clip: the weapon strikes the target.
    void triggerSkill();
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
    virtual void onTakeDamage(DamageInfo info) = 0;
    virtual void die(bool deactiveCharacter);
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

    virtual void enterState() = 0;
    virtual void updateLogic() = 0;
    virtual void updatePhysics() = 0;
    virtual void exitState() = 0;
};

/// A queued action; it ends itself by calling its fighter's finishAction.
class AIAction {
public:
    explicit AIAction(Controller& owner) : controller(owner) {}
    virtual ~AIAction() = default;

    Ref<Controller> controller;

    virtual void onActionEnter() = 0;
    virtual void updatePhysics(float fixedDeltaTime) = 0;
    virtual void updateLogic(float deltaTime) = 0;
    virtual void exitAction() = 0;
    virtual void onPaused() = 0;
    virtual void onResumed() = 0;
};

/// The health bar over a fighter's head, which faces the camera.
class SpriteBar : public Component {
public:
    Ref<Object> fillbar;
    Ref<Object> barTilt;

    /// Shows it; the fill is not clamped above 1.
    void updateBar(float normalizeAmount);
    void deactivate() { object().setActive(false); }

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A fighter that decides for itself: it chases the nearest opponent and strikes it while in reach, during a fight.
class AICharacter : public Controller {
public:
    Ref<battle::BattleController> battleController;
    State* currentState = nullptr;
    std::deque<std::unique_ptr<AIAction>> queueAction;
    Ref<SpriteBar> spriteBar;
    std::unique_ptr<State> chaseState;
    std::unique_ptr<State> attackState;
    /// Its grade, and the tile it stands on.
    int level = 1;
    int index = 0;
    ChessType chessType = ChessType::Melee;
    /// The burst of its death, from the pool "FX".
    std::optional<PoolKind> deadFx;
    Ref<AIAnimator> aiAnimator;
    float shakeDuration = 0.1f;
    float strengthShake = 0.1f;
    bool isInitialized = false;
    /// Its object stays after its death.
    bool doNotPool = false;

    void initialize() override;
    void activate() override;
    void onTakeDamage(DamageInfo info) override;
    void die(bool deactiveCharacter) override;
    virtual void prepareBattle(battle::BattleController& battle);
    virtual void updateLogic() = 0;
    virtual void updatePhysics() = 0;
    /// The other side's fighters, as they stand now.
    virtual std::vector<Ref<AICharacter>> getTargets() = 0;
    /// The nearest of them within 100 units; of two as near, the earlier.
    virtual AICharacter* getClosestTarget();
    virtual void celebration();
    /// How fast the legs move, from 0 standing to 1 at a run.
    void setMoveAmount(float amount) { animatorHandle->setFloat("MoveAmount", amount); }

    void switchState(State& next);
    void addAction(std::unique_ptr<AIAction> action);
    void finishAction();
    /// Turns part of the way towards looking along `direction`.
    void handleLookTarget(Vec3 direction, float snapValue);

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
    std::vector<Ref<AICharacter>> getTargets() override;
    void updateLogic() override {}
    void updatePhysics() override {}
    void onTakeDamage(DamageInfo info) override;
    void die(bool deactiveCharacter) override;
    void celebration() override;
    void playMergeEffect(int effect);
    void stopMergeEffect(int effect);
};

/// A fighter of the other side.
class EnemyCharacter : public AICharacter {
public:
    void initialize() override;
    std::vector<Ref<AICharacter>> getTargets() override;
    void updateLogic() override {}
    void updatePhysics() override {}
    void onTakeDamage(DamageInfo info) override;
    void die(bool deactiveCharacter) override;
    void celebration() override;
};

/// Walks towards the nearest living opponent, keeping it until it falls.
class ChaseState : public State {
public:
    using State::State;
    Ref<AICharacter> target;

    void enterState() override {}
    void updateLogic() override;
    void updatePhysics() override {}
    void exitState() override {}
};

/// Faces the nearest opponent in reach and swings on a cooldown, which keeps running during the chase.
class AttackState : public State {
public:
    using State::State;
    Ref<AICharacter> currentTarget;
    float attackTimer = 0;

    void enterState() override;
    void updateLogic() override;
    void updatePhysics() override {}
    void exitState() override {}
};

}  // namespace funfair::crowd_runner
