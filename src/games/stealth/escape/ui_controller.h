#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::Escape {

class MapController;
class PlayerController;

/// The screens of a level: the start button over the play area, the clock, the level's number and the hint.
class UIController : public Component {
public:
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    /// Shown until the first start.
    Ref<Object> handTutorial;
    /// The clock's whole seconds and hundredths.
    Ref<ui::Label> secondTime, tickTime;
    Ref<ui::Label> txtLevel;
    Ref<MapController> mapController;
    Ref<PlayerController> player;
    Ref<ui::Button> btnStart;
    Ref<ui::Button> btnHome;
    Ref<Object> joystickObj;

    void onStart();

private:
    void onFirstFrame() override;
};

}  // namespace funfair::Escape
