/*
 * Counts the seconds down while PlayerController calls it, shows them, and reports the loss at 0.
 */
#include "games/action/timed_run/time_road.h"

#include "games/action/timed_run/game_manage.h"

namespace funfair::GT {

void TimeRoad::onFirstFrame() {
    countDown = true;
    show();
}

void TimeRoad::CountDown() {
    if (!countDown) return;
    time -= Time::delta();
    if (time <= 0) {
        time = 0;
        // Stopped before the report, so the loss is sent once.
        countDown = false;
        GameManage::instance->OnLose();
    }
    show();
}

void TimeRoad::show() {
    // Cut, not rounded: 59.98 shows 59, and the last second shows 0.
    toTimeInt = maths::truncate(time);
    timeText->text = std::to_string(toTimeInt);
}

}  // namespace funfair::GT
