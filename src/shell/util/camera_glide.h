#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair {

/// Moves a camera in a straight line to `to`, turning it meanwhile from where it looked to look at `lookAt`. `rate` is
/// the share of the way covered in a second, so 0.75 takes 1.33 s. Without `lookAt` it only moves, and warns that it
/// has nothing to turn to. Several minigames' cameras make their moves so.
Routine glideCamera(Ref<Object> camera, Vec3 to, Ref<Object> lookAt, float rate);

/// What a station's place and angles are measured in.
enum class StationSpace { World, Parent };

/// Takes a camera to a fixed station over `seconds`, moving it in a straight line and turning it to `angles` (in
/// degrees), both at an even pace, from wherever it stands. Several minigames' cameras go between their views so.
void glideToStation(Object& camera, Vec3 at, Vec3 angles, StationSpace space, float seconds = 1);

/// Turns the lens to `fieldOfView` over `seconds`, in place of any turn of it under way.
void zoomCamera(Camera& lens, float fieldOfView, float seconds);

/// Where a camera stood and how wide its lens saw, kept when a level begins so that a restart can go back there.
struct CameraStart {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;

    static CameraStart of(const Object& camera, const Camera& lens);
    /// Puts the camera back and its lens as wide as it was, ending any turn of the lens under way. What moves the
    /// camera itself is the caller's to stop.
    void restore(Object& camera, Camera& lens) const;
};

}  // namespace funfair
