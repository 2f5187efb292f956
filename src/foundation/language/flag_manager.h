#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "prelude/prelude.h"

namespace funfair {

/// Country flags, which the resource store keeps under `kFolder` and the lower-case code.
class FlagManager {
public:
    static constexpr std::string_view kFolder = "Flags/";

    static FlagManager& instance();

    /// Whether the code is one whose flag every build is sure to have.
    bool hasFlag(std::string_view countryCode) const;
    std::string getRanDomFlagSuport() const;

    /// The country's flag, or else that of `defaultCode`, or else null.
    Sprite getFlagSprite(std::string_view countryCode, std::string_view defaultCode) const;
    std::shared_ptr<Texture> getFlagTexture(std::string_view countryCode, std::string_view defaultCode) const {
        return getFlagSprite(countryCode, defaultCode);
    }

private:
    std::vector<std::string> listFlagSuport_{"us"};
};

}  // namespace funfair
