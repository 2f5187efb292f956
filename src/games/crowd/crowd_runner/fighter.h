#pragma once

#include "engine/animation/animator.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::MCR {

class Controller;

/// The part of a fighter that moves it; hidden, it leaves the fighter's logic and body running.
class Core : public Component {
public:
    void Initialize(Controller& owner) { controller_ = owner; }
    void Active() { object().setActive(true); }
    void Deactive() { object().setActive(false); }

private:
    Ref<Controller> controller_;
};

/// The fighter's body as it is animated.
class AnimatorHandle : public Component {
public:
    Ref<Animator> animator;

    void Initialize(Controller& owner) { controller_ = owner; }
    void SetFloat(std::string_view parameter, float value) { animator->setFloat(parameter, value); }
    void PlayAnimation(std::string_view state, float fade) { animator->crossFade(state, fade); }
    /// Back to the first pose and the first parameters, shown.
    void ResetAnimator();
    void DeactiveCharacter() { object().setActive(false); }

private:
    Ref<Controller> controller_;
};

/// The health bar over a fighter's head, which faces the camera.
class SpriteBar : public Component {
public:
    Ref<Object> fillbar;
    Ref<Object> RosBar;

    void UpdateBar(float normalizeAmount);
    void Deactive() { object().setActive(false); }

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// What every fighter is: its parts, and whether it fights now.
class Controller : public Component {
public:
    Ref<Core> core;
    Ref<AnimatorHandle> animatorHandle;
    bool isActive = false;
    int lifeCount = 1;

    virtual void Initialize() = 0;
};

/// A fighter that decides for itself.
class AICharacter : public Controller {
public:
    Ref<SpriteBar> spriteBar;
    bool hasInit = false;

    void Initialize() override;
};

/// A fighter of the player's side. A runner carries one, which waits until a battle takes it up.
class AllyCharacter : public AICharacter {};

}  // namespace funfair::MCR
