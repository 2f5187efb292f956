/*
 * Declares an abstract set of operations for app-open and native full-screen advertisements, a
 * proxy that also forwards a list of test devices, and a bridge whose operations have empty
 * bodies. Both shows of the bridge answer false and its loads report nothing, so a caller must not
 * wait for an event after them.
 */
#pragma once

#include "ads/adapters/open_and_native_proxy.h"
#include "ads/adapters/plugin_bridge.h"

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
class MaxAndroid : public OpenAndNativeProxy<MaxPlugin> {
public:
    static constexpr const char* adsMaxMyName = "rororu.plugin.myads.adsmax.AdsMaxMy";
    static constexpr const char* ifAdsMaxMyName = "rororu.plugin.myads.adsmax.IFAdsMaxMy";

    MaxAndroid();

    // MaxPlugin has no such operation, so a caller that holds only a MaxPlugin cannot reach it.
    void setTestDevices(const std::string& testDevices) { call("setTestDevices", testDevices); }
};

class MaxBridge : public SingleBridge<MaxBridge> {
public:
    static constexpr const char* kObjectName = "AdsMaxMyBridge";

    void initialize() {}
    void setConfigNativeFull(int, int, int, int, int) {}
    void setTestDevices(const std::string&) {}
    void loadOpenAd(const std::string&, const std::string&) {}
    // Takes no delay, unlike showOpenAd of MaxPlugin, so the two cannot be swapped without
    // changing the call.
    bool showOpenAd(const std::string&) { return false; }
    void loadNativeFull(const std::string&, const std::string&, int) {}
    bool showNativeFull(const std::string&, int, int, bool) { return false; }
};

}  // namespace funfair
