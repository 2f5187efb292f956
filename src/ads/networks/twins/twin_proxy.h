/*
 * Defines the calls that both plug-ins accept and sends them to the Java side by method name.
 * TwinPlugin is the interface; TwinProxy implements each of its methods as a single call, and its
 * constructor also hooks up the listener that feeds BridgeEvents. The two classes at the end add
 * only the names of their Java class and listener, which the base constructor needs before any
 * call can be made.
 */
#pragma once

#include "ads/adapters/bridge_events.h"
#include "ads/adapters/plugin_proxy.h"

// The plug-ins of myTarget and Yandex are twins: they differ in nothing but their names.
namespace funfair {

/// A plug-in holds one advertisement of each format. `showBanner` both loads and shows, and is answered like a load.
class TwinPlugin {
public:
    // Lets a proxy be destroyed through a TwinPlugin pointer.
    virtual ~TwinPlugin() = default;

    virtual void initialize() = 0;
    virtual void addTestDevice(const std::string& deviceId) = 0;
    virtual void setTestMode(bool isTestMode) = 0;

    virtual void setBannerPosition(int pos, int width, float dxCenter) = 0;
    virtual void showBanner(const std::string& adsId, int pos, int width, int orientation, bool iPad,
                            float dxCenter) = 0;
    virtual void hideBanner() = 0;

    virtual void clearCurrentFull() = 0;
    virtual void loadFull(const std::string& adsId) = 0;
    virtual bool showFull() = 0;

    virtual void clearCurrentGift() = 0;
    virtual void loadGift(const std::string& adsId) = 0;
    virtual bool showGift() = 0;
};

// The private base keeps call away from users of the class, who see only the TwinPlugin methods
// and receive.
class TwinProxy : public TwinPlugin, private PluginProxy {
public:
    // The string, not the C++ name, picks the Java method, and the compiler cannot check it:
    // setBannerPosition calls "setBannerPos" and clearCurrentFull calls "clearCurrFull".
    void initialize() override { call("Initialize"); }
    void addTestDevice(const std::string& deviceId) override { call("addTestDevice", deviceId); }
    void setTestMode(bool isTestMode) override { call("setTestMode", isTestMode); }

    void setBannerPosition(int pos, int width, float dxCenter) override { call("setBannerPos", pos, width, dxCenter); }
    void showBanner(const std::string& adsId, int pos, int width, int orientation, bool iPad, float dxCenter) override {
        call("showBanner", adsId, pos, width, orientation, iPad, dxCenter);
    }
    void hideBanner() override { call("hideBanner"); }

    void clearCurrentFull() override { call("clearCurrFull"); }
    void loadFull(const std::string& adsId) override { call("loadFull", adsId); }
    // The result type is spelled out because it cannot be deduced from the arguments.
    bool showFull() override { return call<bool>("showFull"); }

    void clearCurrentGift() override { call("clearCurrGift"); }
    void loadGift(const std::string& adsId) override { call("loadGift", adsId); }
    bool showGift() override { return call<bool>("showGift"); }

    /// Does for a native message what the proxy does for the callback of the same meaning.
    static void receive(BridgeEvents& events, std::string_view method, const std::string& text);

protected:
    TwinProxy(std::string_view className, std::string_view listenerName, BridgeEvents& events);
};

class AdsMyTargetAndroid : public TwinProxy {
public:
    // Static, so that the name already exists when the base constructor takes it.
    static constexpr const char* adsMyTargetName = "rororu.plugin.myads.mytarget.AdsMyTarget";
    static constexpr const char* ifAdsMyTargetName = "rororu.plugin.myads.mytarget.IFAdsMyTarget";

    explicit AdsMyTargetAndroid(BridgeEvents& events) : TwinProxy(adsMyTargetName, ifAdsMyTargetName, events) {}
};

class AdsMyYandexAndroid : public TwinProxy {
public:
    static constexpr const char* adsMyYandexName = "rororu.plugin.myads.myyandex.AdsMyYandex";
    static constexpr const char* ifAdsMyYandexName = "rororu.plugin.myads.myyandex.IFAdsMyYandex";

    explicit AdsMyYandexAndroid(BridgeEvents& events) : TwinProxy(adsMyYandexName, ifAdsMyYandexName, events) {}
};

}  // namespace funfair
