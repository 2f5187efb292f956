/*
 * Drives the camera's moves through two slots: `moving_` holds the end move with its wait,
 * `gliding_` the glide to either view. `onCreate` records the starting view that `resetCamera`
 * restores.
 */
#include "games/party/marbles/marbles_camera.h"

#include "shell/util/camera_glide.h"

namespace funfair::marbles {
namespace {

constexpr float kEndFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 1.25f;
constexpr float kUntilEndMove = 2;

}  // namespace

void MarblesCamera::onCreate() {
    instance.set(*this);
    start = CameraStart::of(object(), *eye);
}

void MarblesCamera::moveToEndView(float speedUp) {
    moving_ = run(endMove(speedUp));
}

Routine MarblesCamera::endMove(float rate) {
    changeFieldOfView(kEndFieldOfView, kFieldOfViewSeconds);
    co_await seconds(kUntilEndMove);
    changeFieldOfView(kEndFieldOfView, kFieldOfViewSeconds);
    // The end view's position is read only now, after the wait, so a mark moved in the meantime
    // still counts.
    gliding_ = run(glideCamera(object(), endView->position(), botMark, rate));
}

void MarblesCamera::moveToFirstView(float speedUp) {
    gliding_ = run(glideCamera(object(), firstView->position(), pitMark, speedUp));
}

void MarblesCamera::changeFieldOfView(float goal, float duration) {
    zoomCamera(*eye, goal, duration);
}

void MarblesCamera::resetCamera() {
    // Stopping the glide alone would not do: an end move still in its wait would start another.
    moving_.stop();
    gliding_.stop();
    start.restore(object(), *eye);
}

}  // namespace funfair::marbles
