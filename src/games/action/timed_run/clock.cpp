/*
 * Takes each frame's time off the seconds left and shows them cut to a whole number, so 59.9 reads
 * 59; at zero it stops counting before it reports the loss.
 */
#include "games/action/timed_run/clock.h"

#include "games/action/timed_run/game_manager.h"

namespace funfair::timed_run {

void Clock::onFirstFrame() {
    isCounting = true;
    show();
}

void Clock::countDown() {
    if (!isCounting) return;
    time -= Time::delta();
    if (time <= 0) {
        time = 0;
        isCounting = false;
        GameManager::instance->onLose();
    }
    show();
}

void Clock::show() {
    shownSeconds = maths::truncate(time);
    timeText->text = std::to_string(shownSeconds);
}

}  // namespace funfair::timed_run
