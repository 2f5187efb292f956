#include "engine/text/fonts.h"
#include "engine/text/typeset.h"
#include "engine/ui/draw/painter.h"

namespace engine::ui {
namespace {

using text::glyph_file::kSpread;
using text::glyph_file::kTexelsPerEm;

constexpr float kWidestOutline = (kSpread - 1.5f) / kTexelsPerEm;
/// An emoji's outline is this much thinner than a letter's.
constexpr float kEmojiOutline = 0.45f;
/// As a fraction of the font's size.
constexpr float kCaretWidth = 0.08f;

}  // namespace

void Painter::paintLabel(const Label& label) {
    const TextStyle& style = label.style;
    const Rect rect = label.textRect();
    if (label.colour.a <= 0 || !mayShow({rect.min - style.size, rect.max + style.size})) return;
    const Vec2 corner(rect.min.x, rect.max.y);
    const Colour fade{1, 1, 1, label.colour.a};
    const std::vector<text::Glyph>& glyphs = label.block().glyphs;

    // All the outlines go first, so that none covers a neighbouring letter. They overlap, and so fade faster.
    Colour behind = finish(style.outlineColour * fade);
    behind.a *= label.colour.a * state_.alpha;
    const float outline = std::min(style.weight + style.outline, kWidestOutline);
    for (const text::Glyph& glyph : glyphs) {
        if (glyph.isEmoji) continue;
        const Vec2 pen = corner + glyph.at;
        if (style.shadow > 0)
            addLetter(glyph.id, pen - Vec2(0, style.shadow * glyph.size), glyph.size, outline, behind);
        if (style.outline > 0) addLetter(glyph.id, pen, glyph.size, outline, behind);
    }

    for (const text::Glyph& glyph : glyphs) {
        const Vec2 at = corner + glyph.at;
        if (!glyph.isEmoji) {
            addLetter(glyph.id, at, glyph.size, style.weight,
                      finish(glyph.colour ? *glyph.colour * fade : label.colour));
            continue;
        }
        const Rect square{at - glyph.size / 2, at + glyph.size / 2};
        const Piece emoji{.rect = square,
                          .top = finish(fade),
                          .bottom = finish(fade),
                          .edge = {.halfSize = square.size()},
                          .sampling = state_.greyed ? Sampling::GreyPicture : Sampling::Picture,
                          .uv = atlas_.emoji(glyph.id, glyph.size * pixels_)};
        if (style.outline > 0)
            addContour(emoji, style.outline * glyph.size * kEmojiOutline, finish(style.outlineColour * fade));
        add(emoji, square);
    }

    if (label.showsCaret) {
        const Vec2 half = Vec2(kCaretWidth, 1) * style.size / 2.0f;
        const Vec2 middle(rect.max.x + 2 * half.x, rect.centre().y);
        addShape({{middle - half, middle + half}, finish(label.colour), finish(label.colour), {half, half.x}}, false);
    }
}

void Painter::addLetter(std::uint32_t glyph, Vec2 pen, float size, float growth, Colour colour) {
    const text::glyph_file::Entry entry = service<text::Fonts>().fieldEntry(glyph);
    const float texel = size / kTexelsPerEm;
    const Rect rect{pen + Vec2(entry.left, entry.top - entry.height) * texel,
                    pen + Vec2(entry.left + entry.width, entry.top) * texel};
    if (rect.isEmpty()) return;
    // Most of the field's margin is empty unless the letter is grown into it.
    const float spare = std::max(0.0f, (kSpread - 1) * texel - growth * size - 1 / pixels_);
    const AtlasPlace place = atlas_.letter(glyph);
    add({.rect = rect,
         .top = colour,
         .bottom = colour,
         .edge = {.radius = growth * kTexelsPerEm},
         .sampling = Sampling::Glyph,
         .uv = place.uv,
         .channel = place.channel,
         .edgeScale = 1 / texel},
        {rect.min + spare, rect.max - spare});
}

}  // namespace engine::ui
