/*
 * Checks how text with tags, emoji and damaged bytes becomes a block of placed glyphs, and that
 * the emoji font covers what the program spells. Four of the tests typeset a text and look at the
 * ids, colours, sizes, lines and extent that come back. Another loads emoji and flags as sprites
 * by name, and the last reads the program's source files, picks out their emoji sequences and asks
 * the font for each. Expected glyphs come from typesetting a plainer text, so no glyph id is
 * written into a test.
 */
#include "engine/text/typeset.h"

#include <filesystem>
#include <set>

#include "engine/storage/files.h"
#include "engine/text/emoji.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "support/world_fixture.h"

namespace engine::text {
namespace {

using TextTest = WorldTest;

std::vector<std::uint32_t> glyphsOf(std::string_view words, const Setting& setting = {}) {
    std::vector<std::uint32_t> ids;
    for (const Glyph& glyph : typeset(words, setting).glyphs) ids.push_back(glyph.id);
    return ids;
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagShows) {
    // Colours and sizes stack apart: c is blue at half of 40, which is 20, and closing its tags
    // brings back red and 40 for d. The second closing tag before e has nothing left to close, yet
    // it is not shown, so five glyphs remain.
    const Block block =
        typeset("a<color=#f00>b<size=50%><color=\"blue\">c</color></size>d</color></color>e", {.size = 40});
    ASSERT_EQ(block.glyphs.size(), 5u);
    const std::optional<Colour> colours[] = {{}, colours::red, Colour::hex(0x0000ff), colours::red, {}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(block.glyphs[i].colour, colours[i]) << i;
        EXPECT_EQ(block.glyphs[i].size, i == 2 ? 20 : 40) << i;
    }
    for (const char* plain : {"1<2", "<color=#12>x", "<size=-4>x", "<wow>", "<color=red"}) {
        EXPECT_EQ(glyphsOf(plain), glyphsOf(plain, {.obeysTags = false})) << plain;
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndShrinksRatherThanBreakOne) {
    const float width = typeset("ride the", {}).size.x;
    // The room is just as wide as "ride the", so those two share a line, "big" and "wheel" take
    // one each, and the line break puts "now" on the fourth.
    const Block wrapped = typeset("ride the big wheel\nnow", {.room = {width, 0}, .wraps = true});
    EXPECT_EQ(wrapped.lines, 4);
    EXPECT_FLOAT_EQ(wrapped.size.x, width);

    EXPECT_GT(typeset("Rollercoaster", {.room = {width, 0}, .wraps = true}).lines, 1);
    EXPECT_EQ(typeset("Rollercoaster", {.room = {width, 0}, .wraps = true, .shrinks = true}).lines, 1);

    for (const bool wraps : {false, true}) {
        const Block fitted = typeset("ride the big wheel now", {.room = {width, 70}, .wraps = wraps, .shrinks = true});
        EXPECT_LE(fitted.size.x, width + 0.1f);
        EXPECT_LE(fitted.size.y, 70.1f);
        EXPECT_EQ(fitted.lines, wraps ? 2 : 1);
    }
}

TEST_F(TextTest, EmojiSequencesAreOneGlyph) {
    for (const char* one : {"🪙", "🇸🇪", "🛡️", "👍🏽", "3️⃣", "🐻‍❄️"}) {
        const Block block = typeset(one, {});
        ASSERT_EQ(block.glyphs.size(), 1u) << one;
        EXPECT_TRUE(block.glyphs[0].isEmoji) << one;
    }
    EXPECT_FALSE(typeset("3", {}).glyphs.at(0).isEmoji);
}

TEST_F(TextTest, DamagedAndUnknownCharactersShowAsQuestionMarks) {
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    // The 0xf0 at the end lacks the bytes that should follow it.
    EXPECT_EQ(glyphsOf("a\xff"
                       "b\xf0"),
              glyphsOf("a?b?"));
    EXPECT_EQ(glyphsOf("a語"), glyphsOf("a?"));
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé語🪙")), "aé語🪙");
}

TEST_F(TextTest, EmojiAndFlagsAreSpritesOfTheStore) {
    addEmojiSprites();
    const Pixel heart = sprites::load("emoji/❤️")->image().at(68, 68);
    EXPECT_TRUE(heart.r > 200 && heart.b < 100 && heart.a == 255);
    EXPECT_EQ(flag("SE"), sprites::load("flag/se"));
    EXPECT_NE(flag("se")->image(), flag("no")->image());
    for (const char* none : {"flag/xx", "flag/s", "flag/1a", "emoji/ab", "emoji/x", "emoji/"}) {
        EXPECT_FALSE(sprites::find(none)) << none;
    }
}

/// Whether a character can only be an emoji. Some others are too, but only when followed by the emoji selector.
bool isEmoji(char32_t code) {
    return code >= 0x1f000 || (code >= 0x231a && code <= 0x23ff) || (code >= 0x2600 && code <= 0x27bf) ||
           (code >= 0x2b00 && code <= 0x2bff);
}

/// Every emoji spelled in the sources of the program, with its selectors, skin tones and joined parts.
std::set<std::u32string> emojiInSources() {
    constexpr char32_t kSelector = 0xfe0f, kKeycap = 0x20e3, kJoiner = 0x200d;
    const auto isRegion = [](char32_t code) { return code >= 0x1f1e6 && code <= 0x1f1ff; };
    const auto isTone = [](char32_t code) { return code >= 0x1f3fb && code <= 0x1f3ff; };
    std::set<std::u32string> found;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(FUNFAIR_SOURCES) + "/" + folder)) {
            const std::string suffix = entry.path().extension();
            if (suffix != ".cpp" && suffix != ".h" && suffix != ".def") continue;
            const std::u32string text = decodeUtf8(files::read(entry.path().string()).value());
            for (std::size_t at = 0; at < text.size(); ++at) {
                // A character outside the emoji ranges counts only with the selector behind it,
                // and never if it is ASCII, so a digit does not start a sequence.
                const bool selected = at + 1 < text.size() && text[at + 1] == kSelector && text[at] > 0x7f;
                if ((!isEmoji(text[at]) && !selected) || isTone(text[at]) || text[at] == kJoiner) continue;
                std::size_t end = at + 1;
                if (isRegion(text[at]) && end < text.size() && isRegion(text[end])) ++end;
                // A joiner is taken only together with an emoji behind it. For the polar bear the
                // bear gives end 1, the joiner and snowflake move it to 3 and the selector to 4;
                // the outer loop then goes on behind the whole sequence.
                while (end < text.size()) {
                    const char32_t next = text[end];
                    if (next == kSelector || next == kKeycap || isTone(next)) {
                        ++end;
                    } else if (next == kJoiner && end + 1 < text.size() && isEmoji(text[end + 1])) {
                        end += 2;
                    } else {
                        break;
                    }
                }
                found.insert(text.substr(at, end - at));
                at = end - 1;
            }
        }
    }
    return found;
}

TEST_F(TextTest, TheFontHasEveryEmojiThatTheSourcesSpell) {
    const auto found = emojiInSources();
    // Guards against a search that finds nothing, with which the loop below would pass without
    // checking a single emoji.
    EXPECT_GT(found.size(), 50u);
    for (const std::u32string& emoji : found) {
        EXPECT_NE(service<Fonts>().emojiGlyph(emoji), 0u) << encodeUtf8(emoji);
    }
    for (const char* country : {"us", "de", "jp", "br", "in", "za"}) EXPECT_TRUE(flag(country)) << country;
}

}  // namespace
}  // namespace engine::text
