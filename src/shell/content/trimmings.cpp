// The fairground's decorations, which the shell's screens share.

#include "engine/render/texture.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "kit/widgets/style.h"
#include "shell/content/parts.h"

namespace funfair::shell {
namespace {

constexpr int kStripes = 10;

// Works out how far each point lies inside the cloth, then colours it. Stripes and scallops both
// come from `across`, so each stripe ends in a scallop of its own.
Colour awningAt(Vec2 uv) {
    constexpr float kScallop = 0.42f;
    constexpr float kRim = 0.045f;
    constexpr float kBlur = 0.012f;
    const float across = uv.x * kStripes;
    const float fromMiddle = (glm::fract(across) - 0.5f) * 2;
    const float below = std::max(kScallop - uv.y, 0.0f) / kScallop;
    // Falls to 0 at the scallop's edge and below 0 outside it: the tip, with fromMiddle 0 and uv.y
    // 0, gives exactly 0. The 0.97 keeps the seams between stripes within the cloth, as at the top
    // of the scallops they still get 0.03 * 0.42, just over kBlur.
    const float inside = uv.y < kScallop ? (1 - glm::length(Vec2(fromMiddle * 0.97f, below))) * kScallop : 1;

    const Colour stripe = static_cast<int>(across) % 2 == 0 ? palette::coral : palette::cream.lighter(0.5f);
    const Colour cloth = stripe.mixed(palette::ink, 0.3f * glm::smoothstep(0.55f, 1.0f, uv.y));
    // The rim fades in down the scallop, so that no dark line crosses the cloth where the straight
    // part begins.
    const float rim = kRim * glm::smoothstep(0.0f, 0.5f, below);
    return kit::style::rimmedShape(palette::ink, cloth, inside, rim, kBlur);
}

class ChasingLights : public Component {
public:
    std::vector<Ref<ui::Image>> bulbs;

private:
    // Lights every third bulb and moves on by one, five times a second: at 1.5 seconds the step is
    // 7 and bulbs 1, 4 and 7 are lit, and at 1.7 seconds 2, 5 and 8. The shared clock keeps
    // separate rows in step.
    void onFrame() override {
        constexpr double kStepsPerSecond = 5;
        constexpr int kLitEvery = 3;
        const auto step = static_cast<int>(Time::sinceStart() * kStepsPerSecond);
        for (int i = 0; i < std::ssize(bulbs); ++i) {
            bulbs[i]->colour = i % kLitEvery == step % kLitEvery ? palette::cream.lighter(0.6f) : palette::orange;
        }
    }
};

class SoundOnShow : public Component {
public:
    SoundOnShow(std::string baked, float delay) : baked_(std::move(baked)), delay_(delay) {}

private:
    // Each showing starts a wait of its own, from the full delay.
    void onEnable() override { run(play()); }

    Routine play() {
        co_await seconds(delay_);
        kit::playSound(baked_);
    }

    std::string baked_;
    float delay_;
};

}  // namespace

ui::Image& awning(ui::Parent parent, const ui::Place& place) {
    constexpr std::string_view kPath = "Shell/Awning";
    // Painted on the first call only; later awnings find it under its path and stretch the same
    // picture.
    if (!sprites::find(kPath)) sprites::add(std::string(kPath), Texture::generated(1080, 128, awningAt));
    ui::Image& cloth = ui::picture(parent, kPath, place);
    cloth.scaling = ui::Scaling::Stretch;
    return cloth;
}

void chasingLights(ui::Parent parent, const ui::Place& place, int count) {
    auto& rail = ui::panel(parent, place, palette::ink);
    auto& lights = rail.object().add<ChasingLights>();
    for (int i = 0; i < count; ++i) {
        // Leaves half a gap at each end: four bulbs stand at 0.125, 0.375, 0.625 and 0.875 of the
        // width. Their size is taken from the height in `place`, so it must carry one.
        const ui::Place socket = ui::anchored({(i + 0.5f) / count, 0.5f}, {}, Vec2(place.size.y * 0.6f));
        lights.bulbs.push_back(ui::panel(rail, socket, palette::orange, {.radius = ui::kRound, .shading = 0.25f}));
    }
}

kit::Figure& addPerformer(Object& stage, const kit::Look& look, const Pose& pose, SharedClip act) {
    kit::Figure& toy = kit::figure(stage, look, pose);
    toy.addStates({{"Act", std::move(act)}});
    // As the default state, the clip needs no trigger to begin.
    toy.animator().setDefaultState("Act");
    return toy;
}

void soundOnShow(ui::Parent target, std::string baked, float delay) {
    target.object().add<SoundOnShow>(std::move(baked), delay);
}

}  // namespace funfair::shell
