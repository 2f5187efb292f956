#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "gallery/sheet.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"

namespace funfair::gallery {
namespace {

using namespace kit;

/// Each is scaled to fill its cell.
Image propSheet(std::initializer_list<const Prop*> kinds, int columns) {
    std::vector<Exhibit> exhibits;
    for (const Prop* kind : kinds) {
        exhibits.push_back({std::string(kind->name), [kind](Object& root) {
                                const Vec3 size = propBounds(*kind).size();
                                const float longest = std::max({size.x, size.y, size.z * 0.8f});
                                prop(root, *kind, {.scale = (kind->enliven ? 1.4f : 2.2f) / longest});
                            }});
    }
    return contactSheet(
        exhibits, {.columns = columns, .cellWidth = 200, .cellHeight = 220, .span = 3.2f, .around = 24, .above = 18});
}

const Sheet kOutdoors("props_outdoors", [] {
    using namespace props;
    return propSheet({&tree,      &fruitTree, &poplar,   &pine,    &palm,          &bush,         &flowers,  &tuft,
                      &toadstool, &rock,      &pumpkin,  &snowman, &cloud,         &tent,         &booth,    &cart,
                      &stand,     &lampPost,  &flagPole, &balloon, &balloons,      &bench,        &signpost, &hayBale,
                      &barrel,    &crate,     &podium,   &cone,    &target,        &fountain,     &parasol,  &lollipop,
                      &cupcake,   &bigWheel,  &carousel, &bigTop,  &helterSkelter, &hotAirBalloon},
                     8);
});

/// A place as a player would see it, with a few figures for scale.
struct Vista {
    std::string name;
    Template build;
    Vec3 eye;
    float pitch;
};

Image photographs(const std::vector<Vista>& views, Tier tier) {
    std::vector<Image> pictures;
    for (const Vista& view : views) {
        Object& scene = instantiate([&](Object& root) {
            view.build(root);
            root.addChild("Camera", {.at = view.eye, .turn = {view.pitch, 0, 0}}).add<Camera>();
        });
        const DrawStats cost = takeShot(540, 960, tier).stats;
        fmt::print("  {}: {} draw calls, {} triangles\n", view.name, cost.drawCalls, cost.triangles);
        pictures.push_back(photograph(
            [&](Object& root) {
                const Vec3 focus =
                    maths::flat(view.eye) + axis::forward * (view.eye.y / std::tan(glm::radians(view.pitch + 14)));
                for (int i = 0; i < 3; ++i) {
                    figure(root.addChild("Figure",
                                         {.at = focus + Vec3(1.6f * (i - 1), 0, i % 2 * -1.5f), .turn = {0, 180, 0}}),
                           Look::crowd(i));
                }
            },
            405, 720, 0.1f, tier));
        scene.destroy();
        World::current().step();
    }
    return tile(pictures, std::min<int>(views.size(), 5));
}

std::vector<Vista> backdrops() {
    const auto fair = [](FairgroundOptions options) { return [options](Object& root) { fairground(root, options); }; };
    const Vec3 eye(0, 6, -15);
    return {
        {"race",
         [](Object& root) {
             fairground(root, {.size = {35, 70}});
             arch(root, {-8, 0, 28}, {8, 0, 28}, 6);
             finishLine(root, {-17, 0, 28}, {17, 0, 28});
         },
         {0, 7, -30},
         18},
        {"meadow", fair({}), eye, 14},
        {"sunset",
         fair({.mood = Mood::Sunset,
               .land = Land::Autumn,
               .pattern = Pattern::Cobbles,
               .fence = FenceStyle::Rails,
               .seed = 1}),
         eye, 14},
        {"night", fair({.mood = Mood::Night, .pattern = Pattern::Tiles, .fence = FenceStyle::Hedge, .seed = 2}), eye,
         14},
        {"above", fair({.size = {12, 16}, .pattern = Pattern::Checks, .fence = FenceStyle::Bumper}), {0, 24, -16}, 52},
        {"snow", fair({.land = Land::Snow, .pattern = Pattern::Rings, .fence = FenceStyle::Rails, .seed = 3}), eye, 14},
        {"beach", fair({.land = Land::Beach, .pattern = Pattern::Planks, .fence = FenceStyle::Rope, .seed = 4}), eye,
         14},
        {"sweets", fair({.land = Land::Sweets, .pattern = Pattern::Dots, .seed = 5}), eye, 14}};
}

const Sheet kBackdrops("backdrops_high", [] { return photographs(backdrops(), Tier::High); });
const Sheet kLowBackdrops("backdrops_low", [] { return photographs(backdrops(), Tier::Low); });

}  // namespace
}  // namespace funfair::gallery
