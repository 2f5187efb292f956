// InappHelper: consumables that pay out once a day for a period.

#include <algorithm>

#include "foundation/server/api_manager.h"
#include "foundation/settings/settings_store.h"
#include "foundation/startup/launcher.h"
#include "foundation/util/saturating.h"
#include "purchases/handle_sub.h"
#include "purchases/inapp_helper.h"

namespace funfair {
namespace {

// With the counter starting at 0, failures 1, 2 and 3 each lead to another try a minute later, and
// failure 4 gives up.
constexpr int kMostAttempts = 4;
constexpr float kRetrySeconds = 60;
constexpr std::int64_t kMillisPerMinute = 60'000;

// A purchase day of 0 means that no period is running; payOut() sets it when the period is over.
bool isPayingOut(const PkgObject& pack) {
    return pack.typeInapp == InappType::Consumable && pack.periodSub > 0 && pack.dayPurchased > 0;
}

void payOut(PkgObject& pack, int today) {
    SettingsStore& prefs = SettingsStore::instance();
    const int daysSincePurchase = today - pack.dayPurchased;
    // A last reward later than today, as after a step back in the date, also counts as received,
    // so nothing is paid until the date has passed it.
    const int lastReward = prefs.getInt(pack.rewardDayKey(), 0);
    // A pack with a period of 7 bought on day 100 pays on days 100 to 106, announced as days 1 to
    // 7, and ends on day 107. Days without a check are not made up for.
    if (daysSincePurchase >= pack.periodSub) {
        Log::debug("mysdk: IAP checkFakeSub pack:{} daybuy={} out of date", pack.id, pack.dayPurchased);
        pack.dayPurchased = 0;
        prefs.setInt(pack.purchaseDayKey(), 0);
    } else if (lastReward >= today) {
        Log::debug("mysdk: IAP checkFakeSub pack:{} daybuy={} dayrcv={} has rcv", pack.id, pack.dayPurchased,
                   lastReward);
    } else {
        Log::debug("mysdk: IAP checkFakeSub pack:{} daybuy={} rcv day={}", pack.id, pack.dayPurchased,
                   daysSincePurchase);
        // The books are written before the callback, so a check started from inside it finds
        // today's reward already given.
        pack.dayReceiveFakeSub = today;
        pack.countReceiveDaily = saturatingAdd(pack.countReceiveDaily, 1);
        prefs.setInt(pack.rewardCountKey(), pack.countReceiveDaily);
        prefs.setInt(pack.rewardDayKey(), pack.dayReceiveFakeSub);
        InappHelper::fakeSubDailyCallback(pack.id, daysSincePurchase + 1);
    }
}

}  // namespace

void InappHelper::checkTime4FakeSub() {
    Log::debug("mysdk: IAP checkTime4FakeSub");
    ++countTryCheckFakeSub_;
    // Spares the server a request when no pack could pay out.
    if (std::ranges::none_of(listCurrent_.listWithId, [](const auto& entry) { return isPayingOut(*entry.second); }))
        return;
    // A server time that is already known is used again; 0 or less means that it has yet to be
    // fetched.
    if (Launcher::instance->timeOnline > 0) return checkFakeSub();
    server::ApiManager::instance->getTimeOnline({this, &InappHelper::onTimeOnline});
}

void InappHelper::onTimeOnline(bool ok, std::int64_t millis) {
    if (ok) {
        Launcher::instance->timeOnline = static_cast<int>(millis / kMillisPerMinute);
        Launcher::instance->timeWhenGetOnline = static_cast<int>(realUnixSeconds() / 60);
        checkFakeSub();
    } else if (countTryCheckFakeSub_ < kMostAttempts) {
        after(kRetrySeconds, [this] { checkTime4FakeSub(); });
    }
}

void InappHelper::checkFakeSub() {
    const int minutes = Launcher::instance->timeOnline;
    // The constant is 64 bits wide, which keeps the product from overflowing an int.
    const Calendar date = Calendar::fromUnixMillis(minutes * kMillisPerMinute);
    // Stored day numbers count every year as 365 days.
    const int today = date.year * 365 + date.dayOfYear;
    Log::debug("mysdk: IAP checkFakeSub curr day={}:{}", minutes, today);
    for (const auto& [id, pack] : listCurrent_.listWithId) {
        if (isPayingOut(*pack)) payOut(*pack, today);
    }
}

}  // namespace funfair
