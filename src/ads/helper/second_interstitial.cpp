// AdsHelper: the second interstitial, which may follow an interstitial or a rewarded advertisement.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/helper/show_counts.h"
#include "ads/network_ids.h"
#include "ads/placement_names.h"
#include "analytics/firebase_helper.h"

namespace funfair {

using namespace network_id;

namespace {

constexpr StoredInt kNativeCloseSeconds{"cf_time_close_ntfull2", 3};
/// This early, one is preloaded although its time has not come.
constexpr int kEarlyPreloadMillis = 20000;
/// The modes from this one on add it after the first advertisement has closed.
constexpr int kFirstModeAtClose = 4;

// A name that already starts with "full_2_" comes back unchanged. That matters because showFull2
// hands its converted placement to loadFull2, which converts again. Other names go through
// withPrefixFor, with "gift_" as the prefix to match if they start with it and "full_" otherwise.
std::string secondName(std::string_view name) {
    if (name.starts_with("full_2_")) return std::string(name);
    return withPrefixFor(name.starts_with("gift_") ? "gift_" : "full_", "full_2_", name);
}

// Maps the id that was served to its Firebase event. The default case stands for kMaxMyOpenAd, the
// one id accepted by showFull2On that has no case of its own, so an id added there needs a case
// here too.
const char* eventOf(int id) {
    switch (id) {
        case kAdmobLow: return "show_ads_full2_10";
        case kAdmobNativeFull: return "show_ads_full2_nt";
        case kAdmobOpenAd: return "show_ads_full2_open";
        case kMaxMy: return "show_ads_full2_nt6";
        default: return "show_ads_full2_open6";
    }
}

}  // namespace

// Modes 1 to 3 add the second one at the start of the first, and modes 4 to 6 at its close. Within
// each group the first mode is for interstitials, the next for rewarded advertisements and the
// last for both: mode 5 answers true for GiftClose alone, mode 6 for FullClose and GiftClose. Mode
// 0 or an unknown mode adds none.
bool AdsHelper::addsSecondAt(Moment moment) const {
    const int mode = currentConfig.full2TypeShow;
    switch (moment) {
        case Moment::FullStart: return mode == 1 || mode == 3;
        case Moment::GiftStart: return mode == 2 || mode == 3;
        case Moment::FullClose: return mode == 4 || mode == 6;
        case Moment::GiftClose: return mode == 5 || mode == 6;
    }
    return false;
}

// The result tells callers more than yes or no: showFull2 starts a load on kTooSoon but not on
// kNotYet or kCapReached. Choosing between these values for a closed gate therefore decides
// whether anything is preloaded.
int AdsHelper::checkShowFull2(std::string_view /*placement*/, int level, bool is4Load) {
    // The level is widened before the addition, so the largest int cannot overflow when is4Load
    // adds one.
    if (std::int64_t{level} + is4Load < currentConfig.full2LevelStart) return kNotYet;
    if (countFullShowOfDay_ <= 0) return kCapReached;
    if (kFullShows.get() < currentConfig.full2CountFull) return kNotYet;
    const std::int64_t sinceFirstOpen = millisSinceFirstOpen();
    const std::int64_t sinceLaunch = now() - timeOpenSession_;
    if (sinceFirstOpen < currentConfig.full2Starttime || sinceLaunch < currentConfig.full2Sessiontime) {
        // The larger of the two ages must be below 20000 for a preload. If the first open and the
        // launch were both 12 seconds ago, the answer is kTooSoon and showFull2 loads; at 25
        // seconds it is kNotYet and nothing loads. On a launch days after the first open, the
        // first age alone rules out kTooSoon here.
        return std::max(sinceFirstOpen, sinceLaunch) < kEarlyPreloadMillis ? kTooSoon : kNotYet;
    }
    // Inside the gap since the last second interstitial the answer is kTooSoon, so a request made
    // then still gets one loaded for later.
    return now() - tFull2Show_ >= currentConfig.full2Deltatime ? kAllowed : kTooSoon;
}

// Walks the order from the saved position and names the network of the first loaded advertisement.
// An empty result has two meanings: nothing would show, or a native interstitial comes first. It
// must not be read as "no second one".
std::string AdsHelper::full2WillShow(const std::string& placement, int lv) {
    if (checkShowFull2(placement, lv) != kAllowed || !adsAdmobMy || currentConfig.full2TypeShow <= 0) return "";
    const Ref<AdsBase> max = adsApplovinMaxMy;
    for (int id : full2Order().from(walkFull2_.indexShowCircle)) {
        if (id == kAdmobLow && adsAdmobMyLower && adsAdmobMyLower->getFullLoaded(placement) > 0) return "admob";
        if (id == kAdmobNativeFull && adsAdmobMy->getNativeFullLoaded(placement) > 0) return "";
        if (id == kAdmobOpenAd && adsAdmobMy->getOpenAdLoaded(placement) > 0) return "admob";
        if (id == kMaxMy && max && max->getNativeFullLoaded(placement) > 0) return "";
        if (id == kMaxMyOpenAd && max && max->getOpenAdLoaded(placement) > 0) return max->fullAdNetwork;
    }
    return "";
}

// Looks at what is loaded and leaves the gates of checkShowFull2 unasked, so true does not promise
// that showFull2 will show one.
bool AdsHelper::isFull24Show(std::string_view placement) {
    return !!firstLoaded(full2Order().from(0), &AdsBase::getFullLoaded, withPrefix("full_", placement));
}

// The gates run from the general to the particular, then the order is walked until a network
// accepts. True means that one has started and that its later states reach cb through
// onFull2State. On false the caller must carry on by itself, as the refusals at the gates return
// before cb is stored.
bool AdsHelper::showFull2(std::string_view name, int level, bool isFull, const FullOptions& options, int timeDelay,
                          std::string netFg, int /*stateShowAfter*/, bool isautoClosentfullwhenClick, AdCallback cb) {
    const std::string placement = secondName(name);
    if (isBarred(kInterstitials) || isRemoveAdsInterval() || options.when != FullOptions::When::OutsidePlay)
        return false;
    levelCurrent4Full = level;
    const int gate = checkShowFull2(placement, level);
    if (gate == kTooSoon) loadFull2(placement, level);
    if (gate != kAllowed) return false;
    // This stands last because it counts: requests refused by the gates above do not move the
    // counter. With full2Numover at 3, the first two requests are refused and the third goes on.
    // The counter is reset after a successful show, so if no network serves the third request, the
    // fourth may try at once.
    if (options.countsRequests && ++deltaloverCountFull2_ < currentConfig.full2Numover) return false;

    FirebaseHelper::logEvent("show_ads_full2_call");
    // Stored before any network is asked, so that it is in place if an adapter reports a state
    // while its show call is still running.
    callbackFull2Show_ = std::move(cb);
    const AdCallback onState{this, [this, isFull](AdState state) { onFull2State(isFull, state); }};
    const std::optional<int> served = showFull2Circle(
        [&](int id) { return showFull2On(id, placement, timeDelay, netFg, isautoClosentfullwhenClick, onState); });
    if (!served) {
        logIfOffline("show_ads_full2_fail_not_con");
        loadFull2(placement, level);
        return false;
    }

    // It takes over the first advertisement's hold on the lock: a turn holds the lock once.
    setIsAdsShowing(false);
    // Takes the hold back, so the count goes 1, 0, 1; if there was no hold, the release stops at 0
    // and the count ends at 1 as well.
    whenShowFullOk(options.showsWait, true, false);
    tFull2Show_ = now();
    FirebaseHelper::logEvent("show_ads_full2");
    FirebaseHelper::logEvent(eventOf(*served));
    // Both request counters start again, so the next first interstitial is also held back by its
    // own count.
    deltaloverCountFull_ = deltaloverCountFull2_ = 0;
    armFullMissTimer();
    callbackShowFullGift(1);
    return true;
}

/// The id that `serve` accepted. The native interstitials of the order get a second try at the end.
std::optional<int> AdsHelper::showFull2Circle(const std::function<bool(int)>& serve) {
    if (!adsAdmobMy || currentConfig.full2TypeShow <= 0) return {};
    int last = 0;
    // The walk reports success but not which id succeeded, so the lambda notes each id as it is
    // offered.
    if (walkFull2_.show(full2Order(), [&](int id) { return serve(last = id); })) return last;
    for (int id : {kAdmobNativeFull, kMaxMy}) {
        // A native interstitial that is missing from the configured order is not tried here
        // either.
        if (std::ranges::count(full2Order().from(0), id) > 0 && serve(id)) return id;
    }
    return {};
}

bool AdsHelper::showFull2On(int id, const std::string& placement, int timeDelay, const std::string& netFg,
                            bool isAutoClose, const AdCallback& onState) {
    if (id == kAdmobLow) {
        // One company's library cannot have two of its interstitials up at once.
        const bool clashes = checkAdShowIsSame("admob", netFg) && currentConfig.full2TypeShow < kFirstModeAtClose;
        return adsAdmobMyLower && !clashes && adsAdmobMyLower->showFull(placement, true, 0, onState);
    }
    const Ref<AdsBase> adapter = id == kMaxMy || id == kMaxMyOpenAd ? adsApplovinMaxMy : adsAdmobMy;
    if (!adapter) return false;
    if (id == kAdmobNativeFull || id == kMaxMy) {
        return adapter->showNativeFull(placement, true, kNativeCloseSeconds.get(), timeDelay, isAutoClose, onState);
    }
    // An id that is none of the five known ones gets the adsAdmobMy adapter above, but ends here
    // as false without a show call.
    return (id == kAdmobOpenAd || id == kMaxMyOpenAd) && adapter->showOpenAd(placement, true, true, onState);
}

void AdsHelper::onFull2State(bool isFull, AdState state) {
    if (state == AdShow) callbackFull2Show_(AdShow2);
    if (state != AdShowFail && state != AdClose) return;

    markFullEnded();
    // With isCallCb false this hides the cover and restarts the clocks, and leaves the lock and
    // the callbacks to the lines below.
    onclickCloseFullGift(false, isFull, true, true, false);
    if (!endsTurn()) return;
    // Cleared before the callback runs: the callback may start a new interstitial, and clearing
    // afterwards would wipe the callback which that one has just stored.
    callbackFullShow_ = {};
    callbackFull2Show_.callOnce(state == AdClose ? AdClose2 : AdShowFail2);
}

void AdsHelper::loadFull2(std::string_view name, int level, AdCallback cb) {
    const std::string placement = secondName(name);
    if (isBarred(kInterstitials) || level < currentConfig.full2LevelStart) return cb(AdLoadFail);
    // This depends on the order of the gate constants: results above kNotYet may load. Moving a
    // constant across kNotYet changes when loads happen.
    if (checkShowFull2(placement, level, true) <= kNotYet) return cb(AdLoadFail);
    if (full2Order().circle.empty()) buildFull2Order();
    if (full2Order().circle.empty()) return cb(AdLoadFail);
    walkFull2_.beginLoad(full2Order());
    loadNextFull2(placement, cb);
}

// Tries one id per call. An outcome other than AdLoadOk calls this method again for the next id,
// until one loads or nextLoad has none left, which is reported as AdLoadFail. The lambda copies
// placement and cb because the outcome may arrive after this call has returned.
void AdsHelper::loadNextFull2(const std::string& placement, const AdCallback& cb) {
    const std::optional<int> id = walkFull2_.nextLoad(full2Order());
    if (!id) return cb(AdLoadFail);
    const Ref<AdsBase> adapter = getAdsFromId(*id);
    if (!adapter) return loadNextFull2(placement, cb);
    const auto onOutcome = [this, placement, cb](AdState state) {
        if (state == AdLoadOk) return cb(AdLoadOk);
        loadNextFull2(placement, cb);
    };
    switch (*id) {
        case kAdmobLow: return adapter->loadFull(placement, {this, onOutcome});
        case kAdmobNativeFull:
        case kMaxMy: return adapter->loadNativeFull(placement, {this, onOutcome});
        case kAdmobOpenAd:
        case kMaxMyOpenAd: return adapter->loadOpenAd(placement, {this, onOutcome});
        default: return loadNextFull2(placement, cb);
    }
}

// Finds the first family that fullGiftAdNet belongs to and asks whether namefg1 is in it too.
// Matching is by substring and ignores case for both names: "admob" and "AdManager" are the same,
// "admob" and "Vungle" are not. A network in none of the families gives false, even against
// itself.
bool AdsHelper::checkAdShowIsSame(std::string_view namefg1, std::string_view fullGiftAdNet) {
    static const std::vector<std::string_view> families[] = {
        {"google", "admob", "admanager"}, {"applovin", "max"},   {"fb", "facebook", "meta"}, {"mintegral"},
        {"pangle", "bytedance"},          {"vungle", "liftoff"},
    };
    for (const auto& family : families) {
        const auto isMember = [&](std::string_view network) {
            const std::string lower = strings::lower(network);
            return std::ranges::any_of(family, [&](std::string_view name) { return strings::contains(lower, name); });
        };
        if (isMember(fullGiftAdNet)) return isMember(namefg1);
    }
    return false;
}

}  // namespace funfair
