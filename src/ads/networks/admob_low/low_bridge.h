/*
 * Gives the low-floor AdMob adapter a plug-in object and a set of events of its own. connect
 * creates the proxy on those events, and the show calls are forwarded to it, with the arguments
 * that callers cannot choose filled in here.
 */
#pragma once

#include "ads/admob/admob_bridge.h"
#include "ads/admob/admob_proxy.h"

namespace funfair {

/// A second object of the AdMob plug-in, which shares nothing with the first on this side.
class AdmobLowAndroid : public AdmobProxy {
public:
    explicit AdmobLowAndroid(BridgeEvents& events)
        : AdmobProxy({events,
                      {PluginAdType::Banner, PluginAdType::Collapsible, PluginAdType::Rectangle,
                       PluginAdType::NativeFull, PluginAdType::Interstitial, PluginAdType::Rewarded}}) {}

    // Does nothing, so the layout numbers for native interstitials never reach this plug-in
    // object.
    void setConfigNativeFull(int, int, int, int, int) override {}
};

class AdmobLowBridge : public SingleBridge<AdmobLowBridge, AdmobForwarder> {
public:
    static constexpr const char* kObjectName = "AdsAdmobMyLowBridge";

    bool showFull(const std::string& placement, int timeDelay) {
        return forward(&Plugin::showFull, placement, timeDelay);
    }
    bool showNativeFull(const std::string& placement, int timeShowBtClose) {
        // The last two arguments are fixed; a caller chooses only the placement and the time for
        // the close button.
        return forward(&Plugin::showNativeFull, placement, timeShowBtClose, 0, true);
    }

private:
    void connect() override { proxy_ = std::make_unique<AdmobLowAndroid>(events); }
};

}  // namespace funfair
