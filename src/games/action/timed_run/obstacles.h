#pragma once

#include "engine/core/ease.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

// What stands in the runner's way. Whatever kills is on the layer kObstacleLayer.
namespace funfair::timed_run {

inline constexpr const char* kObstacleLayer = "Obs";
inline constexpr const char* kWinLayer = "Win";
inline constexpr const char* kElevatorLayer = "Elevator";
/// The walls at either side of the course, from which the sliding obstacles turn back.
inline constexpr const char* kLeftWallLayer = "LeftObs";
inline constexpr const char* kRightWallLayer = "RightObs";

/// Slides across the course and back, turning at the walls.
class Slider : public Component {
public:
    float speed = 4;
    Ref<Rigidbody> rb;

private:
    void onCreate() override { rb = object().get<Rigidbody>(); }
    void onFirstFrame() override { rb->setVelocity(axis::left * speed); }
    void onTriggerEnter(Collider& other) override;
};

/// A punching glove on a spring: its x scale goes out to -5 and back to 0, over and over.
class PunchingGlove : public Component {
public:
    float time = 1;
    Ease ease = Ease::OutBack;
    /// At 0 it punches first; otherwise it first draws back.
    int id = 0;

private:
    void onFirstFrame() override;
};

/// Its doors slide apart when the runner comes near.
class Elevator : public Component {
public:
    static inline SoleInstance<Elevator> instance;

    Ref<Object> leftDoor, rightDoor;

    /// "open" or "close".
    void setDoors(std::string_view manage);

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::timed_run
