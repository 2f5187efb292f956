/*
 * Keeps the date of the last start, the number of days played and the number of starts today in
 * the settings. onFirstFrame brings them up to date once the app runs, and events sent afterwards
 * carry both counts in their names.
 */
#include "shell/data/check_date_log_event.h"

#include "analytics/firebase_helper.h"
#include "shell/data/shell_settings.h"
#include "shell/game_host.h"

namespace funfair {
namespace {

constexpr StoredInt kDay{"DaySave"};
constexpr StoredInt kMonth{"MonthSave"};
constexpr StoredInt kYear{"YearSave"};
constexpr StoredInt kDaysPlayed{"DayPlay"};
constexpr StoredInt kStartsToday{"SessionGame"};

// The second start on the third day gives "mod_x_day3_session_2_level_5_win" for the subject
// "mod_x" and the action "level_5_win".
void sendStamped(std::string_view subject, std::string_view action) {
    const std::string name =
        fmt::format("{}_day{}_session_{}_{}", subject, kDaysPlayed.get(), kStartsToday.get(), action);
    Log::debug("{}", name);
    FirebaseHelper::logEvent(name);
}

}  // namespace

void CheckDateLogEvent::onFirstFrame() {
    const Calendar today = Time::local();
    // Any other date counts as a new day, even an earlier one after the clock was set back.
    if (kDay.get() != today.day || kMonth.get() != today.month || kYear.get() != today.year) {
        kDay.set(today.day);
        kMonth.set(today.month);
        kYear.set(today.year);
        kStartsToday.set(0);
        addTo(kDaysPlayed, 1);
    }
    addTo(kStartsToday, 1);
}

void CheckDateLogEvent::logEvent(int id, bool isWin) const {
    sendStamped(fmt::format("mod_{}", GameHost::getNameCurrentGame(id)),
                fmt::format("level_{}_{}", GameHost::instance->curGameLevel, isWin ? "win" : "lose"));
}

void CheckDateLogEvent::logeEventVoice(std::string_view voice) const {
    sendStamped(fmt::format("play_voice{}", voice), "play");
}

}  // namespace funfair
