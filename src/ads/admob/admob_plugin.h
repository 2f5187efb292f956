/*
 * Sets out the operations that the bridge forwards by member pointer and that AdmobProxy turns
 * into Java calls. A load and its show are tied together by the placement name alone. How a load
 * ended is not returned here but arrives later as a callback, through the bridge's events. A
 * changed signature has to be followed both in the proxy's override and in the arguments that the
 * bridge forwards.
 */
#pragma once

#include <string>

namespace funfair {

/// One object of the AdMob plug-in. Every callback about an advertisement names the `placement` that it was loaded
/// for. A show answers whether it will be shown.
class AdmobPlugin {
public:
    // Lets a proxy be deleted through this interface.
    virtual ~AdmobPlugin() = default;

    virtual void initialize() = 0;

    virtual void loadOpenAd(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showOpenAd(const std::string& placement, int timeDelay) = 0;

    // AdsAdmobMy ignores the answer of the three banner shows and goes by its own record of loaded
    // rungs.
    virtual bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, int orientation,
                            bool iPad, float dxCenter) = 0;
    virtual void loadBanner(const std::string& placement, bool isCollapse, const std::string& adsId, bool iPad) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual bool showBannerCl(const std::string& placement, int pos, int width, int orientation, bool iPad,
                              float dxCenter) = 0;
    virtual void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBannerCl() = 0;
    virtual void destroyBannerCl() = 0;

    virtual bool showBannerRect(const std::string& placement, int pos, float width, float dxCenter,
                                float dyVertical) = 0;
    virtual void loadBannerRect(const std::string& placement, const std::string& adsId) = 0;
    virtual void hideBannerRect() = 0;
    // AdsAdmobMy hides the rectangle instead of calling this.
    virtual void destroyBannerRect() = 0;

    virtual void setConfigNativeFull(int v1, int v2, int v3, int v4, int v5) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    // timeDelay comes from the caller here, whereas AdmobBridge gives 0 to showOpenAd and
    // showFull.
    virtual bool showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;

    // Called by AdsAdmobMy only when its own slot has agreed to clear the placement.
    virtual void clearCurrentFull(const std::string& placement) = 0;
    virtual void loadFull(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFull(const std::string& placement, int timeDelay) = 0;

    virtual void clearCurrentGift(const std::string& placement) = 0;
    virtual void loadGift(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showGift(const std::string& placement) = 0;
};

}  // namespace funfair
