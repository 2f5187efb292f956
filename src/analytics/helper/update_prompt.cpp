// FirebaseHelper: when to ask the player to update the app.

#include "analytics/firebase_helper.h"
#include "analytics/helper/remote_values.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

// Any other status prompts at every check.
constexpr int kNoPrompt = 0;
// Shown once and then switched off, until a fetched value sets the status again.
constexpr int kOptional = 1;
// 1800 minutes are 30 hours.
constexpr int kMinutesBetweenOptional = 1800;

// Until a prompt has been fetched, the app's own version and kNoPrompt stand in, so nothing is
// shown.
constexpr StoredInt kVersion{"update_ver", kAppVersion};
constexpr StoredInt kStatus{"update_status", kNoPrompt};
constexpr StoredInt kDaysAfterInstall{"update_day_cf"};
constexpr const char* kGameIdKey = "update_gameid";
constexpr StoredText kLink{"update_link"};
constexpr StoredText kTitle{"update_title"};
constexpr StoredText kDescription{"update_des"};

// -1 means that no day has been noted yet.
constexpr StoredInt kInstallDay{"update_day_install", -1};
/// The app's version when the last optional prompt was shown, and the Unix minute.
constexpr StoredInt kShownInVersion{"update_ver_show"};
constexpr StoredInt kShownAtMinute{"update_memtime_show"};

}  // namespace

void FirebaseHelper::parseUpdateGame() {
    const std::optional<Json> found = remote::object("cf_game_update_android");
    if (!found) return;
    // All is read before anything is stored, so that an unsound value leaves no half of a prompt.
    const Json& update = *found;
    // Without a status or a version this throws, and the prompt stored earlier stays as it was.
    const int status = config::integer(config::required(update, "status"));
    const int version = config::integer(config::required(update, "version"));
    const int days = config::integer(update["day"]);
    // Without an identifier the prompt leads to this app itself.
    const std::string gameId = update.has("gameid") ? config::text(update["gameid"]) : GameHelper::packageId();
    const std::string title = config::text(update["title"]);
    const std::string description = config::text(update["des"]);
    const std::string link = config::text(update["link"]);

    kVersion.set(version);
    kStatus.set(status);
    kDaysAfterInstall.set(days);
    Settings::setString(kGameIdKey, gameId);
    kLink.set(link);
    kTitle.set(title);
    kDescription.set(description);
    checkUpdate();
}

void FirebaseHelper::checkUpdate() {
    const Calendar date = Time::local();
    // A running day number, good only for differences: from the last day of an ordinary year to
    // the first of the next it grows by one.
    const int today = date.year * 365 + date.dayOfYear;
    // The first check notes the day, so the count starts there and not at the actual installation.
    if (kInstallDay.get() < 0) kInstallDay.set(today);
    // With the day noted as 100 and a wait of 3, prompts can start on day 103.
    if (kVersion.get() < kAppVersion || today - kInstallDay.get() < kDaysAfterInstall.get()) return;

    const int status = kStatus.get();
    const std::int64_t minute = SdkHelpers::currentTimeMillis() / 60000;
    // Shown at minute 10000, an optional prompt is held back through minute 11800. After the app
    // itself is updated, the noted version is lower and the wait no longer applies.
    const bool wasJustShown =
        kShownInVersion.get() >= kAppVersion && minute - kShownAtMinute.get() <= kMinutesBetweenOptional;
    if (status == kNoPrompt || (status == kOptional && wasJustShown)) return;
    const std::string gameId = Settings::getString(kGameIdKey, GameHelper::packageId());
    // A prompt needs somewhere to lead: an identifier of more than 3 characters or a link of more
    // than 10.
    if (gameId.size() <= 3 && kLink.get().size() <= 10) return;

    Launcher::instance->showUpdate(kVersion.get(), status, gameId, kLink.get(), kTitle.get(), kDescription.get());
    // Other statuses stay stored, so the prompt returns at the next check.
    if (status != kOptional) return;
    kStatus.set(kNoPrompt);
    kShownInVersion.set(kAppVersion);
    // Minutes since 1970 are in the tens of millions and fit an int.
    kShownAtMinute.set(static_cast<int>(minute));
}

}  // namespace funfair
