#pragma once

#include "engine/core/trail.h"
#include "engine/render/camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

/// The camera rig: placed for each level, it follows the crowd smoothly and can move, tilt and shake.
class CameraController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<CameraController> instance;

    Vec3 offset{0, 20, -18};
    /// The offset that each backward level starts with.
    Vec3 backwardOffset{0, 20, -18};
    /// How far the camera looks down on a backward road.
    float backwardTilt = 45;
    /// Tilts the camera.
    Ref<Object> pivot;
    Ref<Camera> mainCamera;

    void resetCamera();
    /// The tilt that play starts with, in the mode of the level.
    Vec3 runTilt() const;
    /// Follows a point of the road, looking along `direction`.
    void handleFollow(Vec3 position, Vec3 direction);
    void moveTo(Vec3 position, float time);
    void rotate(Vec3 euler, float time);
    void shakeCamera(float dur, float stre, int vib, float randomness, bool smooth);

private:
    /// Slower across the road than along it.
    Trail trail{.lag = {0.2f, 0.1f, 0.1f}};
    Tween shake;
};

}  // namespace funfair::crowd_runner
