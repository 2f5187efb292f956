/*
 * Starts the attribution client on the first frame and turns the conversion data it delivers into
 * the player's media source and campaign. `onConversionDataSuccess` puts both in the shared
 * `Launcher` and in the settings, adjusts the ads helper to the source and sends a limited number
 * of deliveries to the event log. The static methods pass events, purchases and promotions to the
 * same client and need no instance of the component.
 */
#include "analytics/apps_flyer_helper_script.h"

#include "ads/ads_helper.h"
#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/server/log_event_api.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/media_source_type.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr const char* kPromotionCampaign = "cross_promo_campaign";

/// How the name of each MediaSourceType ends, by its number.
constexpr std::string_view kSourceEndings[] = {
    "googleadwords_int",  "mintegral_int",  "applovin_int",        "Facebook Ads", "unityads_int",
    "af_cross_promotion", "ironsource_int", "bytedanceglobal_int", "restricted",   "Apple Search Ads",
};

// Only the end of the name counts, and the position of the first match is the enum value:
// "applovin_int" gives 2. Without a match the position is one past the table, which the assertion
// ties to `Unknown`, so a new source needs its ending at its own number.
MediaSourceType sourceOf(std::string_view name) {
    const auto known = std::ranges::find_if(kSourceEndings, [&](std::string_view end) { return name.ends_with(end); });
    static_assert(std::size(kSourceEndings) == static_cast<std::size_t>(MediaSourceType::Unknown));
    return MediaSourceType(known - std::begin(kSourceEndings));
}

// For the log: "Facebook Ads" comes out as "Facebook_Ads", and a number outside the table as
// "UnKnown".
std::string nameOf(MediaSourceType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kSourceEndings) ? strings::replaced(kSourceEndings[index], " ", "_") : "UnKnown";
}

// Names this game as the promoting one; the `appid` given beside it is the promoted game.
AttributionClient::Texts promotionParams() {
    return {{"af_promo_appid", GameHelper::packageId()}};
}

// The lambda keeps the bare pointer, so `name` must outlive the callback, as a string literal
// does.
Callback<const std::string&> logAs(const char* name) {
    return Callback<const std::string&>::unowned([name](const std::string& text) { Log::debug("{} {}", name, text); });
}

}  // namespace

void AppsFlyerHelperScript::onCreate() {
    if (instance) return setEnabled(false);
    instance = this;
}

void AppsFlyerHelperScript::onFirstFrame() {
    // Stays empty unless conversion data is wanted. It has to be filled before `init`, which takes
    // it over.
    AttributionClient::Listener listener;
    if (getConversionData) {
        listener = {{this, &AppsFlyerHelperScript::onConversionDataSuccess},
                    logAs("didReceiveConversionDataWithError"),
                    logAs("onAppOpenAttribution"),
                    logAs("onAppOpenAttributionFailure")};
    }
    auto& client = platform::get<AttributionClient>();
    client.setHost("", host);
    client.startAdRevenue();
    client.setAdRevenueDebug(isDebug);
    client.init(devKey, appId, std::move(listener));
    client.setDebug(isDebug);
    client.start();
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
    const std::optional<Json> data = Json::parse(conversionData);
    if (!data || !data->isObject()) return Log::warning("mysdk: AF conversion data is not an object");

    Launcher& sdk = *Launcher::instance;
    // Only the name is reset here; type and campaign keep their values until their keys turn up in
    // the data.
    sdk.mediaName = "UnKnown";
    std::vector<std::string> logged;
    for (const auto& [key, member] : data->members()) {
        const std::string value = member.isNull() ? "" : member.toText();
        if (key == "media_source") {
            sdk.mediaName = value;
            sdk.mediaType = sourceOf(value);
            // Stored as a number, so reordering `MediaSourceType` would change the meaning of
            // values already saved.
            Settings::setInt("mem_mediatype", static_cast<int>(sdk.mediaType));
        } else if (key == "campaign") {
            sdk.mediaCampain = value;
            Settings::setString("mem_mediacampain", value);
        }
        // Once the quota is used up, the loop still updates the launcher and the settings but
        // gathers nothing for the log.
        if (isLogCon_ <= 0) continue;
        Log::debug("mysdk: AF data conversion key={}, value={}", key, value);
        // The server knows these names with a space at the end.
        logged.push_back(server::LogEventApi::quoted(key + " ") + ":" + server::LogEventApi::quoted(value));
    }

    // Checked after the loop, when the source has been read. `ObjectAdsConfig::withRegionRule`
    // rewrites orders only while this status is 1, so 0 switches that off for other sources.
    if (sdk.mediaType != MediaSourceType::IronSourceInt && AdsHelper::instance) {
        AdsHelper::instance->statusLogicIron = 0;
    }
    if (isLogCon_ > 0) {
        // Starting from 1, the first object delivered is logged and later ones are not. Data
        // refused at the top uses up nothing.
        --isLogCon_;
        const std::string body = "{" + strings::join(logged, ",") + "}";
        server::LogEventApi::instance().logEvent(LoggedEvent::AdsMaxConversionData, body, true);
    }
    Log::debug("mysdk: AF mediaType={}, meiaCampain={}", nameOf(sdk.mediaType), sdk.mediaCampain);
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const AttributionClient::Texts& dictionaryParams) {
    platform::get<AttributionClient>().sendEvent(eventName, dictionaryParams);
}

void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value, const std::string& currency) {
    SdkHelpers::logd("AF logPurchase=" + sku + "-va=" + value);
    logEvent("af_purchase", {{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}});
}

void AppsFlyerHelperScript::logPromotionImpression(const std::string& appid) {
    platform::get<AttributionClient>().recordPromotionImpression(appid, kPromotionCampaign, promotionParams());
}

void AppsFlyerHelperScript::logPromotionClick(const std::string& appid) {
    platform::get<AttributionClient>().attributeAndOpenStore(appid, kPromotionCampaign, promotionParams());
}

}  // namespace funfair
