#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::shooting_battle {

/// A cannonball. It flies level along `direction` from the moment it is shown, passes through everything, and is gone
/// five seconds later.
class Ball : public Component {
public:
    /// Units a second.
    float speed = 300;
    Ref<Collider> collider;
    /// In flight.
    bool isFlying = false;
    Vec3 direction{0};

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    Routine expire();

    RoutineSlot expiry_;
};

/// A cannon on one of the arena's slots. Each time it is woken it pops up, aims at the arena's aim point, fires one
/// ball and shrinks away again.
class Cannon : public Component {
public:
    /// The visible cannon, which grows and shrinks.
    Ref<Object> body;
    /// Where the ball waits before it is fired: a child of the cannon.
    Ref<Object> muzzle;
    Template ballTemplate;
    /// The body's full size.
    float scale = 1.5f;
    Ref<AudioSource> audioSource;
    /// A stripe along the ground that shows where the ball will go, while the cannon is up.
    Ref<Object> aimLine;

    /// Busy with a shot.
    bool isBusy = false;
    Ref<Ball> loadedBall;
    Vec3 aimPoint{0};
    Vec3 direction{0};

    /// Pops up and fires once. Does nothing while busy.
    void popUp();
    /// Shrinks away.
    void shrinkAway();

private:
    void onEnable() override;
    void load();
    Routine shoot();

    RoutineSlot shooting_;
};

}  // namespace funfair::shooting_battle
