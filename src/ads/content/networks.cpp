#include "ads/content/networks.h"

#include "ads/ads_helper.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kIronSourceKey("ironsource_app_key", "funfair-desktop");

}  // namespace

AdsHelper& addFacadeWithNetworks(Object& sdk) {
    auto& iron = sdk.add<AdsIron>();
    iron.adsType = network_id::kIron;
    iron.android_app_id = kIronSourceKey.text();

    auto& ads = sdk.add<AdsHelper>();
    ads.adsIron = iron;
    iron.advhelper = ads;
    return ads;
}

}  // namespace funfair
