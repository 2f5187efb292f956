#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace funfair {

/// An app-open advertisement for one of the maker's own games.
struct OpenAdsObject {
    int idObject = 0;
    std::string linkAds;
    /// A package identifier, or a web address.
    std::string gameId;
    /// Not part of the text form.
    std::shared_ptr<engine::Texture> texture;

    std::string toString() const;
    /// Reads what `toString` writes. False if the text is not such a form.
    bool fromString(std::string_view data);
};

}  // namespace funfair
