/*
 * Covers the screen while an interstitial loads, and reports whether it became ready in time.
 * Activating the object starts the timer through `onEnable`, and `onFrame` polls meanwhile; both
 * end in `finish`.
 */
#include "ads/overlays/loading_ads_controller.h"

#include "ads/ads_helper.h"

namespace funfair {
namespace {

constexpr float kPatienceSeconds = 3;

}  // namespace

void LoadingAdsController::showPgr(std::string placementName, Callback<int> cb) {
    // Placement and callback are set before activation, because the polling and the timer it
    // starts read them.
    placement_ = std::move(placementName);
    callback_ = std::move(cb);
    setShown(true);
}

void LoadingAdsController::onFrame() {
    if (callback_ && AdsHelper::instance->isFull4Show(placement_, false, true)) finish(kReady);
}

Routine LoadingAdsController::giveUpLater() {
    co_await seconds(kPatienceSeconds);
    finish(kTimedOut);
}

void LoadingAdsController::setShown(bool shown) {
    object().setActive(shown);
    object().parent()->setActive(shown);
}

void LoadingAdsController::finish(int state) {
    // Hidden first, so that the callback may show it again.
    setShown(false);
    callback_.callOnce(state);
}

}  // namespace funfair
