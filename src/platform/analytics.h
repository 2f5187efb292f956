#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"

namespace funfair {

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParams = engine::OrderedMap<std::string, EventValue>;

}  // namespace funfair
