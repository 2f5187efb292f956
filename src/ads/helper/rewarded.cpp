// AdsHelper: rewarded advertisements.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/helper/show_counts.h"
#include "ads/placement_names.h"
#include "analytics/analytic_common_param.h"
#include "analytics/firebase_helper.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/server/log_event_api.h"

namespace funfair {
namespace {

// Ordinary checks accept a loaded count above 0; the high-priority path needs exactly this value.
constexpr int kReadyAtHighPriority = 2;
/// A second interstitial after a rewarded advertisement: with the wait overlay, and not counted against the interval.
constexpr FullOptions kAfterRewarded{.showsWait = true, .countsRequests = false};

}  // namespace

// Returns a code that tells the caller why nothing started. On the refusals made here the callback
// is not called, so the code is the caller's sign to react.
int AdsHelper::showGift(std::string_view name, int lv, AdCallback cb, bool isAllowShow2,
                        bool isautoClosentfullwhenClick) {
    const std::string placement = withPrefix("gift_", name);
    // Tested first, so a player without advertisements gets the reward at once even if the service
    // is withdrawn or rewarded shows are switched off.
    if (isRemoveAds(1)) {
        cb(AdRewardOk);
        return kGiftStarted;
    }
    if (withdrawn_) return kGiftNotReady;
    if (isDisableAds(kRewarded)) return kGiftSwitchedOff;
    if (!passesLock()) return kGiftBusy;
    walkGift_.keepInRange(giftOrder());
    levelCurrent4Gift = lv;
    if (const int gate = checkShowGift(); gate != kAllowed) {
        // If just the gap is in the way, the next advertisement is loaded meanwhile. With the
        // daily cap reached there is nothing to prepare for.
        if (gate == kTooSoon) loadGift4ThisTurn(placement, lv);
        return kGiftPaced;
    }

    FirebaseHelper::logEvent("show_ads_reward_call");
    callbackGiftShow_ = cb;
    // The predicted name is needed before the show, to compare it with the network of the second
    // advertisement.
    nameShowFullGift_ = giftWillShow(placement);
    statusAds2_ = 0;
    // The delay applies when both advertisements would come from the same network, unlike
    // interstitials, where any expected second one brings it.
    const float delay = checkAdShowIsSame(full2WillShow(placement, lv), nameShowFullGift_) ? kDelayForSecond : 0;
    // Captured by value, since the states arrive after showGift has returned.
    const auto onState = [=, this](AdState state) {
        onGiftState(placement, isAllowShow2, isautoClosentfullwhenClick, state);
    };
    if (!showGiftCircle(placement, delay, {this, onState})) {
        logIfOffline("show_ads_reward_fail_not_con");
        callbackGiftShow_ = {};
        // Starts a load so that a later request can find something, after the callback of the
        // failed one has been cleared.
        loadGift4ThisTurn(placement, lv);
        return kGiftNotReady;
    }

    AnalyticCommonParam::countShowAdsGift.set(countOneMore(kGiftShows));
    checkLogVipAds();
    AdjustHelper::logEvent(AdjustEventName::AdsGift);
    AdjustHelper::logEvent(AdjustEventName::AdsTotal);
    server::LogEventApi::instance().logAds(AdsTypeLog::Reward, placement);
    armGiftMissTimer();
    ++statusAds2_;
    if (isAllowShow2 && addsSecondAt(Moment::GiftStart)) {
        statusAds2_ += showFull2(placement, lv, false, kAfterRewarded, kSecondShowDelayMillis, nameShowFullGift_, 1,
                                 isautoClosentfullwhenClick, cb);
    }
    callbackShowFullGift(2);
    return kGiftStarted;
}

// Tries the high-priority advertisement first and then the circle. The bookkeeping follows a
// successful start.
bool AdsHelper::showGiftCircle(const std::string& placement, float delay, const AdCallback& onState) {
    setIsAdsShowing(false);
    // Preset for the high-priority attempt. serve overwrites it with each network tried, so after
    // a success it is the one that started, and the lines below can name it.
    Ref<AdsBase> adapter = adsAdmobMy;
    const auto serve = [&](int id) {
        adapter = getAdsFromId(id);
        return adapter && adapter->getGiftLoaded(placement) > 0 && adapter->showGift(placement, delay, onState);
    };
    // The && keeps a null adapter from being called, because hasHighPriorityGift tests adsAdmobMy.
    // This show does not move the circle, and if it does not start the circle gets its turn.
    const bool isHigh = hasHighPriorityGift(placement) && adapter->showGift(placement, delay, onState);
    if (!isHigh && !walkGift_.show(giftOrder(), serve)) return false;

    spendGiftOfDay();
    nameShowFullGift_ = adapter->giftAdNetwork;
    setIsAdsShowing(true);
    typeFullGift_ = 1;
    showTransFullGift();
    // The gap to the next rewarded advertisement is measured from its start, not from its close.
    tGiftShow_ = tShowAdsCheckContinue_ = now();
    FirebaseHelper::logEvent("show_ads_reward");
    FirebaseHelper::logEvent(fmt::format("show_ads_reward_{}", adapter->adsType));
    if (isHigh) FirebaseHelper::logEvent(fmt::format("show_ads_reward_{}_high", adapter->adsType));
    FirebaseHelper::logEvent("show_ads_total");
    logCountTotal();
    return true;
}

// States such as the reward pass to the caller at once. A failure or a close is held back until
// endsTurn agrees, so that a following interstitial belongs to the same turn.
void AdsHelper::onGiftState(const std::string& placement, bool isAllowShow2, bool isAutoClose, AdState state) {
    if (state == AdShow) hideCover();
    if (state != AdShowFail && state != AdClose) return callbackGiftShow_(state);

    markGiftEnded();
    onclickCloseFullGift(false, false, false, false, false);
    // Comes before endsTurn because a second advertisement started here raises statusAds2_ and
    // prolongs the turn.
    if (isAllowShow2 && addsSecondAt(Moment::GiftClose)) {
        statusAds2_ +=
            showFull2(placement, levelCurrent4Gift, false, kAfterRewarded, 0, "", 0, isAutoClose, callbackGiftShow_);
    }
    if (endsTurn()) callbackGiftShow_(state);
}

bool AdsHelper::hasHighPriorityGift(const std::string& placement) const {
    return adsAdmobMy && adsAdmobMy->getGiftLoaded(placement) == kReadyAtHighPriority && statusLogicIron > 0;
}

// Follows the same preference as showGiftCircle, high priority and then the circle from its
// current position, so the prediction fits the coming show. It moves nothing.
std::string AdsHelper::giftWillShow(const std::string& placement) const {
    if (hasHighPriorityGift(placement)) return "admob";
    const Ref<AdsBase> adapter =
        firstLoaded(giftOrder().from(walkGift_.indexShowCircle), &AdsBase::getGiftLoaded, placement);
    return adapter ? adapter->giftAdNetwork : "";
}

// The cap is tested first, so kTooSoon means that waiting will help. With a giftDeltatime of 30000
// ms, a request at exactly 30000 is allowed.
int AdsHelper::checkShowGift() const {
    if (countGiftShowOfDay_ <= 0) return kCapReached;
    return now() - tGiftShow_ >= currentConfig.giftDeltatime ? kAllowed : kTooSoon;
}

// Answers for loaded advertisements alone; the daily cap and the gap are left to showGift.
bool AdsHelper::isGift4Show(std::string_view placement, bool isAll) {
    return !isDisableAds(kRewarded) &&
           firstLoaded(giftOrder().toCheck(isAll), &AdsBase::getGiftLoaded, withPrefix("gift_", placement));
}

void AdsHelper::loadGift4ThisTurn(std::string_view name, int lv, AdCallback cb) {
    const std::string placement = withPrefix("gift_", name);
    // These returns, like the one for the daily cap below, do not call cb, whereas
    // loadFull4ThisTurn reports AdLoadFail once initialised.
    if (!isInitCall_ || withdrawn_ || isDisableAds(kRewarded)) return;
    callbackGiftLoad_ = {};
    if (countGiftShowOfDay_ <= 0) return;

    callbackGiftLoad_ = std::move(cb);
    if (giftOrder().isEmpty()) buildGiftOrder();
    walkGift_.beginLoad(giftOrder());
    loadNextGift(placement);
    // If a second advertisement may follow the start of this one, it is loaded along with it from
    // the configured level on.
    if (lv >= currentConfig.full2LevelStart && addsSecondAt(Moment::GiftStart)) loadFull2(placement, lv);
}

// Asks the networks one after another, as loadNextFull does. If the walk runs out, the listener
// hears AdLoadFail once.
void AdsHelper::loadNextGift(const std::string& placement) {
    const std::optional<int> id = walkGift_.nextLoad(giftOrder());
    if (!id) return callbackGiftLoad_.callOnce(AdLoadFail);
    const Ref<AdsBase> adapter = getAdsFromId(*id);
    if (!adapter) return loadNextGift(placement);
    const auto onOutcome = [this, placement](AdState state) {
        // AdLoadOkWait also moves on to the next network. Other states end the chain and reach the
        // listener as AdLoadOk.
        if (state == AdLoadFail || state == AdLoadOkWait) return loadNextGift(placement);
        callbackGiftLoad_.callOnce(AdLoadOk);
    };
    adapter->loadGift(placement, {this, onOutcome});
}

}  // namespace funfair
