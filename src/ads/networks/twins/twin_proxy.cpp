#include "ads/networks/twins/twin_proxy.h"

namespace funfair {
namespace {

using Of = BridgeEvents;
using Kind = FormatEvents;

/// One callback of the plug-in, and the native message that means the same.
struct Route {
    const char* callback;
    const char* message;
    FormatEvents BridgeEvents::*format;
    AdRelay FormatEvents::*kind;

    bool carriesError() const { return kind == &Kind::loadFail || kind == &Kind::failedToShow; }
    AdRelay& relayIn(BridgeEvents& events) const { return events.*format.*kind; }
};

constexpr Route kRoutes[] = {
    {"onBannerLoaded", "iOSCBBannerLoaded", &Of::onBn, &Kind::Loaded},
    {"onBannerLoadFail", "iOSCBBannerLoadFail", &Of::onBn, &Kind::loadFail},
    {"onBannerClose", "iOSCBBannerClose", &Of::onBn, &Kind::Dismissed},
    {"onBannerOpen", "iOSCBBannerOpen", &Of::onBn, &Kind::showed},
    {"onBannerClick", "iOSCBBannerClick", &Of::onBn, &Kind::Click},
    {"onBannerImpression", "iOSCBBannerImpression", &Of::onBn, &Kind::Impresstion},
    {"onBannerPaidEvent", "iOSCBBannerPaid", &Of::onBn, &Kind::Paid},
    {"onFullLoaded", "iOSCBFullLoaded", &Of::onInterstitial, &Kind::Loaded},
    {"onFullLoadFail", "iOSCBonFullLoadFail", &Of::onInterstitial, &Kind::loadFail},
    {"onFullFailedToShow", "iOSCBFullFailedToShow", &Of::onInterstitial, &Kind::failedToShow},
    {"onFullShowed", "iOSCBFullShowed", &Of::onInterstitial, &Kind::showed},
    {"onFullDismissed", "iOSCBFullDismissed", &Of::onInterstitial, &Kind::Dismissed},
    {"onFullImpresstion", "iOSCBFullImpresstion", &Of::onInterstitial, &Kind::Impresstion},
    {"onFullPaidEvent", "iOSCBFullPaid", &Of::onInterstitial, &Kind::Paid},
    {"onGiftLoaded", "iOSCBGiftLoaded", &Of::onReward, &Kind::Loaded},
    {"onGiftLoadFail", "iOSCBGiftLoadFail", &Of::onReward, &Kind::loadFail},
    {"onGiftFailedToShow", "iOSCBGiftFailedToShow", &Of::onReward, &Kind::failedToShow},
    {"onGiftShowed", "iOSCBGiftShowed", &Of::onReward, &Kind::showed},
    {"onGiftDismissed", "iOSCBGiftDismissed", &Of::onReward, &Kind::Dismissed},
    {"onGiftImpresstion", "iOSCBGiftImpresstion", &Of::onReward, &Kind::Impresstion},
    {"onGiftReward", "iOSCBGiftReward", &Of::onReward, &Kind::Reward},
    {"onGiftPaidEvent", "iOSCBGiftPaid", &Of::onReward, &Kind::Paid},
};

JavaMethod handlerFor(const Route& route, const AdRelay& relay) {
    if (route.carriesError()) return [&relay](const std::string& err) { relay.post({.err = err}); };
    if (route.kind != &Kind::Paid) return [&relay] { relay.post(); };
    return [&relay](int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        relay.post({.precisionType = precisionType, .currencyCode = currencyCode, .valueMicros = valueMicros});
    };
}

}  // namespace

TwinProxy::TwinProxy(std::string_view className, std::string_view listenerName, BridgeEvents& events)
    : PluginProxy(className, listenerName, [&](JavaListener& listener) {
          for (const Route& route : kRoutes) listener.on(route.callback, handlerFor(route, route.relayIn(events)));
      }) {}

void TwinProxy::receive(BridgeEvents& events, std::string_view method, const std::string& text) {
    const auto route = std::ranges::find(kRoutes, method, &Route::message);
    // The text of a payment has no agreed form.
    if (route == std::end(kRoutes) || route->kind == &Kind::Paid) return;
    route->relayIn(events).post({.err = route->carriesError() ? text : ""});
}

}  // namespace funfair
