#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

namespace funfair::babyhide {

/// The stored settings that the baby hide-and-seek owns.
struct Keys {
    /// 1 once the two pages of the tutorial have been shown, at the first play ever.
    static constexpr StoredInt showTutorial{"BHAS_isShowTutorial", 0};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::showTutorial.key};

}  // namespace funfair::babyhide
