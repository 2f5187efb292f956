#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Marbles {

/// The camera behind the player. Its turn aims every throw; at the end of a level it swings round to the player.
class CameraThrowMarbles : public Component {
public:
    static inline SoleInstance<CameraThrowMarbles> instance;

    // Wired by the template.

    Ref<Object> m_PositonPitBall;
    Ref<Object> m_PositionMoveFirstgame;
    Ref<Object> m_PositionMoveEndgame;
    /// Looked at by the end move: the player's figure.
    Ref<Object> m_Bot;
    Ref<Camera> CameraHandle;

    Vec3 positionOrigin{0};
    Quat rotationOrigin;
    float fieldOfViewOrigin = 60;

    /// Waits, then glides to the end view, turning to look at the player.
    void MoveToTargetEndGame(float _time);
    /// Glides to the first view, turning to look at the pit.
    void MoveToTargetFirstGame(float _time);
    void m_FiewOfView(float fiew, float duration);
    void ResetCamera();

private:
    void onCreate() override;
    Routine endMove(float rate);
    RoutineSlot moving_, gliding_;
};

}  // namespace funfair::Marbles
