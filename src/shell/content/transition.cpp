// The interval act: the curtains open on the player's toy running on a circus ball, close, and open on what comes next.

#include "shell/root/transition.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/sound/sound.h"
#include "kit/widgets/live_view.h"
#include "shell/content/parts.h"

namespace funfair::shell {
namespace {

// The mesh, the ball's height and the runner's height all follow from this, so a change here keeps
// the ball resting on y = 0 and the runner on top of it.
constexpr float kBallRadius = 0.8f;

constexpr const char* kTips[] = {
    "Most wins earn a medal 🏅",
    "Medals unlock more games 🔓",
    "The lucky wheel gives a free spin every five minutes 🎡",
    "Coins buy outfits and hats 🎩",
    "Stop the arrow in the middle for five times the prize 🪙",
    "The arrow keys work any on-screen stick 🕹️",
};

// Turns the ball about its own y axis. The ball is placed with a quarter turn about z, so that
// axis lies level and the spin looks like rolling; a full turn takes about 1.6 seconds.
class Rolling : public Component {
    void onFrame() override {
        constexpr float kDegreesPerSecond = 220;
        object().rotateLocal({0, kDegreesPerSecond * Time::delta(), 0});
    }
};

void buildAct(Object& stage) {
    kit::place(stage, "Ring", kit::model("shell/ring", [](kit::Model& m) {
                   m.cylinder(3.1f, 0.45f, palette::coral).at(0, -0.5f, 0).striped(palette::white, 20).sides(40);
                   m.cylinder(2.95f, 0.1f, palette::sand).at(0, -0.1f, 0).sides(40);
                   m.torus(3.05f, 0.11f, palette::sun).at(0, -0.02f, 0).sides(40);
               }));
    const MeshPtr ball = kit::model("shell/ball", [](kit::Model& m) {
        m.ball(kBallRadius, palette::blue).striped(palette::white, 8);
        // A knob on the pole: centred at 0.68 with a radius of 0.2, it stands 0.08 out of the
        // ball. It lies on the axis of the spin, so it stays at the side while the stripes go
        // round.
        m.ball(0.2f, palette::sun).at(0, kBallRadius - 0.12f, 0);
    });
    // The runner faces a little to one side, and the ball lies with its axis across the way.
    constexpr float kHeading = 40;
    kit::place(stage, "Ball", ball, {.at = {0, kBallRadius, 0.3f}, .turn = {0, kHeading, 90}}).add<Rolling>();
    // The feet go 0.14 below the top of the ball, at 1.46 rather than 1.6. Ball and runner share
    // kHeading, so that the rolling matches the way the runner faces.
    addPerformer(stage, kit::Look::player(), {.at = {0, 2 * kBallRadius - 0.14f, 0.3f}, .turn = {0, kHeading, 0}},
                 kit::clips::run());

    // Another troupe each time, without drawing on the games' luck.
    RandomStream casting(Time::frameCount());
    // Both dancers draw from the one stream, each a look, a hat and a dance in that order. The hat
    // is set after the look is made, so it replaces whatever the look came with.
    for (const float side : {-1.0f, 1.0f}) {
        kit::Look look = kit::Look::crowd(casting.below(0, 100));
        look.hat = kit::numbered<kit::Hat>(casting.below(0, kit::kCountOf<kit::Hat>));
        addPerformer(stage, look, {.at = {side * 1.85f, 0, 0.7f}, .turn = {0, side * -18, 0}},
                     kit::clips::dance(casting.below(0, kit::clips::kVariants)));
    }
}

/// The backs of the toys in the front row, along the bottom of an upright screen.
void addAudience(ui::Parent screen) {
    constexpr int kSeats = 5;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Sprite back = Texture::portrait(192, 288, [seat](Object& root) {
            root.addChild("Camera", {.at = {0, 1.3f, -5}})
                .add<Camera>({.fieldOfView = 23, .backdrop = Backdrop::Colour, .background = colours::clear});
            // Seats 0 to 4 take heads 1, 4, 7, 10 and 13 and fur colours 1 to 5, so more seats
            // need that many entries in both. The middle seat faces straight on, and the outer
            // ones are turned by up to 36 degrees, in opposite ways.
            kit::figure(root, {kit::numbered<kit::Head>(seat * 3 + 1), kit::kFurColours[seat + 1]},
                        {.turn = {0, (kSeats / 2 - seat) * 18, 0}});
        });
        const bool isOdd = seat % 2 == 1;
        // The whole-number division makes seat 2 the middle: the seats stand at -400, -200, 0, 200
        // and 400. At 280 wide, neighbours overlap by 80, and the odd ones sit 40 lower.
        auto& toy = ui::picture(screen, back, ui::centre({(seat - kSeats / 2) * 200, isOdd ? -830 : -790}, {280, 420}));
        toy.colour = palette::white.mixed(palette::violet, 0.3f);
        kit::bob(toy, isOdd ? 14 : -14);
    }
}

// Moves on by one tip each time its label is enabled, and starts again after the last: with six
// tips, the seventh showing takes 6 % 6, the first. It must sit on the label's own object.
class NextTip : public Component {
    void onEnable() override { object().get<ui::Label>()->text = kTips[shown_++ % std::size(kTips)]; }

    std::size_t shown_ = 0;
};

// The sine is 0 at every fifth of the width, which gives the creases, and 1 halfway between them.
// The square root keeps the creases narrow: a fold of 0.25 is already only half as dark as a
// crease. The shading adds up to 0.85 at most, so some of the cloth's colour is left everywhere.
Colour curtainAt(Vec2 uv) {
    constexpr int kFolds = 5;
    const float fold = std::abs(std::sin(uv.x * kFolds * maths::kPi));
    const bool isHem = uv.y > 0.025f && uv.y < 0.04f;
    const Colour cloth = isHem ? palette::sun : palette::coral;
    return cloth.mixed(Colour::hex(0x7a1d46), 0.6f * (1 - std::sqrt(fold)) + 0.25f * uv.y);
}

/// They are drawn over the transition and outlast it, to open on the next screen. They take no touches.
class Curtains : public Component {
public:
    // This and both halves are used at every late frame without a check, so addCurtains sets them
    // as soon as it has made the component.
    Ref<Transition> transition;
    Ref<ui::Box> left, right;

private:
    static constexpr float kSweepSeconds = 0.45f;
    /// How much of its half of the screen each covers while the act is on.
    static constexpr float kGathered = 0.1f;

    // A change in whether the transition shows restarts the clock and plays that change's sound.
    // The position is then worked out afresh from the clock alone, so no sweep depends on where
    // the last one ended.
    void onLateFrame() override {
        const bool isShowing = transition->isShowing();
        if (isShowing != wasShowing_) {
            seconds_ = 0;
            kit::playSound(isShowing ? "transition" : "whoosh");
        }
        wasShowing_ = isShowing;
        seconds_ += Time::delta();

        // The time to the nearest moment at which the curtains are shut. During the act that is
        // its start or its end, so they open, wait at kGathered and shut again just as it ends;
        // afterwards they open from shut. An act shorter than two sweeps, 0.9 seconds, would turn
        // back before they reached kGathered.
        const float sinceClosed = isShowing ? std::min(seconds_, Transition::kSeconds - seconds_) : seconds_;
        const float cover =
            maths::lerp(1, isShowing ? kGathered : 0, eased(Ease::InOutSine, sinceClosed / kSweepSeconds));
        // Each half keeps the width of half a screen and slides, so its folds are not squeezed.
        // With a cover of 1 the left one spans 0 to 0.5, with 0.1 it spans -0.45 to 0.05, and with
        // 0 it is just off the edge.
        left->setAnchors({(cover - 1) / 2, 0}, {cover / 2, 1});
        right->setAnchors({1 - cover / 2, 0}, {(3 - cover) / 2, 1});
        for (const auto& half : {left, right}) half->object().setActive(cover > 0);
    }

    bool wasShowing_ = false;
    // Starts as if a sweep had just ended, so that the curtains are open on the first screen
    // instead of sweeping off it.
    float seconds_ = kSweepSeconds;
};

void addCurtains(ShellUi& root) {
    // They have a canvas of their own below the root, because the transition's starts out inactive
    // and these must keep running without it.
    auto& curtains = ui::canvas(root, "Curtains", {.order = canvas_order::kTransition}).object().add<Curtains>();
    const Sprite cloth = Texture::generated(320, 256, curtainAt);
    const auto hang = [&](const ui::Place& place) -> ui::Box& {
        ui::Image& half = ui::picture(curtains, cloth, place);
        half.scaling = ui::Scaling::Stretch;
        return half.box();
    };
    curtains.transition = root.transition;
    curtains.left = hang(ui::region({0, 0}, {0, 1}));
    curtains.right = hang(ui::region({1, 0}, {1, 1}));
}

}  // namespace

void addTransition(ShellUi& root) {
    auto& canvas = ui::canvas(root, "Transition", {.order = canvas_order::kTransition, .opaque = true});
    canvas.object().setActive(false);
    auto& transition = canvas.object().add<Transition>();
    // Set before addCurtains is called, which takes the transition from the root.
    root.transition = transition;
    transition.canvasScaler = canvas;

    kit::wallpaper(canvas, palette::violet.mixed(palette::ink, 0.45f), palette::pink);
    // A screen on its side shows only the act, the bar and the tip.
    kit::logo(canvas, ui::centre({0, 680})).object().setLocalScale(0.8f);
    addAudience(canvas);
    kit::sunburst(canvas, ui::centre({0, 200}, {1000, 1000}), palette::cream.withAlpha(0.55f));
    kit::liveView(canvas, ui::centre({0, 130}, {920, 760}), buildAct, {.from = {0, 3.6f, 11}, .at = {0, 1.35f, 0}});
    awning(canvas, ui::topBand(110));

    transition.fillImage = kit::bar(canvas, ui::centre({0, -330}, {760, 72}), palette::sun);
    // Empty here, since NextTip fills it in when it is enabled.
    auto& tip = kit::text(canvas, "", ui::centre({0, -450}, {820, 130}), 50);
    tip.style.wraps = true;
    tip.object().add<NextTip>();
    addCurtains(root);
}

}  // namespace funfair::shell
