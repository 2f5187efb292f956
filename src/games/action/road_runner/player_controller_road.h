#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"

namespace funfair::Road {

class MapManager;

/// The runner: while a finger is held it runs from waypoint to waypoint, and a hazard's touch knocks it flat.
class PlayerControllerRoad : public Component {
public:
    enum class PlayerController { move, idle, die, dance };

    static constexpr float kFade = 0.1f;
    /// A waypoint is reached this near, in a straight line.
    static constexpr float kReach = 0.5f;

    /// Where the camera goes at the finish, and where it starts from, both as children of the runner.
    Ref<Object> camEnd, camStart;
    float speed = 5;
    Ref<Animator> animator;
    /// Until the level has ended.
    bool isMove = true;
    Ref<MapManager> mapManager;
    /// The waypoint being run to.
    int nextPos = 0;
    /// The body that turns towards the next waypoint.
    Ref<Object> humanbase;
    /// Animated until the runner falls.
    Ref<Ragdoll> ragdoll;
    Ref<Collider> capsule;
    Ref<ParticleSystem> bloodFalling;
    /// How to play, with the play button; shown until it is pressed.
    Ref<Object> tutorials;
    Ref<ui::Button> btnPlay;
    /// What fills the bar of the way run, from the start to the finish.
    Ref<ui::Image> progressFill;
    /// The share of the course's way that the runner has covered, from 0 to 1.
    float progress() const;
    /// The shell's level text is still to be closed.
    bool IsShow = true;
    /// The yaw of the last turn, in degrees.
    float anglessss = 0;
    PlayerController state = PlayerController::idle;

    void HandlePlayer(PlayerController next);
    /// The play button.
    void onStart();
    void RotatePlayer();
    void DelayCamera();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void move();
    void reachWaypoint();
    void finish();

    Ref<ui::Button> btnHome;
    Vec3 start_{0};
};

}  // namespace funfair::Road
