// bake_glyphs FONT OUTPUT: writes a distance field for every glyph of a font.

#include <fstream>
#include <vector>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/text/glyph_file.h"

namespace {

using namespace engine::text::glyph_file;

/// The fields are made this many times too fine and then averaged, which smooths their curves.
constexpr int kFineness = 2;

Entry bakeGlyph(FT_Face face, FT_UInt id, std::vector<char>& texels) {
    const FT_GlyphSlot slot = face->glyph;
    // A field made from the coverage bitmap has none of the seams that overlapping contours give one made directly.
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.width == 0) return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& fine = slot->bitmap;
    const Entry entry{static_cast<std::uint32_t>(texels.size()), static_cast<std::int16_t>(fine.width / kFineness),
                      static_cast<std::int16_t>(fine.rows / kFineness), slot->bitmap_left / float{kFineness},
                      slot->bitmap_top / float{kFineness}};
    constexpr int kSamples = kFineness * kFineness;
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            int sum = kSamples / 2;
            for (int i = 0; i < kSamples; ++i) {
                sum += fine.buffer[(y * kFineness + i / kFineness) * fine.pitch + x * kFineness + i % kFineness];
            }
            texels.push_back(static_cast<char>(sum / kSamples));
        }
    }
    return entry;
}

}  // namespace

int main(int count, char** arguments) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const FT_Int spread = kSpread * kFineness;
    if (count != 3 || FT_Init_FreeType(&library) || FT_Property_Set(library, "bsdf", "spread", &spread) ||
        FT_New_Face(library, arguments[1], 0, &face) || FT_Set_Pixel_Sizes(face, 0, kTexelsPerEm * kFineness)) {
        fmt::print(stderr, "bake_glyphs needs a readable font and the file to write\n");
        return 1;
    }

    const auto glyphs = static_cast<std::uint32_t>(face->num_glyphs);
    std::vector<Entry> entries;
    std::vector<char> texels;
    for (FT_UInt id = 0; id < glyphs; ++id) entries.push_back(bakeGlyph(face, id, texels));
    FT_Done_FreeType(library);

    std::ofstream file(arguments[2], std::ios::binary);
    file.write(reinterpret_cast<const char*>(&glyphs), sizeof glyphs);
    file.write(reinterpret_cast<const char*>(entries.data()), std::ssize(entries) * sizeof(Entry));
    file.write(texels.data(), std::ssize(texels));
    if (file.flush()) return 0;
    fmt::print(stderr, "cannot write {}\n", arguments[2]);
    return 1;
}
