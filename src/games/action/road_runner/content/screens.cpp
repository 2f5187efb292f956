#include "games/action/road_runner/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::road_runner {

void addScreens(Object& root, CourseMaker& map, Runner& runner) {
    auto& hud = ui::canvas(root, "Screens");
    map.canvas = hud;
    map.audioAdPlace = shell::audioAdPlace(hud);

    // How far along the course the runner is, under the level's number, with the finish at its right end.
    runner.progressFill = kit::bar(hud, ui::top({-30, -200}, {600, 48}), palette::sun);
    runner.progressFill->fillAmount = 0;
    kit::icon(hud, "🏁", ui::top({320, -196}, {84, 84}));

    auto& tutorials = ui::box(hud, "Tutorials");
    runner.tutorials = tutorials.object();
    // The runner stands low on the screen: the line just over its head and the hand above the line, on the way it is
    // to run, and the button under its feet.
    kit::hint(tutorials, "HOLD TO RUN, LET GO TO STOP",
              {.gesture = kit::Gesture::Hold, .place = ui::bottom({0, 640}), .hidesOnTouch = false});
    runner.playButton = kit::button(tutorials, "play", "PLAY", ui::bottom({0, 130}, {480, 150}));
    kit::pulse(runner.playButton);
}

}  // namespace funfair::road_runner
