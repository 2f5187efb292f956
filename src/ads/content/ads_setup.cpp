#include "ads/content/ads_setup.h"

#include "ads/ads_helper.h"
#include "ads/content/networks.h"
#include "ads/content/overlays.h"
#include "ads/game_ads_helper_bridge.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kAppOpenUnit("admob_app_open_id", std::string(kAdmobIdPrefix) + "5102846139257031/6031597262");

}  // namespace

void addAds(Object& sdk) {
    auto& ads = addFacadeWithNetworks(sdk);
    ads.OpenAdIdAndroid = kAppOpenUnit.text();
    addAdOverlays(ads);
    sdk.addChild(GameAdsHelperBridge::kObjectName).add<GameAdsHelperBridge>();
}

}  // namespace funfair
