#include "games/action/timed_run/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::timed_run {

void addScreens(Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<Screens>();

    auto& clock = root.add<Clock>();
    clock.time = 60;
    clock.timeText = kit::pill(hud, "⏱️", "", ui::topRight({-140, -95}, {220, 84}));
    kit::popOnChange(*clock.timeText);

    auto& start = ui::box(hud, "StartScreen");
    screens.tutorial = start.object();
    kit::text(start, "REACH THE FINISH IN 60 SECONDS!", ui::top({0, -330}, {980, 90}), 62);
    screens.startButton = kit::button(start, "play", "PLAY", ui::bottom({0, 130}, {480, 150}));
    kit::pulse(screens.startButton);

    // Over the open course between the runner and what stands ahead: lower down, the line would hide the runner.
    const kit::HintOptions hold{.gesture = kit::Gesture::Hold, .place = ui::top({0, -1340}), .hidesOnTouch = false};
    screens.tutorialStart = kit::hint(hud, "HOLD TO RUN, LET GO TO WAIT", hold).object().parent();
    screens.tutorialStart->setActive(false);
}

}  // namespace funfair::timed_run
