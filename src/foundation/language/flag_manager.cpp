#include "foundation/language/flag_manager.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace funfair {
namespace {

template <class Picture>
std::shared_ptr<Picture> findFlag(std::string_view countryCode, std::string_view defaultcode) {
    const auto find = [](std::string_view code) {
        return resources::find<Picture>(fmt::format("{}{}", FlagManager::kFolder, code));
    };
    const std::shared_ptr<Picture> flag = find(countryCode);
    return flag ? flag : find(defaultcode);
}

}  // namespace

FlagManager& FlagManager::Instance() {
    static FlagManager instance;
    return instance;
}

bool FlagManager::hasFlag(std::string_view contrycode) const {
    return std::ranges::find(listFlagSuport, contrycode) != listFlagSuport.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
    return Random::pick(listFlagSuport);
}

std::shared_ptr<Texture> FlagManager::getFlagTexture(std::string_view countryCode, std::string_view defaultcode) const {
    return findFlag<Texture>(countryCode, defaultcode);
}

std::shared_ptr<Sprite> FlagManager::getFlagSprite(std::string_view countryCode, std::string_view defaultcode) const {
    return findFlag<Sprite>(countryCode, defaultcode);
}

}  // namespace funfair
