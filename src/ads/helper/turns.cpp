// AdsHelper: what every full-screen advertisement shares: the on-screen lock, the close, the miss timers, the counts.

#include "ads/ads_helper.h"
#include "ads/helper/show_counts.h"
#include "analytics/apps_flyer_helper_script.h"
#include "analytics/firebase_helper.h"
#include "engine/net/http.h"
#include "foundation/device/game_helper.h"
#include "foundation/startup/launcher.h"
#include "foundation/util/main_thread_queue.h"

namespace funfair {
namespace {

/// After this long the lock is taken to belong to an advertisement whose close was lost.
constexpr int kLockMillis = 30000;
constexpr float kMissSeconds = 3;
constexpr float kCoverCloseSeconds = 1;

constexpr StoredInt countTotalShowAds{"mem_count_to_show"};
constexpr StoredInt kLastScoreMark{"point_last_log_vipads"};
constexpr double kPointsForGift = 3;
constexpr double kPointsForFull = 2;

}  // namespace

void AdsHelper::setIsAdsShowing(bool isshow) {
    // Holds are counted. The floor at zero absorbs a release without a hold, which would otherwise
    // make the next hold look like none.
    count4AdShowing = std::max(0, count4AdShowing + (isshow ? 1 : -1));
    if (GameHelper::instance) GameHelper::instance->setFlagAdShowing();
}

// Not a pure question: once the lock is 30 seconds old, asking drops one hold and lets the caller
// through. At 12 seconds it refuses and changes nothing.
bool AdsHelper::passesLock() {
    if (count4AdShowing <= 0) return true;
    if (now() - tShowAdsCheckContinue_ < kLockMillis) return false;
    setIsAdsShowing(false);
    return true;
}

/// What the start of a first and of a second interstitial have in common.
void AdsHelper::whenShowFullOk(bool isShowLoad, bool isSetTimeFull, bool isFullImageReTime) {
    isShowFulled = true;
    setIsAdsShowing(true);
    // Marks the turn as an interstitial's, so onclickCloseFullGift reports to callbackFullShow_; 1
    // would send it to callbackGiftShow_.
    typeFullGift_ = 0;
    showTransFullGift();
    if (isSetTimeFull) {
        // tShowAdsCheckContinue_ is what passesLock measures the age of the lock from.
        tFullImageShow_ = tShowAdsCheckContinue_ = now();
        if (!isFullImageReTime) tFullShow_ = tFullImageShow_;
    }
    if (isShowLoad) Launcher::instance->showWait4ShowFull();
}

void AdsHelper::hideCover() {
    if (bgFullGift) bgFullGift->setActive(false);
}

void AdsHelper::closeWaitOverlay() {
    Launcher::instance->closeWaitShowFull();
}

void AdsHelper::showTransFullGift() {
    if (!bgFullGift) return;
    hideCover();
    bgFullGift->child(0).setActive(false);
    const auto offerClose = [this] {
        // The cover's first child stays hidden for the first second, then appears if the cover is
        // up by then.
        if (bgFullGift->isActive()) bgFullGift->child(0).setActive(true);
    };
    MainThreadQueue::enqueue({this, offerClose}, kCoverCloseSeconds);
}

// Has two uses. With isCallCb false it hides the cover and restarts clocks, for callers that end
// the turn themselves. With it true, it also releases the lock and reports AdShowFail to whichever
// callback the turn belongs to.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                     bool isfullImgrebytime) {
    hideCover();
    const std::int64_t moment = now();
    if (!isFull) {
        tGiftShow_ = moment;
        if (isFull2) tFull2Show_ = moment;
    } else if (isSetTimeFull) {
        tFullImageShow_ = moment;
        if (!isfullImgrebytime) tFullShow_ = moment;
        // For a second interstitial this sets tFullShow_ even when isfullImgrebytime has just kept
        // it from being set.
        if (isFull2) tFullShow_ = tFull2Show_ = moment;
    }
    if (!isCallCb) return;

    // Released before the callback, so that a show started from it does not meet this turn's hold.
    setIsAdsShowing(false);
    if (typeFullGift_ == 1) {
        markGiftEnded();
        callbackGiftShow_(AdShowFail);
    } else {
        markFullEnded();
        callbackFullShow_(AdShowFail);
    }
}

// The miss timer is not stopped here; setting the flag makes it do nothing when it fires.
void AdsHelper::markFullEnded() {
    isFullCallMissCallback_ = true;
    statusCheckAdsFullErr = Watch::Idle;
    closeWaitOverlay();
}

void AdsHelper::markGiftEnded() {
    isGiftCallMissCallback_ = true;
    statusCheckAdsGiftErr = Watch::Idle;
}

/// Counts a close. True, with the lock released, if it was the turn's last.
bool AdsHelper::endsTurn() {
    // From 2, the first close leaves 1 and returns false; the second reaches 0 and releases the
    // lock.
    if (--statusAds2_ > 0) return false;
    setIsAdsShowing(false);
    return true;
}

// Game time stands still during an advertisement, so an earlier show's timer may still be running: it must not cut
// this one's short.
void AdsHelper::armFullMissTimer() {
    isFullCallMissCallback_ = false;
    fullMissTimer_.stop();
    fullMissTimer_ = after(kMissSeconds, [this] { waitCheckCallbackFullErr(); });
}

void AdsHelper::armGiftMissTimer() {
    isGiftCallMissCallback_ = false;
    giftMissTimer_.stop();
    giftMissTimer_ = after(kMissSeconds, [this] { waitCheckCallbackGiftErr(); });
}

void AdsHelper::waitCheckCallbackFullErr() {
    // The timer and endWatch can both arrive here. The exchange lets the first through and
    // silences the other until armFullMissTimer clears the flag.
    if (!std::exchange(isFullCallMissCallback_, true)) callbackFullShow_(AdShowMissCallback);
}

void AdsHelper::waitCheckCallbackGiftErr() {
    if (!std::exchange(isGiftCallMissCallback_, true)) callbackGiftShow_(AdShowMissCallback);
}

// Both kinds are checked, as an interstitial and a rewarded advertisement may wait on the same
// watch. Each is set to Idle before its callback runs, so a watch set by that callback is not
// overwritten.
void AdsHelper::endWatch(Watch watch) {
    if (statusCheckAdsFullErr == watch) {
        statusCheckAdsFullErr = Watch::Idle;
        waitCheckCallbackFullErr();
    }
    if (statusCheckAdsGiftErr == watch) {
        statusCheckAdsGiftErr = Watch::Idle;
        waitCheckCallbackGiftErr();
    }
}

void AdsHelper::logIfOffline(const std::string& event) {
    if (!Http::isReachable()) FirebaseHelper::logEvent(event);
}

void AdsHelper::logCountTotal() {
    const int count = countOneMore(countTotalShowAds);
    const std::string event = fmt::format("show_ads_total_{:03}", count);
    FirebaseHelper::logEvent(event);
    // AppsFlyer gets a selection: counts 3, 5, 15 and the multiples of ten. The number is padded
    // to three digits, so 7 becomes 007, while 1234 keeps all four.
    if (count == 3 || count == 5 || count == 15 || count % 10 == 0) AppsFlyerHelperScript::logEvent(event);
}

void AdsHelper::checkLogVipAds() {
    const int score = maths::truncate(kPointsForGift * kGiftShows.get() + kPointsForFull * kFullShows.get());
    if (score <= lowPoint4LogVipAds) return;
    // Rounds the score down to a whole step. Four rewarded advertisements and five interstitials
    // score 12 + 10 = 22; with a step of 10 the mark is 20, logged as SR_020. Scores up to 29 then
    // give the same mark and log nothing. The step must not be zero.
    const int mark = score / stepPoint4LogVipAds * stepPoint4LogVipAds;
    if (mark == kLastScoreMark.get()) return;
    kLastScoreMark.set(mark);
    FirebaseHelper::logEvent(fmt::format("SR_{:03}", mark));
}

}  // namespace funfair
