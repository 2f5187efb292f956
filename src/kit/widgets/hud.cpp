/*
 * Builds the widgets laid over the play out of panels, labels and icons, with many inner sizes
 * taken from the height or width that the outer box ends up with. The label or fill that a caller
 * will change is often what is returned, and the ground round it is reached as its parent. The
 * bars share dressAsBar, the stick and the look pad share drawRing, and toast is a notice on a
 * canvas of its own. Only toast keeps something between calls: a reference to the last canvas,
 * held in a service.
 */
#include "kit/widgets/hud.h"

#include "engine/scene/world.h"
#include "engine/ui/tweens.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/style.h"

namespace funfair::kit {
namespace {

constexpr int kToastOrder = 900;
constexpr float kToastSeconds = 2.0f;
constexpr float kToastFadeSeconds = 0.4f;

// Remembers the canvas of the last toast, so that the next one can take it away. Empty until the
// first toast.
struct Toasts : Service {
    Ref<Object> showing;
};

/// Makes a bar of a box, and returns what fills it.
ui::Image& dressAsBar(ui::Box& box, Colour colour) {
    const float height = box.size().y;
    // The rim follows the height, but stays within 3 to 7: a bar 56 high gets 6.16, and a world
    // bar, 36 high, gets 3.96. The fill is inset by the same amount, so that it leaves the track's
    // outline uncovered.
    const float rim = std::clamp(height * 0.11f, 3.0f, 7.0f);
    auto& track = box.object().add<ui::Image>();
    track.colour = palette::ink.lighter(0.18f);
    track.shape = {.radius = ui::kRound, .outline = rim, .outlineColour = palette::ink};
    return ui::panel(track, ui::fill(rim), colour, {.radius = ui::kRound, .shading = 0.3f, .lip = height * 0.12f});
}

/// How strongly a stick's resting mark shows: enough to be seen over a bright floor, not so much that it looks held.
constexpr float kRestMarkAlpha = 0.45f;

struct RingArt {
    ui::Box& ring;
    ui::Box& knob;
};

/// A stick's ring with its knob.
RingArt drawRing(ui::Parent parent, const ui::Place& place, float diameter) {
    // The dots and the knob are sized from `diameter` and not from the place, since lookPad passes
    // a place that only fills its parent. The two must agree, or the parts will not suit the ring.
    auto& ring = ui::panel(parent, place, palette::ink.withAlpha(0.3f), {.radius = ui::kRound});
    ui::panel(ring, ui::fill(), colours::clear,
              {.radius = ui::kRound, .outline = 8, .outlineColour = palette::white.withAlpha(0.8f)});
    // Four dots, one towards each side, 0.37 of the ring's size from its middle: the first is
    // anchored at (0.87, 0.5).
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        ui::panel(ring, ui::anchored(0.5f + direction * 0.37f, {}, Vec2(diameter * 0.06f)),
                  palette::white.withAlpha(0.7f), {.radius = ui::kRound});
    }
    auto& knob = style::slab(ring, ui::sized(Vec2(diameter * 0.46f)), palette::cream, ui::kRound);
    knob.object().name = "Knob";
    return {ring.box(), knob.box()};
}

}  // namespace

ui::Label& pill(ui::Parent parent, std::string_view emoji, std::string text, const ui::Place& place) {
    auto& ground = ui::panel(parent, style::orSized(place, {250, 84}), style::kSmoke,
                             {.radius = ui::kRound, .outline = 3, .outlineColour = palette::white.withAlpha(0.45f)});
    ground.object().name = "Pill";
    // Read back after the ground is made, so that a place with a size of its own scales the icon
    // and the text too. At the usual 84 the icon is 75.6 across and the text has size 50.4.
    const float height = ground.box().size().y;
    icon(ground, emoji, ui::left({height * 0.48f, 0}, Vec2(height * 0.9f)));
    return ui::label(ground, std::move(text), ui::inset(height, 4, height * 0.3f, 4), {.size = height * 0.6f});
}

ui::Label& plate(ui::Parent parent, std::string text, const ui::Place& place, Colour colour) {
    auto& ground = style::slab(parent, style::orSized(place, {500, 110}), colour, ui::kRound);
    const float height = ground.box().size().y;
    return kit::text(ground, std::move(text), style::onSlab(ground, height * 0.35f), height * 0.48f);
}

ui::Label& badge(ui::Parent parent, std::string text, const ui::Place& place, Colour colour) {
    auto& disc =
        ui::panel(parent, style::orSized(place, {60, 60}), colour,
                  {.radius = ui::kRound, .shading = 0.2f, .outline = 5, .outlineColour = palette::white, .shadow = 5});
    return ui::label(disc, std::move(text), ui::fill(9), {.size = disc.box().size().y * 0.66f});
}

ui::Image& bar(ui::Parent parent, const ui::Place& place, Colour colour) {
    return dressAsBar(ui::box(parent, "Bar", style::orSized(place, {600, 56})), colour);
}

ui::Image& worldBar(ui::Parent parent, Vec3 at, float width, Colour colour) {
    const Vec2 size(200, 36);
    // The canvas is laid out as 200 by 36 and then scaled to the width asked for: at 1.2 each unit
    // is 0.006 in the world, which makes the bar 0.216 high.
    auto& canvas = ui::worldCanvas(parent, "Bar", {at}, size, width / size.x);
    canvas.facesCamera = true;
    return dressAsBar(canvas.box(), colour);
}

ui::Image& ringBar(ui::Parent parent, const ui::Place& place, Colour colour) {
    auto& track = ui::panel(parent, style::orSized(place, {200, 200}), palette::ink, {.radius = ui::kRound});
    const float thickness = track.box().size().y * 0.13f;
    // The fill is a whole disc that is swept clockwise. The dark disc added to it below, inset by
    // `thickness`, covers its middle, so that only a ring of it shows: 26 thick when the track is
    // 200 across.
    auto& ring = ui::panel(track, ui::fill(style::kOutline), colour, {.radius = ui::kRound, .shading = 0.25f});
    ring.fill = ui::Fill::Clockwise;
    ui::panel(ring, ui::fill(thickness), palette::ink.lighter(0.18f),
              {.radius = ui::kRound, .outline = style::kOutline, .outlineColour = palette::ink});
    return ring;
}

ui::Label& countdown(ui::Parent parent, const ui::Place& place) {
    auto& count = text(parent, "", style::orSized(place, {960, 0}), 300, palette::sun);
    count.style.outline = 0.07f;
    popIn(count);
    popOnChange(count, 0.6f);
    return count;
}

Clock clock(ui::Parent parent, const ui::Place& place) {
    constexpr float kWholeSize = 108;
    constexpr float kFractionSize = 68;
    // The small figures sit lower, so that their feet are on a line with the big ones'.
    constexpr float kFractionDrop = 12;
    constexpr float kGap = 16;
    constexpr Vec2 kSide{260, 0};
    auto& face = ui::box(parent, "Clock", place);
    // Pivoted and aligned at its right edge, 16 left of the middle, so that more digits grow away
    // from the colon. The fraction mirrors this, with its left edge 12.8 to the right.
    auto& whole = text(face, "", ui::centre({-kGap, 0}, kSide).pivoted({1, 0.5f}), kWholeSize);
    whole.style.align = ui::Align::End;
    auto& colon = text(face, ":", ui::centre({0, -kFractionDrop}), kFractionSize);
    auto& fraction = text(face, "", ui::centre({kGap * 0.8f, -kFractionDrop}, kSide).pivoted({0, 0.5f}), kFractionSize);
    fraction.style.align = ui::Align::Start;
    return {whole, colon, fraction};
}

Stopwatch stopwatch(ui::Parent parent, const ui::Place& place) {
    auto& face = ui::box(parent, "Timer", place);
    icon(face, "⏱️", ui::centre({-165, -8}, {84, 84}));
    return {face.object(), clock(face, ui::centre({34, 0}))};
}

ui::Label& notice(ui::Parent parent, std::string text, const ui::Place& place) {
    auto& line = style::strip(parent, std::move(text), place, 52, 880);
    // The label lies inside the strip, so the strip's own Image and Group are reached through its
    // parent. toast fades that Group.
    Object& strip = *line.object().parent();
    strip.get<ui::Image>()->colour.a = 0.88f;
    strip.add<ui::Group>();
    return line;
}

void toast(std::string text) {
    Ref<Object>& showing = service<Toasts>().showing;
    // The old toast goes before the new canvas is made, so that a new text replaces it rather than
    // lying over it.
    if (showing) showing->destroy();
    auto& canvas = ui::canvas(World::current().root(), "Toast", {.order = kToastOrder});
    showing = canvas.object();

    Object& strip = *notice(canvas, std::move(text), ui::anchored({0.5f, 0.72f})).object().parent();
    style::springIn(strip, 0.6f);
    // The fade starts after 2 s and takes 0.4 s, so a toast that is not replaced lasts 2.4 s. It
    // runs on unscaled time, so that slowing or stopping the game's clock does not hold it up.
    // Destroying the canvas takes the strip and the label with it.
    tween::alpha(*strip.get<ui::Group>(), 0, kToastFadeSeconds)
        .delay(kToastSeconds)
        .unscaled()
        .onComplete({&canvas, [&canvas] { canvas.object().destroy(); }});
}

StickArt stick(ui::Parent parent, std::string name, const ui::Place& area, Vec2 ringAt, float diameter) {
    auto& whole = ui::box(parent, std::move(name), area);
    const ui::Place resting = ui::bottomLeft(ringAt, Vec2(diameter));
    // A second drawing of ring and knob at the same place as the real ones, made first and left
    // inactive. Its Group dims all its parts together.
    ui::Box& restMark = drawRing(whole, resting, diameter).ring;
    restMark.object().name = "RestMark";
    restMark.object().add<ui::Group>().alpha = kRestMarkAlpha;
    restMark.object().setActive(false);
    const RingArt ring = drawRing(whole, resting, diameter);
    ring.ring.object().name = "Ring";
    return {whole, ring.ring, ring.knob, restMark};
}

ui::Box& lookPad(ui::Parent parent, std::string name, const ui::Place& place, std::string caption) {
    auto& pad = ui::box(parent, std::move(name), place);
    // No usual size is filled in here, so the place must bring one: the dots, the knob, the icon's
    // margin and the caption's width all come from this width.
    const float diameter = pad.size().x;
    // The turn icon on the knob's cream, so that pad and stick read as one family.
    const RingArt ring = drawRing(pad, ui::fill(), diameter);
    icon(ring.knob, "🔄", ui::fill(diameter * 0.05f));
    text(pad, std::move(caption), ui::bottom({0, -28}, {diameter + 40, 44}), 36);
    return pad;
}

}  // namespace funfair::kit
