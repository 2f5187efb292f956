// The stored forms of the records that are written as "name:value" parts, joined by ",".

#include "analytics/more_game_object.h"
#include "analytics/promotion/open_ads_object.h"
#include "engine/core/strings.h"
#include "prelude/prelude.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestForm = 11;

// The prefix includes its colon, and the kind of pointer decides whether the value is copied as
// text or parsed as a number.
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
            // Parts are matched by prefix and not by position, so their order is free and unknown
            // ones are skipped.
            if (!part.starts_with(prefix)) continue;
            // Only the prefix is cut off, so later colons survive: "link:a:b" gives "a:b".
            const std::string value = part.substr(prefix.size());
            if (std::holds_alternative<std::string*>(target)) {
                *std::get<std::string*>(target) = value;
            } else if (const std::optional<int> number = strings::toInt(value)) {
                *std::get<int*>(target) = *number;
            } else {
                // Fields already read keep their new values, so the record may be half filled when
                // the answer is false.
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string MoreGameObject::toString() const {
    return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}", gameName, icon, gameId, playOnClient,
                       isStatic, playAbleAds, linkStore.empty() ? "" : ",link:" + linkStore);
}

bool MoreGameObject::fromString(std::string_view data) {
    // Five parts are enough, though toString writes six, or seven with a link. A field whose part
    // is absent keeps the value it had.
    return readParts(data, 5,
                     {{"name:", &gameName},
                      {"icon:", &icon},
                      {"gid:", &gameId},
                      {"play:", &playOnClient},
                      {"stic:", &isStatic},
                      {"ads:", &playAbleAds},
                      {"link:", &linkStore}});
}

std::string OpenAdsObject::toString() const {
    // An id of 12, a link of "a" and no gameId give "id:12,link:a", whose two parts are the fewest
    // that fromString takes.
    return fmt::format("id:{},link:{}{}", idObject, linkAds, gameId.empty() ? "" : ",gid:" + gameId);
}

bool OpenAdsObject::fromString(std::string_view data) {
    return readParts(data, 2, {{"id:", &idObject}, {"link:", &linkAds}, {"gid:", &gameId}});
}

}  // namespace funfair
