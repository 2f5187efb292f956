/*
 * Finds flag sprites by country code, trying a second code when the first has none, and draws
 * random codes from a short built-in list.
 */
#include "foundation/language/flag_manager.h"

#include <algorithm>

namespace funfair {

FlagManager& FlagManager::instance() {
    static FlagManager instance;
    return instance;
}

bool FlagManager::hasFlag(std::string_view countryCode) const {
    // The comparison is exact, so "US" does not match the entry "us".
    return std::ranges::find(listFlagSuport_, countryCode) != listFlagSuport_.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
    return Random::pick(listFlagSuport_);
}

Sprite FlagManager::getFlagSprite(std::string_view countryCode, std::string_view defaultCode) const {
    const auto find = [](std::string_view code) { return sprites::find(std::string(kFolder).append(code)); };
    const Sprite flag = find(countryCode);
    return flag ? flag : find(defaultCode);
}

}  // namespace funfair
