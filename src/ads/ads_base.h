#pragma once

#include <string>
#include <string_view>

#include "ads/ad_placement.h"
#include "ads/network_ids.h"

namespace funfair {

class AdsHelper;
class AdsNativeObject;

/// The base of every network's adapter, and all that the facade knows of one.
///
/// A `load...` looks its placement up, keeps the callback and walks the ladder; it does nothing, and never answers, if
/// the placement is loading or loaded. A `try...` loads the current rung. A `show...` answers whether the show was
/// started or scheduled, and its states follow in later frames. A `get...Loaded` answers 0 for nothing, 1 for ready,
/// and in some adapters 2 for ready from a rung of high priority. The formats that an adapter does not override refuse.
class AdsBase : public Component {
public:
    // What each format's look-up falls back to, and the first interstitial of a launch.
    static constexpr const char* placementOpenDefault = "openad_default";
    static constexpr const char* placementFullSplash = "full_splash";
    static constexpr const char* placementBnDefault = "bn_default";
    static constexpr const char* placementClDefault = "cl_default";
    static constexpr const char* placementRectDefault = "rect_default";
    static constexpr const char* placementNativeDefault = "nt_default";
    static constexpr const char* placementFullDefault = "full_default";
    static constexpr const char* placementFull2Default = "full_2_default";
    static constexpr const char* placementGiftDefault = "gift_default";

    // Set with the scene.
    Ref<AdsHelper> advHelper;
    /// Passes over a whole ladder before a load is reported as failed.
    int toTryLoad = 1;
    /// One of `network_id`.
    int adsType = 0;
    std::string androidAppId, androidBnId, androidBnclId, androidNativeId, androidNativeFullId, androidFullId,
        androidGiftId;

    /// The ids in use: the built-in ones above, or those that configuration stored.
    std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;
    /// The facade skips an adapter until it sets this.
    bool isEnable = false;

    // The last banner requests.
    int bnWidth = 0;
    int bnClWidth = 0;
    float bnRectWidth = 0;
    bool bnIsCl = false;
    std::string bnPlacementCurrentShow, clPlacementCurrentShow, rectPlacementCurrentShow;

    // The show under way is a second advertisement.
    bool isOpenAd2 = false;
    bool isFullNative2 = false;
    bool isFull2 = false;
    /// The reward of the show under way was earned.
    bool isRewardCom = false;
    /// Who really serves this adapter's interstitials and rewarded advertisements, such as "admob".
    std::string fullAdNetwork, giftAdNetwork;

    Placements<AdPlacementFull> dictionaryPlacementOpenAd, dictionaryPlacementNativeFull, dictionaryPlacementFull,
        dictionaryPlacementGift;
    Placements<AdPlacementBanner> dictionaryPlacementBanner, dictionaryPlacementCl, dictionaryPlacementRect;
    Placements<AdPlacementNative> dictionaryPlacementNative, dictionaryPlacementNativeCl;

    virtual std::string getName() const = 0;
    /// Starts the network. The facade calls it once.
    virtual void initAds() = 0;

    virtual void loadOpenAd(const std::string& /*placement*/, AdCallback cb) { cb(AdLoadFail); }
    virtual bool showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallback cb);
    virtual int getOpenAdLoaded(const std::string& placement);

    virtual void loadBanner(const std::string& placement, bool isCollapse, AdCallback cb) = 0;
    virtual bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb,
                            float dxCenter, bool highP = false) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void loadCollapseBanner(const std::string& /*placement*/, AdCallback) {}
    /// True if a loaded one was shown at once; false if there is none, or one is loading.
    virtual bool showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                                    float dxCenter, AdCallback cb);
    virtual void hideCollapseBanner() {}
    virtual void destroyCollapseBanner() {}

    virtual void loadRectBanner(const std::string& /*placement*/, AdCallback) {}
    virtual bool showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                                AdCallback cb);
    virtual void hideRectBanner() {}
    virtual void destroyRectBanner() {}

    /// With no view it preloads into the pool.
    virtual void loadNative(const std::string& /*placement*/, Ref<AdsNativeObject>, AdCallback) {}
    virtual bool showNative(const std::string& placement, Ref<AdsNativeObject> ad, bool isRefresh, AdCallback cb);
    virtual void freeNative(Ref<AdsNativeObject>) {}
    virtual void freeAllNative() {}

    // The native collapsible layer that lies over a banner.
    virtual void loadNativeCl(const std::string& /*placement*/, AdCallback) {}
    virtual bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, AdCallback cb);
    virtual void hideNativeCl() {}

    virtual void loadNativeFull(const std::string& /*placement*/, AdCallback) {}
    virtual bool showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                                bool isAutoCloseWhenClick, AdCallback cb);
    virtual int getNativeFullLoaded(const std::string& placement);

    virtual void clearCurrentFull(const std::string& placement) = 0;
    virtual void loadFull(const std::string& placement, AdCallback cb) = 0;
    virtual bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) = 0;
    virtual int getFullLoaded(const std::string& placement);

    virtual void clearCurrentGift(const std::string& placement) = 0;
    virtual void loadGift(const std::string& placement, AdCallback cb) = 0;
    virtual bool showGift(const std::string& placement, float timeDelay, AdCallback cb) = 0;
    virtual int getGiftLoaded(const std::string& placement);

    // What the facade and remote configuration ask of particular networks only.
    /// AdMob: remote configuration may have changed the ladders.
    virtual void checkFloorInitRemote() {}
    /// AdMob and MAX: the click settings of native interstitials.
    virtual void setConfigNativeFull(const std::string& /*text*/) {}
    /// Low-floor AdMob: a new placement text.
    virtual void initIdLow(const std::string& /*text*/) {}
    /// myTarget and Yandex: rebuild the format's ladder from the pacing record.
    virtual void initBanner() {}
    virtual void initFull() {}
    virtual void initGift() {}
    /// Topon: its own app-open advertisement.
    virtual bool showSplashAds() { return false; }

    // The record of this name, else the format's fallback, else null. It remembers the name in `getPlacement`.
    AdPlacementFull* getPlacementOpenAd(const std::string& placement);
    /// `type` is 0 for the normal banner, 1 for the collapsible one, and anything else for the rectangle.
    AdPlacementBanner* getPlacementBanner(const std::string& placement, int type);
    AdPlacementNative* getPlacementNative(const std::string& placement);
    AdPlacementNative* getPlacementNativeCl(const std::string& placement);
    /// With `is4Show`, the last loaded placement stands in for one that is not loaded.
    AdPlacementFull* getPlacementFull(const std::string& placement, bool is4Show);
    AdPlacementFull* getPlacementNativeFull(const std::string& placement, bool is4Show);
    AdPlacementFull* getPlacementGift(const std::string& placement);

    /// These store the id for later launches too. An id of 3 characters or fewer is ignored.
    void setBannerId(const std::string& adid) { storeId(bannerId, "bn", adid); }
    void setFullId(const std::string& adid) { storeId(fullId, "full", adid); }
    void setGiftId(const std::string& adid) { storeId(giftId, "gift", adid); }
    const std::string& getFullId() const { return fullId; }
    const std::string& getGiftId() const { return giftId; }

    /// An adapter calls these after a close. They preload the next advertisement if the facade is set to.
    void onFullClose(const std::string& placement);
    void onGiftClose(const std::string& placement);

    /// Adds or updates the placements of one entry of a placement text. With `isReplaceIds` its ids go to the top of a
    /// known ladder, otherwise to the end. Throws std::invalid_argument if its priority is not an integer.
    template <class T>
    static void addAdPlacement(Placements<T>& dictionary, std::string_view entry, bool isReplaceIds) {
        const PlacementEntry parsed = PlacementEntry::parse(entry);
        for (const std::string& name : parsed.names) {
            const T* known = findPlacement(dictionary, name);
            AdEcpms ladder = known ? known->adEcpm : AdEcpms();
            parsed.applyTo(ladder, isReplaceIds);
            findOrAddPlacement(dictionary, name).adEcpm = std::move(ladder);
        }
    }

protected:
    /// The end of the creation step, with the ids loaded. The facade may not have been created yet.
    virtual void adsAwake() = 0;

    virtual void tryLoadOpenAd(AdPlacementFull&) {}
    virtual void tryLoadBanner(AdPlacementBanner& adpl) = 0;
    virtual void tryLoadCollapseBanner(AdPlacementBanner&) {}
    virtual void tryLoadRectBanner(AdPlacementBanner&) {}
    virtual void tryLoadNative(AdPlacementNative&, int /*idxId*/, Ref<AdsNativeObject>, AdCallback) {}
    virtual void tryLoadNativeCl(AdPlacementNative&, AdCallback) {}
    virtual void tryLoadNativeFull(AdPlacementFull&) {}
    virtual void tryLoadFull(AdPlacementFull& adpl) = 0;
    virtual void tryloadGift(AdPlacementFull& adpl) = 0;

private:
    // They drive the walks, and so call the `try...` operations.
    friend class BannerSlot;
    friend class FullScreenSlot;
    friend class NativePool;

    void onCreate() final;
    std::string idKey(std::string_view format) const;
    void storeId(std::string& id, std::string_view format, const std::string& adid);
};

}  // namespace funfair
