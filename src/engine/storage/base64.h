#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Standard Base64, with "+", "/" and padding.
std::string toBase64(std::string_view bytes);

}  // namespace engine
