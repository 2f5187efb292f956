/*
 * Registers handlers on a Java listener and packs what they receive into an AdReport, which route
 * delivers to one relay of the bridge's events. The type code picks a row of the format table and
 * the callback's name picks the relay inside it, so no format needs handlers of its own. Whatever
 * does not fit its row ends in route.
 */
#include "ads/admob/ad_type_router.h"

#include "platform/java_listener.h"

namespace funfair {
namespace {

struct Format {
    // Names the event group of the format; route applies it to events_.
    FormatEvents BridgeEvents::*events;
    // False for the three banner types, whose show failures route drops.
    bool canFailToShow;
    // Set for Rewarded alone, so a reward under another code goes nowhere.
    bool rewards = false;
};

/// In the order of PluginAdType.
constexpr Format kFormats[] = {
    {&BridgeEvents::onBn, false},        {&BridgeEvents::onBnCl, false},        {&BridgeEvents::onBnRect, false},
    {&BridgeEvents::onNativeFull, true}, {&BridgeEvents::onInterstitial, true}, {&BridgeEvents::onReward, true, true},
    {&BridgeEvents::onNativeCl, true},   {&BridgeEvents::onOpenAd, true},
};

using Callbacks = std::initializer_list<std::pair<const char*, AdRelay FormatEvents::*>>;

// These callbacks carry a type code and two texts, those of kFailureCallbacks a third text, the
// error. The table decides which signature is registered.
constexpr Callbacks kPlainCallbacks = {
    {"onLoaded", &FormatEvents::loaded},    {"onShowed", &FormatEvents::showed},
    {"onClick", &FormatEvents::click},      {"onImpresstion", &FormatEvents::impression},
    {"onRewarded", &FormatEvents::reward},  {"onDismissed", &FormatEvents::dismissed},
    {"onDesTroyAd", &FormatEvents::reward},
};
constexpr Callbacks kFailureCallbacks = {
    {"onLoadFail", &FormatEvents::loadFail},
    {"onShowFail", &FormatEvents::failedToShow},
};

}  // namespace

// routed_ starts with no bit set, so an empty list routes nothing.
AdTypeRouter::AdTypeRouter(BridgeEvents& events, std::initializer_list<PluginAdType> types) : events_(&events) {
    for (const PluginAdType type : types) routed_.set(static_cast<std::size_t>(type));
}

void AdTypeRouter::bind(JavaListener& listener) const {
    using Text = const std::string&;
    for (const auto& [name, kind] : kPlainCallbacks) {
        // Copies the router, since AdmobAndroid binds a temporary one that is gone when the
        // callbacks arrive.
        listener.on(name, [*this, kind = kind](int typeAds, Text placement, Text adId) {
            route(typeAds, kind, {placement, adId});
        });
    }
    for (const auto& [name, kind] : kFailureCallbacks) {
        listener.on(name, [*this, kind = kind](int typeAds, Text placement, Text adId, Text err) {
            route(typeAds, kind, {placement, adId, err});
        });
    }
    listener.on("onPaidEvent", [*this](int typeAds, Text placement, Text adId, int precisionType, Text currencyCode,
                                       std::int64_t valueMicros) {
        // The empty text fills the error's place, so that the paid values land in their own
        // fields.
        route(typeAds, &FormatEvents::paid, {placement, adId, "", precisionType, currencyCode, valueMicros});
    });
}

void AdTypeRouter::route(int typeAds, AdRelay FormatEvents::*kind, AdReport report) const {
    // The range is tested first, because neither the bitset nor the table checks its index. With
    // eight rows, -1 and 8 both stop here.
    if (typeAds < 0 || typeAds >= std::ssize(kFormats) || !routed_[typeAds]) return;
    const Format& format = kFormats[typeAds];
    if (kind == &FormatEvents::failedToShow && !format.canFailToShow) return;
    if (kind == &FormatEvents::reward && !format.rewards) return;
    // For code 5 and the kind loaded this is events_->onReward.loaded.
    const AdRelay& relay = events_->*format.events.*kind;
    if (kind == &FormatEvents::click) return relay.raise(report);
    relay.post(std::move(report));
}

}  // namespace funfair
