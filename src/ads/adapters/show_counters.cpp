/*
 * Logs an impression at two levels of detail: the format's event, then that name with the kind
 * after it. The full-screen formats first add to a total that they share.
 */
#include "ads/adapters/show_counters.h"

#include "analytics/firebase_helper.h"

namespace funfair::show_counters {
namespace {

void count(const std::string& event, std::string_view kind) {
    FirebaseHelper::logEvent(event);
    FirebaseHelper::logEvent(fmt::format("{}_{}", event, kind));
}

// A rewarded "3" logs show_ads_total_imp, show_ads_reward_imp and show_ads_reward_imp_3, in that
// order.
void countFullScreen(const std::string& event, std::string_view kind) {
    FirebaseHelper::logEvent("show_ads_total_imp");
    count(event, kind);
}

}  // namespace

void countBanner(std::string_view kind) {
    count("show_ads_bn", kind);
}

void countInterstitial(std::string_view kind) {
    countFullScreen("show_ads_full_imp", kind);
}

void countRewarded(std::string_view kind) {
    countFullScreen("show_ads_reward_imp", kind);
}

void countNative(std::string_view kind) {
    count("show_ads_nt", kind);
}

}  // namespace funfair::show_counters
