/*
 * Wires the advertising side of an SDK object: the facade comes first, because the app-open id and
 * the overlays are written into it.
 */
#include "ads/content/ads_setup.h"

#include "ads/ads_helper.h"
#include "ads/content/networks.h"
#include "ads/content/overlays.h"
#include "ads/game_ads_helper_bridge.h"

namespace funfair {

void addAds(Object& sdk) {
    auto& ads = addFacadeWithNetworks(sdk);
    ads.openAdIdAndroid = ObjectAdsConfig::builtInAdmobId(&ObjectAdsConfig::adConfigPlacementOpen);
    addAdOverlays(ads);
    sdk.addChild(GameAdsHelperBridge::kObjectName).add<GameAdsHelperBridge>();
}

}  // namespace funfair
