#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ads/ad_config_placement.h"
#include "ads/ad_state.h"
#include "ads/object_ads_config.h"
#include "ads/order_walk.h"
#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"
#include "foundation/startup/advertising_service.h"

namespace funfair {

class AdsBase;
class AdsNativeObject;

/// How an interstitial is asked for. The placement's rule decides its kind.
struct FullOptions {
    enum class When {
        /// Between levels or in a menu.
        OutsidePlay,
        /// During play: shown only where the configuration allows interstitials then.
        DuringPlay,
        /// During play, and the gap between interstitials keeps running as if none had been shown.
        DuringPlayKeepingTheGap,
    };
    When when = When::OutsidePlay;
    /// Shows the wait overlay while it starts.
    bool showsWait = false;
    /// Counted towards the every-N-th request of the level's interval, and held back by it.
    bool countsRequests = true;
    /// Held back until the gap since the last interstitial has passed.
    bool waitsForGap = true;
    /// May be followed by a second interstitial.
    bool allowsSecond = true;
};

/// The one way to ask for an advertisement. It paces the requests, picks a network and drives that network's adapter.
///
/// "Full" is an interstitial, "Gift" a rewarded advertisement, "Full2" a second interstitial that follows either. A
/// placement name gets its format's prefix ("full_", "gift_", "bn_", "cl_", "rect_", "nt_") if it lacks it. A show that
/// is refused never calls its callback. Each duty below has a file of its own in helper/.
class AdsHelper : public Component, public AdvertisingService {
public:
    /// There for the whole run, in every region.
    static inline Ref<AdsHelper> instance;

    // ---- Set with the scene

    /// `adsAdmobMy` is registered only if `adsAdmob` is set too.
    Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobMyLower, adsIron, adsApplovinMax, adsApplovinMaxMy, adsApplovinMaxLow,
        adsMyTarget, adsMyYandex, adsToponMe;
    /// The backing of a banner, and the full-screen cover whose first child is its close control.
    Ref<Object> imageBgBanner, bgFullGift;
    std::string openAdIdAndroid;
    /// Whether to preload after start-up, and after each close.
    bool isFullLoadStart = false;
    bool isGiftLoadStart = false;
    bool isFullLoadWhenClose = false;
    bool isGiftLoadWhenClose = false;
    int lowPoint4LogVipAds = 15;
    int stepPoint4LogVipAds = 5;

    // ---- Lifecycle and network order

    ObjectAdsConfig currentConfig;
    /// Above 0 an AdMob advertisement of high priority goes before the order.
    int statusLogicIron = 0;
    /// 1 lets the first interstitial of a launch try the low-floor network first.
    int isNewLogFirstOpen = 1;

    /// Starts every network, once in a run.
    void initAds();
    /// The same, after the tracking question if one is due.
    void wrapperInitAds();
    void reinit();
    /// Applies or ends a special condition. True if the orders changed.
    bool checkSpecialCon(bool isForceNew);
    void checkChangeSpecialCon();
    /// Takes over and saves a `currentConfig` that has been changed.
    void configWithRegion(bool iSFromFirebase);
    /// The enabled adapter that serves this `network_id`, or none.
    Ref<AdsBase> getAdsFromId(int type) const;
    void clearCurrentAds(const std::string& placement);

    // ---- Interstitials

    int levelCurrent4Full = 0;

    /// True if one started.
    bool showFull(std::string_view placement, int level, FullOptions options = {}, AdCallback cb = {});

    // The answers of checkShowFull, checkShowFull2 and checkShowGift.
    static constexpr int kCapReached = -1, kNotYet = 0, kAllowed = 1, kTooSoon = 2, kImageOnly = 3;
    int checkShowFull(std::string_view placement, bool isSplash, int level, bool isCheckDeltaTime);
    /// Whether a request would show now. It does not count as one.
    bool checkFullWillShow(std::string_view placement, bool isSplash, int level, bool isShowOnPlaying,
                           bool isCheckNumberOver);
    /// Whether a network of the circle has one loaded; with `isAll`, or an empty circle, the fallback list counts too.
    bool isFull4Show(std::string_view placement, bool isOpenAds, bool isAll);
    bool hasFullLoaded(std::string_view placement, bool includeImg);
    /// `typeImg` loads other kinds instead: bit 1 the native interstitial, bit 2 the low-floor one.
    void loadFull4ThisTurn(std::string_view placement, bool isSplash, int level, int typeImg,
                           bool isCheckNumberOver = true, AdCallback cb = {});
    /// Starts the gap between interstitials afresh.
    void setTimeShowFull();

    // ---- Rewarded advertisements

    int levelCurrent4Gift = 0;

    // The answers of showGift.
    static constexpr int kGiftStarted = 0, kGiftPaced = -1, kGiftNotReady = -2, kGiftBusy = -3, kGiftSwitchedOff = -4;
    /// 0 if one started, or if the player has bought them off and `cb` has already heard AdRewardOk.
    int showGift(std::string_view placement, int lv, AdCallback cb, bool isAllowShow2 = true,
                 bool isautoClosentfullwhenClick = true);
    int checkShowGift() const;
    bool isGift4Show(std::string_view placement, bool isAll);
    /// A preload that is refused does not answer.
    void loadGift4ThisTurn(std::string_view placement, int lv, AdCallback cb = {});

    // ---- The second interstitial

    /// `isFull` tells whether the first advertisement was an interstitial, and `netFg` whose it was.
    /// Of `options`, only play, showsWait and countsRequests count.
    bool showFull2(std::string_view placement, int level, bool isFull, const FullOptions& options, int timeDelay,
                   std::string netFg, int stateShowAfter, bool isautoClosentfullwhenClick, AdCallback cb);
    void loadFull2(std::string_view placement, int level, AdCallback cb = {});
    int checkShowFull2(std::string_view placement, int level, bool is4Load = false);
    /// The network that would serve one now. Empty for none, and for a native interstitial.
    std::string full2WillShow(const std::string& placement, int lv);
    bool isFull24Show(std::string_view placement);
    /// Whether two names of networks belong to one company.
    static bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullGiftAdNet);

    // ---- Full-screen turns: one request's advertisement and the second interstitial that it may bring

    /// Raised with 1 when an interstitial starts, and with 2 when a rewarded advertisement does.
    static inline Event<int> callbackShowFullGift;
    /// The on-screen lock: how many full-screen advertisements are believed to be showing.
    int count4AdShowing = 0;
    /// An interstitial was shown in this run.
    bool isShowFulled = false;
    /// The watch over a show across a pause of the app.
    enum class Watch { Idle, Watching, AppLeft };
    Watch statusCheckAdsFullErr = Watch::Idle;
    Watch statusCheckAdsGiftErr = Watch::Idle;

    void setIsAdsShowing(bool isshow);
    /// Hides the cover and starts the gaps. With `isCallCb` it also ends the pending show with AdShowFail.
    void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull, bool isfullImgrebytime);
    void showTransFullGift();
    // These give AdShowMissCallback, at most once, to a show that has not ended.
    void waitCheckCallbackFullErr();
    void waitCheckCallbackGiftErr();
    void waitStatusAdsCloseErr() { endWatch(Watch::AppLeft); }
    void waitStatusAdsShowErr() { endWatch(Watch::Watching); }
    static void logCountTotal();
    void checkLogVipAds();
    /// Adapters report each close here. The facade learns all it needs from the show's callback.
    void onCloseFullGift(bool /*isFull*/) {}

    // ---- Banners. Widths are in dp; 0 or less asks for the network's own size. A request waits for the networks.

    static inline Event<int, Rect> callbackGetHighBanner;
    /// A normal banner is wanted.
    bool isShowBanner = false;
    /// The network that was last asked to show it.
    int bnCurrentShow = -1;
    AppOpenAdOrientation bnOrientation = AppOpenAdOrientation::OrientationPortrait;
    bool isBannerClExpand = false;

    /// `isCollapse` lays a native collapsible advertisement over it.
    void showBanner(std::string_view placement, BannerPosition location, AppOpenAdOrientation orientation,
                    bool isCollapse, int width, float dxCenter = 0);
    /// False if banners are off, or if the placement's rule shows the normal banner `fallbackPlacement` instead.
    bool showBannerCollapse(std::string_view placement, std::string fallbackPlacement, BannerPosition location,
                            AppOpenAdOrientation orientation, int width, float dxCenter = 0, int dfFlagShow = 1,
                            int lvShow = -1);
    void loadBannerCollapse(std::string_view placement, AppOpenAdOrientation orientation, int width, float dxCenter = 0,
                            int dfFlagShow = 1, int lvShow = -1);
    void showBannerRect(std::string_view placement, BannerPosition location, float width, float dxCenter,
                        float dyVertical, int dfFlagShow);
    void hideBanner(int type = 0);
    void destroyBanner();
    void hideBannerCollapse(bool isDestroy = false);
    void hideBannerRect();
    /// Pixels for this many dp.
    static float getBannerSize(int bannerSize);

    // Reports of the adapters.
    void onAdsInitSuc();
    void onBannerLoadOk(int adsType);
    void onBannerLoadFail(int adsType);
    void hideOtherBanner(int typeAdsShow);
    void onGetBanner(int adType, Rect rect);

    // ---- Native and app-open advertisements

    /// A refusal switches the view off.
    void showNative(std::string_view placement, Ref<AdsNativeObject> obAds, bool isRefresh, bool stillShowWhenRmAd,
                    AdCallback cb, int dfShow = 1);
    void loadNative(std::string_view placement, bool stillShowWhenRmAd);
    void loadNative4NextShow(std::string_view placement, bool stillShowWhenRmAd);
    void freeNative(Ref<AdsNativeObject> ad);
    /// Above 0 if app-open advertisements apply; for the first of a launch, the configured mode.
    int isShowOpenAds(bool isShowFirst) const;
    bool showOpenAds();
    /// The unit of the device's own app-open advertisement.
    std::string openAdUnitId() const;

    // ---- What turns advertisements off

    // The remove-ads bits. Only the second and third cover rewarded advertisements.
    static constexpr int kRemovedForGood = 1, kRemovedAll = 2, kRemovedBySubscription = 4, kRemovedForATime = 8;
    /// With 1, whether rewarded advertisements are bought off too; otherwise whether any bit is set.
    static bool isRemoveAds(int flagCheckGift);
    /// Records a purchase. With hours it is a timed one, from `timeBuy` (Unix seconds) or from now.
    static void setRemoveAds(int flag, int timeRemoveHours = 0, int timeBuy = 0);
    /// Unix milliseconds; 0 when no bit is set.
    static std::int64_t timePurchaseRemoveAdWithTime();
    void resetAdsTime();
    static void resetAdsSub();

    // The arguments of isDisableAds.
    static constexpr int kBanners = 0, kInterstitials = 1, kRewarded = 2;
    /// Whether configuration has switched the format off.
    bool isDisableAds(int flag) const;
    /// Begins four hours without interstitials and banners.
    static void setStartTimeNoAds();
    static bool isNoAdsTime();

    /// A bought interval without interstitials, measured on the online clock. `result` hears whether that answered.
    void removeAdsWithTimeInterval(int timeIntervalInHour, Callback<bool> result);
    void checkRemoveAdsInterval();
    bool isRemoveAdsInterval() const;

    /// Takes advertisements of every kind out of the game for the rest of the run, for a region that gets none.
    void withdrawAds();
    static bool areAdsWithdrawn() { return instance && instance->withdrawn_; }

    // ---- Placement rules

    /// The rule of exactly this name. If there is none it is made with `dfValue` as its flag, unless that is negative:
    /// then the answer is null. A rule never moves and is never removed.
    AdConfigPlacement* getConfigAdsPlacement(std::string_view pl, int dfValue);
    /// Merges a JSON text of rules, as far as it is sound.
    void parseConfigAdsPlacement(std::string_view data);
    void resetConfigAdsPlacement();

    // ---- What the start-up asks, which stands below and serves it through AdvertisingService (helper/start_up.cpp)

    bool isRemoved() override;
    int openAdMode() const override;
    FirstAdRules firstAdRules() const override;
    bool isShowingInterstitial() const override;
    int showingCount() const override;
    bool isInterstitialReady(std::string_view placement) override;
    int placementFlag(std::string_view placement, int fallback) override;
    void loadInterstitial(std::string_view placement, bool isSplash, int level, int kind, bool checksCount) override;
    bool showInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) override;
    bool showFirstInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) override;
    void preloadNative(std::string_view placement) override;
    void configureForRegion() override;
    void consentPromptSkipped() override;
    void dropNetworkOrderOfInstall() override;
    void checkSpecialConditions() override;

private:
    /// What an interstitial's show callback and start have to know of the request.
    struct FullRequest {
        std::string placement;
        FullOptions options;
        bool mayAddSecond = false;
        /// An image stands in because the gap has not passed, and that gap keeps running.
        bool isFullImageReTime = false;

        bool startsGap() const { return options.when != FullOptions::When::DuringPlayKeepingTheGap; }
    };
    /// The moments at which a second interstitial can be added.
    enum class Moment { FullStart, GiftStart, FullClose, GiftClose };
    /// High enough for the first request to pass every gate that counts requests.
    static constexpr int kManyRequests = 100;
    /// The seconds that an advertisement holds back when a second interstitial has to get in beneath it, and the delay
    /// that such a one is given if it is native.
    static constexpr float kDelayForSecond = 0.1f;
    static constexpr int kSecondShowDelayMillis = 2000;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Lifecycle and network order.
    static std::int64_t now();
    void registerAdapters();
    Routine preloadAtStart();
    void startDailyCounters();
    void spendFullOfDay();
    void spendGiftOfDay();
    /// Since the app was first opened. A clock that was set back makes now the first opening.
    std::int64_t millisSinceFirstOpen();
    bool isServing(int id) const;
    void buildOrders();
    void buildBannerOrder();
    void buildFullOrder();
    void buildFull2Order();
    void buildGiftOrder();
    void prune(std::vector<int>& ids, std::initializer_list<int> otherFormats) const;
    void fillIfEmpty(std::vector<int>& circle) const;
    NetworkOrder bannerOrder() const { return {listStepShowBnCircle_, listStepShowBnRe_}; }
    NetworkOrder fullOrder() const { return {currentConfig.fullStepShowCircle, currentConfig.fullStepShowRe}; }
    NetworkOrder full2Order() const { return {currentConfig.full2StepShowCircle, currentConfig.full2StepShowRe}; }
    NetworkOrder giftOrder() const { return {currentConfig.giftStepShowCircle, currentConfig.giftStepShowRe}; }
    /// The first serving network of these that answers `loaded` with more than 0, or none.
    Ref<AdsBase> firstLoaded(std::span<const int> ids, int (AdsBase::*loaded)(const std::string&),
                             const std::string& placement) const;

    OrderedMap<int, Ref<AdsBase>> listAds_;
    std::vector<int> listStepShowBnCircle_, listStepShowBnRe_;
    OrderWalk walkBn_, walkFull_, walkFull2_, walkGift_;
    bool isInitCall_ = false;
    // Times are Unix milliseconds.
    std::int64_t timeOpenGame_ = 0;
    std::int64_t timeOpenSession_ = 0;
    /// How many may still be shown today.
    int countFullShowOfDay_ = 0;
    int countGiftShowOfDay_ = 0;
    /// The bounds of the special condition last met, and whether it has replaced an order.
    int specialStartCurrent_ = 0;
    int specialEndCurrent_ = 0;
    bool isApplySpec_ = false;
    /// The gap between interstitials that is in force.
    int fullDeltaTimeCurrent_ = 0;

    // Interstitials.
    int everyNthFull(int level) const;
    bool hasReachedFullStart(int level, std::int64_t elapsed) const;
    const StepLevelShowfull* levelRule(int level) const;
    NetworkOrder enterFullOrder(int level);
    std::string fullWillShow(const std::string& placement, int level);
    bool startFull(const FullRequest& request, int level, int kind, AdCallback cb);
    bool showFullCircle(const FullRequest& request, int level, int kind, float delay);
    bool showFullOn(int id, const FullRequest& request, float delay);
    void onFullState(const FullRequest& request, AdState state);
    void loadNextFull(const std::string& placement, int level);

    /// When the gap between interstitials began, and the one between interstitials of any kind.
    std::int64_t tFullShow_ = 0;
    std::int64_t tFullImageShow_ = 0;
    int deltaloverCountFull_ = kManyRequests;
    /// The bounds of the level order last used.
    int levelFullStepStart_ = -1;
    int levelFullStepEnd_ = -1;
    AdCallback callbackFullLoad_;

    // Rewarded advertisements.
    bool hasHighPriorityGift(const std::string& placement) const;
    std::string giftWillShow(const std::string& placement) const;
    bool showGiftCircle(const std::string& placement, float delay, const AdCallback& onState);
    void onGiftState(const std::string& placement, bool isAllowShow2, bool isAutoClose, AdState state);
    void loadNextGift(const std::string& placement);

    std::int64_t tGiftShow_ = 0;
    AdCallback callbackGiftLoad_;

    // The second interstitial.
    bool addsSecondAt(Moment moment) const;
    std::optional<int> showFull2Circle(const std::function<bool(int)>& serve);
    bool showFull2On(int id, const std::string& placement, int timeDelay, const std::string& netFg, bool isAutoClose,
                     const AdCallback& onState);
    void onFull2State(bool isFull, AdState state);
    void loadNextFull2(const std::string& placement, const AdCallback& cb);

    std::int64_t tFull2Show_ = 0;
    int deltaloverCountFull2_ = kManyRequests;

    // Full-screen turns.
    bool passesLock();
    void whenShowFullOk(bool isShowLoad, bool isSetTimeFull, bool isFullImageReTime);
    void hideCover();
    static void closeWaitOverlay();
    void armFullMissTimer();
    void armGiftMissTimer();
    void markFullEnded();
    void markGiftEnded();
    bool endsTurn();
    void endWatch(Watch watch);
    static void logIfOffline(const std::string& event);

    /// When the lock was last taken.
    std::int64_t tShowAdsCheckContinue_ = 0;
    /// How many advertisements of this turn are still open.
    int statusAds2_ = 0;
    /// The last show: 0 an interstitial, 1 rewarded; and whose it was.
    int typeFullGift_ = 0;
    std::string nameShowFullGift_;
    AdCallback callbackFullShow_, callbackFull2Show_, callbackGiftShow_;
    /// The pending show has heard a closing state, or that none came.
    bool isFullCallMissCallback_ = false;
    bool isGiftCallMissCallback_ = false;
    Task fullMissTimer_, giftMissTimer_;

    // Banners.
    struct BannerRequest {
        std::string placement;
        BannerPosition pos = BannerPosition::Top;
        float width = 0;
        float dxCenter = 0;
        float dyVertical = 0;
        /// It is to be made again when the networks are ready.
        bool isWaiting = false;
    };
    void placeBannerBacking(BannerPosition location, int width);
    void showBnCircle(const std::string& placement, bool isCollapse);
    void onBannerState(const std::string& placement, bool isCollapse, AdState state);
    void replayBanner(bool isCollapse);
    Routine watchBanner();
    void takeBannerDown(bool isDestroy);
    bool passesCollapseRule(AdConfigPlacement& rule, int lvShow);

    /// The last request of each kind.
    BannerRequest banner_, collapsible_, rectangle_;
    bool isInitSuc_ = false;
    /// The last normal banner asked for the native layer.
    bool bnNmIsCl_ = false;
    /// A collapsible banner was asked for, and the normal one only stands in for it.
    bool bnIsCl_ = false;
    int deltaloverCountCl_ = kManyRequests;
    bool isCallReloadBanner_ = false;
    /// 1 loaded, -1 failed, 0 neither since the watchdog last acted.
    int statusLoadBanner_ = 0;
    /// Some banner has loaded in this run.
    bool isLoadBannerok_ = false;
    std::int64_t tbnLoadOk_ = 0;
    std::int64_t tbnLoadFail_ = 0;

    // What turns advertisements off.
    /// Whether anything but the bought interval keeps interstitials, or banners, away.
    bool isBarred(int format) const;
    bool allowsNative(bool stillShowWhenRmAd) const { return !withdrawn_ && (stillShowWhenRmAd || !isRemoveAds(0)); }
    void hideAllBanners();
    void takeOnlineTime(std::int64_t millis);

    /// The start of the timed removal in Unix seconds, 0 for none, and its length.
    std::int64_t flagTimeRmAd_ = 0;
    std::int64_t timeRmAd_ = 0;
    float time4CheckTimeRm_ = 0;
    int countTryCheckRemoveInterval_ = 0;
    bool withdrawn_ = false;

    // Placement rules.
    void loadPlacementRules();

    std::map<std::string, AdConfigPlacement, std::less<>> listAdConfig_;
};

}  // namespace funfair
