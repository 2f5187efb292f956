/*
 * Shapes text with HarfBuzz in a letter font or an emoji font, and supplies what is drawn for the
 * resulting glyph ids: baked distance fields for letters, colour pictures for emoji. The files are
 * opened with the Fonts object, but fields and pictures are read when asked for, and FreeType
 * starts with the first picture. `shape` works in one buffer that all its callers share, even
 * though it is const, so two calls must not overlap.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <ft2build.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include "engine/core/assets.h"

namespace engine::text {
namespace {

constexpr auto kEmojiFile = "fonts/emoji.ttf";

// The function that frees the thing is part of the type, so the pointer needs no room for it. It
// is not called for null.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* thing) { destroy(thing); })>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Font = Owned<hb_font_t, hb_font_destroy>;

Blob mapFile(std::string_view name) {
    Blob blob(hb_blob_create_from_file_or_fail(assetPath(name).c_str()));
    if (!blob) throw std::runtime_error("cannot read " + assetPath(name));
    return blob;
}

// HarfBuzz counts references: the font holds its face and the face its blob, so both the local
// face here and the caller's blob may be released once the font exists.
Font openFont(hb_blob_t* file) {
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file, 0));
    return Font(hb_font_create(face.get()));
}

/// A file read a piece at a time where asked, so that only the pieces in use are in memory.
class FileReader {
public:
    explicit FileReader(const std::string& path) : path_(path), descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) throw std::runtime_error("cannot read " + path);
        length_ = static_cast<std::size_t>(status.st_size);
    }
    FileReader(const FileReader&) = delete;
    ~FileReader() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    const std::string& path() const { return path_; }
    std::size_t length() const { return length_; }

    // Reads all of `size` or fails; what `into` holds after a failure is not to be used. `pread`
    // moves no file position, so reads do not disturb one another.
    bool readAt(std::size_t at, void* into, std::size_t size) const {
        // Subtracting, once `at` is known to be within the file, avoids a sum that could overflow.
        // With a length of 100, 20 bytes at 90 are refused, since only 10 are left.
        if (at > length_ || size > length_ - at) return false;
        auto* bytes = static_cast<char*>(into);
        // One `pread` may return fewer bytes than it was asked for.
        while (size > 0) {
            const ssize_t read = pread(descriptor_, bytes, size, static_cast<off_t>(at));
            if (read <= 0) return false;
            bytes += read, at += static_cast<std::size_t>(read), size -= static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    std::string path_;
    int descriptor_;
    std::size_t length_ = 0;
};

/// The baked distance fields: their table is read whole, and each field when it is first asked for, so that only the
/// few that a screen uses are in memory.
class FieldFile {
public:
    // The file holds a count, that many entries, and then the texels, to which the entries'
    // offsets are relative. Count and entries are copied straight into memory, so the file must
    // have the byte order and the struct layout of the machine that reads it.
    explicit FieldFile(const std::string& path) : file_(path) {
        std::uint32_t count = 0;
        if (!file_.readAt(0, &count, sizeof count)) throw std::runtime_error("cannot read " + path);
        texelsAt_ = sizeof count + std::size_t{count} * sizeof(glyph_file::Entry);
        // Tested before the table is allocated, so that a wrong count cannot ask for more memory
        // than the file could fill.
        if (texelsAt_ > file_.length()) throw std::runtime_error(path + " is cut short");
        entries_.resize(count);
        if (!file_.readAt(sizeof count, entries_.data(), entries_.size() * sizeof(glyph_file::Entry))) {
            throw std::runtime_error("cannot read " + path);
        }
    }

    // A glyph beyond the table, or one whose texels would run past the end of the file, gives an
    // empty entry, as if it had nothing to draw.
    glyph_file::Entry entry(std::uint32_t glyph) const {
        if (glyph >= entries_.size()) return {};
        const glyph_file::Entry& entry = entries_[glyph];
        const std::size_t area = texelsOf(entry);
        return texelsAt_ + entry.offset + area <= file_.length() ? entry : glyph_file::Entry{};
    }

    std::vector<std::uint8_t> texels(const glyph_file::Entry& entry) const {
        std::vector<std::uint8_t> texels(texelsOf(entry));
        if (!file_.readAt(texelsAt_ + entry.offset, texels.data(), texels.size())) return {};
        return texels;
    }

private:
    static std::size_t texelsOf(const glyph_file::Entry& entry) {
        return entry.width > 0 && entry.height > 0 ? static_cast<std::size_t>(entry.width) * entry.height : 0;
    }

    FileReader file_;
    std::size_t texelsAt_ = 0;
    std::vector<glyph_file::Entry> entries_;
};

/// A font read a table at a time for shaping, and a glyph at a time for drawing. The emoji font's pictures are nearly
/// all of it and a screen shows a few, so mapping it whole would keep pages of pictures that nobody draws.
class FontFile {
public:
    explicit FontFile(const std::string& path) : file_(path) {
        // An OpenType file starts with 12 bytes, of which the fifth and sixth count the tables. A
        // 16-byte record for each follows: tag, checksum, offset and length. Ten tables make 160
        // bytes of records. The checksum is not kept.
        std::array<std::uint8_t, 12> header{};
        if (!file_.readAt(0, header.data(), header.size())) throw std::runtime_error("cannot read " + path);
        std::vector<std::uint8_t> records(std::size_t{bigEndian(&header[4], 2)} * kRecordSize);
        if (!file_.readAt(header.size(), records.data(), records.size()))
            throw std::runtime_error(path + " is cut short");
        for (std::size_t at = 0; at < records.size(); at += kRecordSize) {
            tables_.push_back({static_cast<hb_tag_t>(bigEndian(&records[at], 4)), bigEndian(&records[at + 8], 4),
                               bigEndian(&records[at + 12], 4)});
        }
        stream_.size = static_cast<unsigned long>(file_.length());
        // FreeType keeps this pointer, and HarfBuzz keeps `this` from `shaper`, so the object must
        // stay where it is while either is in use.
        stream_.descriptor.pointer = &file_;
        stream_.read = readStream;
    }

    /// For the shaping library: the table, or an empty blob if the font has none.
    Font shaper() {
        // HarfBuzz calls back for a table when it needs it, which may be long after this returns.
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create_for_tables(
            [](hb_face_t*, hb_tag_t tag, void* font) { return static_cast<FontFile*>(font)->table(tag); }, this,
            nullptr));
        return Font(hb_font_create(face.get()));
    }

    /// For the drawing library, which owns the face it opens. This must outlive it.
    FT_Face openFace(FT_Library library) {
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = &stream_;
        FT_Face face = nullptr;
        if (FT_Open_Face(library, &arguments, 0, &face)) throw std::runtime_error("cannot read " + file_.path());
        return face;
    }

private:
    static constexpr std::size_t kRecordSize = 16;

    struct Table {
        hb_tag_t tag;
        std::uint32_t offset;
        std::uint32_t length;
    };

    // Joins the bytes with the highest first, whatever the machine's own order: 01 02 gives 258.
    static std::uint32_t bigEndian(const std::uint8_t* bytes, int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
        return value;
    }

    hb_blob_t* table(hb_tag_t tag) const {
        const auto found = std::ranges::find(tables_, tag, &Table::tag);
        if (found == tables_.end()) return hb_blob_get_empty();
        // At least one byte, since `malloc` may answer a request for none with null, which would
        // pass for a failure.
        auto* bytes = static_cast<char*>(std::malloc(std::max<std::size_t>(found->length, 1)));
        if (!bytes || !file_.readAt(found->offset, bytes, found->length)) {
            std::free(bytes);
            return hb_blob_get_empty();
        }
        // The blob takes over the bytes and frees them with `std::free` when HarfBuzz lets go of
        // it.
        return hb_blob_create(bytes, found->length, HB_MEMORY_MODE_WRITABLE, bytes, std::free);
    }

    /// A count of zero asks only whether the place can be reached.
    static unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                    unsigned long count) {
        const auto& file = *static_cast<const FileReader*>(stream->descriptor.pointer);
        if (count == 0) return offset <= file.length() ? 0 : 1;
        if (offset >= file.length()) return 0;
        // FreeType may ask past the end and expects the number of bytes it got, while `readAt`
        // refuses such a read whole. So the count is cut first: 20 bytes at 90 of 100 become 10.
        const std::size_t readable = std::min<std::size_t>(count, file.length() - offset);
        return file.readAt(offset, buffer, readable) ? readable : 0;
    }

    FileReader file_;
    std::vector<Table> tables_;
    FT_StreamRec stream_{};
};

// The order of the members matters, as they are destroyed from the last to the first. The library
// closes its face while the stream in `emojiFile` still exists, and the `emoji` font, which calls
// back into `emojiFile`, goes before it too.
struct OpenFiles {
    Font letters = openFont(mapFile("fonts/text.ttf").get());
    /// Shaped by one library and drawn by the other.
    FontFile emojiFile{assetPath(kEmojiFile)};
    Font emoji = emojiFile.shaper();
    FieldFile fields{assetPath("fonts/text.glyphs")};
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
        pictures = emojiFile.openFace(started);
        // Picks the first of the font's fixed bitmap sizes; FreeType needs a size before it can
        // load a glyph.
        if (FT_Select_Size(pictures, 0))
            throw std::runtime_error("cannot read the pictures of " + assetPath(kEmojiFile));
        return pictures;
    }
};

}  // namespace

struct Fonts::Files : OpenFiles {};

Fonts::Fonts() : files_(std::make_unique<Files>()) {}

// Defined here, where Files is complete, since `unique_ptr` cannot delete an incomplete type.
Fonts::~Fonts() = default;

// Looks up the single code without shaping, so it tells nothing about sequences that join into one
// glyph.
bool Fonts::has(Face face, char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(files_->font(face), code, &glyph);
}

std::vector<ShapedGlyph> Fonts::shape(Face face, std::u32string_view codes) const {
    hb_buffer_t* buffer = files_->buffer.get();
    // Clearing also forgets the content type, direction and script, so they are set again for each
    // text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which leads from a glyph back to its code. Where codes
    // join into one glyph, it keeps the lowest of their indices.
    for (unsigned i = 0; i < codes.size(); ++i) hb_buffer_add(buffer, codes[i], i);
    // Stated rather than guessed, since a guess depends on the locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Invisible codes, such as a variation selector left after an emoji, then yield no glyph.
    // `emojiGlyph` relies on this when it counts.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(files_->font(face), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // An unscaled HarfBuzz font measures in font units, so this division gives ems: an advance of
    // 500 at 1000 units per em is 0.5.
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(files_->font(face))));
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& at = positions[i];
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, at.x_advance / em, Vec2(at.x_offset, at.y_offset) / em});
    }
    return glyphs;
}

// A sequence counts as one emoji if the font joins it into a single glyph. Empty text, or two
// emoji side by side, gives 0.
std::uint32_t Fonts::emojiGlyph(std::u32string_view codes) const {
    const auto glyphs = shape(Face::Emoji, codes);
    return glyphs.size() == 1 ? glyphs.front().id : 0;
}

glyph_file::Entry Fonts::fieldEntry(std::uint32_t glyph) const {
    return files_->fields.entry(glyph);
}

DistanceField Fonts::distanceField(std::uint32_t glyph) const {
    DistanceField field{files_->fields.entry(glyph)};
    field.texels = files_->fields.texels(field.entry);
    // Without texels the entry must not claim a size, so a failed read looks like a glyph with
    // nothing to draw.
    if (field.texels.empty()) field.entry = {};
    return field;
}

Image Fonts::emojiImage(std::uint32_t glyph) {
    Image image(kEmojiPixels, kEmojiPixels);
    const FT_Face face = files_->pictureFace();
    // A glyph that fails to load, or has no colour bitmap, leaves the image as it was constructed.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return image;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A larger picture is cropped at its right and bottom edges. A smaller one is centred below:
    // if it is 8 pixels narrower, it starts at column 4.
    const int width = std::min<int>(bitmap.width, kEmojiPixels);
    const int height = std::min<int>(bitmap.rows, kEmojiPixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // FreeType's pixels are premultiplied BGRA.
            const std::uint8_t* from = bitmap.buffer + y * bitmap.pitch + x * 4;
            const float alpha = from[3];
            // Avoids dividing by zero, and leaves the pixel as it was.
            if (alpha == 0) continue;
            // Colour and alpha both run to 255, so their quotient undoes the premultiplication and
            // lies within 0 to 1: 64 at alpha 128 is 0.5. The indices 2, 1, 0 turn BGR into RGB.
            image.at(x + (kEmojiPixels - width) / 2, y + (kEmojiPixels - height) / 2) =
                Pixel::from({from[2] / alpha, from[1] / alpha, from[0] / alpha, alpha / 255});
        }
    }
    return image;
}

}  // namespace engine::text
