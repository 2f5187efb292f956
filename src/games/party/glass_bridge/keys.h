#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

// Every setting that the glass bridge stores.
namespace funfair::glass_bridge {

/// The number of pairs of panels of the level being played, written as each level is built.
inline constexpr StoredInt pairCountKey{"glassCount", 5};
/// The skill won on the wheel and not used yet.
inline constexpr std::string_view kSkillKey = "my_skill_glassbridge";

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{pairCountKey.key, kSkillKey};

}  // namespace funfair::glass_bridge
