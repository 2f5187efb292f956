#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Bowls {

/// The camera: it closes in on the bowls for play, and turns to the opponent at the end.
class CameraSwapBowls : public Component {
public:
    static inline SoleInstance<CameraSwapBowls> instance;

    // Wired by the template.

    /// Looked at during play.
    Ref<Object> m_PositonBowls;
    Ref<Object> m_PositionMoveFirstgame;
    Ref<Object> m_PositionMoveEndgame;
    Ref<Object> m_Bot;
    Ref<Camera> CameraHandle;

    Vec3 positionOrigin{0};
    Quat rotationOrigin;
    float fieldOfViewOrigin = 60;

    /// Back to the pose that it started in, then on to the view of play.
    void ResetCamera();
    void MoveToTargetFirstGame(float _time);
    void MoveToTargetEndGame(float _time, bool _checkWin);
    void m_FiewOfView(float fiew, float duration);

private:
    void onFirstFrame() override;
    void onCreate() override;
    RoutineSlot moving_;
};

}  // namespace funfair::Bowls
