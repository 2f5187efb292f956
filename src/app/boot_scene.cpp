#include "app/boot_scene.h"

#include "ads/content/ads_setup.h"
#include "ads/ingame/content/ingame_ads_setup.h"
#include "analytics/content/analytics_setup.h"
#include "foundation/content/foundation_setup.h"
#include "foundation/device/game_helper.h"
#include "purchases/content/purchases_setup.h"

namespace funfair::app {

void buildBootScene(Object& scene) {
    // Components are created and started in this order, and each relies on those before it.
    Object& sdk = scene.addChild(std::string(GameHelper::kObjectName));
    addDeviceServices(sdk);
    addAds(sdk);
    addStartUp(sdk);
    addAnalytics(sdk);
    addPurchases(sdk);
    addInGameAds(scene);
}

}  // namespace funfair::app
