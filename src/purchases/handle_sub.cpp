/*
 * Keeps the state of subscriptions in the stored settings and works out which rewards are due.
 * checkStartSub() has to run first: it fills listSubs_ with the catalogue's subscriptions that are
 * still active. checkHandSub() then takes each from awaiting its first reward to running and
 * finally to ended, saving every change before any reward is announced. Times are Unix seconds,
 * but whether a new day has begun is judged by the local calendar.
 */
#include "purchases/handle_sub.h"

#include <tuple>

#include "ads/ads_helper.h"
#include "engine/core/strings.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/settings_store.h"
#include "foundation/util/sdk_helpers.h"
#include "purchases/inapp_helper.h"

namespace funfair {
namespace {

// Serves the log alone: a shorter text cannot hold three times, and is reported as case 2 instead
// of 1.
constexpr std::string_view kShortestDates = "0,0,0";
/// The last second of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799;

/// The times of a comma-separated text; none at all if one of them is damaged.
std::vector<std::int64_t> parseTimes(std::string_view text) {
    std::vector<std::int64_t> times;
    for (const std::string& piece : strings::split(text, ",")) {
        const std::optional<std::int64_t> time = strings::toInt64(piece);
        // The upper bound also keeps the multiplication by 1000 in localDay() well within 64 bits.
        if (!time || *time < 0 || *time > kLatestTime) return {};
        times.push_back(*time);
    }
    return times;
}

// Tuples compare the year first, so day 300 of 2024 comes before day 2 of 2025.
std::tuple<int, int> localDay(std::int64_t unixSeconds) {
    const Calendar date = Calendar::fromUnixMillis(unixSeconds * 1000, Time::utcOffsetMinutes());
    return {date.year, date.dayOfYear};
}

/// These two give the day of the reward that is due, if one is, and enter it in the books.
std::optional<int> handleFirstSub(SubResultOb& sub) {
    Log::debug("mysdk: inapp HandleSub handleFirstSub:{} status={}, rcv={}", sub.skuId, sub.statusSub,
               sub.countReceive);
    if (sub.statusSub != SubResultOb::kAwaitingFirstReward) return {};
    // The status moves on even if a reward was already counted, so that the daily rewards can take
    // over.
    sub.statusSub = SubResultOb::kRunning;
    const bool isDue = sub.countReceive == 0;
    if (isDue) {
        Log::debug("mysdk: inapp HandleSub handleFirstSub: RCV {}", sub.skuId);
        sub.countReceive = 1;
        // Marks today as paid, which stops handleDailySub() from giving a second reward in the
        // same pass.
        sub.dayDailyReceive = realUnixSeconds();
    }
    sub.saveData();
    return isDue ? std::optional(1) : std::nullopt;
}

std::optional<int> handleDailySub(SubResultOb& sub) {
    Log::debug("mysdk: inapp HandleSub handleDailySub:{} status={}, rcv={}", sub.skuId, sub.statusSub,
               sub.countReceive);
    const std::int64_t now = realUnixSeconds();
    const int period = sub.objectInapp->periodSub;
    // A period of 7 allows a reward while the count is 0 to 6; a negative count gets none.
    if (sub.statusSub <= SubResultOb::kEnded || sub.countReceive < 0 || sub.countReceive >= period) return {};
    // If the clock was set back to an earlier day, nothing is due either.
    if (localDay(sub.dayDailyReceive) >= localDay(now)) return {};

    ++sub.countReceive;
    sub.dayDailyReceive = now;
    Log::debug("mysdk: inapp HandleSub handleDailySub: RCV {} dayDailyRcv={}", sub.skuId, now);
    if (sub.countReceive == period) sub.statusSub = SubResultOb::kEnded;
    sub.saveData();
    // Derived from the purchase date and not from countReceive, so the two can differ after a day
    // without a reward.
    return SdkHelpers::subDay(now, sub.purchaseDate) + 1;
}

}  // namespace

std::int64_t realUnixSeconds() {
    return GameHelper::currentTimeMillisReal() / 1000;
}

void SubResultOb::loadData() {
    const SettingsStore& prefs = SettingsStore::instance();
    statusSub = prefs.getInt(skuId + "_status", kEnded);
    countReceive = prefs.getInt(skuId + "_countRcv", 0);
    const std::string dates = prefs.getString(skuId + "_date", "");
    Log::debug("mysdk: inapp HandleSub loadData {} s={}, c={}, d={}", skuId, statusSub, countReceive, dates);

    // Anything but three sound times resets this to an ended subscription, in memory only; the
    // stored values stay as they are.
    if (const std::vector<std::int64_t> times = parseTimes(dates); times.size() == 3) {
        purchaseDate = times[0];
        purchaseExpire = times[1];
        dayDailyReceive = times[2];
        return checkExpire();
    }
    *this = {.skuId = skuId, .objectInapp = objectInapp};
    Log::debug("mysdk: inapp HandleSub loadData {} {} purchaseDate={} purchaseExpire={} dayDailyRcv={}",
               dates.size() >= kShortestDates.size() ? 1 : 2, skuId, purchaseDate, purchaseExpire, dayDailyReceive);
}

void SubResultOb::saveData() const {
    SettingsStore& prefs = SettingsStore::instance();
    // loadData() reads the times back by position, so both must keep this order.
    const std::string dates = fmt::format("{},{},{}", purchaseDate, purchaseExpire, dayDailyReceive);
    prefs.setInt(skuId + "_status", statusSub);
    prefs.setInt(skuId + "_countRcv", countReceive);
    prefs.setString(skuId + "_date", dates);
    Log::debug("mysdk: inapp HandleSub saveData {} s={}, c={}, d={}", skuId, statusSub, countReceive, dates);
}

void SubResultOb::checkExpire() {
    // The second of purchaseExpire itself already counts as expired.
    if (realUnixSeconds() < purchaseExpire) return;
    statusSub = kEnded;
    saveData();
}

void HandleSub::onCreate() {
    // The first one created stays the instance.
    if (!instance) instance = this;
}

void HandleSub::checkStartSub() {
    Log::debug("mysdk: inapp HandleSub CheckHasSubscription");
    // The list is rebuilt from the settings, so a change that was not saved is lost here.
    listSubs_.clear();
    for (const auto& [id, product] : InappHelper::instance->listCurrent().listWithId) {
        if (product->typeInapp != InappType::Subscription) continue;
        SubResultOb sub{.skuId = id, .objectInapp = product};
        sub.loadData();
        if (sub.statusSub <= SubResultOb::kEnded) continue;
        Log::debug("mysdk: inapp HandleSub CheckHasSubscription add sub={}", id);
        listSubs_[id] = std::move(sub);
    }
}

void HandleSub::checkHandSub() {
    // They are announced afterwards, because whoever grants them may well call back in here.
    std::vector<std::pair<std::string, int>> rewards;
    // All first rewards are handled before the daily ones. A subscription gets at most one reward
    // in a call, since the first marks the day as used.
    for (const auto handle : {handleFirstSub, handleDailySub}) {
        for (auto& [id, sub] : listSubs_) {
            if (const std::optional<int> day = handle(sub)) rewards.emplace_back(id, *day);
        }
    }
    // The ids are copies, so a callback that rebuilds listSubs_ does not disturb this loop.
    for (const auto& [id, day] : rewards) InappHelper::instance->handleSub(id, day);
}

bool HandleSub::isExpired(std::string_view skuid) const {
    const SubResultOb* sub = listSubs_.find(skuid);
    // The clock is consulted as well, because a subscription may run out after loadData() last
    // checked it.
    return !sub || sub->statusSub == SubResultOb::kEnded || realUnixSeconds() >= sub->purchaseExpire;
}

void HandleSub::checkHasSubContainRemoveAds() const {
    for (const auto& [id, sub] : listSubs_) {
        // removeAds is a set of flags, of which only the one for subscriptions matters here. A
        // single active subscription with it is enough to leave things as they are.
        const bool removesAds = (sub.objectInapp->receive.removeAds & AdsHelper::kRemovedBySubscription) != 0;
        if (removesAds && sub.statusSub > SubResultOb::kEnded) return;
    }
    AdsHelper::resetAdsSub();
}

}  // namespace funfair
