#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/camera_glide.h"
#include "shell/util/sole_instance.h"

namespace funfair::marbles {

/// The camera behind the player. Its turn aims every throw; at the end of a level it swings round to the player.
class MarblesCamera : public Component {
public:
    static inline SoleInstance<MarblesCamera> instance;

    // Wired by the template.

    Ref<Object> pitMark;
    Ref<Object> firstView;
    Ref<Object> endView;
    /// Looked at by the end move: the player's figure.
    Ref<Object> botMark;
    Ref<Camera> eye;

    /// Where it stood when the level began.
    CameraStart start;

    /// Waits, then glides to the end view, turning to look at the player.
    void moveToEndView(float speedUp);
    /// Glides to the first view, turning to look at the pit.
    void moveToFirstView(float speedUp);
    void changeFieldOfView(float goal, float duration);
    void resetCamera();

private:
    void onCreate() override;
    Routine endMove(float rate);
    RoutineSlot moving_, gliding_;
};

}  // namespace funfair::marbles
