#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_area.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"

namespace funfair::Escape {

class MapController;
class PlayerInput;
class ThangMay;

/// The player: walks by the stick, bites the guards that come within reach, dies at a strike, a trap or the end of the
/// clock, may be revived once, and wins by walking into the elevator.
class PlayerController : public Component {
public:
    /// Seconds that the revive shield lasts.
    static constexpr float kShieldSeconds = 5;

    Vec3 startPos{0};
    float speed = 6;
    Ref<Object> charObj;
    Ref<Animator> animator;
    /// Between two bites.
    float punchTime = 1;
    Ref<CharacterController> rb;
    float m_punchTime = 0;
    bool isDead = false;
    Ref<ParticleSystem> hit;
    bool isWin = false;
    /// The camera, whose parent is its rig.
    Ref<Object> cameraa;
    Ref<Object> panelDeath;
    Ref<Object> shield;
    /// The poses of the camera's rig and of the camera in play.
    Ref<Object> camParentStart, camStart;
    int level = 1, levelmax = 1;
    float attackRange = 6;
    bool isRevive = false;
    bool isSecondChance = true;
    Ref<MapController> manager;
    Ref<PlayerInput> playerInput;

    void Initalize(MapController& mapController);
    void Run(float xDirection, float zDirection);
    void Death(bool isEndTime);
    /// The bite lands: the first living guard in reach dies.
    void SendDamage();
    void OnCompleteGame();
    void OnSecondChance();
    void CameraShake();
    void Victory02(ThangMay& thangMay);

private:
    void onTriggerEnter(Collider& other) override;
    void bite();
    void debugKeys();
    Routine OnRevive();
    Routine OnLose(bool isEndTime);
    Routine IEDelay(float time, Callback<> callBack);
    void walkedIn(Ref<ThangMay> thangMay);

    Task losing_, reviving_, delay_;
};

/// Reads the stick while a finger is down, once the start button has been pressed.
class PlayerInput : public Component {
public:
    Ref<PlayerController> playerCtrl;
    Ref<Joystick> joystick;
    float xDir = 0, zDir = 0;
    Ref<ui::TouchArea> btnStart;
    bool active = false;

    void OnStart() { active = true; }

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// On the model: its animation events.
class PlayerAnimator : public Component {
public:
    Ref<PlayerController> playerController;

    void OnBite() { playerController->SendDamage(); }
    void PlaySound();
};

/// A trigger on the player: whatever tagged "trap" comes into it kills, unless the shield is up.
class CheckTrap : public Component {
public:
    Ref<PlayerController> playerCtroll;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::Escape
