#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::timed_run {

/// The course to run, from 0: raised by every win and never lowered.
inline constexpr StoredInt courseNumber{"The_Map", 0};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{courseNumber.key};

/// The stored course number, read as 0 when it is below.
inline int theMap() {
    return std::max(courseNumber.get(), 0);
}

}  // namespace funfair::timed_run
