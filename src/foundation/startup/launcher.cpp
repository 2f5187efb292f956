// Launcher's launch: its creation, its first frame and the end of the splash.

#include "foundation/startup/launcher.h"

#include <tuple>

#include "engine/scene/scenes.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/device/game_helper.h"
#include "foundation/server/log_event_api.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/advertising_service.h"
#include "foundation/startup/media_source_type.h"
#include "foundation/startup/more_game_object.h"
#include "foundation/startup/notifications.h"
#include "foundation/startup/popup_paths.h"
#include "foundation/startup/splash_loading_controller.h"
#include "foundation/startup/stored_progress.h"
#include "foundation/util/saturating.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

/// Returns the number of this launch.
int countLaunch() {
    constexpr StoredInt kInstallVersion{"mem_ver_app_ins", -1};
    const int launch = saturatingAdd(stored::kLaunchCount.get(), 1);
    stored::kLaunchCount.set(launch);
    // Later launches leave this alone, so after an update it still names the version of the first
    // launch.
    if (launch == 1) kInstallVersion.set(kAppVersion);
    Log::debug("mysdk: ver app install={}", kInstallVersion.get());
    return launch;
}

/// Whether today is later than the last day seen, which it then becomes.
bool noteNewDay() {
    constexpr StoredInt kYear{"mem_year_4new", -1};
    constexpr StoredInt kMonth{"mem_month_4new", -1};
    constexpr StoredInt kDay{"mem_day_4new", -1};
    const Calendar today = Time::local();
    // Tuples compare the year first, then the month, then the day, so 1 March is later than 29
    // February of the same year. A repeated day, or a clock set back, gives false and keeps the
    // stored date. With nothing stored, the -1 values make any real date new.
    if (std::tuple(today.year, today.month, today.day) <= std::tuple(kYear.get(), kMonth.get(), kDay.get()))
        return false;
    kYear.set(today.year);
    kMonth.set(today.month);
    kDay.set(today.day);
    Log::debug("mysdk: SdkManager new day");
    return true;
}

}  // namespace

Launcher::Launcher() = default;
Launcher::~Launcher() = default;

void Launcher::onCreate() {
    Log::setThreshold(isDisableLog ? LogLevel::Error : LogLevel::Debug);
    // A second launcher must leave before the count below, or one launch would be counted twice
    // and the flags of the first one would be lost.
    if (instance) {
        setEnabled(false);
        return object().destroy();
    }
    instance = this;
    countSessionGame = countLaunch();

    const SettingsStore& prefs = SettingsStore::instance();
    mediaType = static_cast<MediaSourceType>(prefs.getInt("mem_mediatype", static_cast<int>(MediaSourceType::Unknown)));
    AdvertisingService* ads = AdvertisingService::current();
    if (mediaType != MediaSourceType::IronSourceInt && ads) ads->dropNetworkOrderOfInstall();
    mediaCampain = prefs.getString("mem_mediacampain", "");
    totalTimePlayGame = stored::kSecondsPlayed.get();
    GameResources::transLevelOld2New();
    flagNewDay = noteNewDay();
    // Still 1 if the last run ended inside a level. The first frame then closes that level through
    // `onEndGame`.
    statusCheckFollowPlay_ = stored::kIsLevelOpen.get() == 1;
    scenes::keep(object());
}

void Launcher::onFirstFrame() {
    constexpr float kNotificationDelay = 10;

    decideFirstAdWait();
    startSplash();
    run(logIn());
    loadMoreGame();
    downMoreGame();
    // The flag is static, so retention is logged at most once in a run of the app; it is left
    // untouched when the day is not new.
    if (flagNewDay && !std::exchange(isLogRetention, true)) AdjustHelper::logEvent(AdjustEventName::Retention);
    after(kNotificationDelay, scheduleNotifications);
    // Level, mode and difficulty come from storage. The seconds played are not stored while a
    // level is open, so those of the interrupted run are not added.
    if (statusCheckFollowPlay_) onEndGame(LevelPassStatus::EndOther, "terminate");
    checkShowCmp();
    preloadGateAd();
}

void Launcher::onFrame() {
    // Real seconds are counted, even in slow motion: at a scale of 0.5, two seconds on the clock
    // count as two. Time under a freeze is left out.
    if (statusCheckFollowPlay_ && Time::scale() >= kFrozenScale) durationPlayLevel_ += Time::unscaledDelta();
    waitForFirstAd();
    countDownToFirstAd();
    releaseStuckFreeze();
    // The count stops at 0, so the overlay is hidden on one frame and not again on each later one.
    if (isShowWaitShowfull_ > 0 && --isShowWaitShowfull_ == 0) popupShowFirstAds->setActive(false);
}

void Launcher::startSplash() {
    constexpr StoredInt kSplashSeconds{"time_splash_scr", 3};
    // Must return here: the splash has then already ended and app-open advertisements are allowed
    // again. Falling through would block them with no later end of the splash to lift the block.
    if (flagShowSplashLoading == 0) return onSplashFinishLoading(false);

    if (flagShowSplashLoading == 1) {
        const auto splash = instantiate(popup_path::kSplash, canvasLoading).get<SplashLoadingController>();
        splash->showLoading(static_cast<float>(kSplashSeconds.get()));
    } else {
        Log::debug("mysdk: sdkmanager let call when finish loading onSplashFinishLoading!!!!!!!!!!!!");
        // The checks made on each frame now show nothing until the game calls
        // `onSplashFinishLoading(true)`; passing false leaves them held back.
        isAllowShowFirstOpen = false;
    }
    GameHelper::setAllowShowOpenAd(false);
}

Routine Launcher::logIn() {
    // The wait gives the device time to name its country, and remote configuration to name the server.
    co_await seconds(2.05f);
    server::LogEventApi::instance().logLogin();
    // Counted from the login, so this comes about 7 seconds after the routine starts.
    co_await seconds(5);
    server::LogEventApi::instance().pushMemLog();
}

void Launcher::checkShowCmp() {
    Log::debug("mysdk: sdkmanager ShowCMP");
    GameHelper::showCmp();
}

void Launcher::showCmpIos() {
    GameHelper::showCmp();
}

void Launcher::onSplashFinishLoading(bool isSetAllowShowFirstOpen) {
    // The splash and the game may both report the end. Later calls do nothing, so the event, the
    // first advertisement and the gates are not repeated.
    if (std::exchange(hasFinishedLoading_, true)) return;
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    callbackFinishLoading();
    // Lifts the block set by `startSplash`, before the first advertisement is tried.
    GameHelper::setAllowShowOpenAd(true);
    tryFirstAdAfterSplash();
    // Does not wait for the advertisement: a gate is created even if one has just started.
    showGates();
}

}  // namespace funfair
