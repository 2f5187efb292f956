/*
 * Moves cameras between views: `glideCamera` steps the camera itself frame by frame, while the
 * station and zoom moves are handed to tweens. `CameraStart` records a view and puts it back.
 */
#include "shell/util/camera_glide.h"

#include "engine/core/time.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"

namespace funfair {

Routine glideCamera(Ref<Object> camera, Vec3 to, Ref<Object> lookAt, float rate) {
    const Vec3 start = camera->position();
    const Quat startRotation = camera->rotation();
    if (!lookAt) Log::warning("CameraZoomInOut: There is no rotation data defined!");
    float progress = 0;
    // Progress is raised before the camera is placed, so the last pass goes beyond 1 and is
    // clamped to land exactly on `to`. At a rate of 0.75 and 0.1 s a frame, that is the 14th pass,
    // at 1.05. The rate must be above 0, or the loop does not end.
    while (progress <= 1) {
        progress += Time::delta() * rate;
        camera->setPosition(start + (to - start) * std::clamp(progress, 0.0f, 1.0f));
        if (lookAt) {
            // Measured anew from where the camera is now, so a moving `lookAt` is followed. When
            // the two all but coincide, the turn is skipped, since a zero vector has no direction
            // to normalise.
            const Vec3 towards = lookAt->position() - camera->position();
            if (glm::length(towards) > 1e-4f) {
                camera->setRotation(maths::slerp(startRotation, maths::lookRotation(glm::normalize(towards)),
                                                 std::min(progress, 1.0f)));
            }
        }
        co_await nextFrame();
    }
}

void glideToStation(Object& camera, Vec3 at, Vec3 angles, StationSpace space, float seconds) {
    const bool inWorld = space == StationSpace::World;
    (inWorld ? tween::move(camera, at, seconds) : tween::moveLocal(camera, at, seconds)).ease(Ease::Linear);
    (inWorld ? tween::rotate(camera, angles, seconds) : tween::rotateLocal(camera, angles, seconds)).ease(Ease::Linear);
}

void zoomCamera(Camera& lens, float fieldOfView, float seconds) {
    // Two tweens on one lens would both write its field of view.
    tween::kill(lens);
    tween::fieldOfView(lens, fieldOfView, seconds);
}

CameraStart CameraStart::of(const Object& camera, const Camera& lens) {
    return {.position = camera.position(), .rotation = camera.rotation(), .fieldOfView = lens.fieldOfView};
}

void CameraStart::restore(Object& camera, Camera& lens) const {
    // Ended first, or a running zoom would overwrite the width restored below.
    tween::kill(lens);
    camera.setPosition(position);
    camera.setRotation(rotation);
    lens.fieldOfView = fieldOfView;
}

}  // namespace funfair
