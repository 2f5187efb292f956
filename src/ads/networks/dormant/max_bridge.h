#pragma once

#include "ads/adapters/plugin_bridge.h"
#include "ads/adapters/plugin_proxy.h"

// The path to the MAX plug-in, for app-open advertisements and native interstitials. It is not connected: the bridge
// makes no proxy.
namespace funfair {

class MaxPlugin {
public:
    virtual ~MaxPlugin() = default;

    virtual void initialize() = 0;
    virtual void loadOpenAd(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showOpenAd(const std::string& placement, int timeDelay) = 0;
    virtual void setConfigNativeFull(int v1, int v2, int v3, int v4, int v5) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
};

/// Reports to the events of MaxBridge.
class MaxAndroid : public MaxPlugin, private PluginProxy {
public:
    static constexpr const char* adsMaxMyName = "rororu.plugin.myads.adsmax.AdsMaxMy";
    static constexpr const char* ifAdsMaxMyName = "rororu.plugin.myads.adsmax.IFAdsMaxMy";

    MaxAndroid();

    void setTestDevices(const std::string& testDevices) { call("setTestDevices", testDevices); }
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
};

class MaxBridge : public SingleBridge<MaxBridge> {
public:
    static constexpr const char* kObjectName = "AdsMaxMyBridge";

    void initialize() {}
    void setConfigNativeFull(int, int, int, int, int) {}
    void setTestDevices(const std::string&) {}
    void loadOpenAd(const std::string&, const std::string&) {}
    bool showOpenAd(const std::string&) { return false; }
    void loadNativeFull(const std::string&, const std::string&, int) {}
    bool showNativeFull(const std::string&, int, int, bool) { return false; }
};

}  // namespace funfair
