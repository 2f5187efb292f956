#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/maths.h"

namespace engine::text {

struct Setting {
    /// The height of the font.
    float size = 48;
    /// A side that is 0 sets no limit.
    Vec2 room{0};
    /// Breaks lines between words at the width of the room, and inside a word that is too long for it.
    bool wraps = false;
    /// Makes everything smaller until it fits the room, preferring that to a break inside a word.
    bool shrinks = false;
    /// Where the shorter lines lie: 0 at the left, 1 at the right.
    float align = 0;
    bool obeysTags = true;

    bool operator==(const Setting&) const = default;
};

struct Glyph {
    std::uint32_t id = 0;
    bool isEmoji = false;
    /// From the top left corner of the block, y up: a letter's pen on the baseline, or the middle of an emoji.
    Vec2 at;
    /// A letter's font size, or the side of an emoji's square.
    float size = 0;
    /// Where a tag sets one.
    std::optional<Colour> colour;
};

/// A text ready to be drawn. Capitals sit in the middle of its height, so that centred text looks centred.
struct Block {
    /// Without the spaces.
    std::vector<Glyph> glyphs;
    Vec2 size;
    int lines = 0;
};

/// Shapes a text and breaks it into lines. It needs no GL and rasterises nothing. A character that neither font has,
/// and each byte that is not UTF-8, shows as a question mark.
Block typeset(std::string_view text, const Setting& setting);

}  // namespace engine::text
