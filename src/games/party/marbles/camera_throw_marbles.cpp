/*
 * Runs a camera's moves as routines: a glide to a first view, or a zoom, a wait and a glide to an
 * end view. The pose and field of view saved at creation are what a reset returns to.
 */
#include "games/party/marbles/camera_throw_marbles.h"

#include "shell/util/camera_glide.h"

namespace funfair::Marbles {
namespace {

constexpr float kEndFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 1.25f;
constexpr float kUntilEndMove = 2;

}  // namespace

void CameraThrowMarbles::onCreate() {
    instance.set(*this);
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
    fieldOfViewOrigin = CameraHandle->fieldOfView;
}

void CameraThrowMarbles::MoveToTargetEndGame(float _time) {
    moving_ = run(endMove(_time));
}

Routine CameraThrowMarbles::endMove(float rate) {
    m_FiewOfView(kEndFieldOfView, kFieldOfViewSeconds);
    // The zoom is given 1.25 seconds, less than this wait of 2, so it is due to finish before the
    // glide begins.
    co_await seconds(kUntilEndMove);
    m_FiewOfView(kEndFieldOfView, kFieldOfViewSeconds);
    gliding_ = run(glideCamera(object(), m_PositionMoveEndgame->position(), m_Bot, rate));
}

void CameraThrowMarbles::MoveToTargetFirstGame(float _time) {
    gliding_ = run(glideCamera(object(), m_PositionMoveFirstgame->position(), m_PositonPitBall, _time));
}

void CameraThrowMarbles::m_FiewOfView(float fiew, float duration) {
    zoomCamera(*CameraHandle, fiew, duration);
}

void CameraThrowMarbles::ResetCamera() {
    // Both are stopped before the pose goes back, or a waiting end move could still start a glide.
    moving_.stop();
    gliding_.stop();
    returnCamera(object(), *CameraHandle, positionOrigin, rotationOrigin, fieldOfViewOrigin);
}

}  // namespace funfair::Marbles
