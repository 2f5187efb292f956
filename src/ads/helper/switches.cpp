// AdsHelper: everything that turns advertisements off.

#include "ads/ads_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "foundation/device/game_helper.h"
#include "foundation/server/api_manager.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

constexpr std::int64_t kMillisInMinute = 60000;
constexpr std::int64_t kSecondsInHour = 3600;

// These three belong together. The first is a set of bits; the other two, the length in hours and
// the start in seconds, count while kRemovedForATime is among the bits.
constexpr StoredInt kRemovedBits{"key_mem_rm_ads"};
constexpr StoredInt kRemovedHours{"key_mem_rm_time_ads"};
constexpr StoredInt kRemovedSince{"key_mem_rm_timebuy_ads"};
/// A purchase time no later than this is not a date, and means now.
constexpr int kLatestNonDate = 9999;
constexpr float kExpiryCheckSeconds = 5;

constexpr StoredInt kNoAdsSinceMinute{"time_start_noads_fi"};
constexpr int kNoAdsMinutes = 240;

constexpr StoredInt kIntervalMinutes{"ads_remove_inval"};
constexpr StoredInt kIntervalStartMinute{"ads_remove_inval_tbegin"};
constexpr int kMostClockRequests = 4;
constexpr float kClockRetrySeconds = 60;

/// A negative value is damage, and stands for no purchase.
int removedBits() {
    return std::max(0, kRemovedBits.get());
}

}  // namespace

// Calling isRemoveAds here also refreshes the cached times that onFrame needs to end a timed
// removal.
bool AdsHelper::isBarred(int format) const {
    return isRemoveAds(0) || withdrawn_ || isNoAdsTime() || isDisableAds(format);
}

// A set bit means that the format is on. With a mask of 5, binary 101, formats 0 and 2 are on and
// format 1 is off.
bool AdsHelper::isDisableAds(int flag) const {
    return (currentConfig.maskAdsStatus & (1 << flag)) == 0;
}

void AdsHelper::hideAllBanners() {
    hideBanner();
    hideBannerCollapse();
    hideBannerRect();
}

void AdsHelper::withdrawAds() {
    // The exchange makes a second call do nothing. As withdrawn_ stays true, resetAdsTime does not
    // switch the open advertisements back on.
    if (std::exchange(withdrawn_, true)) return;
    GameHelper::setRemoveAds4OpenAds(true);
    hideAllBanners();
    AdCanvasHelper::freeAll();
}

// Besides answering, it keeps the cached times in step with the store: cleared without a timed
// removal, read once when there is one. With flagCheckGift at 1, only kRemovedAll and
// kRemovedBySubscription count, so a timed removal does not bar what is asked about that way.
bool AdsHelper::isRemoveAds(int flagCheckGift) {
    const int bits = removedBits();
    if (instance && !(bits & kRemovedForATime)) {
        instance->flagTimeRmAd_ = instance->timeRmAd_ = 0;
    } else if (instance && instance->flagTimeRmAd_ <= 0) {
        instance->flagTimeRmAd_ = kRemovedSince.get();
        instance->timeRmAd_ = kRemovedHours.get() * kSecondsInHour;
    }
    return (flagCheckGift == 1 ? bits & (kRemovedAll | kRemovedBySubscription) : bits) != 0;
}

// With hours given, the flag passed in is replaced by kRemovedForATime. A new timed removal
// replaces the old one and does not extend it: buying 24 hours with 10 left gives 24 from the new
// start, not 34.
void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    if (flag <= 0) return;
    if (timeRemoveHours > 0) {
        if (timeBuy <= kLatestNonDate) timeBuy = static_cast<int>(now() / 1000);
        if (instance) {
            instance->flagTimeRmAd_ = timeBuy;
            instance->timeRmAd_ = timeRemoveHours * kSecondsInHour;
        }
        kRemovedHours.set(timeRemoveHours);
        kRemovedSince.set(timeBuy);
        flag = kRemovedForATime;
    }
    // The new bit is added to the stored ones, so an earlier purchase of another kind survives.
    kRemovedBits.set(removedBits() | flag);
    GameHelper::setRemoveAds4OpenAds(true);
    if (instance) instance->hideAllBanners();
}

std::int64_t AdsHelper::timePurchaseRemoveAdWithTime() {
    // Widened before multiplying, as a present-day time in milliseconds does not fit in an int.
    return removedBits() > 0 ? kRemovedSince.get() * std::int64_t{1000} : 0;
}

void AdsHelper::resetAdsSub() {
    kRemovedBits.set(removedBits() & ~kRemovedBySubscription);
}

void AdsHelper::onFrame() {
    if (flagTimeRmAd_ <= 0 || timeRmAd_ <= 0) return;
    time4CheckTimeRm_ += Time::delta();
    if (time4CheckTimeRm_ < kExpiryCheckSeconds) return;
    time4CheckTimeRm_ = 0;
    // Both sides are in seconds. Two hours are 7200, so a removal that began at 1000 ends at the
    // first check from 8200 on.
    if (now() / 1000 - flagTimeRmAd_ >= timeRmAd_) resetAdsTime();
}

void AdsHelper::resetAdsTime() {
    flagTimeRmAd_ = timeRmAd_ = 0;
    kRemovedSince.set(0);
    kRemovedHours.set(0);
    kRemovedBits.set(removedBits() & (kRemovedForGood | kRemovedAll | kRemovedBySubscription));
    // Reads the bits again after the write above, so open advertisements come back only if no
    // other removal is left.
    if (removedBits() == 0 && !withdrawn_) GameHelper::setRemoveAds4OpenAds(false);
}

void AdsHelper::setStartTimeNoAds() {
    kNoAdsSinceMinute.set(static_cast<int>(now() / kMillisInMinute));
}

bool AdsHelper::isNoAdsTime() {
    // With a start at minute 1000, this is true up to and including minute 1240 and false from
    // 1241.
    return now() / kMillisInMinute - kNoAdsSinceMinute.get() <= kNoAdsMinutes;
}

// The server's time and the device's time at that moment are stored as a pair, in minutes.
// isRemoveAdsInterval needs both from the same reading.
void AdsHelper::takeOnlineTime(std::int64_t millis) {
    Launcher::instance->timeOnline = static_cast<int>(millis / kMillisInMinute);
    Launcher::instance->timeWhenGetOnline = static_cast<int>(now() / kMillisInMinute);
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, Callback<bool> result) {
    const auto onTime = [=, this](bool status, std::int64_t millis) {
        // The caller hears the result before anything is stored, so a callback that asks
        // isRemoveAdsInterval still sees the earlier state. Without a server time no interval
        // begins.
        result(status);
        if (!status) return;
        // Must come before the start is stored below, which is read back from timeOnline.
        takeOnlineTime(millis);
        kIntervalMinutes.set(maths::truncate(timeIntervalInHour * 60.0));
        kIntervalStartMinute.set(Launcher::instance->timeOnline);
    };
    server::ApiManager::instance->getTimeOnline({this, onTime});
}

void AdsHelper::checkRemoveAdsInterval() {
    if (kIntervalMinutes.get() <= 0) return;
    ++countTryCheckRemoveInterval_;
    const auto onTime = [this](bool status, std::int64_t millis) {
        if (status) return takeOnlineTime(millis);
        // Requests one to three are repeated a minute after they fail; a failure of the fourth
        // ends the attempts.
        if (countTryCheckRemoveInterval_ >= kMostClockRequests) return;
        after(kClockRetrySeconds, [this] { checkRemoveAdsInterval(); });
    };
    server::ApiManager::instance->getTimeOnline({this, onTime});
}

// The server's time fixes the end, and the device clock measures just the minutes since the
// reading. With a start at 1000, a length of 120 and a reading at 1050, 70 minutes are left; 10
// minutes later 10 < 70 holds and the removal still applies. Without a reading the answer is
// false.
bool AdsHelper::isRemoveAdsInterval() const {
    const Ref<Launcher> sdk = Launcher::instance;
    if (kIntervalMinutes.get() <= 0 || sdk->timeOnline <= 0) return false;
    const std::int64_t sinceReading = now() / kMillisInMinute - sdk->timeWhenGetOnline;
    const std::int64_t leftAtReading =
        std::int64_t{kIntervalStartMinute.get()} + kIntervalMinutes.get() - sdk->timeOnline;
    return sinceReading > 0 && sinceReading < leftAtReading;
}

}  // namespace funfair
