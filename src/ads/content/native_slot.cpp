/*
 * Builds the card in which a native advertisement appears and puts it into a slot. The entry point
 * picks one of two layouts, prepares a box and gives its object the wrapper, while the view is
 * built from nested panels, pictures and labels whose references it keeps for filling in later.
 * The slot stays inactive until placement, orientation and view are all set. The card inside
 * starts inactive as well, so a new slot shows nothing.
 */
#include "ads/content/native_slot.h"

#include "ads/content/ad_parts.h"
#include "engine/render/texture.h"

namespace funfair {
namespace {

/// Where the parts of a card lie.
struct CardLayout {
    Vec2 size;
    ui::Place picture, icon, headline, body, stars, rating, action;
};

// Where the anchors span the card, a negative size is taken off the card's own: the headline is
// 980 - 508 = 472 wide here. A wider slot therefore gives its extra room to the words, while the
// picture keeps its width of 332.
const CardLayout kWide{
    .size = {980, 340},
    .picture = {{0, 0}, {0, 1}, {194, 8}, {332, -72}},
    .icon = ui::topLeft({422, -66}, {76, 76}),
    .headline = {{0, 1}, {1, 1}, {222, -66}, {-508, 60}},
    .body = {{0, 1}, {1, 1}, {176, -154}, {-416, 90}},
    .stars = ui::bottomLeft({474, 86}, {180, 36}),
    .rating = ui::bottomLeft({612, 86}, {76, 44}),
    .action = ui::bottomRight({-170, 86}, {280, 84}),
};

// The parts below the picture are anchored to the bottom edge, so a taller slot enlarges only the
// picture, which is 760 - 436 = 324 high at the usual size.
const CardLayout kUpright{
    .size = {480, 760},
    .picture = {{0, 0}, {1, 1}, {0, 190}, {-56, -436}},
    .icon = ui::bottomLeft({66, 354}, {76, 76}),
    .headline = {{0, 0}, {1, 0}, {44, 354}, {-144, 60}},
    .body = {{0, 0}, {1, 0}, {0, 254}, {-56, 100}},
    .stars = ui::bottomLeft({118, 170}, {180, 36}),
    .rating = ui::bottomLeft({256, 170}, {76, 44}),
    .action = {{0, 0}, {1, 0}, {0, 88}, {-56, 88}},
};

/// Five white stars in a row.
Sprite starStrip() {
    constexpr int kStars = 5;
    constexpr int kSide = 64;
    return Texture::generated(kStars * kSide, kSide, [](Vec2 uv) {
        // The tip lies 1 above the star's centre and the lower points about 0.81 below it, so the
        // shift of 0.9 leaves nearly the same margin at top and bottom.
        const Vec2 point{maths::repeat(uv.x * kStars, 1) * 2 - 1, uv.y * 2 - 0.9f};
        // Folded into half of one arm, the star's edge is a straight line from the tip.
        const float arm = 2 * maths::kPi / 5;
        // The remainder makes the five arms coincide and the absolute value mirrors the halves,
        // which leaves angles from 0 to 36 degrees, with 0 at the tip.
        const float angle = std::abs(maths::repeat(std::atan2(point.x, point.y) + arm / 2, arm) - arm / 2);
        const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
        // Signed distance from the edge through the tip (0, 1): negative inside, as at the centre
        // with about -0.45, and positive outside.
        const float outside = glm::dot(folded - Vec2(0, 1), glm::normalize(Vec2(2, 1)));
        // One unit is 32 pixels, so the opacity falls from 1 to 0 across a single pixel around the
        // edge, which smooths it.
        return colours::white.withAlpha(maths::clamp01(0.5f - outside * kSide / 2));
    });
}

/// For words that come from outside, in which tags are only text.
ui::Label& plainText(ui::Parent parent, const ui::Place& place, float size, bool wraps = false) {
    ui::TextStyle style = kit::inked(size);
    style.align = ui::Align::Start;
    style.wraps = wraps;
    style.tags = false;
    return ui::label(parent, "", place, style);
}

ui::Image& roundedPicture(ui::Parent parent, const ui::Place& place, float radius) {
    auto& picture = ui::panel(parent, place, palette::white, {.radius = radius});
    picture.scaling = ui::Scaling::Cover;
    return picture;
}

AdsNativeObject& buildView(Object& slot, const CardLayout& layout) {
    Object& card = kit::panel(slot, ui::fill()).object();
    card.name = "native_ad";
    auto& view = card.add<AdsNativeObject>();
    view.boxCollider = card.add<ui::Button>();

    view.contentImage = roundedPicture(card, layout.picture, 26);
    adTag(view.contentImage, {52, -38});
    view.adChoicesLogoImage = ui::picture(view.contentImage, "emoji/ℹ️", ui::topRight({-32, -32}, {40, 40}));

    view.iconImage = roundedPicture(card, layout.icon, 18);
    view.headlineText = plainText(card, layout.headline, 48);
    view.bodyText = plainText(card, layout.body, kit::kSmallText, true);
    view.starRatingImage = ui::picture(card, starStrip(), layout.stars);
    // The strip is drawn in white so that this tint alone decides its colour.
    view.starRatingImage->colour = palette::orange;
    view.starRatingText = plainText(card, layout.rating, kit::kSmallText);
    view.callActionText = callToAction(card, layout.action);

    view.btntGame = ui::button(card, "promoted_game");
    card.setActive(false);
    return view;
}

}  // namespace

AdsNativeWrapper& nativeSlot(ui::Parent parent, NativePlacement placement, const ui::Place& place,
                             NativeOrientation orientation) {
    const CardLayout& layout = orientation == NativeOrientation::Horizontal ? kWide : kUpright;
    ui::Box& box = ui::box(parent, "Native slot", place);
    // A place that sets no size gets the layout's own. Any other size is kept, and the card fills
    // it.
    if (box.size() == Vec2(0)) box.setSize(layout.size);

    // The slot needs its view in its creation step, which on an active parent would run at once.
    Object& slot = box.object();
    slot.setActive(false);
    auto& wrapper = slot.add<AdsNativeWrapper>();
    wrapper.placement = placement;
    wrapper.adOrientation = orientation;
    wrapper.adNativeObject = buildView(slot, layout);

    // The box folds with the card and not with the slot, which is switched on just below and stays
    // on while the card is hidden.
    kit::foldWith(box, wrapper.adNativeObject->object());
    slot.setActive(true);
    return wrapper;
}

}  // namespace funfair
