// AdsHelper: interstitials.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/helper/show_counts.h"
#include "ads/network_ids.h"
#include "ads/placement_names.h"
#include "analytics/analytic_common_param.h"
#include "analytics/firebase_helper.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/server/log_event_api.h"
#include "foundation/startup/launcher.h"

namespace funfair {

using namespace network_id;

namespace {

// The splash gate compares with a strict "greater than", so a splash is refused at exactly 5000 ms
// after the last interstitial and allowed at 5001.
constexpr int kSplashGapMillis = 5000;
constexpr StoredInt kNativeCloseSeconds{"cf_time_close_ntfull", 5};

// This kind tries three networks in turn. showFull picks it when the gate allows an image only and
// the placement's flagShow is the ordinary 1.
constexpr int kImageReplacement = 4;
// The bits of a preload's `typeImg`.
constexpr int kLoadNativeFull = 1;
// The two bits combine: a typeImg of 3 preloads both, and 0 asks for the ordinary order.
constexpr int kLoadLowFloor = 2;

/// The networks of a kind other than the ordinary one.
std::vector<int> networksOfKind(int kind) {
    // A kind is flagShow minus one, so flagShow 2 gives kind 1. Kind 0 goes through the circle and
    // does not reach this switch; a kind above 4 yields an empty list, and then nothing is shown.
    switch (kind) {
        case 1: return {kAdmobNativeFull};
        case 2: return {kAdmobLow};
        case 3: return {kMaxMy};
        case kImageReplacement: return {kAdmobNativeFull, kAdmobLow, kMaxMy};
        default: return {};
    }
}

// The circle goes first and the repeat list second, the order in which NetworkOrder is built here.
NetworkOrder orderOf(const StepLevelShowfull& rule) {
    return {rule.fullStepShowCircle, rule.fullStepShowRe};
}

}  // namespace

// Returns true once an advertisement has started. The refusals made here do not call the callback,
// so the caller must go on by the returned false. If the gap is still running, or no network could
// serve, the call ends by loading for a later request.
bool AdsHelper::showFull(std::string_view name, int level, FullOptions options, AdCallback cb) {
    const std::string placement = withPrefix("full_", name);
    if (isBarred(kInterstitials) || isRemoveAdsInterval()) return false;
    // A request made during play also needs fullShowPlaying to be exactly 1 in the configuration.
    if (options.when != FullOptions::When::OutsidePlay && currentConfig.fullShowPlaying != 1) return false;
    if (!passesLock()) return false;
    const bool isSplash = placement == AdsBase::placementFullSplash;
    // The counter goes up as part of the test, so requests refused above do not count, nor do
    // splashes or requests with countsRequests off. With a value of 3, requests one and two are
    // refused and the third goes on. The counter returns to 0 when a show succeeds, so if nothing
    // was loaded the fourth request passes here too.
    if (!isSplash && options.countsRequests && ++deltaloverCountFull_ < everyNthFull(level)) return false;
    // With a default of 1 the lookup creates a missing rule instead of returning null, so the
    // dereference needs no test. An unknown placement is therefore switched on.
    const int flagShow = getConfigAdsPlacement(placement, 1)->flagShow;
    if (flagShow <= 0) return false;

    walkFull_.keepInRange(fullOrder());
    const int gate = checkShowFull(placement, isSplash, level, options.waitsForGap);
    // These two gates also skip the load below: showing is ruled out by the start thresholds or
    // the splash gap, or by the daily cap. kTooSoon goes on to the load, because the gap runs out
    // by itself.
    if (gate == kNotYet || gate == kCapReached) return false;
    if (gate != kTooSoon) {
        const bool imageOnly = gate == kImageOnly;
        const bool mayAddSecond = options.allowsSecond && !imageOnly && !isSplash;
        // A flagShow of 1 becomes kind 0, the circle; 3 becomes kind 2, the low-floor network
        // alone. If just an image is allowed, 1 becomes kImageReplacement, while a placement that
        // already names its network keeps it.
        const int kind = imageOnly && flagShow == 1 ? kImageReplacement : flagShow - 1;
        const FullRequest request{placement, options, mayAddSecond, imageOnly};
        if (startFull(request, level, kind, std::move(cb))) return true;
    }
    loadFull4ThisTurn(placement, isSplash, level, 0, options.countsRequests);
    return false;
}

// Sets up the state of the turn, tries the networks, and does the bookkeeping if one of them
// started. The callback, the level and statusAds2_ are set before the attempt because onFullState
// reads them, and an adapter may report a state as soon as it is asked to show.
bool AdsHelper::startFull(const FullRequest& request, int level, int kind, AdCallback cb) {
    const std::string& placement = request.placement;
    FirebaseHelper::logEvent("show_ads_full_call");
    if (placement == AdsBase::placementFullSplash) FirebaseHelper::logEvent("show_ads_full_resume_call");
    callbackFullShow_ = cb;
    levelCurrent4Full = level;
    // This is a prediction. showFullOn replaces it with the name of the network that really
    // started.
    nameShowFullGift_ = fullWillShow(placement, level);
    // Starts the count of this turn at 0. The first interstitial adds one below, and each
    // showFull2 call adds its result.
    statusAds2_ = 0;

    // The first interstitial is delayed just when a second one is expected to follow.
    const float delay = full2WillShow(placement, level).empty() ? 0 : kDelayForSecond;
    if (!showFullCircle(request, level, kind, delay)) {
        logIfOffline("show_ads_full_fail_not_con");
        // Without this a failed attempt would leave its callback behind for a later state to
        // reach.
        callbackFullShow_ = {};
        return false;
    }

    if (placement == AdsBase::placementFullSplash) FirebaseHelper::logEvent("show_ads_full_resume");
    // Reset after a successful start, so that a failed attempt does not cost the player's requests
    // counted so far.
    deltaloverCountFull_ = 0;
    AdjustHelper::logEvent(AdjustEventName::AdsFull);
    AdjustHelper::logEvent(AdjustEventName::AdsTotal);
    server::LogEventApi::instance().logAds(AdsTypeLog::Interstitial, placement);
    armFullMissTimer();
    ++statusAds2_;
    // A second advertisement can join here or when the first one closes, as the configuration
    // decides through addsSecondAt. Here it also receives the name of the network now showing.
    if (request.mayAddSecond && addsSecondAt(Moment::FullStart)) {
        statusAds2_ +=
            showFull2(placement, level, true, request.options, kSecondShowDelayMillis, nameShowFullGift_, -1, true, cb);
    }
    AnalyticCommonParam::countShowAdsFull.set(countOneMore(kFullShows));
    checkLogVipAds();
    callbackShowFullGift(1);
    return true;
}

// A kind above 0 tries its fixed networks and leaves the circle's position alone; kind 0 lets
// walkFull_ choose from the level's order. Either way the first network that starts ends the
// search.
bool AdsHelper::showFullCircle(const FullRequest& request, int level, int kind, float delay) {
    setIsAdsShowing(false);
    const auto serve = [&](int id) { return showFullOn(id, request, delay); };
    return kind > 0 ? std::ranges::any_of(networksOfKind(kind), serve) : walkFull_.show(enterFullOrder(level), serve);
}

// Tries one network. False means that it is not serving, has nothing loaded or did not start, and
// the caller may try the next. The quota, the timers and the events below are touched after a
// start, so a network that fails costs nothing.
bool AdsHelper::showFullOn(int id, const FullRequest& request, float delay) {
    const Ref<AdsBase> adapter = getAdsFromId(id);
    if (!adapter) return false;
    const std::string& placement = request.placement;
    // The request is captured by value, because states arrive after the caller's request has gone
    // out of scope.
    const AdCallback onState{this, [this, request](AdState state) { onFullState(request, state); }};
    // These two ids are served through the native full-screen calls of their adapters. Both the
    // loaded test and the show must use the same format, or one would test an advertisement that
    // the other does not show.
    const bool isNative = id == kAdmobNativeFull || id == kMaxMy;
    if ((isNative ? adapter->getNativeFullLoaded(placement) : adapter->getFullLoaded(placement)) <= 0) return false;
    const bool started = isNative
                             ? adapter->showNativeFull(placement, false, kNativeCloseSeconds.get(), 0, true, onState)
                             : adapter->showFull(placement, false, delay, onState);
    if (!started) return false;

    // Spent once for each network start, so a turn whose first interstitial comes from the third
    // network tried still costs one.
    spendFullOfDay();
    nameShowFullGift_ = adapter->fullAdNetwork;
    whenShowFullOk(request.options.showsWait, request.startsGap(), request.isFullImageReTime);
    FirebaseHelper::logEvent("show_ads_total");
    FirebaseHelper::logEvent("show_ads_full");
    if (isNative) {
        FirebaseHelper::logEvent(id == kMaxMy ? "show_ads_full_nt6" : "show_ads_full_nt");
    } else if (adapter->adsType > 0) {
        FirebaseHelper::logEvent(fmt::format("show_ads_full_{}", adapter->adsType));
    }
    logCountTotal();
    return true;
}

// Passes the states in between straight on, but holds back AdShowFail and AdClose until the turn
// has ended. With a second advertisement in the turn, the caller thus does not resume the game
// between the two.
void AdsHelper::onFullState(const FullRequest& request, AdState state) {
    if (state == AdShow) {
        hideCover();
        closeWaitOverlay();
    }
    if (state != AdShowFail && state != AdClose) return callbackFullShow_(state);

    markFullEnded();
    onclickCloseFullGift(false, true, false, request.startsGap(), request.isFullImageReTime);
    // Must run before endsTurn is asked, because a second advertisement that starts here raises
    // statusAds2_ and so belongs to the same turn.
    if (request.mayAddSecond && addsSecondAt(Moment::FullClose)) {
        statusAds2_ +=
            showFull2(request.placement, levelCurrent4Full, true, request.options, 0, "", 0, true, callbackFullShow_);
    }
    if (endsTurn()) callbackFullShow_.callOnce(state);
}

/// The level's own order, if it has one with a circle.
const StepLevelShowfull* AdsHelper::levelRule(int level) const {
    // Null tells the callers to fall back on the general order. A rule with an empty circle counts
    // as no rule, since it would leave nothing to walk.
    const StepLevelShowfull* rule = currentConfig.getStepLevelShowfull(level);
    return rule && !rule->fullStepShowCircle.empty() ? rule : nullptr;
}

/// The order for a show on this level. Entering another range of levels starts its circle from the top.
NetworkOrder AdsHelper::enterFullOrder(int level) {
    const StepLevelShowfull* rule = levelRule(level);
    if (!rule) return fullOrder();
    if (rule->startLevel != levelFullStepStart_ && rule->endLevel != levelFullStepEnd_) {
        walkFull_.indexShowCircle = 0;
        levelFullStepStart_ = rule->startLevel;
        levelFullStepEnd_ = rule->endLevel;
    }
    return orderOf(*rule);
}

// Predicts the network name from the current position of the circle without showing anything. It
// is not free of effects: enterFullOrder may send the circle back to the top.
std::string AdsHelper::fullWillShow(const std::string& placement, int level) {
    const NetworkOrder order = enterFullOrder(level);
    for (int id : order.from(walkFull_.indexShowCircle)) {
        const Ref<AdsBase> adapter = getAdsFromId(id);
        if (!adapter) continue;
        if (id == kAdmobNativeFull) {
            // A loaded native advertisement ends the search with an empty name, as the native one
            // comes first and no name is given for it.
            if (adapter->getNativeFullLoaded(placement) > 0) break;
        } else if (adapter->getFullLoaded(placement) > 0) {
            return adapter->fullAdNetwork;
        }
    }
    return "";
}

// Both ends of a range belong to it, and the first matching range wins. With ranges 1 to 10 and 10
// to 20, level 10 uses the first.
int AdsHelper::everyNthFull(int level) const {
    for (const IntervalLevelShowfull& rule : currentConfig.fullListIntervalShow) {
        if (rule.startLevel <= level && level <= rule.endLevel) return rule.delta4Show;
    }
    return currentConfig.fullDefaultNumover;
}

// All three thresholds must be met. The elapsed time is a parameter so that loading can pass a
// doubled value and begin earlier than showing.
bool AdsHelper::hasReachedFullStart(int level, std::int64_t elapsed) const {
    return Launcher::instance->countSessionGame >= currentConfig.fullSessionStart &&
           level >= currentConfig.fullLevelStart && elapsed >= currentConfig.fullTimeStart;
}

// Tells showing, image only, waiting and capped apart. A splash has its own short gap and skips
// the level, session and daily limits.
int AdsHelper::checkShowFull(std::string_view /*placement*/, bool isSplash, int level, bool isCheckDeltaTime) {
    if (isSplash) return now() - tFullShow_ > kSplashGapMillis ? kAllowed : kNotYet;
    if (!hasReachedFullStart(level, millisSinceFirstOpen())) return kNotYet;
    if (countFullShowOfDay_ <= 0) return kCapReached;
    if (!isCheckDeltaTime || now() - tFullShow_ >= fullDeltaTimeCurrent_) return kAllowed;
    // The ordinary gap is still running, but images keep a clock of their own. With gaps of 60000
    // and 30000 ms and both clocks started together, a request after 40000 ms gets kImageOnly and
    // one after 20000 ms gets kTooSoon.
    return now() - tFullImageShow_ >= currentConfig.fullImageDeltatime ? kImageOnly : kTooSoon;
}

// Asks the questions of showFull without spending anything. The request counter is compared as if
// raised by one: with a value of 3 and a counter of 2, the next request would be the third, so the
// answer can be yes.
bool AdsHelper::checkFullWillShow(std::string_view placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool isCheckNumberOver) {
    if (isBarred(kInterstitials)) return false;
    if (isShowOnPlaying && currentConfig.fullShowPlaying != 1) return false;
    if (!passesLock()) return false;
    if (isCheckNumberOver && !isSplash && deltaloverCountFull_ + 1 < everyNthFull(level)) return false;
    const int gate = checkShowFull(placement, isSplash, level, true);
    return (gate == kAllowed || gate == kImageOnly) && isFull4Show(placement, false, true);
}

// Looks at loaded advertisements alone, without gap, cap or level. firstLoaded returns nothing
// once the service is withdrawn.
bool AdsHelper::isFull4Show(std::string_view placement, bool /*isOpenAds*/, bool isAll) {
    return !!firstLoaded(fullOrder().toCheck(isAll), &AdsBase::getFullLoaded, withPrefix("full_", placement));
}

bool AdsHelper::hasFullLoaded(std::string_view placement, bool includeImg) {
    std::vector<int> ids = fullOrder().from(0);
    // Without images the low-floor network does not count, so its preload alone cannot make this
    // true.
    if (!includeImg) std::erase(ids, kAdmobLow);
    return !!firstLoaded(ids, &AdsBase::getFullLoaded, withPrefix("full_", placement));
}

void AdsHelper::setTimeShowFull() {
    // Both clocks restart, so the ordinary gap and the image gap are measured from this moment.
    tFullShow_ = tFullImageShow_ = now();
}

void AdsHelper::loadFull4ThisTurn(std::string_view name, bool isSplash, int level, int typeImg, bool isCheckNumberOver,
                                  AdCallback cb) {
    const std::string placement = withPrefix("full_", name);
    // Before initAds has run this returns without calling cb. The refusals further down report
    // AdLoadFail.
    if (!isInitCall_) return;
    // Drops the listener of an earlier load, which then hears nothing more. This happens even if
    // the new load is refused below.
    callbackFullLoad_ = {};
    if (isBarred(kInterstitials)) return cb(AdLoadFail);
    // Loading waits for the request before the one that may show. With a value of 3, a counter of
    // 1 is refused and a counter of 2 loads, ready for the third request.
    if (!isSplash && isCheckNumberOver && deltaloverCountFull_ + 1 < everyNthFull(level)) return cb(AdLoadFail);
    // Loading begins when half of the time before the first interstitial has passed.
    const bool hasBegun = hasReachedFullStart(level, 2 * millisSinceFirstOpen());
    if ((!isSplash && !hasBegun) || countFullShowOfDay_ <= 0) return cb(AdLoadFail);

    callbackFullLoad_ = std::move(cb);
    if (fullOrder().isEmpty()) buildFullOrder();
    walkFull_.beginLoad(fullOrder());
    if ((typeImg & kLoadNativeFull) && adsAdmobMy) adsAdmobMy->loadNativeFull(placement, {});
    const bool loadsLowFloor = ((typeImg & kLoadLowFloor) || isSplash) && adsAdmobMyLower;
    if (loadsLowFloor) adsAdmobMyLower->loadFull(placement, {});
    // A preload of chosen formats ends here and does not walk the ordinary order.
    if (typeImg > 0) return;

    loadNextFull(placement, level);
    // The placement name is tested as well as isSplash, because the preload at start passes the
    // splash placement with isSplash false. If no second interstitial is prepared, a native one is
    // loaded unless the low-floor network was asked already.
    if (level >= currentConfig.full2LevelStart && addsSecondAt(Moment::FullStart) &&
        placement != AdsBase::placementFullSplash) {
        loadFull2(placement, level);
    } else if (!loadsLowFloor && adsAdmobMy) {
        adsAdmobMy->loadNativeFull(placement, {});
    }
}

// Asks one network at a time and calls itself for the next until one reports AdLoadOk or the walk
// is used up. It reads the level's rule through levelRule, not enterFullOrder, so that loading
// does not move the show circle.
void AdsHelper::loadNextFull(const std::string& placement, int level) {
    const StepLevelShowfull* rule = levelRule(level);
    const std::optional<int> id = walkFull_.nextLoad(rule ? orderOf(*rule) : fullOrder());
    // The end of the walk is the one place where this chain reports failure, so the listener hears
    // a single outcome and not one for each network.
    if (!id) return callbackFullLoad_.callOnce(AdLoadFail);
    const Ref<AdsBase> adapter = getAdsFromId(*id);
    if (!adapter) return loadNextFull(placement, level);
    const auto onOutcome = [this, placement, level](AdState state) {
        if (state == AdLoadOk) return callbackFullLoad_.callOnce(AdLoadOk);
        loadNextFull(placement, level);
    };
    adapter->loadFull(placement, {this, onOutcome});
}

}  // namespace funfair
