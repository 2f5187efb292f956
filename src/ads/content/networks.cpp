/*
 * Puts the advertising networks on the SDK object and ties them to the facade. The bridges come
 * first, each on a child object of its own, then the adapters and last the facade, both on the SDK
 * object itself. A table pairs each adapter with its id and its field in the facade, and one loop
 * then links the two sides.
 */
#include "ads/content/networks.h"

#include "ads/admob/ads_admob_my.h"
#include "ads/ads_helper.h"
#include "ads/network_ids.h"
#include "ads/networks/admob_low/ads_admob_my_low.h"
#include "ads/networks/admob_low/low_bridge.h"
#include "ads/networks/dormant/dormant_adapters.h"
#include "ads/networks/dormant/max_bridge.h"
#include "ads/networks/dormant/open_ad_bridge.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "ads/networks/twins/twin_adapter.h"
#include "ads/networks/twins/twin_bridge.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kIronSourceKey("ironsource_app_key", "funfair-desktop");

// The fold over the comma runs from left to right, so the children are created in the order of the
// template arguments.
template <class... Bridge>
void addBridges(Object& sdk) {
    (sdk.addChild(Bridge::kObjectName).template add<Bridge>(), ...);
}

}  // namespace

AdsHelper& addFacadeWithNetworks(Object& sdk) {
    using namespace network_id;
    addBridges<AdmobBridge, AdmobLowBridge, AdsMyTargetBridge, AdsMyYandexBridge, MaxBridge, OpenAdBridge>(sdk);

    // The adapters are created and started before the facade, which builds its orders from those that are enabled.
    const std::tuple<AdsBase&, int, Ref<AdsBase> AdsHelper::*> adapters[] = {
        {sdk.add<AdsAdmob>(), kAdmob, &AdsHelper::adsAdmob},
        {sdk.add<AdsAdmobMy>(), kAdmob, &AdsHelper::adsAdmobMy},
        {sdk.add<AdsAdmobMyLow>(), kAdmobLow, &AdsHelper::adsAdmobMyLower},
        {sdk.add<AdsIron>(), kIron, &AdsHelper::adsIron},
        {sdk.add<AdsMax>(), kMax, &AdsHelper::adsApplovinMax},
        {sdk.add<AdsMaxMy>(), kMaxMy, &AdsHelper::adsApplovinMaxMy},
        {sdk.add<AdsMyTarget>(), kMyTarget, &AdsHelper::adsMyTarget},
        {sdk.add<AdsMyYandex>(), kYandex, &AdsHelper::adsMyYandex},
        {sdk.add<AdsToponMe>(), kTopon, &AdsHelper::adsToponMe},
    };
    auto& ads = sdk.add<AdsHelper>();
    // Two rows carry kAdmob, so adsType alone does not tell those adapters apart; the facade's
    // fields do.
    for (const auto& [adapter, id, field] : adapters) {
        adapter.adsType = id;
        adapter.advHelper = ads;
        ads.*field = adapter;
    }
    ads.adsIron->androidAppId = kIronSourceKey.text();
    ads.adsAdmobMy->androidNativeId = ObjectAdsConfig::builtInAdmobId(&ObjectAdsConfig::adConfigPlacementNative);
    return ads;
}

}  // namespace funfair
