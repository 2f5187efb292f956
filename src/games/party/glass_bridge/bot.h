#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"
#include "shell/util/clear_sight.h"

namespace funfair::glass_bridge {

/// One of the toys that cross with the player. It waits, then picks a panel of the next pair, at random unless the
/// bridge gives it a clue, and falls when it picks wrong.
class Bot : public Component {
public:
    /// From 0, in the order of spawning: it sets the bot's timing.
    int id = 0;
    /// It takes no more decisions.
    bool isStopped = false;
    Ref<Animator> animator;
    Ref<Rigidbody> body;
    Ref<ParticleSystem> deathFx;
    /// What fades it, each frame that it is in the view of the next pair.
    Ref<SeeThrough> seeThrough;

    bool isJumping = false;
    /// Has jumped to the end platform.
    bool isWin = false;
    /// Broke a panel.
    bool isFail = false;
    int jumpCount = 0;
    /// Has landed on the bridge at least once.
    bool hasLeftTheStart = false;

    /// Starts its first wait, unless it has stopped.
    void startDeciding();
    /// Breaking a panel: a scream and the fall.
    void fall();
    /// The end of a bot that never left the start.
    void shoot();

private:
    static constexpr float kFallenHeight = 0.5f;
    static constexpr float kStartGap = 3.5f;
    static constexpr float kShortWait = 2.5f;

    void onFrame() override;
    /// From the pair that the player left on, a bot stands between the camera and the player or the pairs still to be
    /// read: it is seen through.
    void onLateFrame() override;
    void onCollisionEnter(const Collision& collision) override;

    Routine decide();
    float waitBeforeJump() const;
    Vec3 pickTarget();
    Routine jump(Vec3 target);

    Task decisions_, jump_;
    /// The fall was noticed.
    bool isFallNoticed_ = false;
};

}  // namespace funfair::glass_bridge
