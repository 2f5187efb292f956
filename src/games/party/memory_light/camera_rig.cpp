/*
 * Moves the camera between markers in world space: reset() jumps to the menu marker, and the other
 * views go through glideToStation(). Only positions come from the markers; the angles are the
 * constants here, so turning a marker changes no view.
 */
#include "games/party/memory_light/camera_rig.h"

#include "shell/util/camera_glide.h"

namespace funfair::memory_light {
namespace {

const Vec3 kMenuAngles(15, 0, 0);
const Vec3 kPlayAngles(35, 0, 0);
const Vec3 kEndAngles(15, 0, 0);
const Vec3 kLoseAngles(15, -90, 0);

}  // namespace

void CameraRig::reset() {
    Object& eye = camera->object();
    // Stops a glide under way, which would otherwise move the camera off the menu view.
    tween::kill(eye);
    eye.setPosition(camPosMenu->position());
    eye.setEuler(kMenuAngles);
}

void CameraRig::showPlay() {
    glide(*camPosIngame, kPlayAngles);
}

void CameraRig::showEnd() {
    glide(*camPosEndGame, kEndAngles);
}

void CameraRig::showLoss() {
    glide(*camPosLose, kLoseAngles);
}

void CameraRig::glide(const Object& station, Vec3 angles) {
    glideToStation(camera->object(), station.position(), angles, StationSpace::World);
}

}  // namespace funfair::memory_light
