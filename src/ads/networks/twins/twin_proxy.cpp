/*
 * Turns what the plug-ins report into posts on the relays of BridgeEvents. One table, kRoutes,
 * serves both ways of arrival: the constructor walks it to register a Java handler for each
 * callback, and receive searches it for a native message. A route holds no relay, only how to find
 * one in a given events object, so the same constant table works for both networks.
 */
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

    // Both handlerFor and receive ask here, so an error text is passed on for the same events
    // whichever way they arrive.
    bool carriesError() const { return kind == &Kind::loadFail || kind == &Kind::failedToShow; }
    // With onBn and loaded in the route this is events.onBn.loaded.
    AdRelay& relayIn(BridgeEvents& events) const { return events.*format.*kind; }
};

// Names are matched letter for letter, so spellings such as "Impresstion" and
// "iOSCBonFullLoadFail" have to agree with the sender's.
constexpr Route kRoutes[] = {
    {"onBannerLoaded", "iOSCBBannerLoaded", &Of::onBn, &Kind::loaded},
    {"onBannerLoadFail", "iOSCBBannerLoadFail", &Of::onBn, &Kind::loadFail},
    {"onBannerClose", "iOSCBBannerClose", &Of::onBn, &Kind::dismissed},
    {"onBannerOpen", "iOSCBBannerOpen", &Of::onBn, &Kind::showed},
    {"onBannerClick", "iOSCBBannerClick", &Of::onBn, &Kind::click},
    {"onBannerImpression", "iOSCBBannerImpression", &Of::onBn, &Kind::impression},
    {"onBannerPaidEvent", "iOSCBBannerPaid", &Of::onBn, &Kind::paid},
    {"onFullLoaded", "iOSCBFullLoaded", &Of::onInterstitial, &Kind::loaded},
    {"onFullLoadFail", "iOSCBonFullLoadFail", &Of::onInterstitial, &Kind::loadFail},
    {"onFullFailedToShow", "iOSCBFullFailedToShow", &Of::onInterstitial, &Kind::failedToShow},
    {"onFullShowed", "iOSCBFullShowed", &Of::onInterstitial, &Kind::showed},
    {"onFullDismissed", "iOSCBFullDismissed", &Of::onInterstitial, &Kind::dismissed},
    {"onFullImpresstion", "iOSCBFullImpresstion", &Of::onInterstitial, &Kind::impression},
    {"onFullPaidEvent", "iOSCBFullPaid", &Of::onInterstitial, &Kind::paid},
    {"onGiftLoaded", "iOSCBGiftLoaded", &Of::onReward, &Kind::loaded},
    {"onGiftLoadFail", "iOSCBGiftLoadFail", &Of::onReward, &Kind::loadFail},
    {"onGiftFailedToShow", "iOSCBGiftFailedToShow", &Of::onReward, &Kind::failedToShow},
    {"onGiftShowed", "iOSCBGiftShowed", &Of::onReward, &Kind::showed},
    {"onGiftDismissed", "iOSCBGiftDismissed", &Of::onReward, &Kind::dismissed},
    {"onGiftImpresstion", "iOSCBGiftImpresstion", &Of::onReward, &Kind::impression},
    {"onGiftReward", "iOSCBGiftReward", &Of::onReward, &Kind::reward},
    {"onGiftPaidEvent", "iOSCBGiftPaid", &Of::onReward, &Kind::paid},
};

// The parameters of a handler follow its callback: one string for an error, three values for a
// payment, otherwise none. Each handler holds its relay by reference, so the events must outlive
// the listener.
JavaMethod handlerFor(const Route& route, const AdRelay& relay) {
    if (route.carriesError()) return [&relay](const std::string& err) { relay.post({.err = err}); };
    if (route.kind != &Kind::paid) return [&relay] { relay.post(); };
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
    if (route == std::end(kRoutes) || route->kind == &Kind::paid) return;
    // Text that comes with any other message is dropped, and the relay gets an empty err.
    route->relayIn(events).post({.err = route->carriesError() ? text : ""});
}

}  // namespace funfair
