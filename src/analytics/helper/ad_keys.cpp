// FirebaseHelper: the remote keys that pace advertisements and name their units.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/ingame/billboards/google_helper.h"
#include "analytics/firebase_helper.h"
#include "analytics/helper/remote_values.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/media_source_type.h"

namespace funfair {
namespace {

using Cf = ObjectAdsConfig;

/// A member of a region's entry, and what it does. A table of them is applied in its own order.
struct Member {
    const char* key;
    // A plain function pointer, so that the tables below can be constexpr; what a row needs beyond
    // the value is fixed by template arguments, not captured.
    void (*apply)(AdsHelper& ads, const Json& value);
};

template <int Cf::*field>
void number(AdsHelper& ads, const Json& value) {
    ads.currentConfig.*field = config::integer(value);
}

// For members sent in seconds. The choice between this and number in a table row fixes the unit
// that the field ends up in.
template <int Cf::*field>
void inSeconds(AdsHelper& ads, const Json& value) {
    ads.currentConfig.*field = config::secondsToMillis(config::integer(value));
}

template <std::string Cf::*field>
void text(AdsHelper& ads, const Json& value) {
    ads.currentConfig.*field = config::text(value);
}

// Keeps the raw text and then calls the config's own parser on the field just written, so the text
// must go in first. The row interval_showfull ends as
// parseIntervalnumoverShow(fullIntervalnumover, true); interval_showcl uses the same parser with
// its own text and false.
template <std::string Cf::*field, auto parse, auto... options>
void parsed(AdsHelper& ads, const Json& value) {
    text<field>(ads, value);
    (ads.currentConfig.*parse)(ads.currentConfig.*field, options...);
}

void nativeOrder(AdsHelper& ads, const Json& value) {
    ads.currentConfig.parseStepNative(config::text(value));
}

void specialConditions(AdsHelper& ads, const Json& value) {
    // Called for its check alone, as the result is dropped. A null skips the check and still
    // reaches parseSpecial.
    if (!value.isNull()) config::members(value);
    ads.currentConfig.parseSpecial(value);
}

void firstOpenLogic(AdsHelper& ads, const Json& value) {
    ads.isNewLogFirstOpen = config::integer(value);
    Settings::setInt("cf_open_newlogic", ads.isNewLogFirstOpen);
}

// Needs a live Launcher. For an install from another source the value is not even read: 0 goes to
// the field and the settings, replacing what an earlier session stored.
void ironSourceLogic(AdsHelper& ads, const Json& value) {
    const bool cameThroughIt = Launcher::instance->mediaType == MediaSourceType::IronSourceInt;
    ads.statusLogicIron = cameThroughIt ? config::integer(value) : 0;
    Settings::setInt("mem_cf_login_iron", ads.statusLogicIron);
}

void nativeFullClicks(AdsHelper& ads, const Json& value) {
    const std::string settings = config::text(value);
    Settings::setString("mem_cf_ntfull_lic", settings);
    // Either adapter may be missing. The settings above hold the text whether or not one is there
    // to take it.
    for (const Ref<AdsBase>& adapter : {ads.adsAdmobMy, ads.adsApplovinMaxMy}) {
        if (adapter) adapter->setConfigNativeFull(settings);
    }
}

// Rows write to the live config one after another. A member that the entry lacks leaves its field
// as it was, so a country's entry that stands after "default" need hold just what differs from it.
// A value that throws leaves the rows above it applied and those below it not.
constexpr Member kPacing[] = {
    {"maskAdsStatus", number<&Cf::maskAdsStatus>},
    {"bnReload", number<&Cf::timeReloadBanner>},
    {"bnChangeCl", number<&Cf::timeChangeCl2Banner>},
    {"bnAutoReload", number<&Cf::timeAutoReloadBanner>},
    {"bnclAutoReload", number<&Cf::timeAutoReloadBannerCl>},
    {"bnclTypeAutoReload", number<&Cf::typeAutoReloadBannerCl>},
    {"fullTotalOfday", number<&Cf::fullTotalOfday>},
    {"fullLevelStart", number<&Cf::fullLevelStart>},
    {"fullSessionStart", number<&Cf::fullSessionStart>},
    {"fullTimeStart", inSeconds<&Cf::fullTimeStart>},
    {"defaultFullNumover", number<&Cf::fullDefaultNumover>},
    {"fullShowPlaying", number<&Cf::fullShowPlaying>},
    {"fullExcluseRun", parsed<&Cf::excludeFullrunning, &Cf::parseExcludeFull>},
    {"fullDeltatime", inSeconds<&Cf::fullDeltatime>},
    {"fullImgDeltatime", inSeconds<&Cf::fullImageDeltatime>},
    {"loadMaxLow", number<&Cf::isLoadMaxLow>},
    {"giftTotalOfday", number<&Cf::giftTotalOfday>},
    {"giftDeltatime", inSeconds<&Cf::giftDeltatime>},
    {"Sdk_version_show_banner", number<&Cf::verShowBanner>},
    {"interval_showfull", parsed<&Cf::fullIntervalnumover, &Cf::parseIntervalnumoverShow, true>},
    {"steplevel_showfull", parsed<&Cf::fullStepLevel, &Cf::parseFullStepLevelShow>},
    {"step_show_banner", parsed<&Cf::stepShowBanner, &Cf::parseStepBn>},
    {"interval_showcl", parsed<&Cf::clIntervalnumover, &Cf::parseIntervalnumoverShow, false>},
    {"step_show_native", nativeOrder},
    {"step_show_full", parsed<&Cf::stepShowFull, &Cf::parseStepFull>},
    {"step_show_gift", parsed<&Cf::stepShowGift, &Cf::parseStepGift>},
    {"special_con", specialConditions},
    {"cf_open_ad_typen", number<&Cf::openAdShowtype>},
    {"cf_open_ad_showat", number<&Cf::openAdShowAt>},
    {"cf_open_ad_show_firstopen", number<&Cf::openAdIsShowFirstOpen>},
    {"cf_open_ad_deltime", number<&Cf::openAdDelTimeOpen>},
    {"cf_open_ad_level_show", number<&Cf::openadLvshow>},
    {"cf_open_ad_wait_first", number<&Cf::openAdTimeWaitShowFirst>},
    {"cf_open_newlogic", firstOpenLogic},
    {"cf_type_myopenad", number<&Cf::typeMyopenAd>},
    {"cf_logic_iron", ironSourceLogic},
};

constexpr Member kSecondInterstitial[] = {
    {"full2LevelStartn", number<&Cf::full2LevelStart>},
    {"full2StartTime", inSeconds<&Cf::full2Starttime>},
    {"full2SessionTime", inSeconds<&Cf::full2Sessiontime>},
    {"full2CountFull", number<&Cf::full2CountFull>},
    {"full2Deltatime", inSeconds<&Cf::full2Deltatime>},
    {"full2TypeShow", number<&Cf::full2TypeShow>},
    {"full2Numover", number<&Cf::full2Numover>},
    {"full2Step", parsed<&Cf::full2StepShow, &Cf::parseStepFull2>},
    {"cf_ntfull_click", nativeFullClicks},
};

// Shares its member names with the Yandex table; the two do not clash because parseAdKeys reads
// each from its own remote object.
constexpr Member kMyTargetLadders[] = {
    {"cf_banner", text<&Cf::mytargetStepFloorEcpmBanner>},
    {"cf_full", text<&Cf::mytargetStepFloorEcpmFull>},
    {"cf_gift", text<&Cf::mytargetStepFloorEcpmGift>},
};

constexpr Member kYandexLadders[] = {
    {"cf_banner", text<&Cf::yandexStepFloorEcpmBanner>},
    {"cf_full", text<&Cf::yandexStepFloorEcpmFull>},
    {"cf_gift", text<&Cf::yandexStepFloorEcpmGift>},
};

// Matched by equality in applyPlacements, so "cf_banner" does not take in "cf_banner_collapse" and
// the order of the rows is free.
constexpr std::pair<std::string_view, std::string Cf::*> kPlacementTexts[] = {
    {"cf_openad", &Cf::adConfigPlacementOpen},
    {"cf_banner", &Cf::adConfigPlacementBanner},
    {"cf_banner_collapse", &Cf::adConfigPlacementCollapse},
    {"cf_banner_rect", &Cf::adConfigPlacementRect},
    {"cf_native", &Cf::adConfigPlacementNative},
    {"cf_nativefull", &Cf::adConfigPlacementNativeFull},
    {"cf_full", &Cf::adConfigPlacementFull},
    {"cf_gift", &Cf::adConfigPlacementGift},
};

/// Applies the entry "default" and every entry whose key contains the device's country, in the order of the text, so
/// that later ones win. True if there was one.
bool applyRegions(AdsHelper& ads, const std::string& key, std::string_view logName, std::span<const Member> members,
                  void (*alsoForDefault)(const Json&) = nullptr) {
    const std::string country = GameHelper::instance ? GameHelper::instance->countryCode : "";
    const Json regions = remote::object(key).value_or(nullptr);
    bool applied = false;
    for (const auto& [region, entry] : regions.members()) {
        const bool isDefault = region == "default";
        if (!isDefault) {
            // A key may name several countries: with "us" known, an entry "us,gb" applies and "fr"
            // is passed over. The test for an empty country comes first because every string
            // contains the empty one, and all regions would match.
            if (country.empty() || !strings::contains(region, country)) continue;
            ads.currentConfig.countryCode = country;
        }
        applied = true;
        Log::debug("mysdk: fir {} country={}", logName, region);
        // Checks the shape of the entry before a row touches the config; the result itself is not
        // needed.
        config::members(entry);
        for (const Member& member : members) {
            if (const Json* value = entry.find(member.key)) member.apply(ads, *value);
        }
        // Regional entries do not get here, so the revenue keys cannot differ by country.
        if (isDefault && alsoForDefault) alsoForDefault(entry);
    }
    return applied;
}

// Keys are matched by what they contain, so the order of the tests counts. "cf_full_img" also
// contains "cf_full": for AdMob it must be stopped before setFullId, while for the other groups it
// goes on to set the full id. "cf_open" comes before the check for a missing adapter because its
// id goes to the settings, and only for AdMob.
void applyUnitId(Ref<AdsBase> adapter, bool isAdmob, std::string_view key, const std::string& id) {
    if (strings::contains(key, "cf_banner")) {
        if (adapter) adapter->setBannerId(id);
    } else if (strings::contains(key, "cf_open")) {
        if (isAdmob) Settings::setString("mem_df0_open_id", id);
    } else if (!adapter || (isAdmob && strings::contains(key, "cf_full_img"))) {
        return;
    } else if (strings::contains(key, "cf_full")) {
        adapter->setFullId(id);
    } else if (strings::contains(key, "cf_gift")) {
        adapter->setGiftId(id);
    }
}

bool applyUnitIds(AdsHelper& ads) {
    const OrderedMap<std::string_view, Ref<AdsBase>> adapters{
        {"admob", ads.adsAdmobMy}, {"applovin", ads.adsApplovinMax}, {"iron", ads.adsIron}};
    const Json groups = remote::object("admob_defaultid_android").value_or(nullptr);
    bool applied = false;
    for (const auto& [group, ids] : groups.members()) {
        const Ref<AdsBase>* adapter = adapters.find(group);
        // An unknown group is skipped. A known group whose adapter is null goes on and counts as
        // applied, since AdMob's open id can be stored without an adapter.
        if (!adapter) continue;
        applied = true;
        for (const auto& [key, id] : config::members(ids))
            applyUnitId(*adapter, group == "admob", key, config::text(id));
    }
    return applied;
}

// Flattens each format's placements into one text. With "home" at priority 2 and list "a", and
// "shop" with no priority and list "b", the text is "home,2,a#shop,-1,b".
bool applyPlacements(AdsHelper& ads) {
    const Json formats = remote::object("cf_ids_placement").value_or(nullptr);
    for (const auto& [format, placements] : formats.members()) {
        std::vector<std::string> entries;
        // Outlives the loop because "cf_immersive" takes a bare list, the one of its last
        // placement, and not the joined text.
        std::string list;
        for (const auto& [name, placement] : config::members(placements)) {
            const Json* priority = placement.find("idx_high_priority");
            list = config::text(config::required(placement, "list"));
            entries.push_back(fmt::format("{},{},{}", name, priority ? config::integer(*priority) : -1, list));
        }
        const std::string placementText = strings::join(entries, "#");

        for (const auto& [key, field] : kPlacementTexts) {
            if (format == key) ads.currentConfig.*field = placementText;
        }
        if (format == "cf_full_img") {
            Settings::setString("mem_ad_placement_low", placementText);
            if (ads.adsAdmobMyLower) ads.adsAdmobMyLower->initIdLow(placementText);
        } else if (format == "cf_immersive") {
            Settings::setString("mem_list_immirsive", list);
            if (GoogleHelper::instance) GoogleHelper::instance->initListIds(list);
        }
    }
    return formats.size() > 0;
}

}  // namespace

// AdsHelper must exist; parseConfig tests that before the call. The results are joined with |= and
// not ||, which would skip the later sources once one had applied.
bool FirebaseHelper::parseAdKeys() {
    AdsHelper& ads = *AdsHelper::instance;
    bool applied = applyRegions(ads, "ads_region_android", "parserConfig ads", kPacing, parseRevenueKeys);
    applied |= applyRegions(ads, "ads_region2_android", "parserfull2", kSecondInterstitial);
    applied |= applyUnitIds(ads);
    applied |= applyPlacements(ads);
    applied |= applyRegions(ads, "mytarget_ad_placement", "parserConfig mytarget ecpm floor", kMyTargetLadders);
    applied |= applyRegions(ads, "yandex_ad_placement", "parserConfig yandex ecpm floor", kYandexLadders);
    return applied;
}

// Runs for the "default" entry, as the hook that parseAdKeys gives to applyRegions. Each switch is
// stored under its remote key, the same name that onCreate reads at the next start. A switch that
// the entry lacks keeps its field and its setting.
void FirebaseHelper::parseRevenueKeys(const Json& entry) {
    const auto takeSwitch = [&](const char* key, int& field) {
        if (!entry.has(key)) return;
        field = config::integer(entry[key]);
        Settings::setInt(key, field);
    };
    takeSwitch("is_log_admob_va2af", isLogAdmobRevenueAppsFlyer);
    takeSwitch("is_log_admob_va2af_me", isLogAdmobRevenueAppsFlyerinMe);
    if (const Json* divisor = entry.find("ad_va_divide")) setRevenueDivisor(config::integer(*divisor));
}

}  // namespace funfair
