#pragma once

#include <cstdint>

/// The file of distance fields that the build bakes from the text font: a 32-bit count, one Entry for each glyph id,
/// then the texels, a byte each, top row first. 128 lies on the outline and greater is inside.
namespace engine::text::glyph_file {

inline constexpr int kTexelsPerEm = 64;
/// How many texels the field reaches from the outline, which bounds the outlines that can be drawn.
inline constexpr int kSpread = 12;

struct Entry {
    /// From the start of the texels.
    std::uint32_t offset = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    /// The top left corner from the pen, y up.
    float left = 0;
    float top = 0;
};

}  // namespace engine::text::glyph_file
