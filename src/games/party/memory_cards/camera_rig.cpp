/*
 * Places the camera at fixed views given in its parent's space: reset jumps there, the others
 * glide.
 */
#include "games/party/memory_cards/camera_rig.h"

#include "shell/util/camera_glide.h"

namespace funfair::memory_cards {
namespace {

const Vec3 kStartAt(0, 5, -15);
const Vec3 kStartAngles(20, 0, 0);
const Vec3 kAboveAt(0, 8, 0);
const Vec3 kAboveAngles(90, 0, 0);
// Off to the side and turned back along x, nearly level in z with the player's toy at -5.2.
const Vec3 kLoseAt(10, 5, -6);
const Vec3 kLoseAngles(15, -90, 0);

}  // namespace

void CameraRig::reset() {
    // A glide still under way would pull the camera off the start view again.
    tween::kill(object());
    object().setLocalPosition(kStartAt);
    object().setLocalEuler(kStartAngles);
}

void CameraRig::showPlay() {
    glideToStation(object(), kAboveAt, kAboveAngles, StationSpace::Parent);
}

void CameraRig::showEnd() {
    glideToStation(object(), kStartAt, kStartAngles, StationSpace::Parent);
}

void CameraRig::showLoss() {
    glideToStation(object(), kLoseAt, kLoseAngles, StationSpace::Parent);
}

}  // namespace funfair::memory_cards
