// The stored forms of the records that are written as "name:value" parts, joined by ",".

#include "analytics/promotion/my_open_ads_ob.h"
#include "engine/core/strings.h"
#include "foundation/startup/more_game_ob.h"
#include "prelude/prelude.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestForm = 11;

struct Field {
    std::string_view prefix;
    std::variant<std::string*, int*> target;
};

/// False if there are too few parts, or a number is not one.
bool readParts(std::string_view data, std::size_t fewestParts, std::initializer_list<Field> fields) {
    const std::vector<std::string> parts = strings::split(data, ",");
    if (data.size() < kShortestForm || parts.size() < fewestParts) return false;
    for (const std::string& part : parts) {
        for (const auto& [prefix, target] : fields) {
            if (!part.starts_with(prefix)) continue;
            const std::string value = part.substr(prefix.size());
            if (std::holds_alternative<std::string*>(target)) {
                *std::get<std::string*>(target) = value;
            } else if (const std::optional<int> number = strings::toInt(value)) {
                *std::get<int*>(target) = *number;
            } else {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string MoreGameOb::ToString() const {
    return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}", gameName, icon, gameId, playOnClient,
                       isStatic, playAbleAds, linkStore.empty() ? "" : ",link:" + linkStore);
}

bool MoreGameOb::fromString(std::string_view data) {
    return readParts(data, 5,
                     {{"name:", &gameName},
                      {"icon:", &icon},
                      {"gid:", &gameId},
                      {"play:", &playOnClient},
                      {"stic:", &isStatic},
                      {"ads:", &playAbleAds},
                      {"link:", &linkStore}});
}

std::string MyOpenAdsOb::ToString() const {
    return fmt::format("id:{},link:{}{}", idOb, linkAds, gameId.empty() ? "" : ",gid:" + gameId);
}

bool MyOpenAdsOb::fromString(std::string_view data) {
    return readParts(data, 2, {{"id:", &idOb}, {"link:", &linkAds}, {"gid:", &gameId}});
}

}  // namespace funfair
