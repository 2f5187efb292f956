/*
 * Runs the loads and shows of one full-screen format on behalf of an adapter. A load calls the
 * adapter's try operation, which asks takeRung or takeAttempt whether to go on; the network's
 * answer then ends the walk in onLoaded or moves it along in onLoadFail. A show stores its
 * callback in the placement's record, and both a failure and a close finish in endShow, which
 * takes that callback out. The reward flag lives in the adapter and links onReward to the close
 * that follows.
 */
#include "ads/adapters/full_screen_slot.h"

#include "ads/ads_helper.h"
#include "engine/core/strings.h"

namespace funfair {
namespace {

constexpr float kRetrySeconds = 1;

// The queued call holds its own copy of the callback, so endShow can clear the record's, or a new
// show replace it, before this one runs.
void tellLater(const AdCallback& cb, AdState state) {
    if (cb) MainThreadQueue::enqueue(Callback<>::unowned([cb, state] { cb(state); }));
}

}  // namespace

void retryAfterLastRung(AdPlacementBase& adpl, std::function<void()> retry) {
    const auto step = [&adpl, walk = adpl.idWalk, retry = std::move(retry)] {
        // During the wait the record is not marked as loading, so a new load can start. That load
        // raises idWalk, and this step then ends without counting or asking.
        if (adpl.idWalk != walk) return;
        ++adpl.countLoad;
        retry();
    };
    MainThreadQueue::enqueue({&adpl, step}, kRetrySeconds);
}

struct FullScreenSlot::Traits {
    Placements<AdPlacementFull> AdsBase::*placements;
    const char* defaultName;
    void (AdsBase::*tryLoad)(AdPlacementFull&);
    bool reportsHighPriority;
};

const FullScreenSlot::Traits& FullScreenSlot::traits() const {
    // Indexed by the value of FullScreenFormat, so the rows must stay in the order of its
    // enumerators.
    static constexpr Traits kFormats[] = {
        {&AdsBase::dictionaryPlacementOpenAd, AdsBase::placementOpenDefault, &AdsBase::tryLoadOpenAd, false},
        {&AdsBase::dictionaryPlacementNativeFull, AdsBase::placementFullDefault, &AdsBase::tryLoadNativeFull, false},
        {&AdsBase::dictionaryPlacementFull, AdsBase::placementFullDefault, &AdsBase::tryLoadFull, true},
        {&AdsBase::dictionaryPlacementGift, AdsBase::placementGiftDefault, &AdsBase::tryloadGift, true},
    };
    return kFormats[static_cast<int>(format_)];
}

FullScreenSlot::FullScreenSlot(AdsBase& adapter, FullScreenFormat format, FullScreenPolicy policy)
    : adapter_(adapter), format_(format), policy_(policy) {}

AdPlacementFull* FullScreenSlot::lookUp(const std::string& placement, bool is4Show) {
    switch (format_) {
        case FullScreenFormat::OpenAd: return adapter_.getPlacementOpenAd(placement);
        case FullScreenFormat::NativeFull: return adapter_.getPlacementNativeFull(placement, is4Show);
        case FullScreenFormat::Interstitial: return adapter_.getPlacementFull(placement, is4Show);
        case FullScreenFormat::Rewarded: return adapter_.getPlacementGift(placement);
    }
    return nullptr;
}

std::string FullScreenSlot::nameIn(const AdReport& report) const {
    return policy_.namesPlacements ? report.placement : traits().defaultName;
}

AdPlacementFull* FullScreenSlot::recordOf(const AdReport& report) const {
    return findPlacement(adapter_.*traits().placements, nameIn(report));
}

void FullScreenSlot::listen(FormatEvents& events) {
    subscriptions_.add(events.loaded, std::bind_front(&FullScreenSlot::onLoaded, this));
    subscriptions_.add(events.loadFail, std::bind_front(&FullScreenSlot::onLoadFail, this));
    subscriptions_.add(events.showed, std::bind_front(&FullScreenSlot::onShowed, this));
    subscriptions_.add(events.failedToShow, std::bind_front(&FullScreenSlot::onFailedToShow, this));
    subscriptions_.add(events.dismissed, std::bind_front(&FullScreenSlot::onDismissed, this));
    if (isRewarded()) subscriptions_.add(events.reward, std::bind_front(&FullScreenSlot::onReward, this));
}

void FullScreenSlot::load(const std::string& placement, AdCallback cb) {
    AdPlacementFull* adpl = lookUp(placement, false);
    if (!adpl) return cb(AdLoadFail);
    if (adpl->isLoading || adpl->isLoaded) return;
    isNew = false;
    adpl->callbackLoad = std::move(cb);
    adpl->countLoad = adpl->adEcpm.indexCurrentEcpm = 0;
    ++adpl->idWalk;
    tryLoad(*adpl);
}

void FullScreenSlot::tryLoad(AdPlacementFull& adpl) {
    (adapter_.*traits().tryLoad)(adpl);
}

std::optional<std::string> FullScreenSlot::takeRung(AdPlacementFull& adpl) {
    AdEcpms& ladder = adpl.adEcpm;
    const AdEcpmItem* rung = ladder.rungToLoad();
    // Worked out after rungToLoad, which may have put the index back to 0. With indexHighPriority
    // 1, rungs 0 and 1 are high and rung 2 is not; with -1 none is.
    adpl.isAdHigh = ladder.indexHighPriority >= ladder.indexCurrentEcpm;
    if (!rung) {
        adpl.callbackLoad.callOnce(AdLoadFail);
        return {};
    }
    if (!takeAttempt(adpl)) return {};
    if (strings::contains(rung->adsId, policy_.idPrefix)) return rung->adsId;
    // takeAttempt has just set this mark; left standing, it would make load ignore later requests.
    adpl.isLoading = false;
    return {};
}

bool FullScreenSlot::takeAttempt(AdPlacementFull& adpl) {
    // countLoad grows in retryAfterLastRung, not on a step to the next rung. With toTryLoad 2,
    // attempts at counts 0 and 1 go ahead, and at 2 the caller hears AdLoadFail.
    if (adpl.countLoad >= adapter_.toTryLoad) {
        adpl.callbackLoad.callOnce(AdLoadFail);
        return false;
    }
    adpl.isLoading = true;
    adpl.isLoaded = false;
    return true;
}

void FullScreenSlot::onLoaded(const AdReport& report) {
    AdPlacementFull* adpl = recordOf(report);
    if (!adpl) return;
    isNew = false;
    adpl->countLoad = 0;
    adpl->isLoading = false;
    adpl->isLoaded = true;
    ++adpl->idWalk;
    // Answered last, when the record already reads as loaded, so the callback may call show
    // straight away.
    adpl->callbackLoad.callOnce(AdLoadOk);
}

void FullScreenSlot::onLoadFail(const AdReport& report) {
    AdPlacementFull* adpl = recordOf(report);
    if (!adpl) return;
    adpl->isLoading = adpl->isLoaded = false;
    AdEcpms& ladder = adpl->adEcpm;
    if (!ladder.hasNextRung()) return retryAfterLastRung(*adpl, [this, adpl] { tryLoad(*adpl); });
    // A failure on rung 0 of three goes on to rung 1. If isNew is set, the walk restarts at rung 0
    // instead, and the flag is used up.
    ladder.indexCurrentEcpm = std::exchange(isNew, false) ? 0 : ladder.indexCurrentEcpm + 1;
    tryLoad(*adpl);
}

int FullScreenSlot::readiness(const std::string& placement) {
    const AdPlacementFull* adpl = lookUp(placement, true);
    if (!adpl || !adpl->isLoaded) return 0;
    // isAdHigh was noted when the rung was taken. The indices are compared again because new
    // configuration can change them while the advertisement is held.
    const bool isHigh = adpl->isAdHigh && adpl->adEcpm.indexHighPriority >= adpl->adEcpm.indexCurrentEcpm;
    return isHigh && traits().reportsHighPriority ? 2 : 1;
}

bool FullScreenSlot::clear(const std::string& placement) {
    // 0 means there is nothing to forget, and 2 protects a high-priority advertisement. Formats
    // that do not report high priority answer 1 for those too, so they are cleared.
    if (readiness(placement) != 1) return false;
    AdPlacementFull& adpl = *lookUp(placement, true);
    adpl.isLoaded = adpl.isAdHigh = false;
    return true;
}

bool FullScreenSlot::show(const std::string& placement, float delay, AdCallback cb, ShowCall ask) {
    AdPlacementFull* adpl = lookUp(placement, true);
    if (!adpl || !adpl->isLoaded) return false;
    if (delay > 0) {
        const auto askLate = [this, ask = std::move(ask), name = adpl->placement] {
            // By now show has returned true, so a refusal can reach the caller only through the
            // callback, by the same path as a failure that the network reports.
            if (!ask(name)) onFailedToShow({.placement = name});
        };
        MainThreadQueue::enqueue({this, askLate}, delay);
    } else if (!ask(adpl->placement)) {
        // It may be refusing because this very advertisement is on screen, whose caller still awaits the close.
        return false;
    }
    adpl->callbackShow = std::move(cb);
    adpl->countLoad = 0;
    if (policy_.unloadsAtShow) adpl->isLoaded = false;
    // A reward that came after its advertisement had closed must not pay for this one.
    if (isRewarded()) adapter_.isRewardCom = false;
    return true;
}

void FullScreenSlot::onShowed(const AdReport& report) {
    // The callback stays in the record, because endShow still needs it for the ending.
    if (const AdPlacementFull* adpl = recordOf(report)) tellLater(adpl->callbackShow, AdShow);
}

void FullScreenSlot::onReward(const AdReport&) {
    // Only noted here; onDismissed reads and resets it in one step, so one reward pays for one
    // close.
    adapter_.isRewardCom = true;
}

void FullScreenSlot::onFailedToShow(const AdReport& report) {
    endShow(report, AdShowFail, false);
}

void FullScreenSlot::onDismissed(const AdReport& report) {
    endShow(report, AdClose, isRewarded() && std::exchange(adapter_.isRewardCom, false));
}

void FullScreenSlot::endShow(const AdReport& report, AdState ending, bool earnedReward) {
    if (AdPlacementFull* adpl = recordOf(report)) {
        if (!policy_.loadsByItself) adpl->isLoading = adpl->isLoaded = false;
        if (ending == AdClose) adpl->countLoad = 0;
        // Taken, so that a network which reports both a failure and a close still ends the show only once.
        if (const AdCallback cb = std::exchange(adpl->callbackShow, {})) {
            adapter_.advHelper->onCloseFullGift(!isRewarded());
            if (isRewarded()) tellLater(cb, earnedReward ? AdRewardOk : AdRewardFail);
            tellLater(cb, ending);
        }
    }
    // Reached even when no record or callback was found, so the adapter hears of every ending. The
    // three formats without a reward share onFullClose.
    if (isRewarded()) return adapter_.onGiftClose(nameIn(report));
    adapter_.onFullClose(nameIn(report));
}

}  // namespace funfair
