/*
 * Holds the player on a loading overlay until an interstitial is ready or three seconds have
 * passed. `showPgr` stores the request and activates the object; the frame poll and the timer both
 * report through `finish`.
 */
#include "ads/overlays/loading_ads_ctr.h"

#include "ads/ads_helper.h"

namespace funfair {
namespace {

constexpr float kPatienceSeconds = 3;

}  // namespace

void LoadingAdsCtr::showPgr(std::string placementName, Callback<int> cb) {
    placement = std::move(placementName);
    _cb = std::move(cb);
    setShown(true);
}

void LoadingAdsCtr::onFrame() {
    // Without a waiting callback the readiness check is skipped.
    if (_cb && AdsHelper::Instance->isFull4Show(placement, false, true)) finish(kReady);
}

Routine LoadingAdsCtr::giveUpLater() {
    co_await seconds(kPatienceSeconds);
    finish(kTimedOut);
}

void LoadingAdsCtr::setShown(bool shown) {
    object().setActive(shown);
    object().parent()->setActive(shown);
}

void LoadingAdsCtr::finish(int state) {
    // Hidden first, so that the callback may show it again.
    setShown(false);
    _cb.callOnce(state);
}

}  // namespace funfair
