#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"
#include "shell/level/level_life.h"
#include "shell/util/ragdoll.h"

namespace funfair::road_runner {

class CourseMaker;

/// The runner: while a finger is held it runs from waypoint to waypoint, and a hazard's touch knocks it flat.
class Runner : public Component {
public:
    enum class State { Move, Idle, Die, Dance };

    static constexpr float kFade = 0.1f;
    /// A waypoint is reached this near, in a straight line.
    static constexpr float kReach = 0.5f;

    /// Where the camera goes at the finish, and where it starts from, both as children of the runner.
    Ref<Object> camEnd, camStart;
    float speed = 5;
    Ref<Animator> animator;
    /// Until the level has ended: the shell's level life knows.
    static bool isRunning() { return !LevelLife::instance->isDecided(); }
    Ref<CourseMaker> courseMaker;
    /// The waypoint being run to.
    int nextWaypoint = 0;
    /// The body that turns towards the next waypoint.
    Ref<Object> body;
    /// Animated until the runner falls.
    Ref<Ragdoll> ragdoll;
    Ref<Collider> capsule;
    Ref<ParticleSystem> hitFx;
    /// How to play, with the play button; shown until it is pressed.
    Ref<Object> tutorials;
    Ref<ui::Button> playButton;
    /// What fills the bar of the way run, from the start to the finish.
    Ref<ui::Image> progressFill;
    /// The share of the course's way that the runner has covered, from 0 to 1.
    float progress() const;
    /// The shell's level text is still to be closed.
    bool isLevelTextShown = true;
    /// The yaw of the last turn, in degrees.
    float lastYaw = 0;
    State state = State::Idle;

    void setState(State next);
    /// The play button.
    void onStart();
    void faceNextWaypoint();
    void startDance();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void move();
    void reachWaypoint();
    void finish();

    Ref<ui::Button> homeButton;
    Vec3 start_{0};
};

}  // namespace funfair::road_runner
