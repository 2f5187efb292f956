#include "engine/text/fonts.h"

#include <cstring>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "engine/core/assets.h"

namespace engine::text {
namespace {

constexpr auto kEmojiFile = "fonts/emoji.ttf";

template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* thing) { destroy(thing); })>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Font = Owned<hb_font_t, hb_font_destroy>;

Blob mapFile(std::string_view name) {
    Blob blob(hb_blob_create_from_file_or_fail(assetPath(name).c_str()));
    if (!blob) throw std::runtime_error("cannot read " + assetPath(name));
    return blob;
}

Font openFont(std::string_view name) {
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(mapFile(name).get(), 0));
    return Font(hb_font_create(face.get()));
}

struct OpenFiles {
    Font letters = openFont("fonts/text.ttf");
    Font emoji = openFont(kEmojiFile);
    Blob fields = mapFile("fonts/text.glyphs");
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// Started when the first emoji is drawn. The library owns the face.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face pictures = nullptr;

    hb_font_t* font(Face face) const { return (face == Face::Letters ? letters : emoji).get(); }

    FT_Face pictureFace() {
        if (pictures) return pictures;
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        library.reset(started);
        if (FT_New_Face(started, assetPath(kEmojiFile).c_str(), 0, &pictures) || FT_Select_Size(pictures, 0)) {
            throw std::runtime_error("cannot read the pictures of " + assetPath(kEmojiFile));
        }
        return pictures;
    }
};

}  // namespace

struct Fonts::Files : OpenFiles {};

Fonts::Fonts() : files_(std::make_unique<Files>()) {}

Fonts::~Fonts() = default;

bool Fonts::has(Face face, char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(files_->font(face), code, &glyph);
}

std::vector<ShapedGlyph> Fonts::shape(Face face, std::u32string_view codes) const {
    hb_buffer_t* buffer = files_->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < codes.size(); ++i) hb_buffer_add(buffer, codes[i], i);
    // Stated rather than guessed, since a guess depends on the locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(files_->font(face), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(files_->font(face))));
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& at = positions[i];
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, at.x_advance / em, Vec2(at.x_offset, at.y_offset) / em});
    }
    return glyphs;
}

std::uint32_t Fonts::emojiGlyph(std::u32string_view codes) const {
    const auto glyphs = shape(Face::Emoji, codes);
    return glyphs.size() == 1 ? glyphs.front().id : 0;
}

DistanceField Fonts::distanceField(std::uint32_t glyph) const {
    using glyph_file::Entry;
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(hb_blob_get_data(files_->fields.get(), &length));
    std::uint32_t count = 0;
    if (length >= sizeof count) std::memcpy(&count, bytes, sizeof count);
    const std::size_t texelsAt = sizeof count + count * sizeof(Entry);
    if (glyph >= count || texelsAt > length) return {};

    Entry entry;
    std::memcpy(&entry, bytes + sizeof count + glyph * sizeof entry, sizeof entry);
    const auto area = static_cast<std::size_t>(entry.width * entry.height);
    if (area > length || texelsAt + entry.offset + area > length) return {};
    return {entry, {bytes + texelsAt + entry.offset, area}};
}

Image Fonts::emojiImage(std::uint32_t glyph) {
    Image image(kEmojiPixels, kEmojiPixels);
    const FT_Face face = files_->pictureFace();
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return image;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = std::min<int>(bitmap.width, kEmojiPixels);
    const int height = std::min<int>(bitmap.rows, kEmojiPixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // FreeType's pixels are premultiplied BGRA.
            const std::uint8_t* from = bitmap.buffer + y * bitmap.pitch + x * 4;
            const float alpha = from[3];
            if (alpha == 0) continue;
            image.at(x + (kEmojiPixels - width) / 2, y + (kEmojiPixels - height) / 2) =
                Pixel::from({from[2] / alpha, from[1] / alpha, from[0] / alpha, alpha / 255});
        }
    }
    return image;
}

}  // namespace engine::text
