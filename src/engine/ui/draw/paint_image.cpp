/*
 * Turns an image into pieces laid from back to front: shadow, contour, then the shape or picture
 * itself. The rectangle is settled first, since the radius, the edge and the shadow are measured
 * from it. Big or hollow shapes are split into a frame and a middle, so that less of the screen
 * goes through the full shader. Everything ends in Painter::add and relies on the matrix_, state_
 * and pixels_ that Painter::paint has set for the box.
 */
#include "engine/ui/draw/painter.h"

namespace engine::ui {
namespace {

constexpr Colour kShadowColour{0.08f, 0.05f, 0.2f, 0.3f};
/// How far a shadow's edge fades, for each unit that it falls.
constexpr float kShadowSoftness = 0.9f;
/// The real pixels from which the middle of a shape is worth a draw call of its own.
constexpr float kBigArea = 30000;
constexpr int kContourCopies = 8;
/// Far enough that no edge is cut.
constexpr float kUnbounded = 1e5f;

Rect grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

bool isBar(Fill fill) {
    return fill != Fill::Clockwise && fill != Fill::Anticlockwise;
}

// The end that the fill starts from stays put. For x from 10 to 50 and an amount of 0.25, FromLeft
// gives 10 to 20 and FromRight gives 40 to 50.
Rect barOf(Rect rect, Fill fill, float amount) {
    const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
    const float length = rect.size()[axis] * amount;
    if (fill == Fill::FromLeft || fill == Fill::FromBottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

/// Darkens and deepens a colour, where plain darkening would make it muddy.
Colour deepened(Colour colour, float amount) {
    // Squaring pulls weak channels down more than strong ones: 0.5 becomes 0.25 while 1 stays 1.
    // It would square the alpha too, so that is put back.
    return colour.mixed((colour * colour).darker(0.15f).withAlpha(colour.a), amount);
}

}  // namespace

void Painter::paintImage(const Image& image) {
    const Shape& shape = image.shape;
    const float amount = maths::clamp01(image.fillAmount);
    const bool isRing = image.colour == colours::clear;
    Piece piece{.rect = image.box().rect()};
    if (amount == 0 || piece.rect.isEmpty() || !mayShow(grown(piece.rect, 2 * shape.shadow))) return;
    if (isRing ? shape.outline <= 0 : image.colour.a <= 0 && !shape.bottomColour) return;

    if (image.sprite) setPicture(piece, image);
    // Piece::regions is only a span, so this vector has to outlive the last add of the piece.
    std::vector<Region> regions;
    if (amount < 1 && isBar(image.fill) && !image.sprite) {
        piece.rect = barOf(piece.rect, image.fill, amount);
    } else if (amount < 1) {
        piece.regions = regions = filledRegions(image, piece.rect);
    }

    const Colour bottom = shape.bottomColour.value_or(image.colour);
    const float fade = isRing ? 1 : image.colour.a;
    piece.top = finish(image.colour.lighter(shape.shading / 2));
    piece.bottom = finish(deepened(bottom, shape.shading));
    const Vec2 half = piece.rect.size() / 2.0f;
    piece.edge = {.halfSize = half,
                  .radius = std::min({shape.radius, half.x, half.y}),
                  .outline = shape.outline,
                  .lip = shape.lip,
                  .outlineColour = Pixel::from(finish(shape.outlineColour * Colour{1, 1, 1, fade}))};

    if (shape.shadow > 0) {
        const Colour shade = finish(kShadowColour * Colour{1, 1, 1, fade});
        const Vec2 fall(0, shape.shadow);
        // Its middle is left out unless it would show through the shape.
        addShape({{piece.rect.min - fall, piece.rect.max - fall},
                  shade,
                  shade,
                  {.halfSize = half, .radius = piece.edge.radius, .softness = shape.shadow * kShadowSoftness}},
                 isRing || shade.a >= kShadowColour.a);
    }
    if (shape.contour > 0 && image.sprite) addContour(piece, shape.contour, piece.edge.outlineColour.colour());
    addShape(piece, isRing);
}

// At an alpha of 0.5 each copy gets 0.0625, and where all eight overlap they cover about 0.4.
void Painter::addContour(Piece piece, float width, Colour colour) {
    // The copies overlap, so they must fade faster than the picture does.
    piece.top = piece.bottom = colour.withAlpha(std::pow(colour.a, 4.0f));
    const Rect rect = piece.rect;
    for (int i = 0; i < kContourCopies; ++i) {
        const float angle = i * 2 * maths::kPi / kContourCopies;
        const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * width;
        piece.rect = {rect.min + shift, rect.max + shift};
        add(piece, piece.rect);
    }
}

// For a box of 200 by 100 and a square sprite, Contain makes `whole` 100 by 100 and shrinks the
// rectangle to it. Cover makes it 200 by 200, of which 200 by 100 is shown, so only the middle
// half of the uv is kept in height.
void Painter::setPicture(Piece& piece, const Image& image) {
    const Vec2 ratio = piece.rect.size() / image.sprite->size();
    Vec2 whole = piece.rect.size();
    if (image.scaling == Scaling::Contain) whole = image.sprite->size() * std::min(ratio.x, ratio.y);
    if (image.scaling == Scaling::Cover) whole = image.sprite->size() * std::max(ratio.x, ratio.y);

    const bool inAtlas = Atlas::suits(*image.sprite);
    const Rect uv = inAtlas ? atlas_.sprite(image.sprite, whole.x * pixels_) : Rect{{0, 0}, {1, 1}};
    const Vec2 shown = glm::min(whole, piece.rect.size());
    const Vec2 reach = uv.size() * shown / whole / 2.0f;
    piece.rect = {piece.rect.centre() - shown / 2.0f, piece.rect.centre() + shown / 2.0f};
    piece.uv = {uv.centre() - reach, uv.centre() + reach};
    piece.texture = inAtlas ? nullptr : image.sprite.get();
    piece.sampling = state_.greyed ? Sampling::GreyPicture : Sampling::Picture;
}

// A point is filled if it lies in one of the regions, and it lies in a region if all of that
// region's half-planes keep it.
std::vector<Painter::Region> Painter::filledRegions(const Image& image, const Rect& rect) {
    if (isBar(image.fill)) {
        const Rect bar = barOf(rect, image.fill, image.fillAmount);
        const int axis = bar.size().x < rect.size().x ? 0 : 1;
        const Vec2 along(axis == 0, axis == 1);
        return {{{along, bar.min[axis]}, {-along, -bar.max[axis]}}};
    }

    const float hand = image.fill == Fill::Clockwise ? 1 : -1;
    // The half of the dial that follows a hand which has gone this share of the way round.
    const auto after = [&](float share) {
        const float angle = share * 2 * maths::kPi;
        const Vec2 normal(hand * std::cos(angle), -std::sin(angle));
        return HalfPlane{normal, glm::dot(normal, rect.centre())};
    };
    // The half before the end is the half after a hand that is half a turn further on. A clockwise
    // fill of 0.25 keeps the right half and the top half, which leaves the upper right quarter.
    const HalfPlane beforeEnd = after(image.fillAmount + 0.5f);
    if (image.fillAmount <= 0.5f) return {{after(0), beforeEnd}};
    // Past half a turn the filled part is no longer convex, so it takes two regions: the whole
    // first half, and what the hand has passed of the second.
    return {{after(0)}, {after(0.5f), beforeEnd}};
}

void Painter::addShape(Piece piece, bool hollow) {
    Edge& edge = piece.edge;
    const float pixel = 1 / pixels_;
    // An upright rectangle needs no smoothing, and would show seams against its neighbours with it.
    const bool isUpright = surface_.window && matrix_[0].y == 0;
    const bool isSharp = isUpright && edge.radius + edge.outline + edge.lip + edge.softness == 0;
    if (isSharp) edge.halfSize = Vec2(kUnbounded);

    const Rect outer = isSharp ? piece.rect : grown(piece.rect, pixel + edge.softness / 2);
    // A rounded corner cuts less than a third of its radius off the diagonal.
    const float frame = edge.radius * 0.3f + edge.outline + edge.lip + 2 * edge.softness + pixel;
    // For a radius of 20 the arc passes 5.9 in from both sides at the diagonal, so an inset of 6
    // keeps the middle clear of it.
    const Rect inner = isSharp ? piece.rect : grown(piece.rect, -frame);
    const bool isBig = inner.size().x * inner.size().y * pixels_ * pixels_ > kBigArea;
    if (inner.isEmpty() || !(hollow || isBig) || piece.sampling == Sampling::GreyPicture) return add(piece, outer);

    if (!hollow) add(piece, inner, piece.sampling == Sampling::None ? Shader::Flat : Shader::Picture);
    // The lower and upper strips take the full width and the side ones fit between them. An
    // overlap would blend twice and show in see-through shapes.
    add(piece, {outer.min, {outer.max.x, inner.min.y}});
    add(piece, {{outer.min.x, inner.max.y}, outer.max});
    add(piece, {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}});
    add(piece, {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}});
}

}  // namespace engine::ui
