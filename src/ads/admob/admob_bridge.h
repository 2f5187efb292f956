/*
 * Forwards an adapter's calls to the proxy of the AdMob plug-in, and fills in the arguments that
 * the adapter does not choose, such as the tablet flag. A call goes from the adapter to a method
 * here, through forward to the AdmobPlugin member that it names, and from the proxy to Java.
 * AdmobForwarder has the calls for banners and for most full-screen loads; AdmobBridge adds the
 * app-open calls and the shows of interstitials and native full-screen advertisements. Events come
 * back by another way, the BridgeEvents that connect hands to the proxy.
 */
#pragma once

#include "ads/adapters/plugin_bridge.h"
#include "ads/admob/admob_plugin.h"

namespace funfair {

/// The calls that both AdMob bridges forward alike.
class AdmobForwarder : public Forwarder<AdmobPlugin> {
public:
    using Plugin = AdmobPlugin;

    void initialize() { forward(&Plugin::initialize); }

    bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, int orientation,
                    float dxCenter) {
        return forward(&Plugin::showBanner, placement, isCollapse, pos, width, orientation, kNotATablet, dxCenter);
    }
    // isCollapse reaches the plug-in's interface, but AdmobProxy does not hand it to Java.
    void loadBanner(const std::string& placement, bool isCollapse, const std::string& adsId) {
        forward(&Plugin::loadBanner, placement, isCollapse, adsId, kNotATablet);
    }
    void hideBanner() { forward(&Plugin::hideBanner); }
    void destroyBanner() { forward(&Plugin::destroyBanner); }

    bool showBannerCl(const std::string& placement, int pos, int width, int orientation, float dxCenter) {
        return forward(&Plugin::showBannerCl, placement, pos, width, orientation, kNotATablet, dxCenter);
    }
    void loadBannerCl(const std::string& placement, const std::string& adsId) {
        forward(&Plugin::loadBannerCl, placement, adsId, kNotATablet);
    }
    void hideBannerCl() { forward(&Plugin::hideBannerCl); }
    void destroyBannerCl() { forward(&Plugin::destroyBannerCl); }

    // Takes neither an orientation nor a tablet flag, and its width is a float where the other
    // banners have an int.
    bool showBannerRect(const std::string& placement, int pos, float width, float dxCenter, float dyVertical) {
        return forward(&Plugin::showBannerRect, placement, pos, width, dxCenter, dyVertical);
    }
    void loadBannerRect(const std::string& placement, const std::string& adsId) {
        forward(&Plugin::loadBannerRect, placement, adsId);
    }
    void hideBannerRect() { forward(&Plugin::hideBannerRect); }
    void destroyBannerRect() { forward(&Plugin::destroyBannerRect); }

    // The matching show is in AdmobBridge, and so is the one for loadFull.
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) {
        forward(&Plugin::loadNativeFull, placement, adsId, orient);
    }

    void clearCurrentFull(const std::string& placement) { forward(&Plugin::clearCurrentFull, placement); }
    void loadFull(const std::string& placement, const std::string& adsId) {
        forward(&Plugin::loadFull, placement, adsId);
    }

    void clearCurrentGift(const std::string& placement) { forward(&Plugin::clearCurrentGift, placement); }
    void loadGift(const std::string& placement, const std::string& adsId) {
        forward(&Plugin::loadGift, placement, adsId);
    }
    bool showGift(const std::string& placement) { return forward(&Plugin::showGift, placement); }

private:
    // Fills the iPad argument of the normal and the collapsible banner calls.
    static constexpr bool kNotATablet = false;
};

/// The bridge of the main AdMob network. Its click events are raised on the plug-in's thread, the others on the main
/// one. It asks the plug-in for no delay of interstitials and app-open advertisements: the adapter does the waiting.
class AdmobBridge : public SingleBridge<AdmobBridge, AdmobForwarder> {
public:
    static constexpr const char* kObjectName = "AdsAdmobMyBridge";

    // Does nothing until connect has made the proxy, and does not keep the list for later.
    void setTestDevices(const std::string& testDevices);
    void setConfigNativeFull(int v1, int v2, int v3, int v4, int v5) {
        forward(&Plugin::setConfigNativeFull, v1, v2, v3, v4, v5);
    }
    void loadOpenAd(const std::string& placement, const std::string& adsId) {
        forward(&Plugin::loadOpenAd, placement, adsId);
    }
    // The 0 is the plug-in's timeDelay, here and in showFull.
    bool showOpenAd(const std::string& placement) { return forward(&Plugin::showOpenAd, placement, 0); }
    // Passes the caller's timeDelay on, unlike the other two shows. timeClose becomes the
    // plug-in's timeShowBtClose.
    bool showNativeFull(const std::string& placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) {
        return forward(&Plugin::showNativeFull, placement, timeClose, timeDelay, isAutoCloseWhenClick);
    }
    bool showFull(const std::string& placement) { return forward(&Plugin::showFull, placement, 0); }

private:
    // Gives the proxy the bridge's events, to which its router keeps a pointer.
    void connect() override;
};

}  // namespace funfair
