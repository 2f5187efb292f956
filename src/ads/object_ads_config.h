#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prelude/prelude.h"

namespace engine {
class Json;
}

namespace funfair {

/// What every AdMob unit id and every Yandex block id begins with.
inline constexpr std::string_view kAdmobIdPrefix = "admob-pub-";
inline constexpr std::string_view kYandexIdPrefix = "yandex-";

class DeviceMember;

/// The entry of a placement text that gives `placement` this one unit of the game's AdMob account.
std::string admobEntry(std::string_view placement, const DeviceMember& unit);

/// The every-N-th rule of a range of levels, written "start,end,N".
struct IntervalLevelShowfull {
    int startLevel = 0;
    int endLevel = 0;
    /// N; -1 marks a rule that is not valid.
    int delta4Show = -1;

    explicit IntervalLevelShowfull(std::string_view data) { fromStringData(data); }
    void fromStringData(std::string_view data);
};

/// The interstitial order of a range of levels, written "start;end;cir:3,8#re:0".
struct StepLevelShowfull {
    int startLevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle, fullStepShowRe;

    explicit StepLevelShowfull(std::string_view data) { fromStringData(data); }
    void fromStringData(std::string_view data);
};

/// Other pacing for while the session count or the play time is in `startCon` up to but not including `endCon`.
struct SpecialConditionShow {
    int startCon = 0;
    int endCon = 0;
    /// The gap between interstitials in milliseconds, if above 1.
    int delta4Show = 0;
    std::string stepFull, stepGift;

    explicit SpecialConditionShow(const Json& dictionaryData) { fromStringData(dictionaryData); }
    void fromStringData(const Json& dictionaryData);
    std::string toJsonObject() const;
};

/// The pacing record: every setting that paces and routes advertisements. It is loaded from the settings, changed in
/// place by remote configuration and saved back. Times are milliseconds unless they say otherwise.
///
/// An order of networks is written as a step text, "cir:3,8#re:0,10": a circle that rotates, then a fallback list.
class ObjectAdsConfig {
public:
    explicit ObjectAdsConfig(std::string code = "default") : countryCode(std::move(code)) {}

    /// The region whose values it holds.
    std::string countryCode;
    /// The formats that are on: 1 banners, 2 interstitials, 4 rewarded.
    int maskAdsStatus = 15;

    /// 0 and 2 try the app-open advertisement before the interstitial, the others after; 3 ends with the device's own.
    int openAdShowtype = 4;
    /// The launch from which app-open advertisements show; -1 leaves the device's set-up alone.
    int openAdShowAt = 0;
    int openAdIsShowFirstOpen = 0;
    int openAdDelTimeOpen = 0;
    int openadLvshow = 0;
    /// Seconds.
    int openAdTimeWaitShowFirst = 0;
    int typeMyopenAd = 0;

    /// The lowest system version that gets banners.
    int verShowBanner = 0;
    // Seconds.
    int timeReloadBanner = 0;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;
    std::string stepShowBanner;
    std::vector<int> bnStepShowCircle, bnStepShowRe;
    std::string clIntervalnumover;
    std::vector<IntervalLevelShowfull> clListIntervalShow;
    std::vector<int> nativeStepShow;

    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    /// Since the app was first opened.
    int fullTimeStart = 0;
    int fullDeltatime = 0;
    /// After this long an image may replace an interstitial whose own gap has not passed.
    int fullImageDeltatime = 0;
    /// 1 allows interstitials that are asked for during play.
    int fullShowPlaying = 0;
    /// Every N-th request shows, on levels that no interval rule covers.
    int fullDefaultNumover = 2;
    std::string stepShowFull;
    std::vector<int> fullStepShowCircle, fullStepShowRe;
    std::string fullStepLevel;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::string fullIntervalnumover;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::string excludeFullrunning;
    std::vector<int> fullExcludeShowRunning;
    int isLoadMaxLow = 0;
    int typeLoadStart = 1;

    /// When a second interstitial is added: 0 never; at the start of 1 an interstitial, 2 a rewarded advertisement,
    /// 3 either; at the close of 4 an interstitial, 5 a rewarded advertisement, 6 either.
    int full2TypeShow = 0;
    int full2LevelStart = 0;
    int full2Deltatime = 0;
    int full2Numover = 2;
    /// Since the app was first opened, and since this launch.
    int full2Starttime = 0;
    int full2Sessiontime = 0;
    /// How many interstitials must have been shown before.
    int full2CountFull = 0;
    std::string full2StepShow;
    std::vector<int> full2StepShowCircle, full2StepShowRe;

    int giftTotalOfday = 0;
    int giftDeltatime = 0;
    std::string stepShowGift;
    std::vector<int> giftStepShowCircle, giftStepShowRe;

    // Placement texts: see PlacementEntry.
    std::string adConfigPlacementOpen, adConfigPlacementBanner, adConfigPlacementCollapse, adConfigPlacementRect,
        adConfigPlacementNative, adConfigPlacementNativeFull, adConfigPlacementFull, adConfigPlacementGift;
    // Floor ladders: ids joined by ";".
    std::string mytargetStepFloorEcpmBanner, mytargetStepFloorEcpmFull, mytargetStepFloorEcpmGift;
    std::string yandexStepFloorEcpmBanner, yandexStepFloorEcpmFull, yandexStepFloorEcpmGift;

    /// What the special conditions count: 0 sessions, anything else play time.
    int specialType = 0;
    std::string specialData;
    std::vector<SpecialConditionShow> listSpecialShow;

    /// The text that a field has when nothing is stored: `builtIn(&ObjectAdsConfig::adConfigPlacementFull)`.
    static std::string builtIn(std::string ObjectAdsConfig::*field);
    /// The one unit id in the built-in text of an AdMob format.
    static std::string builtInAdmobId(std::string ObjectAdsConfig::*field);

    void loadFromPlayerSettings();
    void saveAllConfig() const;
    void saveBnConfig() const;
    void saveFullConfig() const;
    void saveGiftConfig() const;
    /// Takes everything but `countryCode` and `verShowBanner`, and parses the texts afresh.
    void coppyFromOther(const ObjectAdsConfig* other);

    // A step text replaces only the lists that it names. Pieces that are not integers are skipped.
    void parseStepBn(std::string_view step);
    void parseStepFull(std::string_view step);
    void parseStepFull2(std::string_view step);
    void parseStepGift(std::string_view step);
    // Integers joined by ",". An empty text changes nothing.
    void parseStepNative(std::string_view step);
    void parseExcludeFull(std::string_view exclude);
    /// Interval rules joined by ";", for interstitials or for the collapsible banner.
    void parseIntervalnumoverShow(std::string_view data, bool isFull);
    /// Level orders joined by "&".
    void parseFullStepLevelShow(std::string_view data);
    /// The stored list of special conditions, and the remote object that holds such a list. Both throw on an item that
    /// is not an object.
    void parseSpecialStep(std::string_view data);
    void parseSpecial(const Json& dictionaryData);

    static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);
    /// The first level order that covers `lv`, both ends included, or null.
    const StepLevelShowfull* getStepLevelShowfull(int lv) const;

private:
    void parseAllTexts();
    std::string withRegionRule(std::string_view step) const;
};

}  // namespace funfair
