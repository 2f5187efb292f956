#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"

namespace engine::text {

/// Each byte that is not valid UTF-8 reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

struct Character {
    char32_t code = 0;
    float size = 0;
    /// Where a tag sets one.
    std::optional<Colour> colour;
};

/// Reads `<color=#rgb>` (also with 4, 6 or 8 digits, or a name), `<size=40>`, `<size=60%>`, their closing tags and
/// `<br>`, and drops `<b>` and `<i>`. Whatever else stands in angle brackets is text.
std::vector<Character> readMarkup(std::string_view text, float size, bool obeysTags = true);

}  // namespace engine::text
