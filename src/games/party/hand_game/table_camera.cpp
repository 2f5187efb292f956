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
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
    if (eye) fieldOfViewOrigin = eye->fieldOfView;
}

void TableCamera::resetCamera() {
    moving_.stop();
    returnCamera(object(), *eye, positionOrigin, rotationOrigin, fieldOfViewOrigin);
}

void TableCamera::moveToEnd(bool /*isWin*/, float rate) {
    moving_ = run(glideCamera(object(), endView->position(), botMark, rate));
    changeFieldOfView(kEndFieldOfView, kFieldOfViewSeconds);
}

void TableCamera::changeFieldOfView(float goal, float duration) {
    zoomCamera(*eye, goal, duration);
}

}  // namespace funfair::hand_game
