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
    // Between the runner and the button: the hand that rises above the line stays below the runner's feet, and
    // points at nothing on the course that could be taken for something to tap.
    kit::hint(tutorials, "HOLD TO RUN, LET GO TO STOP",
              {.gesture = kit::Gesture::Hold, .place = ui::bottom({0, 410}), .hidesOnTouch = false});
    runner.btnPlay = kit::button(tutorials, "play", "PLAY", ui::bottom({0, 260}, {520, 160}));
    kit::pulse(runner.btnPlay);
}

}  // namespace funfair::Road
