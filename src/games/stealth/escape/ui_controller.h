#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "prelude/prelude.h"

namespace funfair::escape {

class MapController;
class PlayerController;

/// The screens of a level: the start button over the play area, the clock, the level's number and the hint.
class UIController : public Component {
public:
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    /// Shown until the first start.
    Ref<Object> hint;
    /// The clock's whole seconds and hundredths, the colon between them and the box that holds the three.
    Ref<ui::Label> secondsText, hundredthsText, colonText;
    Ref<Object> clockFace;
    Ref<ui::Label> levelText;
    Ref<MapController> mapController;
    Ref<PlayerController> player;
    /// Starts on the press, so that the finger that starts the level goes on to walk with it.
    Ref<ui::TouchArea> startArea;
    Ref<ui::Button> homeButton;
    Ref<Object> stick;
    /// Says what the red fill in a cone means while a guard that has not yet given chase sees the player.
    Ref<ui::Label> seenText;
    /// Said over the overview of the first map with traps until the first touch, with lines on the spikes under it.
    Ref<ui::Label> trapsText;

    void onStart();
    /// In its last seconds the clock turns red and beats once a second; before that it stands still and white.
    void warnOfTime(float secondsLeft);

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace funfair::escape
