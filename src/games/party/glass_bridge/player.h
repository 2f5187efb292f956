#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

class Portal;

/// The player's toy: a tap on a panel of the next pair jumps to it, and a tap on the end platform after the last pair
/// wins. It falls through a panel that breaks, and is shot if the time runs out before it has left the start.
class Player : public Component {
public:
    static inline SoleInstance<Player> instance;

    // Wired by the template.

    Ref<Camera> mainCamera;
    Ref<Animator> animator;
    Ref<Rigidbody> body;
    Ref<ParticleSystem> deathFx;
    /// The marker over the player.
    Ref<Object> marker;

    // The state of the player, for the rules and the pilot to read.

    bool isJumping = false;
    bool isWin = false;
    bool isFail = false;
    /// The next pair is this one.
    int jumpCount = 0;
    bool isPlayDeadFx = true;
    /// Taps are taken, and the bots move.
    bool isPlaying = false;
    bool canClick = true;
    /// The player has jumped at least once.
    bool isInAir = false;
    bool offJump = false;

    /// Breaking a panel: a scream, the fall, and the camera looking down after it.
    void fall();
    /// The time-out's end for a player who has not left the start.
    void onFallen();
    /// The portal skill: into the portal ahead, and out on the end platform.
    void runToPortal(Portal& portal);

private:
    static constexpr float kFallenHeight = 0.45f;

    void onCreate() override;
    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;

    void takeTap();
    void jumpTo(Collider& target);
    Routine jump(Vec3 target);
    Routine fallenToTheGround();
    Routine die();
    Routine intoPortal(Ref<Portal> portal);
    Routine outOfPortal(Ref<Portal> portal);
    void celebrate();
    Routine winWait();

    /// The jump under way, the end of a fall or a time-out, the portal run and the wait before a win is reported.
    Task jump_, end_, portalIn_, portalOut_, winWait_;
    /// The fall was noticed.
    bool isFallNoticed_ = false;
};

}  // namespace funfair::glass_bridge
