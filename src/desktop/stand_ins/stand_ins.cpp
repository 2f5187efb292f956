/*
 * Runs the installers one after another, the activity and device plugin before analytics and the
 * ads. It keeps no record of having run, so a second call would run them again.
 */
#include "desktop/stand_ins/stand_ins.h"

#include "desktop/stand_ins/activity.h"
#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "desktop/stand_ins/analytics_stand_ins.h"
#include "desktop/stand_ins/device_plugin.h"
#include "desktop/stand_ins/ingame_ads/ingame_ads.h"

namespace funfair::desktop {

void installStandIns() {
    installActivity();
    installDevicePlugin();
    installAnalytics();
    installBillboardClients();
    installAudioAdClients();
    installAdmob();
    installNativeAdLoader();
    installMyTargetAndYandex();
    installIronSource();
}

}  // namespace funfair::desktop
