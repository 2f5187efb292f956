/*
 * Places its own object in local space: ResetCamera() jumps to the start view, and the other three
 * moves share glide(), which changes position and angles together at a steady pace.
 */
#include "games/party/memory_cards/mc_camera.h"

namespace funfair::MC {
namespace {

constexpr float kGlideSeconds = 1;
const Vec3 kStartAt(0, 5, -15);
const Vec3 kStartAngles(20, 0, 0);
const Vec3 kAboveAt(0, 8, 0);
const Vec3 kAboveAngles(90, 0, 0);
const Vec3 kLoseAt(10, 5, -6);
const Vec3 kLoseAngles(15, -90, 0);

}  // namespace

void MCCamera::ResetCamera() {
    // A glide still running would otherwise pull the camera away from the view set next.
    tween::kill(object());
    object().setLocalPosition(kStartAt);
    object().setLocalEuler(kStartAngles);
}

void MCCamera::InGameCamera() {
    glide(kAboveAt, kAboveAngles);
}

void MCCamera::EndGameCamera() {
    glide(kStartAt, kStartAngles);
}

void MCCamera::EndgameLose() {
    glide(kLoseAt, kLoseAngles);
}

void MCCamera::glide(Vec3 to, Vec3 angles) {
    tween::moveLocal(object(), to, kGlideSeconds).ease(Ease::Linear);
    tween::rotateLocal(object(), angles, kGlideSeconds).ease(Ease::Linear);
}

}  // namespace funfair::MC
