// FirebaseHelper: its start, the path of an event, and the push token.

#include "analytics/firebase_helper.h"
#include "engine/core/dispatcher.h"
#include "engine/storage/settings.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr const char* kTokenKey = "get_gcm_id";

// Works on its own copy of the parameters, so the engine's channel still gets the typed values:
// the number 1 goes to the service as the text "1".
void send(const std::string& name, EventParams params) {
    for (auto& [key, value] : params) {
        value = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    platform::get<AnalyticsClient>().logEvent(name, params);
}

/// A host need not have this channel.
void sendToEngine(const std::string& name, const EventParams& params) {
    if (auto* channel = platform::find<EngineAnalytics>()) channel->customEvent(name, params);
}

}  // namespace

void FirebaseHelper::onCreate() {
    // A second component turns itself off and leaves the shared state alone.
    if (instance) return setEnabled(false);
    instance = this;
    AnalyticsService::serve(*this, *this);
    gcmId = Settings::getString(kTokenKey);
    isLogAdmobRevenueAppsFlyer = Settings::getInt("is_log_admob_va2af", 1);
    isLogAdmobRevenueAppsFlyerinMe = Settings::getInt("is_log_admob_va2af_me", 1);
    if (const int divisor = Settings::getInt("ad_va_divide"); divisor > 0) admobRevenueDivide = divisor;
    sendToEngine("Login", {{"Login", std::int64_t{1}}});
    checkOvertimePromoClick();
    listWaitLog.clear();
}

void FirebaseHelper::onFirstFrame() {
    Log::debug("mysdk: fir Start 0");
    checkCountry();
    checkUpdate();
    // Static, so a value left from an earlier instance is reset; until parseConfig sets it,
    // firebaseConfigGet gives defaults.
    isFetchConfig = 0;
    perPostAdVa = Settings::getInt("mem_va_of_ad_postfir", 90);

    // If the service is not available, the status stays 0 and events go on collecting in
    // listWaitLog.
    const auto onChecked = [this](AnalyticsClient::DependencyStatus status) {
        if (status == AnalyticsClient::DependencyStatus::Available) return initializeFirebase();
        Log::info("mysdk: fir Could not resolve all Firebase dependencies: Unavailable");
    };
    platform::get<AnalyticsClient>().checkAndFixDependencies({this, onChecked});
}

void FirebaseHelper::onDestroy() {
    // A duplicate that turned itself off has not subscribed, so it must not undo the subscription
    // of the live one.
    if (instance == this && statusInitFirebase_ == 1) platform::get<MessagingClient>().unsubscribe();
}

void FirebaseHelper::initializeFirebase() {
    Log::debug("mysdk: fir InitializeFirebase");
    statusInitFirebase_ = 1;

    auto& messaging = platform::get<MessagingClient>();
    messaging.enableTokenRegistration();
    const Callback<const std::string&> take{this, &FirebaseHelper::takeToken};
    // The callback only posts; takeToken writes gcmId, which belongs to the main thread.
    const auto onToken = [take](std::string token) { Dispatcher::post([take, token] { take(token); }); };
    messaging.subscribe(onToken, [](std::string /*message*/) {});

    fetchRemote();
    send(AnalyticsClient::kEventLogin, {});
    // These go through send and not logEvent because the engine's channel had them when they were
    // queued. The status is already 1, so an event logged from here on is sent at once and does
    // not join the list.
    for (const QueueLogFirebase& waiting : std::exchange(listWaitLog, {}))
        send(waiting.nameEvent, waiting.memoryDictionary);
}

void FirebaseHelper::takeToken(const std::string& token) {
    // Whoever has the token can send messages to this device, so it stays out of the log.
    Log::debug("mysdk: fir Token: ");
    // An empty token leaves the last one in place.
    if (token.empty()) return;
    gcmId = token;
    Settings::setString(kTokenKey, token);
}

void FirebaseHelper::logEvent(const std::string& name, const EventParams& dictionaryParams) {
    if (isReady()) {
        send(name, dictionaryParams);
    } else {
        listWaitLog.push_back({name, dictionaryParams});
        Log::debug("mysdk: fir memlog={}", name);
    }
    sendToEngine(name, dictionaryParams);
}

void FirebaseHelper::setUserProperty(const std::string& name, const std::string& property) {
    if (isReady()) platform::get<AnalyticsClient>().setUserProperty(name, property);
}

}  // namespace funfair
