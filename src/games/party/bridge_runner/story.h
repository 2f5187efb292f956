#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "prelude/prelude.h"

// The pieces of the story around the rooftops: the lift up from the street, the officer on the runner's heels, the
// camera's views and the traffic far below.
namespace funfair::bridge_runner {

class GameManager;
class Runner;

/// The lift that takes the runner from the street to the roof.
class Lift : public Component {
public:
    /// How far the cabin rises, from the street to the rooftops at height 0.
    static constexpr float kRise = 62.42f;

    Ref<Object> rightDoor, leftDoor;
    /// The cabin, which the runner rides in.
    Ref<Object> cabin;
    Ref<Runner> runner;
    Ref<GameManager> game;

    void initialize(Runner& runner, GameManager& master);
    void openDoors();
    /// The left door's tween, which ends when the lift is shut.
    Tween closeDoors();
};

/// The police officer who chases the runner.
class Police : public Component {
public:
    Ref<Animator> animator;
    Ref<GameManager> game;
    /// The model, which turns apart from the officer's own object.
    Ref<Object> model;

    void initialize(GameManager& master) { game = master; }
    /// Runs here, then strikes out.
    void runAndPunch(Vec3 pos);
    /// Runs here, then stands over the fallen runner.
    void runAndStand(Vec3 pos);
};

/// Moves the camera between its views: 0 in play, 1 in the lift, 2 over the fall.
class CameraViews : public Component {
public:
    std::vector<Ref<Object>> paths;

    void goToView(int view);
};

/// A car in the street, driving its waypoints back and forth.
class Car : public Component {
public:
    float speed = 4;
    std::vector<Vec3> waypoints;
    int idx = 0;
    /// +1 or -1, and 0 for a parked car.
    int state = 1;

private:
    void onFrame() override;
};

}  // namespace funfair::bridge_runner
