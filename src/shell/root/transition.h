#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair {

/// The screen that covers a change of game or screen, with its progress bar.
class Transition : public Component {
public:
    /// How long those who use it keep it up.
    static constexpr float kSeconds = 4;

    Ref<ui::Image> fillImage;
    Ref<ui::Canvas> canvasScaler;

    /// Also stops all sound.
    void transitionIn();
    void transitionOut() { object().setActive(false); }
    bool isShowing() const { return object().isActive(); }

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace funfair
