/*
 * Glides the camera to the view of play or of the end, with a zoom beside each glide. The starting
 * pose is recorded on the first frame, before the first glide moves the camera, because
 * resetCamera returns to it.
 */
#include "games/party/bowls/bowls_camera.h"

#include "shell/util/camera_glide.h"

namespace funfair::bowls {
namespace {

constexpr float kPlayFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 1.25f;

}  // namespace

void BowlsCamera::onCreate() {
    instance.set(*this);
}

void BowlsCamera::onFirstFrame() {
    start = CameraStart::of(object(), *eye);
    moveToFirstView(1);
}

void BowlsCamera::resetCamera() {
    // A glide still running would pull the camera off the restored pose.
    moving_.stop();
    start.restore(object(), *eye);
    moveToFirstView(1);
}

void BowlsCamera::moveToFirstView(float rate) {
    moving_ = run(glideCamera(object(), firstView->position(), bowlsView, rate));
    changeFieldOfView(kPlayFieldOfView, kFieldOfViewSeconds);
}

void BowlsCamera::moveToEndView(float rate, bool /*isWin*/) {
    moving_ = run(glideCamera(object(), endView->position(), botMark, rate));
    changeFieldOfView(kPlayFieldOfView, kFieldOfViewSeconds);
}

void BowlsCamera::changeFieldOfView(float goal, float duration) {
    zoomCamera(*eye, goal, duration);
}

}  // namespace funfair::bowls
