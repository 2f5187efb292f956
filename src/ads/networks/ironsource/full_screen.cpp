// AdsIron: interstitials, rewarded advertisements and revenue.

#include "ads/adapters/show_counters.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "analytics/firebase_helper.h"
#include "engine/core/strings.h"

namespace funfair {
namespace {

constexpr float kPollSeconds = 0.5f;
// With half a second between polls, 40 of them give a rewarded advertisement 20 seconds to turn
// up.
constexpr int kMostPolls = 40;

}  // namespace

// The handlers keep references to the slot and the name, so both must live as long as the
// subscriptions. Load failures are left to the caller, because the two formats handle them
// differently.
void AdsIron::addFullScreenEvents(IronSourceClient::Events& events, FullScreenSlot& slot, std::string& servedBy) {
    events.loaded.add(this, [&slot, &servedBy](const std::string& network) {
        // The name is set first, so whatever onLoaded sets off already reads the right network.
        servedBy = network;
        slot.onLoaded();
    });
    events.opened.add(this, [&slot] { slot.onShowed(); });
    events.showFailed.add(this, [&slot] { slot.onFailedToShow(); });
    events.closed.add(this, [&slot] { slot.onDismissed(); });
}

void AdsIron::tryLoadFull(AdPlacementFull& adpl) {
    if (!isAdsInited_) return adpl.callbackLoad.callOnce(AdLoadFail);
    if (full_.takeAttempt(adpl)) client().loadInterstitial();
}

bool AdsIron::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) {
    // Kept for irOnImpressionDataReadyEvent, which uses it to decide whether the interstitial is
    // counted.
    isFull2 = isShow2;
    return full_.show(placement, timeDelay, std::move(cb), [](const std::string&) {
        client().showInterstitial();
        // Says only that the request was made; a failure to show comes later as the showFailed
        // event.
        return true;
    });
}

void AdsIron::tryloadGift(AdPlacementFull& adpl) {
    adpl.isLoading = true;
    // An earlier poll is stopped so that two routines do not both answer for the placement.
    giftPoll_.stop();
    giftPoll_ = run(waitGiftReady(adpl));
}

Routine AdsIron::waitGiftReady(Ref<AdPlacementFull> adpl) {
    // The wait ends when the advertisement has loaded, when rewardedVideoOnAdUnavailable clears
    // isLoading, or after the last poll. The first of these answers AdLoadOk, the others
    // AdLoadFail.
    for (int count = 0; !adpl->isLoaded && adpl->isLoading && count < kMostPolls; ++count) {
        co_await seconds(kPollSeconds);
    }
    adpl->isLoading = false;
    adpl->callbackLoad.callOnce(adpl->isLoaded ? AdLoadOk : AdLoadFail);
}

void AdsIron::rewardedVideoOnAdUnavailable() {
    // Does not answer the caller itself: waitGiftReady sees the flag at its next poll and reports
    // the failure.
    findPlacement(dictionaryPlacementGift, placementGiftDefault)->isLoading = false;
}

bool AdsIron::showGift(const std::string& placement, float timeDelay, AdCallback cb) {
    // The placement and the client must both have an advertisement; otherwise the answer is false
    // and cb is not called.
    if (getGiftLoaded(placement) == 0 || !client().isRewardedAvailable()) return false;
    return gift_.show(placement, timeDelay, std::move(cb), [](const std::string&) {
        client().showRewarded();
        return true;
    });
}

void AdsIron::irOnImpressionDataReadyEvent(const IronSourceClient::Impression& impression) {
    // One that tells no revenue was seen all the same.
    if (impression.revenue) {
        FirebaseHelper::logEventAdsPaidIron(appId, impression.adNetwork, impression.adUnit, impression.instanceName,
                                            *impression.revenue, impression.country, impression.placement);
    }
    // A unit that names neither a banner nor an interstitial counts as rewarded. An interstitial
    // shown with isShow2 set is not counted here.
    if (strings::contains(impression.adUnit, "banner")) {
        show_counters::countBanner("nm_3");
    } else if (!strings::contains(impression.adUnit, "interstitial")) {
        show_counters::countRewarded("3");
    } else if (!isFull2) {
        show_counters::countInterstitial("3");
    }
}

}  // namespace funfair
