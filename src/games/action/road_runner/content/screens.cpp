#include "games/action/road_runner/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::Road {

void addScreens(Object& root, MapManager& map, PlayerControllerRoad& runner) {
    auto& hud = ui::canvas(root, "Screens");
    map.canvas = hud;
    map.recAdAudio = shell::audioAdPlace(hud);

    auto& tutorials = ui::box(hud, "Tutorials");
    runner.tutorials = tutorials.object();
    // Over the road ahead: lower down, the hand that rises above the line would sit on the runner.
    kit::hint(tutorials, "HOLD TO RUN, LET GO TO STOP",
              {.gesture = kit::Gesture::Hold, .place = ui::top({0, -560}), .hidesOnTouch = false});
    runner.btnPlay = kit::button(tutorials, "play", "PLAY", ui::bottom({0, 260}, {520, 160}));
    kit::pulse(runner.btnPlay);
}

}  // namespace funfair::Road
