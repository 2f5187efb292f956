#pragma once

#include <string>
#include <string_view>

namespace funfair {

/// One entry of the list of more games.
struct MoreGameObject {
    std::string gameName;
    std::string icon;
    std::string gameId;
    /// 1: `playAbleAds` is the address of a page to download.
    int playOnClient = 0;
    /// 1: it is the address of a picture.
    int isStatic = 0;
    std::string playAbleAds;
    std::string linkStore;

    /// The stored form. Nothing is escaped, so a value with "," or ";" does not read back.
    std::string toString() const;
    /// False if the text is not such a form.
    bool fromString(std::string_view data);

    bool operator==(const MoreGameObject&) const = default;
};

}  // namespace funfair
