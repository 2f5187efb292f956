/*
 * Connects the callbacks of the MAX plug-in to MaxBridge::events. A router for native
 * interstitials and open ads binds the callbacks shared with AdMob, and two more handlers pass on
 * the extra details of loads and payments.
 */
#include "ads/networks/dormant/max_bridge.h"

#include "ads/admob/ad_type_router.h"

namespace funfair {
namespace {

/// Its callbacks are AdMob's, but for two that say more.
void bindCallbacks(JavaListener& listener) {
    using Text = const std::string&;
    const AdTypeRouter router(MaxBridge::events, {PluginAdType::NativeFull, PluginAdType::OpenAd});
    router.bind(listener);
    // The router is captured by copy, since it is a local and the callbacks come after this
    // function has returned.
    listener.on("onLoaded", [router](int typeAds, Text placement, Text adId, Text netName) {
        router.route(typeAds, &FormatEvents::loaded, {.placement = placement, .adsId = adId, .netName = netName});
    });
    // Parameters are matched by position and six of them are texts, so two in the wrong order
    // would still compile and be reported under each other's names.
    listener.on("onPaidEvent", [router](int typeAds, Text placement, Text adsId, Text netName, Text format,
                                        Text adPlacement, Text netPlacement, double value) {
        router.route(typeAds, &FormatEvents::paid,
                     {.placement = placement,
                      .adsId = adsId,
                      .netName = netName,
                      .format = format,
                      .adPlacement = adPlacement,
                      .netPlacement = netPlacement,
                      .value = value});
    });
}

}  // namespace

MaxAndroid::MaxAndroid() : OpenAndNativeProxy(adsMaxMyName, ifAdsMaxMyName, bindCallbacks) {}

}  // namespace funfair
