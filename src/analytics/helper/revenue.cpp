// FirebaseHelper: what each impression earned, for the attribution and analytics services.

#include "analytics/firebase_helper.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "platform/attribution.h"
#include "platform/registry.h"

namespace funfair {
namespace {

using Mediation = AttributionClient::Mediation;

/// Revenue is summed, and reported again each time the sum reaches this many dollars.
constexpr float valueDailyAdRevenue = 0.003f;
// Seconds before an impression is logged, depending on whether the helper is ready.
constexpr float kWaitWhenReady = 0.005f;
constexpr float kWaitWhenNotReady = 3;

constexpr const char* kAdmobNetwork = "googleadmob";
constexpr const char* kDollars = "USD";

/// Each source has a stored total: AdMob's in its own units, the others' in dollars.
const char* totalKey(Mediation source) {
    // AdMob's total is kept before division by admobRevenueDivide, so addUpAndLog must divide it
    // before adding it to the others.
    if (source == Mediation::GoogleAdMob) return "mem_paid_admob_ltv";
    return source == Mediation::IronSource ? "mem_paid_iron_ltv" : "mem_paid_max_ltv";
}
// Summing and clearing both go through this list. A source left out would gather a total that is
// neither counted nor reset.
constexpr Mediation kSources[] = {Mediation::ApplovinMax, Mediation::IronSource, Mediation::GoogleAdMob};

const char* admobFormatName(int typeAds) {
    // Other numbers give an empty format name; the impression is reported all the same.
    switch (typeAds) {
        case 0: return "banner";
        case 1: return "cl";
        case 2: return "rect";
        case 3: return "ntfull";
        case 4: return "full";
        case 5: return "gift";
        case 10: return "openad";
        case 11: return "native";
        default: return "";
    }
}

}  // namespace

// One impression on its way from the three entry points to addUpAndLog. It is filled by position,
// so the order of the fields matters.
struct FirebaseHelper::Impression {
    Mediation source;
    std::string platform, network, unitName, format;
    // What is reported and summed. For AdMob it is the scaled value after division; for the other
    // sources it equals `amount`.
    double dollars = 0;
    /// The same in the unit of the source's total.
    double amount = 0;
};

void FirebaseHelper::setRevenueDivisor(int divisor) {
    // Zero must be kept out because revenue is divided by this number, and a negative one would
    // turn earnings into losses.
    if (divisor <= 0) return Log::warning("mysdk: fir ad_va_divide={} is ignored", divisor);
    Settings::setInt("ad_va_divide", divisor);
    // Takes effect at once, also for the AdMob total already stored, since that is divided only
    // when it is summed.
    admobRevenueDivide = divisor;
}

void FirebaseHelper::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                          const std::string& currencyCode, std::int64_t rvalueMicros) {
    Log::debug(
        "mysdk: fir logEventAdsPaidAdmob typeAds={}, adunitId={}, precisionType={}, currencyCode={} valueMicros={}",
        typeAds, adunitId, precisionType, currencyCode, rvalueMicros);
    // In floating point, which is exact for any real amount and cannot overflow on an absurd one.
    const double scaled = std::trunc(static_cast<double>(rvalueMicros) * perPostAdVa / 100);
    // perPostAdVa is a percentage. With 50, a value of 4501 is scaled to 2250 after truncation,
    // and a divisor of 1000000 makes that 0.00225.
    const double real = scaled / admobRevenueDivide;
    const std::string format = admobFormatName(typeAds);

    // This setting governs the attribution service only; the analytics event below is sent either
    // way.
    if (isLogAdmobRevenueAppsFlyer != 1) {
        Log::debug("mysdk: fir logEventAdsPaidAdmob not post to AF");
    } else {
        // A failure here is logged and goes no further, so that the impression still reaches the
        // analytics service and the total.
        try {
            platform::get<AttributionClient>().logAdRevenue(kAdmobNetwork, Mediation::GoogleAdMob, real, currencyCode,
                                                            {{"ad_unit", adunitId}, {"ad_type", format}});
        } catch (const std::exception& failure) {
            Log::warning("mysdk: fir logEventAdsPaidAdmob post to AF Exception={}", failure.what());
        }
    }
    // Passes both figures: `real` for the reports, `scaled` for the stored total.
    logEventAdsPaid({Mediation::GoogleAdMob, "admob", "admob", adunitId, format, real, scaled});
}

void FirebaseHelper::logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                         const std::string& adunitName, const std::string& adFormat, double revenue,
                                         const std::string& countryCode, const std::string& netPlacement) {
    // The share to report, in percent: with perPostAdVa at 50, a revenue of 0.02 counts as 0.01.
    // Unlike AdMob's value it is not truncated.
    const double newva = perPostAdVa * revenue / 100;
    Log::debug(
        "mysdk: firhelper logEventAdsPaidIron adunitId={}, adSource={}, adunitName={}, adformat={}, revenue={}, "
        "newva={}, countrycode={}, netplacement={}",
        adunitId, adSource, adunitName, adFormat, revenue, newva, countryCode, netPlacement);
    // The network name is put in lower case because logMediatedRevenue searches it for "google"
    // and "admob". The last two figures are the same, as this source's total is in dollars.
    logMediatedRevenue(
        {Mediation::IronSource, "ironSource", strings::lower(adSource), adunitName, adFormat, newva, newva}, adunitId,
        adunitName, countryCode, netPlacement);
}

void FirebaseHelper::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                        const std::string& adSource, const std::string& adFormat, double revenue,
                                        const std::string& countryCode, const std::string& netPlacement) {
    const double newva = perPostAdVa * revenue / 100;
    Log::debug(
        "mysdk: fir logEventAdsPaidMax adunitId={}, adUnitIdentifier={}, adSource={}, adformat={}, revenue={}, "
        "newva={}, countrycode={}, netplacement={}",
        adunitId, adUnitIdentifier, adSource, adFormat, revenue, newva, countryCode, netPlacement);
    // The unit identifier serves as the unit name in analytics, and the format also as the
    // "ad_type" for attribution.
    logMediatedRevenue(
        {Mediation::ApplovinMax, "AppLovin", strings::lower(adSource), adUnitIdentifier, adFormat, newva, newva},
        adunitId, adFormat, countryCode, netPlacement);
}

void FirebaseHelper::logMediatedRevenue(const Impression& impression, const std::string& adunitId,
                                        const std::string& adType, const std::string& countryCode,
                                        const std::string& netPlacement) {
    auto& attribution = platform::get<AttributionClient>();
    // Sent at once, while the analytics part waits in logEventAdsPaid.
    attribution.logAdRevenue(
        impression.network, impression.source, impression.dollars, kDollars,
        {{"ad_unit", adunitId}, {"ad_type", adType}, {"country", countryCode}, {"placement", netPlacement}});
    const bool isAdmob =
        strings::contains(impression.network, "google") || strings::contains(impression.network, "admob");
    // With this setting on, an impression filled by Google's network is reported a second time,
    // with AdMob as the mediation. The stored totals still get it once, through the call below.
    if (isAdmob && isLogAdmobRevenueAppsFlyerinMe == 1) {
        attribution.logAdRevenue(kAdmobNetwork, Mediation::GoogleAdMob, impression.dollars, kDollars,
                                 {{"ad_unit", adunitId}, {"ad_type", adType}});
    }
    logEventAdsPaid(impression);
}

void FirebaseHelper::logEventAdsPaid(const Impression& impression) {
    // The wait runs on the instance, so without one the impression is dropped.
    if (!instance) return;
    // Even when ready, the work is put off briefly instead of being done within this call. The
    // impression is captured by copy, since the reference may be gone by then.
    instance->after(isReady() ? kWaitWhenReady : kWaitWhenNotReady, [impression] {
        // Readiness is checked again after the wait. If it is still lacking, the impression is
        // dropped and not tried again.
        if (isReady()) addUpAndLog(impression);
    });
}

void FirebaseHelper::addUpAndLog(const Impression& impression) {
    // Starts with this impression, which is not in any stored total yet.
    double sum = impression.dollars;
    for (Mediation source : kSources) {
        const double total = Settings::getFloat(totalKey(source));
        sum += source == Mediation::GoogleAdMob ? total / admobRevenueDivide : total;
    }
    // Compared as floats, because the limit is a float and rounding could otherwise set a sum of
    // 0.003 just below it. With 0.0021 stored and 0.0010 new, the sum of 0.0031 is due.
    const bool isDue = static_cast<float>(sum) >= valueDailyAdRevenue;
    if (isDue) {
        // The sum about to be reported includes this impression, so it is not stored as well;
        // otherwise it would count again next time.
        for (Mediation source : kSources) Settings::setFloat(totalKey(source), 0);
    } else {
        const char* key = totalKey(impression.source);
        // Only the impression's own source grows, in that source's unit.
        Settings::setFloat(key, static_cast<float>(Settings::getFloat(key) + impression.amount));
    }

    using Client = AnalyticsClient;
    // Sent for each impression that gets here, with its own dollars and not the sum.
    platform::get<Client>().logEvent("ad_impression", {{Client::kAdPlatform, impression.platform},
                                                       {Client::kAdSource, impression.network},
                                                       {Client::kAdUnitName, impression.unitName},
                                                       {Client::kAdFormat, impression.format},
                                                       {Client::kValue, impression.dollars},
                                                       {Client::kCurrency, kDollars}});
    // Uses the sum worked out above, as the stored totals have been cleared by now.
    if (isDue) logEventTroasAdrevenue(sum);
}

void FirebaseHelper::logEventTroasAdrevenue(double ltv) {
    // Despite the event's name no date plays a part: addUpAndLog calls this whenever its sum
    // reaches the limit, which may be several times a day.
    platform::get<AnalyticsClient>().logEvent("Daily_Ads_Revenue",
                                              {{AnalyticsClient::kValue, ltv}, {AnalyticsClient::kCurrency, kDollars}});
}

}  // namespace funfair
