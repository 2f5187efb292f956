#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/scene/layer.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"

namespace funfair::HN {

class GameManager;
class ItemController;
class JumpCollider;
class ZoneCollider;

/// The player's body: a character while the stick is held, its item while it is let go. The zone it stands in when
/// the boss arrives decides the level.
class PlayerController : public Component {
public:
    static constexpr float gravity = -9.81f;
    static constexpr int jumpAmount = 1;

    /// Found standing in a zone that matches the item.
    bool isZone = false;
    int IdItem = 0;
    Ref<CharacterController> characterController;
    /// Of the character model, whose object it is.
    Ref<Animator> animator;
    /// The copy that the boss carries off.
    Ref<Animator> animatorClone;
    /// Where character models are put.
    Ref<Object> root;
    Ref<ParticleSystem> fx_Smoke;
    /// Bursts with the cheer of a win, so that the win reads at a glance.
    Ref<ParticleSystem> fxWin;
    Ref<ItemController> itemController;
    Material matTut;
    float speed = 8;
    Ref<ZoneCollider> zoneCollider;
    Ref<Joystick> joystick;
    float zDir = 0, xDir = 0;
    LayerMask groundLayer;
    bool isOnGround = false, isJumping = false;
    int jumpCount = 0;
    /// The marker over the player.
    Ref<Object> TutUI;
    float jumpForce = 6;
    Vec3 velocity{0};
    bool isJump = false;
    bool isActive = true;
    /// The tutorial's water jump has begun.
    bool isTut = false;
    /// The sounds of running are on.
    bool isAudio = false;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    void ResetGame();
    void StartGame();
    void switchSkinPlayer(int idPlayer);
    void ChangerItem(int idItem);
    void Jump();
    /// Frozen as its item.
    void endHide();
    /// Shown as a character in a pose, for the boss to find.
    void seekPlayer();
    void PlayerDie();
    void playerWin() { run(winScene()); }
    void delayWin();

private:
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void move(float x, float z);
    void HandleGravity(float dt);
    void showItem(bool item);
    Routine jump(Ref<JumpCollider> volume);
    Routine winScene();
    Routine dance();
    void faceFront();
    /// Stops every sound for the win's cheer, with its burst.
    void cheer();

    /// The object of the character model, and the skin it was made from.
    Ref<Object> character_;
    int skin_ = 1;
};

}  // namespace funfair::HN
