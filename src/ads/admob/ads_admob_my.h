/*
 * Joins the slots of the formats to the plug-in. A load or a show goes to its slot, which keeps
 * the state; the slot comes back through a load step or through the function given to its show,
 * and that calls AdmobBridge. For a banner, the slot starts the ladder at rung 0 and calls the
 * step, which takes the rung's id from the slot and sends it; after a failure the slot calls the
 * step again for another rung. The placement records are in dictionaries of AdsBase, which slots
 * and adapter share. Native advertisements go through NativePool instead.
 */
#pragma once

#include "ads/adapters/full_screen_slot.h"
#include "ads/admob/collapsible_slot.h"
#include "ads/admob/native_pool.h"
#include "ads/object_ads_config.h"

namespace funfair {

/// How both AdMob adapters walk their ladders. Only a rewarded load passes on an id that is not AdMob's.
inline constexpr FullScreenPolicy kAdmobPolicy{.idPrefix = kAdmobIdPrefix, .namesPlacements = true};

/// The main AdMob network, which has every format. Native advertisements come from the network's own loader, the
/// others from the plug-in behind AdmobBridge.
class AdsAdmobMy : public AdsBase {
public:
    std::string getName() const override { return "adsmobMy"; }
    void initAds() override;
    void checkFloorInitRemote() override;
    /// Five integers joined by ",", whose meaning is the plug-in's.
    void setConfigNativeFull(const std::string& text) override;

    // The callback moves into the slot, which reports the outcome.
    void loadOpenAd(const std::string& placement, AdCallback cb) override { openAd_.load(placement, std::move(cb)); }
    // isDelay adds the wait screen and a short delay before the advertisement.
    bool showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallback cb) override;

    void loadNativeFull(const std::string& placement, AdCallback cb) override {
        nativeFull_.load(placement, std::move(cb));
    }
    // timeDelay goes on to the plug-in, while in showFull and showGift it is the slot that
    // receives it.
    bool showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                        bool isAutoCloseWhenClick, AdCallback cb) override;

    void clearCurrentFull(const std::string& placement) override;
    void loadFull(const std::string& placement, AdCallback cb) override { full_.load(placement, std::move(cb)); }
    bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) override;
    // Asks the slot and not the plug-in, so it makes no Java call from this class.
    int getFullLoaded(const std::string& placement) override { return full_.readiness(placement); }

    void clearCurrentGift(const std::string& placement) override;
    void loadGift(const std::string& placement, AdCallback cb) override { gift_.load(placement, std::move(cb)); }
    bool showGift(const std::string& placement, float timeDelay, AdCallback cb) override;
    int getGiftLoaded(const std::string& placement) override { return gift_.readiness(placement); }

    // isCollapse is kept in bnIsCl, so it holds for every rung that this load tries.
    void loadBanner(const std::string& placement, bool isCollapse, AdCallback cb) override;
    bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    /// The plug-in only hides it, as it does a rectangle, so a later show is served at once.
    void destroyBanner() override;

    void loadCollapseBanner(const std::string& placement, AdCallback cb) override {
        collapsible_.load(placement, std::move(cb));
    }
    // plBnReplace is recorded as the normal banner's current placement, in bnPlacementCurrentShow.
    bool showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                            float dxCenter, AdCallback cb) override;
    void hideCollapseBanner() override;
    void destroyCollapseBanner() override;

    void loadRectBanner(const std::string& placement, AdCallback cb) override {
        rectangle_.load(placement, std::move(cb));
    }
    bool showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                        AdCallback cb) override;
    void hideRectBanner() override;
    void destroyRectBanner() override;

    void loadNative(const std::string& placement, Ref<AdsNativeObject> view, AdCallback cb) override {
        natives_.load(placement, view, std::move(cb));
    }
    /// Always false: the callback and the view tell the outcome.
    bool showNative(const std::string& placement, Ref<AdsNativeObject> view, bool isRefresh, AdCallback cb) override;
    // A null view is ignored.
    void freeNative(Ref<AdsNativeObject> view) override;
    void freeAllNative() override { natives_.freeAll(); }

private:
    void adsAwake() override { isEnable = true; }
    void onFirstFrame() override;
    // The reload timer of the collapsible slot is driven from here, so it depends on this being
    // called.
    void onFrame() override { collapsible_.runReloadTimer(); }

    // Each merges its format's text into the placements.
    void initNative();
    void initNativeFull();

    // The steps that ask for one rung. BannerSlot::tryLoad reaches the three banner steps through
    // pointers to AdsBase members, so they have to remain overrides. They are not entry points:
    // calling one directly skips the slot's check for a load under way.
    void tryLoadOpenAd(AdPlacementFull& adpl) override;
    void tryLoadNativeFull(AdPlacementFull& adpl) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void tryLoadCollapseBanner(AdPlacementBanner& adpl) override;
    void tryLoadRectBanner(AdPlacementBanner& adpl) override;
    void tryLoadNative(AdPlacementNative& adpl, int idxId, Ref<AdsNativeObject> view, AdCallback cb) override {
        natives_.request(adpl, idxId, view, std::move(cb));
    }

    void reportRevenue(BridgeEvents& events);
    void reportClicks(BridgeEvents& events);
    void reportNativeFull(FormatEvents& events);
    int orientation() const;

    bool isInitPending_ = true;
    // The slots and the pool are built on *this, so the adapter has to stay at its address while
    // they are in use.
    FullScreenSlot openAd_{*this, FullScreenFormat::OpenAd, kAdmobPolicy};
    FullScreenSlot nativeFull_{*this, FullScreenFormat::NativeFull, kAdmobPolicy};
    FullScreenSlot full_{*this, FullScreenFormat::Interstitial, kAdmobPolicy};
    // Repeats namesPlacements because it does not take kAdmobPolicy; a field added to that policy
    // does not reach this slot by itself.
    FullScreenSlot gift_{*this, FullScreenFormat::Rewarded, {.namesPlacements = true}};
    // Adds to the common banner slot a limit on the rungs and the reports to advHelper.
    NormalBannerSlot banner_{*this};
    CollapsibleSlot collapsible_{*this};
    // The kind selects the dictionary of records and the load step that the slot uses.
    BannerSlot rectangle_{*this, BannerSlot::Kind::Rectangle};
    NativePool natives_{*this};
    // Declared last and so destroyed first, while the slots and the pool still exist.
    Subscriptions subscriptions_;
};

}  // namespace funfair
