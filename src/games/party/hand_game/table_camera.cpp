/*
 * Glides the camera to the end view while its field of view changes, and puts back the pose
 * recorded at creation when the scene is reset.
 */
#include "games/party/hand_game/table_camera.h"

#include "engine/tween/motion.h"
#include "shell/util/camera_glide.h"

namespace funfair::hand_game {
namespace {

constexpr float kEndFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 2;

}  // namespace

void TableCamera::onCreate() {
    instance.set(*this);
    start = {.position = object().position(), .rotation = object().rotation()};
    if (eye) start.fieldOfView = eye->fieldOfView;
}

void TableCamera::resetCamera() {
    // A glide still running would move the camera off the restored pose.
    moving_.stop();
    start.restore(object(), *eye);
}

void TableCamera::moveToEnd(bool /*isWin*/, float rate) {
    moving_ = run(glideCamera(object(), endView->position(), botMark, rate));
    changeFieldOfView(kEndFieldOfView, kFieldOfViewSeconds);
}

void TableCamera::changeFieldOfView(float goal, float duration) {
    zoomCamera(*eye, goal, duration);
}

}  // namespace funfair::hand_game
