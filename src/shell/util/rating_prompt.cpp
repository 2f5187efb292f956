#include "shell/util/rating_prompt.h"

#include "foundation/startup/sdk_manager.h"
#include "shell/data/prefs_utils.h"

namespace funfair {

void promptForRating() {
    PlayerPrefsUtil::dayPlay.set(Time::local().dayOfYear);
    addTo(PlayerPrefsUtil::countShowRate, 1);
    SDKManager::Instance->showRate();
}

}  // namespace funfair
