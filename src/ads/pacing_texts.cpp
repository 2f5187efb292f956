// The small grammars of the pacing record.

#include "ads/ads_helper.h"
#include "ads/object_ads_config.h"
#include "analytics/config_values.h"
#include "engine/core/strings.h"

namespace funfair {
namespace {

/// Far more than there are networks. A walk goes a call deeper for each network that refuses at once, so an outside
/// text must not be able to make a list of any length.
constexpr std::size_t kLongestOrder = 64;
// In characters. A special-step text below this is ignored, and a step below it is left out of the
// JSON that `toJsonObject` writes.
constexpr std::size_t kShortestText = 4;

// Pieces that are not integers are dropped without a word, so "8,x,3" gives 8 and 3. A caller that
// needs an exact count has to check the size itself.
std::vector<int> parseIntegers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : strings::split(text, ",")) {
        if (const std::optional<int> number = strings::toInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

// "cir:8,3#re:1" puts 8 and 3 in `circle` and 1 in `fallback`. Items with neither label are
// skipped, a repeated label replaces the earlier list, and a list whose label is absent keeps what
// it held.
void parseStep(std::string_view step, std::vector<int>& circle, std::vector<int>& fallback) {
    for (const std::string& item : strings::split(step, "#")) {
        if (!item.starts_with("cir:") && !item.starts_with("re:")) continue;
        std::vector<int>& list = item.starts_with("cir:") ? circle : fallback;
        list = parseIntegers(item.substr(item.find(':') + 1));
        if (list.size() > kLongestOrder) list.resize(kLongestOrder);
    }
}

void parseOrder(std::string_view parser, std::string_view step, std::vector<int>& circle, std::vector<int>& fallback) {
    Log::debug("mysdk: {}={}", parser, step);
    parseStep(step, circle, fallback);
}

SpecialConditionShow parseCondition(const Json& item) {
    // Called only for its check: an entry that is not an object throws `config::Error` out to the
    // caller, whereas `fromStringData` catches the errors of single fields.
    config::members(item);
    return SpecialConditionShow(item);
}

}  // namespace

void IntervalLevelShowfull::fromStringData(std::string_view data) {
    // -1 marks the rule as unusable, and `parseIntervalnumoverShow` drops such rules. "10,20,3"
    // sets 3 for levels 10 to 20, while "20,10,3" and "5,5,3" keep the -1 because the start must
    // be below the end.
    delta4Show = -1;
    if (std::ranges::count(data, ',') != 2) return;
    const std::vector<int> numbers = parseIntegers(data);
    // Catches a text such as "1,x,3", which has the right number of commas but yields only two
    // numbers.
    if (numbers.size() != 3) return Log::warning("mysdk: fromStringData ex=\"{}\" is not three integers", data);
    startLevel = numbers[0];
    endLevel = numbers[1];
    if (startLevel < endLevel) delta4Show = numbers[2];
}

void StepLevelShowfull::fromStringData(std::string_view data) {
    // Both lists are emptied first, so a text refused further down leaves a rule without networks,
    // which `parseFullStepLevelShow` then leaves out. A sound text looks like "1;10;cir:8,3#re:1".
    fullStepShowCircle.clear();
    fullStepShowRe.clear();
    const std::vector<std::string> parts = strings::split(data, ";");
    if (parts.size() != 3) return;
    const std::optional<int> start = strings::toInt(parts[0]);
    const std::optional<int> end = strings::toInt(parts[1]);
    if (!start || !end) return Log::warning("mysdk: StepLevelShowfull fromStringData ex=bad levels in \"{}\"", data);
    startLevel = *start;
    endLevel = *end;
    parseOrder("StepLevelShowfull fromStringData data", parts[2], fullStepShowCircle, fullStepShowRe);
}

void SpecialConditionShow::fromStringData(const Json& dictionaryData) {
    delta4Show = 0;
    stepFull.clear();
    stepGift.clear();
    // The first bad field ends the reading: earlier fields keep their new values and later ones
    // stay as reset above. A bad "delta", for example, leaves both steps empty. Absent levels are
    // not reset.
    try {
        if (dictionaryData.has("start")) startCon = config::integer(dictionaryData["start"]);
        if (dictionaryData.has("end")) endCon = config::integer(dictionaryData["end"]);
        delta4Show = config::integer(dictionaryData["delta"]);
        stepFull = config::text(dictionaryData["full"]);
        stepGift = config::text(dictionaryData["gift"]);
    } catch (const config::Error& error) {
        Log::warning("mysdk: fromStringData ex={}", error.what());
    }
}

std::string SpecialConditionShow::toJsonObject() const {
    Json object = Json::object({{"start", startCon}, {"end", endCon}, {"delta", delta4Show}});
    if (stepFull.size() >= kShortestText) object.set("full", stepFull);
    if (stepGift.size() >= kShortestText) object.set("gift", stepGift);
    return object.dump();
}

/// For an install that IronSource brought, myTarget gives up the head of the Russian order to it and goes last.
std::string ObjectAdsConfig::withRegionRule(std::string_view step) const {
    const bool ironFirst = AdsHelper::instance && AdsHelper::instance->statusLogicIron == 1;
    // The text passes through unchanged unless all three conditions hold, which includes the time
    // before the ads helper exists.
    if (!ironFirst || countryCode != "ru" || !step.starts_with("cir:8")) return std::string(step);
    const std::string rewritten = strings::replaced(step, "cir:8", "cir:3");
    // "cir:8,1" has become "cir:3,1" by now and ends as "cir:3,1,8". If an 8 is still there, as in
    // "cir:3,1#re:8", none is added.
    return strings::contains(rewritten, "8") ? rewritten : rewritten + ",8";
}

void ObjectAdsConfig::parseStepBn(std::string_view step) {
    parseOrder("parSerStepBN", withRegionRule(step), bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsConfig::parseStepFull(std::string_view step) {
    parseOrder("parSerStepFull", withRegionRule(step), fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsConfig::parseStepFull2(std::string_view step) {
    // Takes the order as it is written, without the region rule that the banner, full and gift
    // orders go through.
    parseOrder("parSerStepFull2", step, full2StepShowCircle, full2StepShowRe);
}

void ObjectAdsConfig::parseStepGift(std::string_view step) {
    parseOrder("parSerStepGift", withRegionRule(step), giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsConfig::parseStepNative(std::string_view step) {
    // A plain list such as "8,3", with no labels. An empty text keeps the present list instead of
    // clearing it, and the exclusions below work the same way.
    if (!step.empty()) nativeStepShow = parseIntegers(step);
}

void ObjectAdsConfig::parseExcludeFull(std::string_view exclude) {
    Log::debug("mysdk: parSerExcluseFull={}", exclude);
    if (!exclude.empty()) fullExcludeShowRunning = parseIntegers(exclude);
}

void ObjectAdsConfig::parseIntervalnumoverShow(std::string_view data, bool isFull) {
    std::vector<IntervalLevelShowfull>& rules = isFull ? fullListIntervalShow : clListIntervalShow;
    // The old rules go even if the new text is empty. "1,10,2;11,20,3" leaves two rules, in the
    // order written.
    rules.clear();
    for (const std::string& item : strings::split(data, ";")) {
        const IntervalLevelShowfull rule(item);
        if (rule.delta4Show >= 0) rules.push_back(rule);
    }
}

// Writes the form that `parseIntervalnumoverShow` reads, so kept rules survive a round trip.
std::string ObjectAdsConfig::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
    std::vector<std::string> rules;
    for (const auto& rule : list) {
        rules.push_back(fmt::format("{},{},{}", rule.startLevel, rule.endLevel, rule.delta4Show));
    }
    return strings::join(rules, ";");
}

void ObjectAdsConfig::parseFullStepLevelShow(std::string_view data) {
    fullListStepLevelShow.clear();
    // Rules are parted by "&" because ";", "#" and "," already have a meaning inside each one. One
    // filled list is enough for a rule to be kept.
    for (const std::string& item : strings::split(data, "&")) {
        const StepLevelShowfull rule(item);
        if (!rule.fullStepShowCircle.empty() || !rule.fullStepShowRe.empty()) fullListStepLevelShow.push_back(rule);
    }
}

const StepLevelShowfull* ObjectAdsConfig::getStepLevelShowfull(int lv) const {
    for (const StepLevelShowfull& rule : fullListStepLevelShow) {
        // Both ends belong to the range, and where ranges overlap the first rule wins. The pointer
        // refers into `fullListStepLevelShow`, so it must not be kept across another
        // `parseFullStepLevelShow`.
        if (rule.startLevel <= lv && lv <= rule.endLevel) return &rule;
    }
    return nullptr;
}

void ObjectAdsConfig::parseSpecialStep(std::string_view data) {
    // Too short a text leaves the present list alone. Past this point the old list is gone, even
    // if the new text turns out not to be JSON.
    if (data.size() < kShortestText) return;
    listSpecialShow.clear();
    const Json list = Json::parse(data).value_or(nullptr);
    for (const Json& item : list.items()) listSpecialShow.push_back(parseCondition(item));
}

void ObjectAdsConfig::parseSpecial(const Json& dictionaryData) {
    listSpecialShow.clear();
    // An empty object clears the list but leaves `specialType` and `specialData` as they were.
    if (dictionaryData.members().empty()) return;
    specialType = config::integer(dictionaryData["type"]);
    std::vector<std::string> written;
    for (const Json& item : dictionaryData["data"].items()) {
        // Each entry is written back from its parsed form, so `specialData` holds cleaned values
        // in the array form that `parseSpecialStep` accepts.
        written.push_back(listSpecialShow.emplace_back(parseCondition(item)).toJsonObject());
    }
    if (!written.empty()) specialData = "[" + strings::join(written, ",") + "]";
}

}  // namespace funfair
