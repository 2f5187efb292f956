/*
 * Makes sprites by name: `emoji` and `flag` register two sprite folders, then ask for a name in
 * one of them, and the folder's maker turns the rest of that name into a glyph of the emoji font.
 * The glyph is looked up at once, but its picture is painted by a callback.
 */
#include "engine/text/emoji.h"

#include "engine/core/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace engine::text {
namespace {

constexpr char32_t kRegionalIndicatorA = 0x1f1e6;

Sprite spriteOf(std::uint32_t glyph) {
    // Zero stands for text that did not shape to exactly one glyph.
    if (glyph == 0) return nullptr;
    return Texture::painted(Fonts::kEmojiPixels, Fonts::kEmojiPixels,
                            [glyph](Image& image) { image = service<Fonts>().emojiImage(glyph); });
}

Sprite makeEmoji(std::string_view name) {
    return spriteOf(service<Fonts>().emojiGlyph(decodeUtf8(name)));
}

std::uint32_t flagGlyph(std::string_view countryCode) {
    std::u32string indicators;
    for (char letter : strings::lower(countryCode)) {
        if (letter < 'a' || letter > 'z') return 0;
        // A flag is written as two regional indicators: "se" becomes U+1F1F8 U+1F1EA, 18 and 4
        // places after the one for A.
        indicators += static_cast<char32_t>(kRegionalIndicatorA + (letter - 'a'));
    }
    return indicators.size() == 2 ? service<Fonts>().emojiGlyph(indicators) : 0;
}

Sprite makeFlag(std::string_view countryCode) {
    // The font answers a code that no country has, such as this one, with a flag that bears a question mark.
    const std::uint32_t glyph = flagGlyph(countryCode);
    return glyph == flagGlyph("zz") ? nullptr : spriteOf(glyph);
}

struct EmojiFolders : Service {
    EmojiFolders() {
        sprites::addFolder("emoji/", makeEmoji);
        sprites::addFolder("flag/", makeFlag);
    }
};

}  // namespace

void addEmojiSprites() {
    service<EmojiFolders>();
}

Sprite emoji(std::string_view emoji) {
    addEmojiSprites();
    return sprites::load("emoji/" + std::string(emoji));
}

Sprite flag(std::string_view countryCode) {
    addEmojiSprites();
    // Lower case gives "SE" and "se" one name, and so one entry.
    return sprites::find("flag/" + strings::lower(countryCode));
}

}  // namespace engine::text
