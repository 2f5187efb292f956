/*
 * Lays out text in three passes: characters get a face and are shaped into pieces, the pieces are
 * cut into lines, and the lines are placed as glyphs. Shaping is done once, at the sizes that the
 * markup gives. Shrinking breaks the same pieces again at a wider limit and scales the finished
 * positions. Lines are spans into the vector of pieces, so that vector must stay alive and
 * unchanged until the block is built.
 */
#include "engine/text/typeset.h"

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace engine::text {
namespace {

// In ems.
constexpr float kLineGap = 0.22f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kEmojiSide = 1.16f;
constexpr float kEmojiAdvance = 1.2f;

constexpr float kShrinkStep = 0.95f;
constexpr float kLeastShrink = 0.05f;
/// Forgives the rounding of a room that was measured from the same text.
constexpr float kSlack = 0.01f;

constexpr char32_t kEmojiSelector = 0xfe0f;
constexpr char32_t kKeycap = 0x20e3;
constexpr char32_t kJoiner = 0x200d;

// One shaped glyph, unscaled. `glyph.at` is relative to the piece's own pen until `typeset` adds
// the line's position.
struct Piece {
    Glyph glyph;
    char32_t code;
    float advance;
    float fontSize;
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0;
    float fontSize = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size;
    bool brokeAWord = false;
};

// Such a code takes the face of the character before it, which keeps an emoji sequence in one run
// for the shaper.
bool continuesEmoji(char32_t code) {
    return code == kEmojiSelector || code == kKeycap || code == kJoiner;
}

/// Picks each character's face, and replaces those that no face has.
std::vector<Face> chooseFaces(std::vector<Character>& characters, const Fonts& fonts) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t& code = characters[i].code;
        // Lets a character that the letters also have, such as a digit before a keycap, go to the
        // emoji font.
        const bool asksForEmoji = i + 1 < characters.size() && continuesEmoji(characters[i + 1].code);
        // A line feed passes as a letter, or it could be replaced by a question mark and
        // `breakLines` would not see it.
        const bool isLetter = code == '\n' || fonts.has(Face::Letters, code);
        if (continuesEmoji(code)) {
            faces.push_back(faces.empty() ? Face::Letters : faces.back());
        } else if ((asksForEmoji || !isLetter) && code > ' ' && fonts.has(Face::Emoji, code)) {
            faces.push_back(Face::Emoji);
        } else {
            faces.push_back(Face::Letters);
            if (!isLetter) code = '?';
        }
    }
    return faces;
}

std::vector<Piece> shapePieces(std::string_view text, const Setting& setting) {
    const Fonts& fonts = service<Fonts>();
    auto characters = readMarkup(text, setting.size, setting.obeysTags);
    const auto faces = chooseFaces(characters, fonts);

    std::vector<Piece> pieces;
    for (std::size_t start = 0, end = 0; start < characters.size(); start = end) {
        const float size = characters[start].size;
        std::u32string run;
        // A change of colour does not end a run, so it does not disturb the shaping; each glyph
        // takes its colour from its own character below.
        for (; end < characters.size() && faces[end] == faces[start] && characters[end].size == size; ++end) {
            run += characters[end].code;
        }
        for (const ShapedGlyph& shaped : fonts.shape(faces[start], run)) {
            // `shaped.code` counts from the start of the run, not of the text.
            const Character& character = characters[start + shaped.code];
            if (faces[start] == Face::Emoji) {
                // At size 100 the middle is 60 right of the pen and 35 above the baseline, half
                // the height of a capital.
                const Vec2 middle = Vec2(kEmojiAdvance, kCapitalHeight) * size * 0.5f;
                pieces.push_back(
                    {{shaped.id, true, middle, kEmojiSide * size}, character.code, kEmojiAdvance * size, size});
            } else {
                const Glyph glyph{shaped.id, false, shaped.offset * size, size, character.colour};
                pieces.push_back({glyph, character.code, shaped.advance * size, size});
            }
        }
    }
    return pieces;
}

/// `width` 0 breaks only at line feeds.
Lines breakLines(std::span<const Piece> pieces, float width, float plainSize) {
    Lines result;
    const auto addLine = [&](std::span<const Piece> own) {
        while (!own.empty() && own.back().code == ' ') own = own.first(own.size() - 1);
        // An empty line has no piece to take a height from, so it gets the plain size.
        Line line{own, 0, own.empty() ? plainSize : 0};
        for (const Piece& piece : own) {
            line.width += piece.advance;
            line.fontSize = std::max(line.fontSize, piece.fontSize);
        }
        result.size.x = std::max(result.size.x, line.width);
        // Two lines of size 100 are 100 + 122 = 222 high.
        result.size.y += line.fontSize * (result.lines.empty() ? 1 : 1 + kLineGap);
        result.lines.push_back(line);
    };

    std::size_t start = 0;
    std::size_t wordStart = 0;
    float pen = 0;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        pen += piece.advance;
        // A space may hang over the edge, since `addLine` trims it. `i > start` leaves at least
        // one piece on each line, so the loop advances however narrow the width is.
        const bool overflows = width > 0 && pen > width + kSlack && piece.code != ' ' && i > start;
        if (piece.code != '\n' && !overflows) {
            ++i;
            if (piece.code == ' ') wordStart = i;
            continue;
        }
        // No space has been passed on this line, so the break falls inside a word.
        if (piece.code != '\n' && wordStart == start) result.brokeAWord = true;
        const std::size_t end = piece.code == '\n' || wordStart == start ? i : wordStart;
        addLine(pieces.subspan(start, end - start));
        // Goes back to the start of the new line, so the pieces of a word that moved down are
        // measured again. A line feed is skipped.
        i = start = wordStart = end + (piece.code == '\n');
        pen = 0;
    }
    // Added even when empty, so a text that ends in a line feed has an empty last line.
    addLine(pieces.subspan(start));
    return result;
}

/// How much of this size the room holds, up to 1.
float shareThatFits(Vec2 size, Vec2 room) {
    float share = 1;
    for (int i = 0; i < 2; ++i) {
        // A size of 200 by 50 in a room of 100 by 40 gives the smaller of 0.5 and 0.8.
        if (room[i] > 0 && size[i] > room[i] + kSlack) share = std::min(share, room[i] / size[i]);
    }
    return share;
}

}  // namespace

Block typeset(std::string_view text, const Setting& setting) {
    if (text.empty()) return {};
    const std::vector<Piece> pieces = shapePieces(text, setting);
    const float width = setting.wraps ? setting.room.x : 0;
    Lines lines = breakLines(pieces, width, setting.size);

    float scale = 1;
    if (setting.shrinks) {
        // Only wrapped text needs the search, because a smaller scale lets more words onto a line.
        // Widths are unscaled here: at 0.95 a room of 300 breaks at about 316.
        while (width > 0 && scale > kLeastShrink &&
               (lines.brokeAWord || shareThatFits(lines.size * scale, setting.room) < 1)) {
            scale *= kShrinkStep;
            lines = breakLines(pieces, width / scale, setting.size);
        }
        // Takes up what the search left over, and does all the shrinking for text that does not
        // wrap.
        scale *= shareThatFits(lines.size * scale, setting.room);
    }

    Block block{.size = lines.size * scale, .lines = static_cast<int>(lines.lines.size())};
    float top = 0;
    for (const Line& line : lines.lines) {
        if (&line != &lines.lines.front()) top -= line.fontSize * kLineGap;
        // At size 100 the first baseline is at -85, so capitals reach from -85 to -15, around the
        // line's middle at -50.
        Vec2 pen((lines.size.x - line.width) * setting.align, top - line.fontSize * (1 + kCapitalHeight) / 2);
        for (const Piece& piece : line.pieces) {
            if (piece.code != ' ') {
                Glyph& glyph = block.glyphs.emplace_back(piece.glyph);
                glyph.at = (glyph.at + pen) * scale;
                glyph.size *= scale;
            }
            pen.x += piece.advance;
        }
        top -= line.fontSize;
    }
    return block;
}

}  // namespace engine::text
