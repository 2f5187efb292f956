/*
 * Registers two sheets of props, each prop alone in its cell, and two sheets of whole places,
 * which show the same views at the high and the low tier. A static Sheet adds itself to the shared
 * map as it is constructed, and its pictures are made later, when its function is called. The prop
 * sheets turn a list of props into exhibits for contactSheet. The places go from backdrops to
 * photographs, which builds each one, prints what it costs to draw, adds figures for the picture
 * and tiles the results.
 */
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
        // The pointer is captured by value, because contactSheet runs these builders after the
        // loop has ended.
        exhibits.push_back(
            {std::string(kind->name), [kind](Object& root) {
                 const Bounds box = propBounds(*kind);
                 const Vec3 size = box.size();
                 const float longest = std::max({size.x, size.y, size.z});
                 // Brings the longest side to 1.9 units, or to 1.4 for a prop with enliven, in a
                 // cell that shows 3.1. A plain prop 3.8 units tall gets a scale of 0.5. The box
                 // must have some size, since its longest side is the divisor.
                 const float scale = (kind->enliven ? 1.4f : 1.9f) / longest;
                 // What is held in the hand is shown from the side, and clear of the floor.
                 const bool isHeld = !kind->enliven && box.min.y < -0.04f * longest && size.z > size.x * 1.05f;
                 // A prop counts as held if it has no enliven, reaches below its origin by more
                 // than 4% of its longest side and is over 5% longer in z than in x. With a
                 // longest side of 2, its lowest point must be under -0.08. The quarter turn lays
                 // its z along x, so the x offset cancels the scaled z centre and keeps it in the
                 // middle of the cell.
                 prop(root, *kind,
                      isHeld ? PropOptions{.at = {-box.centre().z * scale, 0.8f, 0}, .yaw = 90, .scale = scale}
                             : PropOptions{.scale = scale});
             }});
    }
    return contactSheet(exhibits, {.columns = columns,
                                   .cellWidth = 200,
                                   .cellHeight = 220,
                                   .span = 3.1f,
                                   .centre = 0.7f,
                                   .around = 24,
                                   .above = 18});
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

const Sheet kIndoors("props_indoors", [] {
    using namespace props;
    return propSheet(
        {&block,    &blockTower, &ball,     &duck,       &drum,        &skittle,   &ringStack,  &spinningTop,
         &dice,     &train,      &car,      &boat,       &rocket,      &teddy,     &cushion,    &books,
         &bucket,   &swimRing,   &bomb,     &cannon,     &corkGun,     &blaster,   &foamKnife,  &foamSword,
         &mallet,   &cork,       &dart,     &table,      &chair,       &sofa,      &armchair,   &bed,
         &wardrobe, &drawers,    &bookcase, &lamp,       &pottedPlant, &toyBox,    &television, &fridge,
         &cooker,   &bath,       &pool,     &trampoline, &door,        &doorFrame, &window,     &picture,
         &coin,     &star,       &heart,    &gem,        &key,         &trophy,    &chest,      &present},
        8);
});

void buildMaze(Object& root) {
    // Three characters of the legend give walls, in the default, hedge and brick styles, and three
    // give props. The gap in the last row is in the middle column, and the doorway below is placed
    // at x 0 to match.
    const TextMap map = layOut(root, R"(
        #######
        #c..b.#
        #.hh..#
        #...=.#
        #.d.=.#
        #.....#
        ###.###)",
                               {.legend = {{'#', symbols::wall()},
                                           {'h', symbols::wall({.style = WallStyle::Hedge})},
                                           {'=', symbols::wall({.style = WallStyle::Bricks})},
                                           {'c', symbols::prop(props::crate)},
                                           {'b', symbols::prop(props::barrel)},
                                           {'d', symbols::prop(props::drum)}}});
    doorway(root, {.at = {0, 0, -6}}).setLocalEuler({0, -50, 0});
    // The ground takes its size from the map, so it follows when rows or columns are added. The
    // map's own walls stand round the edge in place of a fence.
    fairground(root, {.size = map.size, .pattern = Pattern::Tiles, .fence = std::nullopt});
}

void buildPlatforms(Object& root) {
    cloudscape(root, {.reach = 10});
    kit::floor(root, {.size = {9, 9},
                      .pattern = Pattern::Rays,
                      .colour = palette::pink,
                      .second = palette::cream,
                      .round = true,
                      .thickness = 0.8f});
}

/// A place as a player would see it, with a few figures for scale.
struct Vista {
    std::string name;
    Template build;
    Vec3 eye;
    // Degrees that the camera looks down. With the 14 that photographs adds, it must stay between
    // 0 and 90, or the figures have no spot on the ground ahead. The steepest here is 52, which
    // makes 66.
    float pitch;
};

Image photographs(const std::vector<Vista>& views, Tier tier) {
    std::vector<Image> pictures;
    for (const Vista& view : views) {
        // The place and its camera stay standing through both shots below: the first measures it,
        // the second adds figures to it.
        Object& scene = instantiate([&](Object& root) {
            view.build(root);
            root.addChild("Camera", {.at = view.eye, .turn = {view.pitch, 0, 0}}).add<Camera>();
        });
        // Taken before the figures exist, so the printed counts are those of the place alone.
        const DrawStats cost = takeShot(540, 960, tier).stats;
        fmt::print("  {}: {} draw calls, {} triangles\n", view.name, cost.drawCalls, cost.triangles);
        // This template holds nothing but the figures. The place and the camera come from the
        // scene above, which therefore must not be destroyed before this call returns.
        pictures.push_back(photograph(
            [&](Object& root) {
                // Finds where a ray 14 degrees below the middle of the view meets the ground: the
                // eye's height over the tangent gives the distance ahead. From (0, 6, -15) with a
                // pitch of 14, that is 6 / tan 28°, about 11.3, so the figures gather near z =
                // -3.7.
                const Vec3 focus =
                    maths::flat(view.eye) + axis::forward * (view.eye.y / std::tan(glm::radians(view.pitch + 14)));
                for (int i = 0; i < 3; ++i) {
                    // The figures stand at x -1.6, 0 and 1.6 from the focus, the middle one 1.5
                    // nearer the camera, and the half turn makes them face it.
                    figure(root.addChild("Figure",
                                         {.at = focus + Vec3(1.6f * (i - 1), 0, i % 2 * -1.5f), .turn = {0, 180, 0}}),
                           Look::crowd(i));
                }
            },
            405, 720, 0.1f, tier));
        // photograph has removed its own figures, so the place is what remains. It has to go
        // before the next view is built, or two places and two cameras would share one world.
        scene.destroy();
        World::current().step();
    }
    return tile(pictures, 6);
}

std::vector<Vista> backdrops() {
    // The options are copied into the builder, which runs after backdrops has returned.
    const auto fair = [](FairgroundOptions options) { return [options](Object& root) { fairground(root, options); }; };
    const Vec3 eye(0, 6, -15);
    return {
        {"race",
         [](Object& root) {
             // The arch and the finish line share z 28, and the line is 34 long on ground 35 wide.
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
        {"sweets", fair({.land = Land::Sweets, .pattern = Pattern::Dots, .seed = 5}), eye, 14},
        {"playroom",
         [](Object& root) {
             playroom(root);
             rug(root, {0, 0, -1}, {8, 8}, palette::violet);
         },
         {0, 8, -15},
         22},
        {"night-light",
         [](Object& root) {
             playroom(root, {.size = {12, 12}, .mood = Mood::Night, .floorColour = palette::cream, .seed = 1});
         },
         {0, 15, -15},
         40},
        {"maze", buildMaze, {0, 22, -15}, 52},
        {"clouds", buildPlatforms, {0, 9, -13}, 24}};
}

// Both sheets call backdrops afresh and differ in the tier alone, so the same cell in each can be
// compared.
const Sheet kBackdrops("backdrops_high", [] { return photographs(backdrops(), Tier::High); });
const Sheet kLowBackdrops("backdrops_low", [] { return photographs(backdrops(), Tier::Low); });

}  // namespace
}  // namespace funfair::gallery
