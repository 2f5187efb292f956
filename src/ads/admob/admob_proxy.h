/*
 * Turns the operations of AdmobPlugin into calls of Java methods by name, and connects the
 * plug-in's callbacks to an AdTypeRouter. The base class receives two Java names and a function
 * that binds the router to the listener. It also implements initialize and the app-open and native
 * full-screen operations, which are therefore absent here. The answer of a show comes straight
 * back from the Java call, while the result of a load arrives later at the listener.
 */
#pragma once

#include "ads/adapters/open_and_native_proxy.h"
#include "ads/admob/ad_type_router.h"
#include "ads/admob/admob_plugin.h"

namespace funfair {

/// What both proxies of the AdMob plug-in share. Each operation is one Java call; the plug-in has no use for the
/// arguments that are left out.
class AdmobProxy : public OpenAndNativeProxy<AdmobPlugin> {
public:
    // The compiler cannot check these names, nor the method names below, against the Java side. A
    // rename there has to be repeated here.
    static constexpr const char* adsAdmobMyName = "rororu.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr const char* ifAdsAdmobMyName = "rororu.plugin.myads.adsmob.IFAdsAdmobMy";

    bool showBanner(const std::string& placement, bool /*isCollapse*/, int pos, int width, int orientation, bool iPad,
                    float dxCenter) override {
        // The template argument is the type of the Java method's answer; calls without one expect
        // no answer.
        return call<bool>("showBanner", placement, pos, width, orientation, iPad, dxCenter);
    }
    void loadBanner(const std::string& placement, bool /*isCollapse*/, const std::string& adsId, bool iPad) override {
        call("loadBanner", placement, adsId, iPad);
    }
    void hideBanner() override { call("hideBanner"); }
    void destroyBanner() override { call("destroyBanner"); }

    bool showBannerCl(const std::string& placement, int pos, int width, int orientation, bool iPad,
                      float dxCenter) override {
        return call<bool>("showBannerCl", placement, pos, width, orientation, iPad, dxCenter);
    }
    void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) override {
        call("loadBannerCl", placement, adsId, iPad);
    }
    void hideBannerCl() override { call("hideBannerCl"); }
    void destroyBannerCl() override { call("destroyBannerCl"); }

    bool showBannerRect(const std::string& placement, int pos, float width, float dxCenter, float dyVertical) override {
        return call<bool>("showBannerRect", placement, pos, width, dxCenter, dyVertical);
    }
    void loadBannerRect(const std::string& placement, const std::string& adsId) override {
        call("loadBannerRect", placement, adsId);
    }
    void hideBannerRect() override { call("hideBannerRect"); }
    void destroyBannerRect() override { call("destroyBannerRect"); }

    // The Java name is the shorter clearCurrFull, so the two names must not be made alike on this
    // side only.
    void clearCurrentFull(const std::string& placement) override { call("clearCurrFull", placement); }
    void loadFull(const std::string& placement, const std::string& adsId) override {
        call("loadFull", placement, adsId);
    }
    bool showFull(const std::string& placement, int timeDelay) override {
        return call<bool>("showFull", placement, timeDelay);
    }

    // Shortened in Java too, to clearCurrGift.
    void clearCurrentGift(const std::string& placement) override { call("clearCurrGift", placement); }
    void loadGift(const std::string& placement, const std::string& adsId) override {
        call("loadGift", placement, adsId);
    }
    bool showGift(const std::string& placement) override { return call<bool>("showGift", placement); }

protected:
    // The function refers to the caller's router, which may be a temporary, so it has to run
    // before this constructor ends. The handlers that bind registers hold copies and do not depend
    // on it.
    explicit AdmobProxy(const AdTypeRouter& router)
        : OpenAndNativeProxy(adsAdmobMyName, ifAdsAdmobMyName, [&](JavaListener& listener) { router.bind(listener); }) {
    }
};

/// The proxy of the main AdMob network, which hears of every format.
class AdmobAndroid : public AdmobProxy {
public:
    // Without a list of types the router accepts all eight codes.
    explicit AdmobAndroid(BridgeEvents& events) : AdmobProxy(AdTypeRouter(events)) {}

    // Not part of AdmobPlugin, hence the cast in AdmobBridge::setTestDevices.
    void setTestDevices(const std::string& testDevices) { call("setTestDevices", testDevices); }
};

}  // namespace funfair
