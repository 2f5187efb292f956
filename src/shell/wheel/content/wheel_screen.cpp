/*
 * Builds the wheel's screen out of shapes and generated pictures, and hands the parts to a
 * WheelShow, which animates them, and to the LuckySpin. buildWheelStage makes the wheel itself
 * from back to front: backdrop, stand, rim, turning face, flapper, title. buildWheelScreen adds
 * the spin buttons and a BoosterPanel that opens and closes the wheel. Wedges, pegs and shade are
 * worked out from the number of pieces, with piece 0 centred at the top and the others following
 * clockwise.
 */
#include "shell/wheel/content/wheel_screen.h"

#include "engine/text/emoji.h"
#include "kit/effects/celebration.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "shell/wheel/booster_panel.h"
#include "shell/wheel/content/wheel_show.h"

namespace funfair {
namespace {

constexpr float kRadius = 400;
constexpr float kRimRadius = 468;
// Divisible by both 2 and 3, so the alternate flashing and the every-third chase in WheelShow meet
// without a seam where the ring closes.
constexpr int kBulbs = 24;
constexpr int kFewestPegs = 8;
constexpr int kFacePixels = 512;
constexpr std::array kPieceColours{palette::sky,    palette::sun,    palette::pink, palette::grass,
                                   palette::violet, palette::orange, palette::blue, Colour::hex(0x2fd6b8)};

// Sine gives x and cosine y, so 0 degrees is the top and 90 the right: onDial(90, 400) is about
// (400, 0).
Vec2 onDial(float degreesClockwise, float radius) {
    return Vec2(std::sin(glm::radians(degreesClockwise)), std::cos(glm::radians(degreesClockwise))) * radius;
}

ui::Image& disc(ui::Parent parent, Vec2 at, float radius, Colour colour, ui::Shape shape = {}) {
    shape.radius = ui::kRound;
    return ui::panel(parent, ui::centre(at, Vec2(radius * 2)), colour, shape);
}

ui::Shape inkRimmed(float outline, float shadow = 0) {
    return {.shading = 0.3f, .outline = outline, .outlineColour = palette::ink, .shadow = shadow};
}

/// The coloured wedges, as one picture: drawn apart, each would cost the area of the whole disc.
Sprite facePicture(int pieces) {
    // Named by the number of pieces alone, so wheels with equally many share one picture, which is
    // painted only if it is not found under that name.
    const std::string path = fmt::format("Wheel/Face/{}", pieces);
    const auto colourAt = [pieces](Vec2 uv) {
        const Vec2 point = uv * 2.0f - 1.0f;
        const float reach = glm::length(point);
        // Passing x first makes atan2 measure clockwise from the top, and the added half sets
        // piece 0 astride it. With 6 pieces, 40 degrees gives 0.67 + 0.5, so piece 1; -90 degrees
        // gives -1, which repeat wraps to 5.
        const int piece = maths::repeat(std::atan2(point.x, point.y) / (2 * maths::kPi) * pieces + 0.5f, pieces);
        return kPieceColours[piece % kPieceColours.size()]
            .lighter(0.5f * (1 - glm::smoothstep(0.1f, 0.7f, reach)))
            .darker(0.14f * glm::smoothstep(0.9f, 0.915f, reach));
    };
    if (!sprites::find(path)) sprites::add(path, Texture::generated(kFacePixels, kFacePixels, colourAt));
    return sprites::load(path);
}

void buildPiece(Object& root, int pieces) {
    const bool isRoomy = pieces <= 6;
    ui::place(root, {});
    auto& icon = ui::picture(root, Sprite(), ui::centre({0, isRoomy ? 200 : 212}, Vec2(isRoomy ? 160 : 108)));
    icon.shape = {.outlineColour = palette::ink, .contour = 5};
    kit::text(root, "", ui::centre({0, 312}, {isRoomy ? 300 : 200, 70}), isRoomy ? 50 : 58);
}

void buildLine(Object& root) {
    ui::place(root, {});
    ui::panel(root, ui::centre({0, kRadius / 2}, {10, kRadius}), palette::white);
}

/// Dims the screen, and blots out its top, where the counters would lie over a game's level text.
void addBackdrop(ui::Parent screen) {
    auto& top = ui::panel(kit::dimmer(screen), ui::topBand(160), palette::ink);
    // The pivot at its top edge hangs the fade from the lower edge of the solid band.
    ui::panel(top, ui::bottomBand(260).pivoted({0.5f, 1}), palette::ink, {.bottomColour = palette::ink.withAlpha(0)});
}

/// Two legs on a plinth dressed like the rim, whose bulbs join the chase of the rim's.
void addStand(ui::Parent parent, WheelShow& show) {
    for (const float side : {-1.0f, 1.0f}) {
        auto& leg = ui::panel(parent, ui::centre({side * 170, -400}, {76, 300}), palette::cream, inkRimmed(8));
        leg.object().setLocalEuler({0, 0, side * 20});
    }
    ui::Shape foot = inkRimmed(8, 10);
    foot.radius = 30;
    foot.lip = 14;
    auto& plinth = ui::panel(parent, ui::centre({0, -545}, {600, 92}), palette::coral, foot);
    constexpr int kPlinthBulbs = 7;
    for (int i = 0; i < kPlinthBulbs; ++i) {
        const float x = (i - (kPlinthBulbs - 1) / 2.0f) * 76;
        show.bulbs.push_back(disc(plinth, {x, 6}, 17, palette::white, {.outline = 5}));
    }
}

void addRim(ui::Parent parent, WheelShow& show) {
    disc(parent, {}, kRimRadius, palette::coral, inkRimmed(9, 14));
    for (int i = 0; i < kBulbs; ++i) {
        // The half step leaves the top free between two bulbs, 7.5 degrees to either side, where
        // the flapper hangs. The radius comes to 431, just inside the middle of the rim.
        const Vec2 at = onDial((i + 0.5f) * 360 / kBulbs, (kRadius + kRimRadius) / 2 - 3);
        show.bulbs.push_back(disc(parent, at, 19, palette::white, {.outline = 5}));
    }
}

Object& addTurningPart(ui::Parent parent, int pieces, WheelShow& show) {
    auto& circle = disc(parent, {}, kRadius, palette::white);
    circle.sprite = facePicture(pieces);
    show.wheelCircle = circle.object();
    // Must stay the first child: buildWheelStage takes circle.child(0) as the line holder.
    ui::box(circle, "Lines");
    show.pieceHolder = ui::box(circle, "Pieces").object();

    show.shade = disc(circle, {}, kRadius, palette::ink.withAlpha(0));
    show.shade->fill = ui::Fill::Clockwise;
    // Leaves one wedge uncovered: with 8 pieces the shade covers 0.875 of the disc, and WheelShow
    // turns the gap onto the winner.
    show.shade->fillAmount = 1 - 1.0f / pieces;
    disc(circle, {}, kRadius + 4, colours::clear, inkRimmed(9));

    // The smallest multiple of the number of pieces that reaches kFewestPegs, so that a peg stands
    // on each border and any others are spaced evenly between: 6 pieces get 12 pegs, 30 degrees
    // apart.
    const int pegs = pieces * ((kFewestPegs + pieces - 1) / pieces);
    show.pegAngle = 360.0f / pegs;
    for (int i = 0; i < pegs; ++i) {
        disc(circle, onDial(180.0f / pieces + i * show.pegAngle, kRadius - 18), 15, palette::cream, inkRimmed(5));
    }
    kit::icon(disc(circle, {}, 84, palette::cream, inkRimmed(8)), "⭐", ui::centre({0, 4}, {104, 104}));
    return circle.object();
}

/// A drop that hangs from its round end.
Colour flapperAt(Vec2 uv) {
    constexpr float kHead = 0.29f;
    constexpr float kTip = 0.05f;
    // Measured from the centre of the round head, with y growing towards the tip. The pivot in
    // addFlapper uses the same 0.68, so the drop swings about its head; change them together.
    const Vec2 point(uv.x - 0.5f, 0.68f - uv.y);
    // Runs from 0 at the head to 1 at the tip. A point off the axis is matched to a place nearer
    // the head, because the sides slant.
    const float along = maths::clamp01((point.y + std::abs(point.x) * -0.42f) / 0.61f);
    // Positive inside the drop: the radius at that place less the distance to the axis there. Up
    // to 0.05 is ink, from 0.06 paint, and alpha rises over the first 0.01 to smooth the edge.
    const float inside = maths::lerp(kHead, kTip, along) - glm::distance(point, Vec2(0, along * 0.61f));
    const Colour paint = palette::sun.lighter(0.35f).mixed(palette::orange, along);
    return palette::ink.mixed(paint, maths::inverseLerp(0.05f, 0.06f, inside))
        .withAlpha(maths::inverseLerp(0, 0.01f, inside));
}

Object& addFlapper(ui::Parent parent) {
    const ui::Place place = ui::centre({0, kRimRadius - 4}, {160, 160}).pivoted({0.5f, 0.68f});
    auto& flapper = ui::picture(parent, Texture::generated(160, 160, flapperAt), place);
    disc(parent, place.at, 16, palette::coral, inkRimmed(5));
    return flapper.object();
}

void addButtons(ui::Parent screen, LuckySpin& wheel) {
    // The menu's wheel offers all three at once. They stand on a tray as big as those shown, so that nothing of the
    // screen below shows between them through the dimmer: it stretches, so the column leaves it out of the rows.
    auto& rows = ui::column(screen, ui::centre({0, -625}), {.spacing = 24, .padding = {28, 24}, .fits = true});
    ui::panel(rows, ui::fill(), palette::ink.withAlpha(0.92f), {.radius = 60, .shading = 0.15f});
    const auto addRow = [&]() -> ui::Layout& { return ui::row(rows, {}, {.spacing = 30, .fits = true}); };
    wheel.spinFree = kit::button(addRow(), "spin_free", "SPIN", ui::sized({560, 150}));
    wheel.timeText = wheel.spinFree->label;

    auto& paid = addRow();
    const ui::Place half = ui::sized({440, 136});
    const std::string price = fmt::format("SPIN  🏅{}", LuckySpin::kMedalPrice);
    wheel.spinWithMedal = kit::button(paid, "spin_medal", price, half, kit::Role::Neutral);
    wheel.medalLook = wheel.spinWithMedal->object().add<ui::Group>();
    wheel.spinWithAd = kit::button(paid, "spin_ad", "SPIN +🏅", half, kit::Role::Ad);
}

}  // namespace

WheelPiece emojiPiece(int id, std::string_view emoji, std::string label, int amount) {
    return {std::move(label), text::emoji(emoji), id, amount};
}

WheelStage buildWheelStage(Object& screen, int pieces, std::string title, std::function<bool()> isSpinning, Vec2 at) {
    auto& show = screen.add<WheelShow>();
    show.isSpinning = std::move(isSpinning);
    addBackdrop(screen);

    auto& stage = ui::box(screen, "Stage", ui::centre(at));
    kit::popIn(stage);
    kit::sunburst(stage, ui::sized({1400, 1400}), palette::sun.withAlpha(0.6f));
    addStand(stage, show);
    addRim(stage, show);
    Object& circle = addTurningPart(stage, pieces, show);
    show.flapper = addFlapper(stage);
    auto& heading = ui::box(stage, "Title", ui::centre({0, 612}));
    kit::popIn(heading);
    kit::ribbon(heading, std::move(title), ui::sized({640, 130}), palette::violet);
    show.title = heading.object();
    show.close = kit::closeButton(ui::box(stage, "Corner", ui::centre({480, 480})));
    show.confetti = kit::onCue(kit::screenConfetti(screen));
    return {.circle = circle,
            .pieceHolder = *show.pieceHolder,
            .lineHolder = circle.child(0),
            .pieceTemplate = [pieces](Object& root) { buildPiece(root, pieces); },
            .lineTemplate = buildLine,
            .close = *show.close,
            .show = show};
}

void buildWheelScreen(LuckySpin& wheel, ui::Button& opener, std::string title) {
    Object& screen = wheel.object();
    wheel.spinSound = kit::sound(screen, "wheel_whirl");
    // The pieces are counted here, once, for the face, shade and pegs, so wheelPieces has to be
    // filled before this call.
    const WheelStage stage = buildWheelStage(screen, std::ssize(wheel.wheelPieces), std::move(title),
                                             [spin = Ref(wheel)] { return spin && spin->isSpinning; });
    wheel.wheelCircle = stage.circle;
    wheel.pieceHolder = stage.pieceHolder;
    wheel.lineHolder = stage.lineHolder;
    wheel.pieceTemplate = stage.pieceTemplate;
    wheel.lineTemplate = stage.lineTemplate;
    addButtons(screen, wheel);

    // Kept off the wheel's own object, which may be inactive at the moment when the panel has to
    // open it.
    auto& panel = screen.parent()->add<BoosterPanel>();
    panel.luckySpin = wheel;
    panel.openBooster = opener;
    panel.closeBooster = stage.close;
}

}  // namespace funfair
