#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/camera_glide.h"
#include "shell/util/sole_instance.h"

namespace funfair::hand_game {

/// The camera over the player's shoulder, and its move to watch the end of a match.
class TableCamera : public Component {
public:
    static inline SoleInstance<TableCamera> instance;

    // Wired by the template.

    Ref<Object> playerMark;
    Ref<Object> botMark;
    Ref<Object> endView;
    Ref<Camera> eye;

    /// Where it stood when the level began.
    CameraStart start;

    /// Back to the pose that the camera was made with.
    void resetCamera();
    /// To the end position, looking at the bot; `rate` is a rate, so 0.75 takes 1.33 s.
    void moveToEnd(bool isWin, float rate);
    void changeFieldOfView(float goal, float duration);

private:
    void onCreate() override;
    RoutineSlot moving_;
};

}  // namespace funfair::hand_game
