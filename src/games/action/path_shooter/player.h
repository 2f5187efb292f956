#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::path_shooter {

class Gun;
class PathShooterGame;

/// The player in first person: it turns the view by a drag, runs from one position to the next, and dies when an
/// enemy gets too close.
class Player : public Component {
public:
    /// Units a second along a run.
    float speed = 10;
    /// Degrees a pixel of drag.
    float lookSpeed = 0.15f;
    bool isOnPath = false;
    /// Running the wave's shooting path.
    bool hasShootingPath = false;
    /// Along the shooting path: 0 forwards, 1 backwards.
    int moveKind = 0;
    std::vector<Ref<Object>> path;
    int pathIndex = 0;
    Callback<> onComplete;
    bool isAwake = false;
    /// The view's Euler angles, in degrees.
    Vec3 directionRotation{0};
    Ref<Gun> gun;
    Ref<Camera> camera;
    bool die = false;
    std::vector<Ref<ParticleSystem>> deathFxs;

    void initialize(PathShooterGame& game);
    /// Runs to the last point of `path`, then turns to look along it and calls `onComplete`.
    void runAlong(std::vector<Ref<Object>> points, Callback<> complete);
    void turnView(Vec2 delta);
    void getCaught();
    void resetLevel();
    void poseForAir();
    void poseForGround();

    // What the upgrades do to the gun, each given the effect in percent.
    void raiseDamage(float plus);
    void raiseMagazine(float plus);
    void raiseReload(float plus);
    void raiseFireRate(float plus);

private:
    void onFrame() override;
    void runPath();
    void runShootingPath();
    void endPath();
    void setHandsBool(std::string_view name, bool value);
    void setHandsFloat(std::string_view name, float value);
    void readView() { directionRotation = object().euler(); }
};

}  // namespace funfair::path_shooter
