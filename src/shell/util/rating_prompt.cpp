/*
 * Records the day and the count before calling the launcher, so they tell of prompts asked for,
 * not ratings given.
 */
#include "shell/util/rating_prompt.h"

#include "foundation/startup/launcher.h"
#include "shell/data/shell_settings.h"

namespace funfair {

void promptForRating() {
    SharedSettings::dayPlay.set(Time::local().dayOfYear);
    addTo(SharedSettings::countShowRate, 1);
    Launcher::instance->showRate();
}

}  // namespace funfair
