/*
 * Holds what the game knows of the device, its country, language and advertising id, and is the
 * way to the store, links, vibration and consent prompt. Stored values are read at creation, and
 * what is still lacking is asked for on the first frame. The answers come back as named messages;
 * each sets its field at once and posts the storing, with any news for the services, to the
 * dispatcher. Only the first helper created becomes the instance and does the start-up work.
 */
#include "foundation/device/game_helper.h"

#include <algorithm>
#include <array>

#include "engine/core/dispatcher.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/language/multi_language.h"
#include "foundation/startup/advertising_service.h"
#include "foundation/startup/analytics_service.h"
#include "platform/device.h"
#include "platform/java.h"

namespace funfair {
namespace {

constexpr std::string_view kCountryKey = "mem_countryCode";
constexpr std::string_view kLanguageKey = "mem_languageCode";
constexpr std::string_view kAdsIdentifyKey = "key_ads_identify";
constexpr std::string_view kTrackingRequestKey = "lv_show_request_idfa";

const DeviceMember kPackageId("package_id", "org.example.funfair");
// A package id or a page id is appended to these.
const DeviceMember kStorePageUrl("store_page_url", "");
const DeviceMember kFanPageUrl("fan_page_url", "");

std::string storeLink(std::string_view packageId) {
    return fmt::format("market://details?id={}", packageId);
}

bool isSafeLink(std::string_view url) {
    constexpr std::array kSchemes{"http://", "https://", "market://"};
    const std::string lower = strings::lower(url);
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void GameHelper::onCreate() {
    if (instance) return;
    instance = this;
    deviceId = Device::description().deviceId;
    countryCode = Settings::getString(kCountryKey);
    adsIdentify = Settings::getString(kAdsIdentifyKey);
    // A device that withholds the id answers with zeros. It may tell next time.
    if (adsIdentify.starts_with("0000000")) adsIdentify.clear();
    getLanguageCode();
    // getLanguageCode has already stored what the device said, so the default fills only the field
    // and not the setting.
    if (languageCode.empty()) languageCode = MultiLanguage::langDefault;
    MultiLanguage::instance().initResource();
}

void GameHelper::onFirstFrame() {
    if (instance != this) return;
    // Works with the country remembered from an earlier run, if there is one. Should the answer
    // turn out different, handleGetCountryCode configures again.
    if (AdvertisingService* ads = AdvertisingService::current()) ads->configureForRegion();
    // The default country counts as not known, so it is asked for again at each start.
    if (countryCode.empty() || countryCode == countryDefault) getCountryCode();
    if (adsIdentify.size() < 2) getAdsIdentify();
}

void GameHelper::onMessage(std::string_view method, const std::string& text) {
    if (method == "HandleGetCountryCode") handleGetCountryCode(text);
    if (method == "HandleGetAdsIdentify") handleGetAdsIdentify(text);
}

void GameHelper::getLanguageCode() {
    languageCode = strings::lower(GameHelperAndroid::getLanguageCode());
    Log::debug("mysdk: getLanguageCode={}", languageCode);
    Settings::setString(kLanguageKey, languageCode);
}

void GameHelper::getCountryCode() {
    GameHelperAndroid::getCountryCode(false);
}

void GameHelper::getAdsIdentify() {
    Log::debug("mysdk: call getAdsIdentify");
    GameHelperAndroid::getAdsIdentify();
}

void GameHelper::handleGetCountryCode(const std::string& description) {
    // The old value is kept so that the posted step can tell whether the country changed: "us"
    // answered by "US" is no change, since the answer is put in lower case first.
    const std::string previous = std::exchange(countryCode, strings::lower(description));
    Dispatcher::post(Callback<>(this, [this, previous] {
        Log::debug("mysdk: countryCode={}", countryCode);
        Settings::setString(kCountryKey, countryCode);
        if (AnalyticsService* analytics = AnalyticsService::current()) analytics->countryKnown();
        AdvertisingService* ads = AdvertisingService::current();
        if (previous != countryCode && ads) ads->configureForRegion();
    }));
}

void GameHelper::handleGetAdsIdentify(const std::string& description) {
    adsIdentify = description;
    Log::debug("mysdk: AdsIdentify={}", adsIdentify);
    Dispatcher::post(Callback<>(this, [this] { Settings::setString(kAdsIdentifyKey, adsIdentify); }));
}

std::int64_t GameHelper::currentTimeMillisReal() {
    return GameHelperAndroid::currentTimeMillisReal();
}

// True means only that the call to Java did not throw, not that a review was shown or given.
bool GameHelper::appReview() {
    try {
        GameHelperAndroid::appReview();
        return true;
    } catch (const JavaError&) {
        return false;
    }
}

std::string GameHelper::packageId() {
    return kPackageId.text();
}

void GameHelper::gotoStore(std::string_view idapp) {
    gotoLink(storeLink(idapp));
}

void GameHelper::gotoLink(std::string_view url) {
    if (isSafeLink(url)) {
        Device::openUrl(url);
    } else {
        Log::warning("the link \"{}\" is not opened: it is not a plain http, https or market address", url);
    }
}

std::string GameHelper::getlinkStore() {
    return storeLink(packageId());
}

std::string GameHelper::getlinkHttpStore() {
    return kStorePageUrl.text() + packageId();
}

// Goes through gotoLink, so the joined address must pass the same check as any other.
void GameHelper::openFanpage(std::string_view pageid) {
    gotoLink(kFanPageUrl.text().append(pageid));
}

bool GameHelper::checkPackageAppIsPresent(std::string_view package) {
    return GameHelperAndroid::checkPackageAppIsPresent(package);
}

void GameHelper::vibrate(VibrationType type) {
    struct Vibration {
        int milliseconds;
        int amplitude;
    };
    constexpr int kDevicesOwn = -1;
    constexpr std::array<Vibration, 8> kByType{
        {{200, 100}, {70, kDevicesOwn}, {60, kDevicesOwn}, {50, kDevicesOwn}, {40, 70}, {55, 85}, {70, 100}, {35, 60}}};

    // Vibration counts as on until the player has turned it off.
    if (Settings::getInt(keyConfigVibrate, 1) == 0) return;
    // A type past the end of the table takes the last entry: 9 becomes index 7, which is 35
    // milliseconds at amplitude 60. A negative one turns into a huge unsigned number and ends
    // there too.
    const Vibration vibration = kByType[std::min(static_cast<std::size_t>(type), kByType.size() - 1)];
    try {
        // The order is the reverse of the table's: amplitude first, then the time.
        GameHelperAndroid::vibrate(vibration.amplitude, vibration.milliseconds);
    } catch (const JavaError&) {
        // Not every device can vibrate.
    }
}

void GameHelper::changeSettingVibrate(bool on) {
    Settings::setInt(keyConfigVibrate, on ? 1 : 0);
}

// Returns true only if it asked for the prompt. When it was already asked for in this run, or the
// stored mark is 1 or more, the advertising is told that it was skipped and the result is false.
bool GameHelper::showCmp() {
    if (isShowCmp || Settings::getInt("mem_show_CMP") >= 1) {
        if (AdvertisingService* ads = AdvertisingService::current()) ads->consentPromptSkipped();
        return false;
    }
    // Set before the call, so a second request in the same run takes the skipping branch.
    isShowCmp = true;
    GameHelperAndroid::showCmp(false);
    return true;
}

bool GameHelper::isRequestIdfa() {
    Log::debug("mysdk: requestIDFA lvshowrequest={}", Settings::getInt(kTrackingRequestKey));
    return false;
}

void GameHelper::requestIdfa() {
    Settings::setInt(kTrackingRequestKey, -1);
}

float GameHelper::getScreenWidth() {
    return static_cast<float>(Screen::width());
}

void GameHelper::switchFlash(bool on) {
    GameHelperAndroid::switchFlash(on);
}

int GameHelper::getFreeMem() {
    return GameHelperAndroid::getFreeMem();
}

void GameHelper::pushNotify(int when, std::string_view title, std::string_view msg) {
    Log::debug("mysdk: pushNotify when={}, title={}, msg={}", when, title, msg);
}

}  // namespace funfair
