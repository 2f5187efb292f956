#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/scene/layer.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"

namespace funfair::prophide {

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
    bool isInZone = false;
    int itemId = 0;
    Ref<CharacterController> characterController;
    /// Of the character model, whose object it is.
    Ref<Animator> animator;
    /// The copy that the boss carries off.
    Ref<Animator> cloneAnimator;
    /// Where character models are put.
    Ref<Object> root;
    Ref<ParticleSystem> smokeEffect;
    /// Bursts with the cheer of a win, so that the win reads at a glance.
    Ref<ParticleSystem> winEffect;
    Ref<ItemController> itemModel;
    Material hiddenLook;
    float speed = 8;
    Ref<ZoneCollider> currentZone;
    Ref<Joystick> joystick;
    float zDirection = 0, xDirection = 0;
    LayerMask groundLayer;
    bool isOnGround = false, isJumping = false;
    int jumpCount = 0;
    /// The marker over the player.
    Ref<Object> lessonUi;
    /// Whether the stick stays, as a ghost, under the thumb that held it as it was taken away.
    bool isStickGhost() const { return isStickGhost_; }
    /// Over the player's feet: where the marker's arrow stands over the walking character, and how far over the top
    /// of its disguise it stands while the player is the disguise.
    static constexpr float kArrowHeight = 2.6f, kArrowOverDisguise = 0.3f;
    /// How far the arrow, and YOU over it, come down while the disguise shows: over the walker's head they stood
    /// well above a small toy, and over the toys beside it. YOU's lower edge stays over the toy's top as drawn, as in
    /// the seek's view from high above, where YOU is drawn larger and heights look shorter.
    float markerDrop() const;
    /// Beside the marker's arrow, the picture of the player's item, shown while the player walks as a character: the
    /// character is still in disguise, and the badge says as what.
    Ref<Object> disguiseBadge;
    Ref<ui::Image> disguisePicture;
    float jumpForce = 6;
    Vec3 velocity{0};
    bool isOnJump = false;
    bool isActive = true;
    /// The tutorial's water jump has begun.
    bool isLesson = false;
    /// The sounds of running are on.
    bool isRunningSound = false;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    void reset();
    void startPlay();
    /// Puts on a look the player chose, in a puff.
    void setSkin(int skinId);
    void becomeItem(int chosenItem);
    void jumpUp();
    /// Frozen as its item.
    void endHide();
    /// Shown as a character in a pose, for the boss to find.
    void seekPlayer();
    void playerCaught();
    /// What stands for the player in the room just now: the toy while it shows, the copy in its pose from when the boss
    /// comes for it, else the character.
    const Object* shownBody() const;
    void playerWin() { run(winScene()); }
    void delayWin();

private:
    /// Puts on a look at once: a level's start puts the first one back without a puff, which covered the toy in the
    /// start's close view.
    void wearSkin(int skinId);
    /// Stops the steps and breath of running, if they are on.
    void stopRunningSounds();
    void onPhysicsStep() override;
    /// Whether the stick is drawn as a ghost: the jump into the water takes it away while the thumb may still hold
    /// it, and a stick that went from under a held thumb was taken for broken. It goes once the thumb lets go.
    bool isStickGhost_ = false;
    static constexpr float kStickGhostAlpha = 0.3f;
    /// Takes the stick away, at once, or as a ghost until the thumb that holds it lets go.
    void takeStickAway();
    /// Brings the arrow and YOU down over the disguise, and back up over the walker, before YOU is kept on the screen.
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void move(float x, float z);
    void applyGravity(float dt);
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

}  // namespace funfair::prophide
