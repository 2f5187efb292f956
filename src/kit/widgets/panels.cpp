/*
 * Builds the large pieces of a screen: backdrops, boards, ribbons, popups and cards. Ribbon ends,
 * rays and edge glows are painted in white from a function of uv, shared by name through
 * style::sharedPicture, and tinted where they are used. A popup is put together from the other
 * pieces: a root, a dimmer if wanted, then a panel that springs in, with a ribbon and a close
 * button on it if asked for. Callers show and hide it by switching the root, and its entrance then
 * starts afresh.
 */
#include "kit/widgets/panels.h"

#include "engine/input/input.h"
#include "engine/tween/motion.h"
#include "engine/ui/pointer.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/style.h"

namespace funfair::kit {
namespace {

constexpr float kDimness = 0.8f;
/// Big enough that its buttons can be hit from the first frame.
constexpr float kPopupStart = 0.8f;
// Must be a whole number, or the rays would not meet where atan2 jumps from pi to -pi.
constexpr int kRays = 12;

/// The left end of a ribbon, with a notch. It is white, to be tinted.
Colour ribbonEndAt(Vec2 uv) {
    constexpr float kRim = 0.05f;
    constexpr float kBlur = 0.012f;
    const float fromMiddle = std::abs(uv.y - 0.5f);
    // The factor 0.86 is about 1 / sqrt(1 + 0.6 * 0.6), which turns the slanted edge's equation
    // into a true distance, so that the rim is as thick there as on the straight sides. On the
    // middle row the cloth starts at x = 0.3, and further from the middle it starts further left.
    const float toNotch = (uv.x - 0.3f + fromMiddle * 0.6f) * 0.86f;
    const float inside = std::min({toNotch, 0.44f - fromMiddle, 1 - uv.x});
    // Darkens to the right, where the end runs in behind the front of the ribbon.
    const Colour cloth = palette::white.darker(0.16f + 0.3f * glm::smoothstep(0.45f, 0.9f, uv.x));
    return style::rimmedShape(palette::ink, cloth, inside, kRim, kBlur);
}

Colour sunburstAt(Vec2 uv) {
    const Vec2 point = uv * 2.0f - 1.0f;
    const float reach = glm::length(point);
    const float ray = glm::smoothstep(-0.12f, 0.12f, std::sin(std::atan2(point.y, point.x) * kRays));
    const float glow = 1 - glm::smoothstep(0.0f, 0.6f, reach);
    // The glow fills the middle, where the rays are too narrow to tell apart. The last factor
    // reaches 0 at a distance of 1, so the square picture's corners and sides never show.
    return palette::white.withAlpha(std::max(ray * 0.7f, glow) * (1 - glm::smoothstep(0.35f, 1.0f, reach)));
}

// Sets its box's height each late frame from whether the view is on, and leaves the width as it
// finds it. It writes only on a change, so a settled box is left alone.
class Folding : public ui::Element {
public:
    Folding(Object& view, float height) : view_(view), height_(height) {}

private:
    void onLateFrame() override {
        const Vec2 size{box().size().x, view_->isActive() ? height_ : 0};
        if (size != box().size()) box().setSize(size);
    }

    Ref<Object> view_;
    float height_;
};

ui::Image& blocking(ui::Image& image, std::string name) {
    image.object().name = std::move(name);
    image.box().blocksTouches = true;
    return image;
}

}  // namespace

ui::Image& wallpaper(ui::Parent parent, Colour top, Colour bottom) {
    return blocking(ui::panel(parent, ui::fill(), top, {.bottomColour = bottom}), "Wallpaper");
}

ui::Image& dimmer(ui::Parent parent) {
    auto& shade = blocking(ui::panel(parent, ui::fill(), palette::ink.withAlpha(kDimness)), "Dimmer");
    fadeIn(shade, kDimmingSeconds);
    return shade;
}

ui::Image& panel(ui::Parent parent, const ui::Place& place, Colour colour) {
    const ui::Shape shape{
        .radius = 64, .shading = 0.16f, .lip = 20, .outline = 8, .outlineColour = palette::ink, .shadow = 16};
    return blocking(ui::panel(parent, place, colour, shape), "Panel");
}

ui::Image& well(ui::Parent parent, const ui::Place& place, Colour colour) {
    return ui::panel(parent, place, colour, {.radius = 36, .bottomColour = colour.lighter(0.3f)});
}

ui::Label& ribbon(ui::Parent parent, std::string title, const ui::Place& place, Colour colour) {
    auto& whole = ui::box(parent, "Ribbon", style::orSized(place, {680, 160}));
    const float height = whole.size().y;
    for (const float side : {-1.0f, 1.0f}) {
        // Everything is in shares of the height, so the ends keep their proportions: at 160 they
        // are 140.8 square, set 16 outwards and 43.2 down. The front slab is added after them to
        // cover their inner parts.
        const ui::Place at =
            ui::anchored({0.5f + side / 2, 0.5f}, Vec2(side * 0.1f, -0.27f) * height, Vec2(height * 0.88f));
        auto& end = ui::picture(whole, style::sharedPicture("ribbon_end", 160, ribbonEndAt), at);
        end.colour = colour;
        // The picture is of a left end, so the right one (side = 1) is mirrored by a scale of -1.
        end.object().setLocalScale({-side, 1, 1});
    }
    const auto& front = style::slab(whole, ui::fill(), colour, height * 0.2f);
    return text(whole, std::move(title), style::onSlab(front, 40), height * 0.54f);
}

ui::Box& sunburst(ui::Parent parent, const ui::Place& place, Colour colour) {
    auto& rays =
        ui::picture(parent, style::sharedPicture("sunburst", 256, sunburstAt), style::orSized(place, {560, 560}));
    rays.colour = colour;
    spin(rays);
    return rays.box();
}

ui::Image& edgeGlow(ui::Parent parent, Colour colour, float reach) {
    const auto alphaAt = [reach](Vec2 uv) {
        const Vec2 toEdge = glm::min(uv, 1.0f - uv);
        // Squared, so that it fades out without a visible rim where it ends; each side adds to the other in a corner.
        const Vec2 strength = glm::pow(1.0f - glm::smoothstep(Vec2(0), Vec2(reach), toEdge), Vec2(2));
        // Combined this way, two sides never pass full strength: halfway through the reach each
        // gives 0.25, and a corner where both do gives 1 - 0.75 * 0.75, about 0.44.
        return palette::white.withAlpha(1 - (1 - strength.x) * (1 - strength.y));
    };
    // The reach is part of the name because a shared picture is painted once per name: without it,
    // a second glow with another reach would get the first one's picture. 0.13 gives "edge_glow
    // 0.130".
    auto& glow =
        ui::picture(parent, style::sharedPicture(fmt::format("edge_glow {:.3f}", reach), 256, alphaAt), ui::fill());
    // Stretched to the parent's shape, the square picture makes the reach a share of each side's
    // own length.
    glow.scaling = ui::Scaling::Stretch;
    glow.colour = colour;
    return glow;
}

// The height is read once, here, so the box must have its full height before this is called.
void foldWith(ui::Box& box, Object& view) {
    box.object().add<Folding>(view, box.size().y);
}

namespace {

constexpr float kRefuseSeconds = 0.35f;
constexpr tween::Shake kRefuseShake{.strength = {20, 0, 0}, .perSecond = 25};

// Refuses taps in two ways: by pointer events that reach the popup's root, and, during the
// entrance, by reading the raw touches, since the panel then lets them through and no event comes.
// The entrance should therefore last as long as touches pass through.
class ShakesAtIgnoredTaps : public Component, public ui::PointerHandler {
public:
    ShakesAtIgnoredTaps(ui::Box& panel, float entrance) : panel_(panel), entrance_(entrance) {}

private:
    void onEnable() override { shown_ = 0; }

    void onFrame() override {
        // Taken before the time is added, so the first frame counts as 0 seconds. With an entrance
        // of 0 this is false from the start and touches are never polled.
        const bool isEntering = shown_ < entrance_;
        shown_ += Time::unscaledDelta();
        if (!isEntering || !panel_) return;
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began && panel_->screenRect().contains(touch.position)) shake();
        }
    }

    void onPointerDown(const ui::Pointer&) override { shake(); }
    bool isControl() const override { return false; }

    void shake() {
        if (panel_) tween::shakePosition(panel_->object(), kRefuseSeconds, kRefuseShake).unscaled();
    }

    Ref<ui::Box> panel_;
    float entrance_;
    float shown_ = 0;
};

}  // namespace

void shakesAtIgnoredTaps(const Popup& popup, float entrance) {
    popup.root.add<ShakesAtIgnoredTaps>(popup.panel.box(), entrance);
}

Popup popup(ui::Parent parent, std::string name, const PopupOptions& options) {
    Object& root = ui::box(parent, std::move(name)).object();
    if (options.dims) dimmer(root);
    Popup made{root, panel(root, ui::centre(options.at, options.size))};
    style::springIn(made.panel.object(), kPopupStart, options.entersAfter);
    // The spring holds the panel at its starting scale during the delay, where it would be seen
    // waiting, so a group keeps it at alpha 0 until then. The group is on the same object as the
    // motion that holds a reference to it.
    if (options.entersAfter > 0) {
        made.panel.object().add<style::Motion>(
            [after = options.entersAfter, &group = made.panel.object().getOrAdd<ui::Group>()](Object&, float shown) {
                group.alpha = shown >= after ? 1 : 0;
            });
    }
    if (!options.title.empty()) {
        // Leaves room beside the ribbon, and more with a close button: a panel 860 wide gets 580,
        // or 520 with the button. The height of 0 below lets ribbon() put in its usual 160.
        const float width = std::min(680.0f, options.size.x - (options.closeButton ? 340 : 280));
        made.title = ribbon(made.panel, options.title, ui::top({0, 16}, {width, 0}), options.ribbon);
    }
    if (options.closeButton) made.close = closeButton(made.panel);
    return made;
}

Card card(ui::Parent parent, std::string name, std::string title, const ui::Place& place, Colour colour) {
    return dressAsCard(parent.object().addChild(std::move(name)), std::move(title), place, colour);
}

Card dressAsCard(Object& object, std::string title, const ui::Place& place, Colour colour) {
    ui::Button& button = dressAsButton(ui::place(object, style::orSized(place, {980, 390})).object());
    auto& picture = ui::panel(face(button), ui::fill(), colour,
                              {.radius = 48, .outline = 10, .outlineColour = palette::white, .shadow = 12});
    picture.scaling = ui::Scaling::Cover;
    button.image = picture;

    // Stretched along the top edge and 84 narrower than the picture, so it follows the card's
    // width.
    auto& heading = text(picture, std::move(title), {{0, 1}, {1, 1}, {0, -72}, {-84, 80}}, 68);
    heading.style.align = ui::Align::Start;
    button.label = heading;
    const float widest = button.box().size().x - 100;
    // Starts hidden, as its text is empty. Pivoted at its lower left corner, it grows rightwards
    // and upwards as the caption gets longer.
    return {button, picture, heading,
            style::strip(picture, "", ui::bottomLeft({28, 28}).pivoted({0, 0}), kSmallText, widest)};
}

}  // namespace funfair::kit
