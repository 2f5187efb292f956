// AdsHelper: the show rule of each placement.

#include "ads/ads_helper.h"
#include "analytics/config_values.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"

namespace funfair {
namespace {

// Ties each field name of the remote rules to its member, so one loop can read them all. A new
// integer field needs one more entry here.
constexpr std::pair<const char*, int AdConfigPlacement::*> kFields[] = {
    {"flag", &AdConfigPlacement::flagShow},   {"lv", &AdConfigPlacement::levelStart},
    {"num", &AdConfigPlacement::maxShow},     {"del_time", &AdConfigPlacement::delTime},
    {"over", &AdConfigPlacement::numberOver}, {"apply_interval", &AdConfigPlacement::applyInterval},
    {"type_ad", &AdConfigPlacement::typeAd},
};

}  // namespace

AdConfigPlacement* AdsHelper::getConfigAdsPlacement(std::string_view pl, int dfValue) {
    // A stored rule wins over dfValue.
    if (const auto found = listAdConfig_.find(pl); found != listAdConfig_.end()) return &found->second;
    // A negative default is a pure lookup: nothing is created, and the caller must handle null.
    if (dfValue < 0) return nullptr;
    // The new rule is kept, so the first default lasts. If the first call passes 1, a later call
    // with 0 still gets a flagShow of 1.
    return &(listAdConfig_[std::string(pl)] = {.flagShow = dfValue});
}

void AdsHelper::resetConfigAdsPlacement() {
    // Just the show counts restart; the rules themselves stay.
    for (auto& [name, rule] : listAdConfig_) rule.countShow = 0;
}

/// From the last remote configuration, or else from those that came with the app.
void AdsHelper::loadPlacementRules() {
    std::string rules = Settings::getString("cf_ads_placement");
    if (rules.empty()) {
        if (const auto shipped = resources::find<std::string>("cfadsplacement")) rules = *shipped;
    }
    // Text of up to three characters, such as an empty object "{}", holds no rule and is not
    // parsed.
    if (rules.size() > 3) parseConfigAdsPlacement(rules);
}

void AdsHelper::parseConfigAdsPlacement(std::string_view data) {
    try {
        const Json rules = config::parseObject(data);
        for (const auto& [key, fields] : rules.members()) {
            if (!fields.isNull()) config::members(fields);
            std::vector<std::string> names = strings::split(key, ",");
            std::erase(names, "");
            if (names.empty()) continue;

            // Fields are written into the rule already stored under the first name, if there is
            // one. A field missing from the new data keeps its earlier value.
            AdConfigPlacement& first = listAdConfig_[names.front()];
            config::members(fields);
            for (const auto& [field, target] : kFields) {
                if (const Json* value = fields.find(field)) first.*target = config::integer(*value);
            }
            // For a key "a,b" the fields go into a, and b gets a copy without the type.
            // try_emplace does not overwrite, so a keeps its rule, and so does b if it had one.
            for (const std::string& name : names) listAdConfig_.try_emplace(name, first.copyWithoutTypeAd());
        }
    } catch (const config::Error& error) {
        Log::warning("mysdk: ads helper parserConfigAdsPlacement ex={}", error.what());
    }
}

}  // namespace funfair
