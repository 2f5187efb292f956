/*
 * Sends the main camera to markers in the level: a marker gives only the position, while the
 * angles come from the constants here, so turning a marker does not change the view.
 */
#include "games/party/memory_light/ml_camera.h"

#include "shell/util/camera_glide.h"

namespace funfair::memory_light {
namespace {

const Vec3 kMenuAngles(15, 0, 0);
const Vec3 kPlayAngles(35, 0, 0);
const Vec3 kEndAngles(15, 0, 0);
const Vec3 kLoseAngles(15, -90, 0);

}  // namespace

void MLCamera::ResetCamera() {
    Object& eye = mainCam->object();
    // A tween still running on the camera would go on moving it after this jump.
    tween::kill(eye);
    eye.setPosition(camPosMenu->position());
    eye.setEuler(kMenuAngles);
}

void MLCamera::CamInGame() {
    glide(*camPosIngame, kPlayAngles);
}

void MLCamera::CamEndGame() {
    glide(*camPosEndGame, kEndAngles);
}

void MLCamera::CamLose() {
    glide(*camPosLose, kLoseAngles);
}

void MLCamera::glide(const Object& station, Vec3 angles) {
    glideToStation(mainCam->object(), station.position(), angles, StationSpace::World);
}

}  // namespace funfair::memory_light
