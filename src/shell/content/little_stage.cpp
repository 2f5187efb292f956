/*
 * Models a toy theatre in code and shows it as a live picture with the caller's cast on its round
 * stage. The scenery is described once under a model name, while the build step places it and then
 * calls the cast on a child raised to the stage floor.
 */
#include "shell/content/little_stage.h"

#include "kit/mesh/model.h"
#include "kit/widgets/live_view.h"

namespace funfair::shell {
namespace {

constexpr float kStageHeight = 0.35f;

void describeTheatre(kit::Model& m) {
    // Fifteen planks from -5.04 to -5.04 + 14 * 0.72 = 5.04, so the floor is centred; a width of
    // 0.7 leaves cracks of 0.02.
    m.box({0.7f, 0.2f, 9}, palette::wood.lighter(0.35f), 0.04f)
        .at(-5.04f, -0.1f, 0)
        .repeated(15, {.at = {0.72f, 0, 0}});
    m.cylinder(1.75f, kStageHeight - 0.06f, palette::white).striped(palette::coral, 24);
    m.cylinder(1.82f, 0.1f, palette::sun).at(0, kStageHeight - 0.12f, 0);
    m.cylinder(1.62f, 0.1f, palette::cream, 0.01f).at(0, kStageHeight - 0.1f, 0).striped(palette::sand, 16);
    m.ball(0.055f, palette::white).at(0, kStageHeight, 1.72f).around(24).glowing();

    // The back cloth, and a drape tied back at each side.
    m.cylinder(0.34f, 6, palette::white).at(-5.2f, 0, 3.2f).repeated(21, {.at = {0.52f, 0, 0}}).dyed();
    for (int fold = 0; fold < 4; ++fold) {
        // The folds start 0.5 apart and are gathered to 0.13 apart: tops run from 1.5 to 3, ties
        // from 2.75 to 3.14, inside the ring below.
        const float top = 1.5f + fold * 0.5f, tie = 2.75f + fold * 0.13f;
        m.tube({{top, 4.6f, 1.6f},
                {(top + tie) / 2 - 0.1f, 2.6f, 1.6f},
                {tie, 1.3f, 1.6f},
                {tie - 0.2f + fold * 0.15f, 0, 1.6f}},
               {0.34f, 0.27f, 0.14f, 0.24f}, palette::coral)
            .mirrored();
    }
    m.torus(0.3f, 0.07f, palette::sun).at(2.92f, 1.3f, 1.56f).scaled(1.2f, 1, 0.8f).mirrored();

    const Vec3 stars[]{{-1.9f, 2.9f, 0.26f}, {-1.1f, 3.4f, 0.16f}, {1.3f, 3.2f, 0.22f}, {2.1f, 2.3f, 0.17f},
                       {-2.2f, 1.6f, 0.15f}, {0.2f, 3.7f, 0.18f},  {2.0f, 1.2f, 0.13f}};
    // Here z is the star's size, not its depth; all hang at 2.8, just before the cloth.
    for (const Vec3& star : stars) {
        m.extrusion(kit::outlines::star(star.z), 0.06f, palette::sun, 0.02f)
            .at(star.x, star.y, 2.8f)
            .turned(0, 0, star.x * 20)
            .glowing(0.6f);
    }
}

}  // namespace

ui::Image& littleStage(ui::Parent parent, const ui::Place& place, Colour curtain, Template cast) {
    // Captures by value, since the build runs again after this call has returned.
    const auto build = [curtain, cast = std::move(cast)](Object& stage) {
        kit::place(stage, "Theatre", kit::model("little_stage", describeTheatre), {}, curtain)
            .get<MeshRenderer>()
            ->castsShadow = false;
        cast(stage.addChild("Cast", {.at = {0, kStageHeight, 0}}));
    };
    return kit::liveView(parent, place, build, {.from = {0, 2.2f, -5.8f}, .at = {0, 1.3f, 0}, .fieldOfView = 36});
}

}  // namespace funfair::shell
