#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/camera_glide.h"
#include "shell/util/sole_instance.h"

namespace funfair::bowls {

/// The camera: it closes in on the bowls for play, and turns to the opponent at the end.
class BowlsCamera : public Component {
public:
    static inline SoleInstance<BowlsCamera> instance;

    // Wired by the template.

    /// Looked at during play.
    Ref<Object> bowlsView;
    Ref<Object> firstView;
    Ref<Object> endView;
    Ref<Object> botMark;
    Ref<Camera> eye;

    /// Where it stood when the level began.
    CameraStart start;

    /// Back to the pose that it started in, then on to the view of play.
    void resetCamera();
    void moveToFirstView(float rate);
    void moveToEndView(float rate, bool isWin);
    void changeFieldOfView(float goal, float duration);

private:
    void onFirstFrame() override;
    void onCreate() override;
    RoutineSlot moving_;
};

}  // namespace funfair::bowls
