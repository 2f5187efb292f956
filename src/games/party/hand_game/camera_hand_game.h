#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::HandGame {

/// The camera over the player's shoulder, and its move to watch the end of a match.
class CameraHandGame : public Component {
public:
    static inline SoleInstance<CameraHandGame> instance;

    // Wired by the template.

    Ref<Object> m_Player;
    Ref<Object> m_Bot;
    Ref<Object> m_PostionEndGame;
    Ref<Camera> CameraHandle;

    Vec3 positionOrigin{0};
    Quat rotationOrigin;
    float fieldOfViewOrigin = 60;

    /// Back to the pose that the camera was made with.
    void ResetCamera();
    /// To the end position, looking at the bot; `_time` is a rate, so 0.75 takes 1.33 s.
    void MoveToTarget(bool _checkWin, float _time);
    void m_FiewOfView(float fiew, float duration);

private:
    void onCreate() override;
    RoutineSlot moving_;
};

}  // namespace funfair::HandGame
