/*
 * Moves the camera between its starting pose, the view of play and the view of the end. The first
 * frame stores the pose and the field of view that a reset goes back to, then starts the glide
 * into play. Both glides are held in one slot.
 */
#include "games/party/bowls/camera_swap_bowls.h"

#include "shell/util/camera_glide.h"

namespace funfair::Bowls {
namespace {

constexpr float kPlayFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 1.25f;

}  // namespace

void CameraSwapBowls::onCreate() {
    instance.set(*this);
}

void CameraSwapBowls::onFirstFrame() {
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
    fieldOfViewOrigin = CameraHandle->fieldOfView;
    MoveToTargetFirstGame(1);
}

void CameraSwapBowls::ResetCamera() {
    // The glide is stopped first, or it could go on moving the camera after its pose is put back.
    moving_.stop();
    returnCamera(object(), *CameraHandle, positionOrigin, rotationOrigin, fieldOfViewOrigin);
    MoveToTargetFirstGame(1);
}

void CameraSwapBowls::MoveToTargetFirstGame(float _time) {
    moving_ = run(glideCamera(object(), m_PositionMoveFirstgame->position(), m_PositonBowls, _time));
    m_FiewOfView(kPlayFieldOfView, kFieldOfViewSeconds);
}

void CameraSwapBowls::MoveToTargetEndGame(float _time, bool /*_checkWin*/) {
    moving_ = run(glideCamera(object(), m_PositionMoveEndgame->position(), m_Bot, _time));
    m_FiewOfView(kPlayFieldOfView, kFieldOfViewSeconds);
}

void CameraSwapBowls::m_FiewOfView(float fiew, float duration) {
    zoomCamera(*CameraHandle, fiew, duration);
}

}  // namespace funfair::Bowls
