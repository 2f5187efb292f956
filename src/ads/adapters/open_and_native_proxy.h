#pragma once

#include <string>

#include "ads/adapters/plugin_proxy.h"

namespace funfair {

/// The calls that both of the house's advertisement plug-ins speak alike, for app-open advertisements and native
/// interstitials: `Plugin` is the plug-in's interface. Each operation is one Java call; the plug-ins have no use for
/// the arguments that are left out.
template <class Plugin>
class OpenAndNativeProxy : public Plugin, protected PluginProxy {
public:
    void initialize() override { call("Initialize"); }

    void loadOpenAd(const std::string& placement, const std::string& adsId) override {
        call("loadOpenAd", placement, adsId);
    }
    bool showOpenAd(const std::string& placement, int /*timeDelay*/) override {
        return call<bool>("showOpenAd", placement);
    }

    void setConfigNativeFull(int v1, int v2, int v3, int v4, int v5) override {
        call("setCfNtFull", v1, v2, v3, v4, v5);
    }
    void loadNativeFull(const std::string& placement, const std::string& adsId, int /*orient*/) override {
        call("loadNativeFull", placement, adsId);
    }
    bool showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                        bool /*isAutoCloseWhenClick*/) override {
        return call<bool>("showNativeFull", placement, timeShowBtClose, timeDelay);
    }

protected:
    using PluginProxy::PluginProxy;
};

}  // namespace funfair
