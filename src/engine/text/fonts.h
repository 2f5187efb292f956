#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_file.h"

namespace engine::text {

enum class Face { Letters, Emoji };

/// A glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the first code that it stands for.
    std::size_t code = 0;
    float advance = 0;
    Vec2 offset;
};

struct DistanceField {
    glyph_file::Entry entry;
    std::vector<std::uint8_t> texels;
};

/// The text font and the colour emoji font. Their files are mapped, not read, a letter's distance field is read when it
/// is first asked for, and nothing is rasterised unasked.
class Fonts : public Service {
public:
    /// The side of an emoji's picture.
    static constexpr int kEmojiPixels = 136;

    /// Throws if the fonts are not beside the program.
    Fonts();
    ~Fonts() override;

    bool has(Face face, char32_t code) const;
    std::vector<ShapedGlyph> shape(Face face, std::u32string_view codes) const;
    /// The one glyph that shows this emoji, which may be a sequence such as a flag; 0 if there is none.
    std::uint32_t emojiGlyph(std::u32string_view codes) const;

    /// Of a letter. Empty for one that has no ink.
    DistanceField distanceField(std::uint32_t glyph) const;
    /// Where a letter's distance field lies and how large it is, without its texels.
    glyph_file::Entry fieldEntry(std::uint32_t glyph) const;
    /// An emoji in the middle of a square. Clear if the font has no picture.
    Image emojiImage(std::uint32_t glyph);

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

}  // namespace engine::text
