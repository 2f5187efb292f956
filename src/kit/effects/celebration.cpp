/*
 * Builds whole shows out of particle layers, either as objects in the world or as boxes on a
 * screen canvas. Each builder makes a bare root system, hangs the layers that emit below it and
 * returns the root, so the caller holds one handle for the show. The two fireworks share one table
 * of positions and one timing, so their shells burst in the same order. `onCue` works on a
 * finished show and so comes last.
 */
#include "kit/effects/celebration.h"

#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"

namespace funfair::kit {

using namespace bits;
using enum ParticleFacing;

namespace {

/// Where the shells of a display burst, in turn; 0..1 across the screen or the patch of sky.
const std::array<Vec2, 6> kShells{
    {{0.2f, 0.8f}, {0.8f, 0.68f}, {0.5f, 0.9f}, {0.16f, 0.55f}, {0.82f, 0.86f}, {0.6f, 0.6f}}};
constexpr float kShellGap = 0.38f;

// Gives the layers of one shell the same delay, so that its flash, sparks and stars go off
// together. The round has one gap for each shell, 0.38 * 6 = 2.28 s, and the delays run from 0 to
// 1.9 s. A shell added to the table lengthens the round by itself, but it also needs a colour at
// its index in `parts::kBright`.
void joinDisplay(ParticleOptions& layer, std::size_t shell) {
    layer.loop = layer.playOnEnable = true;
    layer.duration = kShellGap * kShells.size();
    layer.delay = kShellGap * shell;
}

/// A system that fills its parent and only leads those below it.
ParticleSystem& screenRoot(ui::Parent parent, std::string name) {
    return ui::box(parent, std::move(name)).object().add<ParticleSystem>({.unscaledTime = true});
}

void addScreenLayer(ui::Parent root, Vec2 anchor, ParticleOptions layer) {
    // Set on the layer itself as well as on the root, and after the caller's options, so a layer
    // can't opt out.
    layer.playOnEnable = layer.unscaledTime = true;
    ui::box(root, "Layer", {.anchorMin = anchor, .anchorMax = anchor}).object().add<ParticleSystem>(std::move(layer));
}

// clang-format off

ParticleOptions screenPaper() {
    return {.facing = Tumbling, .gravity = 900, .drag = 2.2f, .sway = 22, .life = {3, 4.5f}, .size = {26, 42},
            .stretch = {1, 0.58f, 1}, .spin = {200, 520}, .colours = partyColours(), .sizeOverLife = kLast};
}

Effect::Layers screenShell(Colour colour) {
    // A brief flash, then two kinds of spark. The streaks leave at nearly one speed, 860 to 1000,
    // and so form a round front, while the stars at 300 to 700 fill the space inside it.
    return {{.material = {.texture = glowPicture()}, .burst = 1, .life = 0.3f, .size = 460, .colours = {colour.lighter(0.6f)},
             .sizeOverLife = kSpread, .alphaOverLife = kDwindle},
            {.material = {.texture = dotPicture()}, .facing = Motion, .burst = 70, .speed = {860, 1000}, .gravity = 170,
             .drag = 3.4f, .life = {0.8f, 1.15f}, .size = 70, .stretch = {0.22f, 1, 1},
             .colours = {colour, colour, colour.lighter(0.5f)}, .sizeOverLife = kPop},
            {.material = {.texture = starPicture()}, .burst = 16, .speed = {300, 700}, .gravity = 220, .drag = 3,
             .life = {1, 1.5f}, .size = {30, 54}, .spin = 160, .colours = {palette::white, parts::kLamplight},
             .sizeOverLife = kPop}};
}

ParticleOptions screenStarBurst() {
    return {.material = {.texture = starPicture()}, .burst = 22, .speed = {700, 1500}, .gravity = 700, .drag = 3.5f,
            .life = {0.6f, 1}, .size = {40, 90}, .spin = {90, 300}, .colours = {palette::sun, palette::orange, palette::white},
            .sizeOverLife = kPop};
}

// clang-format on

}  // namespace

ParticleSystem& fireworks(Object& parent, Vec3 at, float scale) {
    const Vec2 patch(20, 16);
    // The point of the table that lands on `at`. Shell 0 goes to ((0.2 - 0.5) * 20, (0.8 - 0.72) *
    // 16) = (-6, 1.28), before the root's scale.
    const Vec2 middle(0.5f, 0.72f);
    auto& root = parent.addChild("Fireworks", {.at = at, .scale = Vec3(scale)}).add<ParticleSystem>();
    for (std::size_t i = 0; i < kShells.size(); ++i) {
        for (ParticleOptions& layer : effects::firework.describe(parts::kBright[i])) {
            joinDisplay(layer, i);
            root.object().addChild("Shell", {.at = Vec3((kShells[i] - middle) * patch, 0)}).add<ParticleSystem>(layer);
        }
    }
    return root;
}

ParticleSystem& screenConfetti(ui::Parent parent) {
    auto& root = screenRoot(parent, "Confetti");
    for (float side : {0.0f, 1.0f}) {
        ParticleOptions popper = screenPaper();
        popper.burst = 60;
        // Leans towards the middle from either side: x is 0.45 for side 0 and -0.45 for side 1.
        popper.direction = {0.45f - 0.9f * side, 1, 0};
        popper.spread = 20;
        popper.speed = {1000, 3400};
        addScreenLayer(root, {side, 0.35f}, popper);
    }
    ParticleOptions rain = screenPaper();
    // About 45 * 2.5 = 112 pieces over the round, from a line just above the top edge. The last
    // ones live up to 4.5 s beyond it.
    rain.rate = 45;
    rain.duration = 2.5f;
    rain.source = ParticleSource::Box;
    rain.extent = {960, 0, 0};
    addScreenLayer(root, {0.5f, 1.02f}, rain);
    return root;
}

ParticleSystem& screenFireworks(ui::Parent parent) {
    auto& root = screenRoot(parent, "Fireworks");
    for (std::size_t i = 0; i < kShells.size(); ++i) {
        for (ParticleOptions& layer : screenShell(parts::kBright[i])) {
            joinDisplay(layer, i);
            addScreenLayer(root, kShells[i], layer);
        }
    }
    return root;
}

ParticleSystem& screenStars(ui::Parent parent) {
    auto& root = screenRoot(parent, "Stars");
    addScreenLayer(root, Vec2(0.5f), screenStarBurst());
    return root;
}

ParticleSystem& onCue(ParticleSystem& celebration) {
    // Reaches only layers that exist by now, so a layer added later keeps its own setting.
    for (const auto& layer : celebration.object().getAllInChildren<ParticleSystem>()) layer->playOnEnable = false;
    return celebration;
}

}  // namespace funfair::kit
