// AdsHelper: its creation and start, the daily counters, special conditions and new configuration.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/game_resources.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/media_source_type.h"
#include "foundation/util/main_thread_queue.h"

namespace funfair {
namespace {

/// Banners wait this long for a network that never reports its start.
constexpr float kNetworkStartSeconds = 7;
// The wait runs its full length; initAds does not start earlier when the player answers sooner.
constexpr float kTrackingAnswerSeconds = 10;
// The start-up preloads follow each other, so as not to crowd the first seconds.
constexpr float kSplashPreloadSeconds = 0.2f;
// The pauses add up: the app-open load comes 0.2 s after initAds, the interstitial at about 2.3 s
// and the rewarded one at about 4.3 s.
constexpr float kFullPreloadSeconds = 2.1f;
constexpr float kGiftPreloadSeconds = 2;

// Kept in seconds because a current time in milliseconds does not fit a 32-bit int. The default of
// -1 marks a first launch.
constexpr StoredInt kFirstOpenSeconds{"mem_topen_game", -1};
constexpr StoredInt kOpenCount{"key_count_open_game"};
constexpr const char* kFullLeftKey = "mem_ads_count_showFull";
constexpr const char* kGiftLeftKey = "mem_ads_count_showGift";

// The count stops at 0: 3 becomes 2, 1 becomes 0, and 0 stays 0. It is stored at once so that a
// restart does not give the shows back.
void spendOne(int& left, const char* key) {
    left = std::max(left, 1) - 1;
    Settings::setInt(key, left);
}

// The start of a range belongs to it and the end does not: 3 to 6 covers 3, 4 and 5, so adjoining
// ranges do not overlap. The first match wins. The pointer leads into the config's own list and
// must not be kept across a change of that list.
const SpecialConditionShow* conditionInForce(const ObjectAdsConfig& config) {
    const Ref<Launcher> sdk = Launcher::instance;
    if (!sdk) return nullptr;
    const int value = config.specialType == 0 ? sdk->countSessionGame : sdk->totalTimePlayGame;
    for (const SpecialConditionShow& condition : config.listSpecialShow) {
        if (condition.startCon <= value && value < condition.endCon) return &condition;
    }
    return nullptr;
}

}  // namespace

std::int64_t AdsHelper::now() {
    return GameHelper::currentTimeMillisReal();
}

void AdsHelper::onCreate() {
    // A second helper switches itself off and leaves the first as the instance, before it can
    // register adapters or touch the stored values.
    if (instance) return setEnabled(false);
    instance = this;
    AdvertisingService::serve(*this, *this);

    const int mediaType = Settings::getInt("mem_mediatype", static_cast<int>(MediaSourceType::Unknown));
    // The flag is read for this install source alone. hasHighPriorityGift needs it above 0.
    if (MediaSourceType(mediaType) == MediaSourceType::IronSourceInt) {
        statusLogicIron = Settings::getInt("mem_cf_login_iron");
    }
    registerAdapters();
    kOpenCount.set(kOpenCount.get());
    currentConfig.loadFromPlayerSettings();
    setIsAdsShowing(false);

    timeOpenSession_ = now();
    // A first launch takes this session's start as the first opening and stores it; later launches
    // turn the stored seconds back into milliseconds.
    const std::int64_t firstOpen = kFirstOpenSeconds.get();
    timeOpenGame_ = firstOpen < 0 ? timeOpenSession_ : firstOpen * 1000;
    if (firstOpen < 0) kFirstOpenSeconds.set(static_cast<int>(timeOpenGame_ / 1000));
    // Called for its effect: it corrects a stored first opening that lies in the future.
    millisSinceFirstOpen();

    // Provisional full quotas. startDailyCounters replaces them on the first frame with what is
    // left of the day.
    countFullShowOfDay_ = currentConfig.fullTotalOfday;
    countGiftShowOfDay_ = currentConfig.giftTotalOfday;
    if (isRemoveAds(0)) GameHelper::setRemoveAds4OpenAds(true);
}

// The order matters: checkSpecialCon may replace the network lists that buildOrders then prunes,
// and the orders should stand before the networks start.
void AdsHelper::onFirstFrame() {
    startDailyCounters();
    isNewLogFirstOpen = Settings::getInt("cf_open_newlogic", 1);
    checkSpecialCon(true);
    buildOrders();
    wrapperInitAds();
    after(kNetworkStartSeconds, [this] { onAdsInitSuc(); });
    checkRemoveAdsInterval();
}

std::int64_t AdsHelper::millisSinceFirstOpen() {
    const std::int64_t moment = now();
    const std::int64_t elapsed = moment - timeOpenGame_;
    // If the clock was set back, the first opening moves to the present and counting restarts from
    // 0. Otherwise the time thresholds would stay out of reach until the clock caught up.
    if (elapsed <= 0) {
        timeOpenGame_ = moment;
        kFirstOpenSeconds.set(static_cast<int>(moment / 1000));
    }
    return std::max<std::int64_t>(elapsed, 0);
}

void AdsHelper::startDailyCounters() {
    // On a new day the stored counts are filled up before they are read. On other days the stored
    // rest is used, or the full total if nothing was stored.
    if (Launcher::instance && Launcher::instance->flagNewDay) {
        Settings::setInt(kFullLeftKey, currentConfig.fullTotalOfday);
        Settings::setInt(kGiftLeftKey, currentConfig.giftTotalOfday);
    }
    countFullShowOfDay_ = Settings::getInt(kFullLeftKey, currentConfig.fullTotalOfday);
    countGiftShowOfDay_ = Settings::getInt(kGiftLeftKey, currentConfig.giftTotalOfday);
}

void AdsHelper::spendFullOfDay() {
    spendOne(countFullShowOfDay_, kFullLeftKey);
}

void AdsHelper::spendGiftOfDay() {
    spendOne(countGiftShowOfDay_, kGiftLeftKey);
}

// Where a tracking request is needed, the networks start after the wait, so that the player has
// had time to answer.
void AdsHelper::wrapperInitAds() {
    if (GameHelper::isRequestIdfa()) {
        GameHelper::requestIdfa();
        after(kTrackingAnswerSeconds, [this] { initAds(); });
    } else {
        initAds();
    }
    if (adsAdmobMyLower && isShowOpenAds(true) > 0 && !isRemoveAds(0)) {
        MainThreadQueue::enqueue({this, [this] { adsAdmobMyLower->loadFull(AdsBase::placementFullSplash, {}); }},
                                 kSplashPreloadSeconds);
    }
}

void AdsHelper::initAds() {
    // Networks start once, however often this is called. The flag also opens loadFull4ThisTurn and
    // loadGift4ThisTurn, which return at once while it is false.
    if (std::exchange(isInitCall_, true)) return Log::debug("ads helper re call init ads");
    for (const auto& [id, adapter] : listAds_) adapter->initAds();
    run(preloadAtStart());
}

Routine AdsHelper::preloadAtStart() {
    co_await seconds(kSplashPreloadSeconds);
    if (isShowOpenAds(true) > 0) GameHelper::loadAppOpenAdFull4First();
    co_await seconds(kFullPreloadSeconds);
    // The last argument leaves out the request counter, which still stands near 0 at start and
    // would refuse the load. The time, level and session thresholds still apply, because isSplash
    // is false.
    if (isFullLoadStart) loadFull4ThisTurn(AdsBase::placementFullSplash, false, GameResources::levelCommon(), 0, false);
    if (!isGiftLoadStart) co_return;
    co_await seconds(kGiftPreloadSeconds);
    loadGift4ThisTurn(AdsBase::placementGiftDefault, GameResources::levelCommon());
}

// Applies the special condition in force, or goes back to the ordinary steps. Returns true when
// the network lists were parsed again, which tells checkChangeSpecialCon to rebuild the orders.
bool AdsHelper::checkSpecialCon(bool isForceNew) {
    // Forgetting the range makes a condition count as new, so its steps are parsed again over a
    // freshly loaded configuration. A range of 0 to 0 contains no value and so cannot match one in
    // force.
    if (isForceNew) specialStartCurrent_ = specialEndCurrent_ = 0;
    const bool wasApplied = std::exchange(isApplySpec_, false);
    // The gap returns to the configured one on each call, so a gap from an earlier condition does
    // not linger. A condition replaces it when its delta4Show is above 1.
    fullDeltaTimeCurrent_ = currentConfig.fullDeltatime;

    if (const SpecialConditionShow* condition = conditionInForce(currentConfig)) {
        const bool isNew = condition->startCon != specialStartCurrent_ || condition->endCon != specialEndCurrent_;
        specialStartCurrent_ = condition->startCon;
        specialEndCurrent_ = condition->endCon;
        if (condition->delta4Show > 1) fullDeltaTimeCurrent_ = condition->delta4Show;

        const bool hasFull = condition->stepFull.size() > 3;
        const bool hasGift = condition->stepGift.size() > 3;
        if (isNew && hasFull) currentConfig.parseStepFull(condition->stepFull);
        if (isNew && hasGift) currentConfig.parseStepGift(condition->stepGift);
        isApplySpec_ = hasFull || hasGift;
        // While the same range stays in force the lists are left alone and false is returned,
        // which spares a rebuild.
        if (isApplySpec_) return isNew;
    }
    // Reached when no condition applies or the current one brings no steps. The ordinary steps are
    // put back once, on leaving a condition that had replaced them.
    if (wasApplied) {
        currentConfig.parseStepFull(currentConfig.stepShowFull);
        currentConfig.parseStepGift(currentConfig.stepShowGift);
    }
    return wasApplied;
}

void AdsHelper::checkChangeSpecialCon() {
    if (checkSpecialCon(false)) buildOrders();
}

void AdsHelper::reinit() {
    // The result is ignored because the orders are rebuilt in either case.
    checkSpecialCon(false);
    buildOrders();
}

void AdsHelper::configWithRegion(bool iSFromFirebase) {
    currentConfig.saveAllConfig();
    // New configuration has replaced the lists, so the condition must be applied again even if its
    // range is unchanged.
    checkSpecialCon(true);
    buildOrders();
    if (iSFromFirebase && adsAdmobMy) adsAdmobMy->checkFloorInitRemote();
    for (const Ref<AdsBase>& adapter : {adsMyTarget, adsMyYandex}) {
        if (!adapter) continue;
        adapter->initBanner();
        adapter->initFull();
        adapter->initGift();
    }
    // A value of -1 leaves the app-open settings of the platform as they are.
    if (currentConfig.openAdShowAt == -1) return;
    GameHelper::configAppOpenAd(currentConfig.openAdShowtype, currentConfig.openAdShowAt,
                                currentConfig.openAdIsShowFirstOpen, currentConfig.openAdDelTimeOpen, openAdUnitId());
    if (isDisableAds(kBanners)) hideBanner();
}

}  // namespace funfair
