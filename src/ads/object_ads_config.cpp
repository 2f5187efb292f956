// The pacing record's stored form. Its texts are parsed in pacing_texts.cpp.

#include "ads/object_ads_config.h"

#include "ads/ad_placement.h"
#include "analytics/config_values.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "platform/device.h"

namespace funfair {
namespace {

using Cf = ObjectAdsConfig;

/// Which of the save operations writes a setting.
enum class Group { General, Banner, Full, Gift };

// One row ties a field of the record to its settings key, with T being int or std::string.
// Loading, copying and saving all walk these rows, so a new setting that is stored as it is held
// needs only a row.
template <class T>
struct Stored {
    T Cf::*field;
    const char* key;
    // Takes effect on loading and in builtIn, not on construction: a fresh record has
    // fullDefaultNumover 2, but 1 once it is loaded with nothing stored.
    T fallback;
    Group group;
};

// Numbers are stored in the unit they are held in: fullDeltatime as 30000 milliseconds,
// openAdTimeWaitShowFirst as 60 seconds. A value that needs converting cannot be a row here.
constexpr Stored<int> kNumbers[] = {
    {&Cf::maskAdsStatus, "cf_mask_ads_status", 15, Group::General},
    {&Cf::openAdShowtype, "cf_open_ad_type", 4, Group::General},
    {&Cf::openAdShowAt, "cf_open_ad_showat", 1, Group::General},
    {&Cf::openAdIsShowFirstOpen, "cf_open_ad_show_firstopen", 1, Group::General},
    {&Cf::openAdDelTimeOpen, "cf_open_ad_deltime", 30, Group::General},
    {&Cf::openadLvshow, "cf_open_ad_level_show", 1, Group::General},
    {&Cf::openAdTimeWaitShowFirst, "cf_open_ad_wait_first", 60, Group::General},
    {&Cf::typeMyopenAd, "cf_type_myopenad", 0, Group::General},
    {&Cf::verShowBanner, "android_build_ver_show_bn", 0, Group::General},
    {&Cf::specialType, "cf_special_type", 0, Group::General},
    {&Cf::timeReloadBanner, "cf_time_reload_banner", 15, Group::Banner},
    {&Cf::timeChangeCl2Banner, "cf_time_change_banner", 15, Group::Banner},
    {&Cf::timeAutoReloadBanner, "cf_time_autoreload_banner", -1, Group::Banner},
    {&Cf::timeAutoReloadBannerCl, "cf_time_autoreload_bannercl", -1, Group::Banner},
    {&Cf::typeAutoReloadBannerCl, "cf_type_autoreload_bannercl", 0, Group::Banner},
    {&Cf::fullTotalOfday, "cf_fullTotalOfday", 200, Group::Full},
    {&Cf::fullLevelStart, "cf_fullLevelStart", 1, Group::Full},
    {&Cf::fullSessionStart, "cf_fullSessionStart", 1, Group::Full},
    {&Cf::fullDeltatime, "cf_fullDeltatime", 30000, Group::Full},
    {&Cf::fullImageDeltatime, "cf_fullImgDeltatime", 90000, Group::Full},
    {&Cf::fullShowPlaying, "cf_fullShowPlaying", 0, Group::Full},
    {&Cf::fullDefaultNumover, "cf_fulldefaultnumover", 1, Group::Full},
    {&Cf::isLoadMaxLow, "cf_load_maxlow", 0, Group::Full},
    {&Cf::typeLoadStart, "cf_type_full_start", 1, Group::Full},
    {&Cf::full2TypeShow, "cf_full2TypeShow", 3, Group::Full},
    {&Cf::full2LevelStart, "cf_full2LevelStart", 1, Group::Full},
    {&Cf::full2Deltatime, "cf_full2Deltatime", 30000, Group::Full},
    {&Cf::full2Numover, "cf_full2numover", 1, Group::Full},
    {&Cf::full2Starttime, "cf_full2Starttime", 0, Group::Full},
    {&Cf::full2Sessiontime, "cf_full2Sessiontime", 0, Group::Full},
    {&Cf::full2CountFull, "cf_full2CountFull", 0, Group::Full},
    {&Cf::giftTotalOfday, "cf_giftTotalOfday", 200, Group::Gift},
    {&Cf::giftDeltatime, "cf_giftDeltatime", 5000, Group::Gift},
};

// The accounts at the networks.
const DeviceMember kAdmobPublisher("admob_publisher", "5102846139257031");
// The unit ids are only the part after the slash; admobEntry puts the prefix and the publisher
// before them.
const DeviceMember kOpenUnit("admob_app_open_unit", "6031597262");
const DeviceMember kBannerUnit("admob_banner_unit", "8452917340");
const DeviceMember kCollapsibleUnit("admob_collapsible_unit", "3067728105");
const DeviceMember kRectangleUnit("admob_rectangle_unit", "6408813076");
const DeviceMember kNativeUnit("admob_native_unit", "2716053381");
const DeviceMember kNativeFullUnit("admob_native_full_unit", "5203718670");
const DeviceMember kFullUnit("admob_interstitial_unit", "9120364785");
const DeviceMember kGiftUnit("admob_rewarded_unit", "7081265903");
// These lists become floor ladders as they stand, while the Yandex blocks below first go through
// yandexLadder.
const DeviceMember kMyTargetBanner("mytarget_banner_slots", "5719260;5719271;5719293");
const DeviceMember kMyTargetFull("mytarget_interstitial_slots", "5719213;5719224;5719235");
const DeviceMember kMyTargetGift("mytarget_rewarded_slots", "5719246;5719257;5719268");
const DeviceMember kYandexAccount("yandex_account", "5162973");
const DeviceMember kYandexBanner("yandex_banner_blocks", "4;5;1");
const DeviceMember kYandexFull("yandex_interstitial_blocks", "6;7;2");
const DeviceMember kYandexGift("yandex_rewarded_blocks", "8;9;3");

// Gives each block the prefix and the account and keeps the order: blocks "4;5;1" of account N
// become "yandex-N-4;yandex-N-5;yandex-N-1".
std::string yandexLadder(const DeviceMember& blocks) {
    std::vector<std::string> ids = strings::split(blocks.text(), ";");
    for (std::string& id : ids) id = fmt::format("{}{}-{}", kYandexIdPrefix, kYandexAccount.text(), id);
    return strings::join(ids, ";");
}

// A function and not a constant like kNumbers, because some fallbacks are put together from
// DeviceMember values at run time. Each call builds the whole table anew, so a caller must keep
// the table while it uses a row.
std::vector<Stored<std::string>> texts() {
    return {
        {&Cf::stepShowBanner, "cf_step_banner", "cir:3,8#re:0", Group::Banner},
        {&Cf::stepShowFull, "cf_step_full", "cir:3,8#re:0,10", Group::Full},
        {&Cf::full2StepShow, "cf_full2StepShow", "cir:20#re:60,61,21,10", Group::Full},
        {&Cf::fullStepLevel, "cf_fullsteplevel", "", Group::Full},
        {&Cf::excludeFullrunning, "cf_full_excluse_run", "", Group::Full},
        {&Cf::stepShowGift, "cf_step_gift", "cir:3,8#re:0", Group::Gift},
        {&Cf::specialData, "cf_special_data", "", Group::General},
        {&Cf::adConfigPlacementOpen, "cf_placement_openad", admobEntry("openad_default", kOpenUnit), Group::General},
        {&Cf::adConfigPlacementBanner, "cf_placement_banner", admobEntry("bn_default", kBannerUnit), Group::General},
        {&Cf::adConfigPlacementCollapse, "cf_placement_collapse", admobEntry("cl_default", kCollapsibleUnit),
         Group::General},
        {&Cf::adConfigPlacementRect, "cf_placement_rect", admobEntry("rect_default", kRectangleUnit), Group::General},
        {&Cf::adConfigPlacementNative, "cf_placement_native", admobEntry("nt_default", kNativeUnit), Group::General},
        {&Cf::adConfigPlacementNativeFull, "cf_placement_ntfull", admobEntry("full_default", kNativeFullUnit),
         Group::General},
        {&Cf::adConfigPlacementFull, "cf_placement_full", admobEntry("full_default", kFullUnit), Group::General},
        {&Cf::adConfigPlacementGift, "cf_placement_gift", admobEntry("gift_default", kGiftUnit), Group::General},
        {&Cf::mytargetStepFloorEcpmBanner, "mytarget_banner_floor_ecpm", kMyTargetBanner.text(), Group::General},
        {&Cf::mytargetStepFloorEcpmFull, "mytarget_full_floor_ecpm", kMyTargetFull.text(), Group::General},
        {&Cf::mytargetStepFloorEcpmGift, "mytarget_gift_floor_ecpm", kMyTargetGift.text(), Group::General},
        {&Cf::yandexStepFloorEcpmBanner, "yandex_banner_floor_ecpm", yandexLadder(kYandexBanner), Group::General},
        {&Cf::yandexStepFloorEcpmFull, "yandex_full_floor_ecpm", yandexLadder(kYandexFull), Group::General},
        {&Cf::yandexStepFloorEcpmGift, "yandex_gift_floor_ecpm", yandexLadder(kYandexGift), Group::General},
    };
}

// These are not stored as they are held: seconds for milliseconds, and the sound rules of a text.
constexpr const char* kFullTimeStartKey = "cf_fullTimeStart";
constexpr const char* kFullIntervalsKey = "cf_fullNumover";
constexpr const char* kCollapsibleIntervalsKey = "cf_clNumover";

// Writes the rows of one group and leaves the other groups alone. A value is written even when it
// equals its fallback, so changing a fallback later does not reach settings already saved.
void save(const Cf& record, Group group) {
    for (const auto& stored : kNumbers) {
        if (stored.group == group) Settings::setInt(stored.key, record.*stored.field);
    }
    for (const auto& stored : texts()) {
        if (stored.group == group) Settings::setString(stored.key, record.*stored.field);
    }
}

}  // namespace

// With placement "full_default", publisher P and unit U the entry is
// "full_default,-1,admob-pub-P/U".
std::string admobEntry(std::string_view placement, const DeviceMember& unit) {
    return fmt::format("{},-1,{}{}/{}", placement, kAdmobIdPrefix, kAdmobPublisher.text(), unit.text());
}

// Takes the id back out of an entry that admobEntry wrote, so it suits only the placement fields
// whose fallback is built that way.
std::string ObjectAdsConfig::builtInAdmobId(std::string ObjectAdsConfig::*field) {
    return PlacementEntry::parse(builtIn(field)).ids;
}

// Finds the row by comparing member pointers. A field without a row, such as fullIntervalnumover,
// gives an empty text. The result is a copy, since the table ends with the call.
std::string ObjectAdsConfig::builtIn(std::string ObjectAdsConfig::*field) {
    const auto table = texts();
    const auto stored = std::ranges::find(table, field, &Stored<std::string>::field);
    return stored == table.end() ? "" : stored->fallback;
}

// Parsing has to come last, because it builds the lists from the texts that are read here.
void ObjectAdsConfig::loadFromPlayerSettings() {
    for (const auto& stored : kNumbers) this->*stored.field = Settings::getInt(stored.key, stored.fallback);
    for (const auto& stored : texts()) this->*stored.field = Settings::getString(stored.key, stored.fallback);
    fullTimeStart = config::secondsToMillis(Settings::getInt(kFullTimeStartKey));
    fullIntervalnumover = Settings::getString(kFullIntervalsKey);
    clIntervalnumover = Settings::getString(kCollapsibleIntervalsKey);
    parseAllTexts();
}

// Null changes nothing. The parsed lists are not copied but rebuilt from the copied texts, so a
// change that the other record made to its lists alone is not taken over.
void ObjectAdsConfig::coppyFromOther(const ObjectAdsConfig* other) {
    if (!other) return;
    for (const auto& stored : kNumbers) {
        if (stored.field != &Cf::verShowBanner) this->*stored.field = other->*stored.field;
    }
    for (const auto& stored : texts()) this->*stored.field = other->*stored.field;
    fullTimeStart = other->fullTimeStart;
    fullIntervalnumover = other->fullIntervalnumover;
    clIntervalnumover = other->clIntervalnumover;
    parseAllTexts();
}

void ObjectAdsConfig::parseAllTexts() {
    parseStepBn(stepShowBanner);
    // With both lists empty no network would be asked, so the built-in text is parsed instead:
    // "cir:3,8#re:0" gives the circle 3,8 and the fallback 0. If either list has an entry, the
    // built-in text is not used.
    if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parseStepBn(builtIn(&Cf::stepShowBanner));
    parseStepFull(stepShowFull);
    if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parseStepFull(builtIn(&Cf::stepShowFull));
    parseStepGift(stepShowGift);
    if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parseStepGift(builtIn(&Cf::stepShowGift));
    parseStepFull2(full2StepShow);
    // This order has no text field in the record. It is read from the settings on each parse, even
    // after a copy from another record, and the save methods here do not write it.
    parseStepNative(Settings::getString("cf_step_native", "0,10"));
    parseExcludeFull(excludeFullrunning);
    parseIntervalnumoverShow(clIntervalnumover, false);
    parseIntervalnumoverShow(fullIntervalnumover, true);
    parseFullStepLevelShow(fullStepLevel);
    // An item that is not an object makes this parser throw. It runs last, so the other lists are
    // ready by then, and the catch lets the load or copy finish with a warning.
    try {
        parseSpecialStep(specialData);
    } catch (const config::Error& error) {
        Log::warning("mysdk: the stored special conditions are damaged: {}", error.what());
    }
}

// The General rows, placements and floor ladders among them, have no save method of their own and
// are written only from here.
void ObjectAdsConfig::saveAllConfig() const {
    save(*this, Group::General);
    saveBnConfig();
    saveFullConfig();
    saveGiftConfig();
}

void ObjectAdsConfig::saveBnConfig() const {
    save(*this, Group::Banner);
    // Written from the parsed rules and not from clIntervalnumover, so a change to that text is
    // saved only once it has been parsed.
    Settings::setString(kCollapsibleIntervalsKey, listIntervaltoString(clListIntervalShow));
}

void ObjectAdsConfig::saveFullConfig() const {
    save(*this, Group::Full);
    // Turns milliseconds back into the stored seconds: 90000 becomes 90. The division drops the
    // remainder, so 1500 is stored as 1.
    Settings::setInt(kFullTimeStartKey, fullTimeStart / 1000);
    Settings::setString(kFullIntervalsKey, listIntervaltoString(fullListIntervalShow));
}

void ObjectAdsConfig::saveGiftConfig() const {
    save(*this, Group::Gift);
}

}  // namespace funfair
