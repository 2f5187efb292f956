#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace funfair {

/// The name with its format's prefix in front, unless it is there already.
inline std::string withPrefix(std::string_view prefix, std::string_view name) {
    return name.starts_with(prefix) ? std::string(name) : std::string(prefix).append(name);
}

/// The same, but a name that begins with `other` has every `other` replaced: "cl_home" becomes "bn_home".
inline std::string withPrefixFor(std::string_view other, std::string_view prefix, std::string_view name) {
    return name.starts_with(other) ? engine::strings::replaced(name, other, prefix) : withPrefix(prefix, name);
}

}  // namespace funfair
