// AdsAdmobMy: what it tells analytics, and the start-up object, of payments and clicks.

#include "ads/admob/revenue.h"

#include "ads/adapters/show_counters.h"
#include "ads/admob/ads_admob_my.h"
#include "analytics/firebase_helper.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

using namespace show_counters;

// One row for each paid event that is reported alike: where to listen, the number analytics knows
// the format by, and which counter to raise under which label. Member pointers let the table be a
// constant, with the bridge and the adapter supplied only when it is used.
struct PaidFormat {
    FormatEvents BridgeEvents::*events;
    PaidAdType type;
    void (*count)(std::string_view kind);
    const char* kind;
    /// A second interstitial earns, but is not counted.
    bool AdsBase::*isSecond = nullptr;
};

constexpr PaidFormat kPaidFormats[] = {
    {&BridgeEvents::onOpenAd, PaidAdType::OpenAd, countInterstitial, "0_oad", &AdsBase::isOpenAd2},
    {&BridgeEvents::onBn, PaidAdType::Banner, countBanner, "nm_0"},
    {&BridgeEvents::onBnCl, PaidAdType::Collapsible, countBanner, "cl_0"},
    {&BridgeEvents::onBnRect, PaidAdType::Rectangle, countBanner, "rect_0"},
    {&BridgeEvents::onNativeCl, PaidAdType::NativeCollapsible, countNative, "cl"},
    {&BridgeEvents::onNativeFull, PaidAdType::NativeFull, countInterstitial, "0_nt", &AdsBase::isFullNative2},
    {&BridgeEvents::onInterstitial, PaidAdType::Interstitial, countInterstitial, "0", &AdsBase::isFull2},
    {&BridgeEvents::onReward, PaidAdType::Rewarded, countRewarded, "0"},
};

/// The plug-in's unit of money is a thousandth of the native loader's.
constexpr std::int64_t kPluginUnitsPerMicro = 1000;

}  // namespace

// The enumerator's own value is what goes out, 10 for OpenAd for instance, so renumbering
// `PaidAdType` would change the reports. The amount is expected in the plug-in's unit, despite the
// name `valueMicros`.
void logAdmobPayment(PaidAdType type, const AdReport& report) {
    FirebaseHelper::logEventAdsPaidAdmob(static_cast<int>(type), report.adsId, report.precisionType,
                                         report.currencyCode, report.valueMicros);
}

void AdsAdmobMy::reportRevenue(BridgeEvents& events) {
    for (const PaidFormat& format : kPaidFormats) {
        // Holding the row by reference is sound because the table has static storage and outlives
        // the listener.
        subscriptions_.add((events.*format.events).paid, [this, &format](const AdReport& report) {
            logAdmobPayment(format.type, report);
            // A row without a flag is counted every time. With one, the flag is read as the
            // payment arrives: while `isFull2` is set, an interstitial is logged but not counted.
            if (!format.isSecond || !(this->*format.isSecond)) format.count(format.kind);
        });
    }
    // The native loader pays in the larger unit, so its 2500 is logged as 2500000, in line with
    // the plug-in's reports.
    const auto onNativePaid = [this](const NativeAdLoader::Payment& payment) {
        logAdmobPayment(PaidAdType::Interstitial, {.adsId = nativeId,
                                                   .precisionType = payment.precisionType,
                                                   .currencyCode = payment.currencyCode,
                                                   .valueMicros = payment.valueMicros * kPluginUnitsPerMicro});
        countNative("0");
    };
    natives_.onPaid = {this, onNativePaid};
}

/// So that no app-open advertisement greets a player who comes back from the advertiser.
void AdsAdmobMy::reportClicks(BridgeEvents& events) {
    // Taking any arguments lets one handler serve both the banners' clicks, which carry a report,
    // and the native ones, which carry nothing.
    const auto onClick = [](auto&&...) { Launcher::instance->onClickAd(); };
    for (FormatEvents* banner : {&events.onBn, &events.onBnCl, &events.onBnRect}) {
        subscriptions_.add(banner->click, onMainThread<const AdReport&>({this, onClick}));
    }
    natives_.onClicked = {this, onClick};
}

void AdsAdmobMy::reportNativeFull(FormatEvents& events) {
    subscriptions_.add(events.loaded, [this](const AdReport& report) {
        // This asks for the exact name, without the fallback to a default that
        // `getPlacementNativeFull` makes.
        FirebaseHelper::logEvent(dictionaryPlacementNativeFull.contains(report.placement) ? "admob_nt_rq1"
                                                                                          : "admob_nt_rq2");
    });
    subscriptions_.add(events.impression, [](const AdReport&) { FirebaseHelper::logEvent("admob_nt_imp"); });
    const auto onClick = [this](const AdReport&) {
        // The flag is read when the handler runs on the main thread, so the event's name follows
        // the state at that moment.
        FirebaseHelper::logEvent(isFullNative2 ? "show_ads_full2_nt_click" : "show_ads_full_nt_click");
    };
    subscriptions_.add(events.click, onMainThread<const AdReport&>({this, onClick}));
}

}  // namespace funfair
