#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The path of a file that the build put in the `assets` folder beside the program, such as "fonts/text.ttf".
std::string assetPath(std::string_view name);

}  // namespace engine
