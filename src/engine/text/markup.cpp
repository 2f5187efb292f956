/*
 * Turns UTF-8 text into a flat list of code points, each with the size and colour in force where
 * it stands. The text is decoded first and scanned once; a bracketed stretch is encoded back to
 * bytes so that it can be matched as a tag, and one that is not recognised stays as ordinary
 * characters. Two stacks hold the open sizes and colours, and their bottom entries are the
 * defaults, so neither may become empty.
 */
#include "engine/text/markup.h"

#include <charconv>

#include <hb.h>

#include "engine/core/strings.h"

namespace engine::text {
namespace {

// Counted in code points after the opening bracket. The closing bracket must fall within it, so a
// tag has at most 23 characters inside.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 2000;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColours[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00}, {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0}, {"cyan", 0x00ffff},  {"grey", 0x808080},
};

std::optional<Colour> readColour(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColours) {
        if (value == name) return Colour::hex(rgb);
    }
    if (!value.starts_with('#')) return std::nullopt;
    std::string digits;
    // Up to four digits are doubled, so "#f80" becomes "ff8800" and then gets "ff" as its alpha.
    for (char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing has to reach the end, which rejects a value with a digit that is not hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Colour::hex(rgba >> 8, (rgba & 255) / 255.0f);
}

std::optional<float> readSize(std::string_view value, float base) {
    const bool relative = value.ends_with('%');
    // `relative` counts as 1 here and cuts off the percent sign.
    const auto number = strings::toFloat(value.substr(0, value.size() - relative));
    if (!number || *number <= 0) return std::nullopt;
    // `obey` passes the bottom size as `base`, so nested percentages do not multiply: 50% inside
    // 50% is still half.
    return std::min(relative ? base * *number / 100 : *number, kLargestSize);
}

struct Reader {
    std::vector<Character> characters;
    std::vector<float> sizes;
    std::vector<std::optional<Colour>> colours{std::nullopt};

    void add(char32_t code) { characters.push_back({code, sizes.back(), colours.back()}); }

    /// False if it is no tag.
    bool obey(std::string_view tag) {
        if (tag.starts_with("color=")) return push(colours, readColour(tag.substr(6)));
        if (tag.starts_with("size=")) return push(sizes, readSize(tag.substr(5), sizes.front()));
        if (tag == "/color") return pop(colours);
        if (tag == "/size") return pop(sizes);
        if (tag == "br") add('\n');
        return tag == "br" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    // A value that could not be read leaves the stack alone, and the false result makes the tag
    // show as text.
    static bool push(auto& stack, auto value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A stray closing tag is swallowed but never removes the default.
    static bool pop(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
};

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    // The buffer is never shaped, so these are still Unicode values and not glyph ids.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::u32string codes;
    for (unsigned i = 0; i < count; ++i) codes += infos[i].codepoint;
    hb_buffer_destroy(buffer);
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (char32_t code : text) {
        // U+20AC has two following bytes: e2, then 82 and ac.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return bytes;
}

std::vector<Character> readMarkup(std::string_view text, float size, bool obeysTags) {
    const std::u32string codes = decodeUtf8(text);
    Reader reader{.sizes = {size}};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (obeysTags && codes[i] == '<') {
            const auto rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const auto length = rest.find('>');
            const auto tag = strings::replaced(strings::lower(encodeUtf8(rest.substr(0, length))), "\"", "");
            if (length != rest.npos && reader.obey(tag)) {
                // Moves to the closing bracket; the loop's own step then passes it.
                i += length + 1;
                continue;
            }
        }
        if (codes[i] != '\r') reader.add(codes[i] == '\t' ? ' ' : codes[i]);
    }
    return std::move(reader.characters);
}

}  // namespace engine::text
