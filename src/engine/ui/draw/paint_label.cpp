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

/// Where a letter's distance field lies.
Rect letterField(std::uint32_t glyph, Vec2 pen, float size) {
    const text::glyph_file::Entry entry = service<text::Fonts>().fieldEntry(glyph);
    const float texel = size / kTexelsPerEm;
    return {pen + Vec2(entry.left, entry.top - entry.height) * texel,
            pen + Vec2(entry.left + entry.width, entry.top) * texel};
}

}  // namespace

void Painter::paintLabel(const Label& label) {
    const TextStyle& style = label.style;
    const Rect rect = label.textRect();
    if (label.colour.a <= 0 || !mayShow({rect.min - style.size, rect.max + style.size})) return;
    const Vec2 corner(rect.min.x, rect.max.y);
    const Colour fade{1, 1, 1, label.colour.a};
    const std::vector<text::Glyph>& glyphs = label.block().glyphs;

    Colour behind = finish(style.outlineColour * fade);
    behind.a *= label.colour.a * state_.alpha;
    const float outline = std::min(style.weight + style.outline, kWidestOutline);
    const auto fillOf = [&](const text::Glyph& glyph) {
        return finish(glyph.colour ? *glyph.colour * fade : label.colour);
    };
    // Outlines overlap, so all of them go first and none covers a neighbouring letter. Where no letter's outline
    // reaches another and nothing shows through, each letter takes its outline in the same draw, which spares the
    // screen a layer of the costliest shading: a logo's hopping letters are redrawn twenty times a second.
    const bool outlinesApart = style.outline > 0 && behind.a >= 1 && [&] {
        std::vector<Rect> reaches;
        for (const text::Glyph& glyph : glyphs) {
            if (glyph.isEmoji) continue;
            if (fillOf(glyph).a < 1) return false;
            const Rect reach = letterReach(letterField(glyph.id, corner + glyph.at, glyph.size), glyph.size, outline);
            if (std::ranges::any_of(reaches, [&](const Rect& other) { return !other.intersection(reach).isEmpty(); }))
                return false;
            reaches.push_back(reach);
        }
        return true;
    }();

    for (const text::Glyph& glyph : glyphs) {
        if (glyph.isEmoji) continue;
        const Vec2 pen = corner + glyph.at;
        if (style.shadow > 0)
            addLetter(glyph.id, pen - Vec2(0, style.shadow * glyph.size), glyph.size, {.growth = outline}, behind);
        if (style.outline > 0 && !outlinesApart) addLetter(glyph.id, pen, glyph.size, {.growth = outline}, behind);
    }

    for (const text::Glyph& glyph : glyphs) {
        const Vec2 at = corner + glyph.at;
        if (!glyph.isEmoji) {
            const LetterCut cut =
                outlinesApart ? LetterCut{outline, outline - style.weight, behind} : LetterCut{.growth = style.weight};
            addLetter(glyph.id, at, glyph.size, cut, fillOf(glyph));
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

Rect Painter::letterReach(const Rect& field, float size, float growth) const {
    // Most of the field's margin is empty unless the letter is grown into it.
    const float spare = std::max(0.0f, (kSpread - 1) * size / kTexelsPerEm - growth * size - 1 / pixels_);
    return field.isEmpty() ? field : Rect{field.min + spare, field.max - spare};
}

void Painter::addLetter(std::uint32_t glyph, Vec2 pen, float size, const LetterCut& cut, Colour colour) {
    const Rect rect = letterField(glyph, pen, size);
    if (rect.isEmpty()) return;
    const AtlasPlace place = atlas_.letter(glyph);
    add({.rect = rect,
         .top = colour,
         .bottom = colour,
         .edge = {.radius = cut.growth * kTexelsPerEm,
                  .outline = cut.outline * kTexelsPerEm,
                  .outlineColour = Pixel::from(cut.outlineColour)},
         .sampling = Sampling::Glyph,
         .uv = place.uv,
         .channel = place.channel,
         .edgeScale = kTexelsPerEm / size},
        letterReach(rect, size, cut.growth));
}

}  // namespace engine::ui
