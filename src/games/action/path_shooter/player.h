#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class GunScript;
class VantorTabGameManager;

/// The player in first person: it turns the view by a drag, runs from one position to the next, and dies when an
/// enemy gets too close.
class VT_Player : public Component {
public:
    /// Units a second along a run.
    float speed = 10;
    /// Degrees a pixel of drag.
    float lookSpeed = 0.15f;
    bool hasPath = false;
    /// Running the wave's shooting path.
    bool hasPathShot = false;
    /// Along the shooting path: 0 forwards, 1 backwards.
    int typeMove = 0;
    std::vector<Ref<Object>> path;
    int indexPath = 0;
    Callback<> onComplete;
    bool isActive = false;
    /// The view's Euler angles, in degrees.
    Vec3 directionRotation{0};
    Ref<GunScript> gunScript;
    Ref<Camera> cameraPL;
    bool die = false;
    std::vector<Ref<ParticleSystem>> bloodDieFxs;

    void initialize(VantorTabGameManager& gameManager);
    /// Runs to the last point of `path`, then turns to look along it and calls `onComplete`.
    void MovePath(std::vector<Ref<Object>> points, Callback<> complete);
    void RotateView(Vec2 delta);
    void Die();
    void ResetLevel();
    void Air();
    void Ground();

    // What the upgrades do to the gun, each given the effect in percent.
    void UpLvDamge(float plus);
    void UplvTotalBullet(float plus);
    void UplvReloadTime(float plus);
    void UplvTimeShoot(float plus);

private:
    void onFrame() override;
    void runPath();
    void runShootingPath();
    void endPath();
    void setHandsBool(std::string_view name, bool value);
    void setHandsFloat(std::string_view name, float value);
    void readView() { directionRotation = object().euler(); }
};

}  // namespace funfair::VanTorTab
