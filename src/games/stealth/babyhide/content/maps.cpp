#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "games/stealth/babyhide/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/mesh/outlines.h"
#include "kit/places/places.h"
#include "shell/util/clear_sight.h"

namespace funfair::babyhide {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;
using kit::Pattern;

/// A room's walls hide a toy beyond them, yet walked up to, the top of the view still passes over them to the room
/// beyond rather than filling with one colour.
constexpr float kWallHeight = 1.9f;
constexpr float kFloorThickness = 1;
/// Below the baby's eye with its leafy crown, so that walking into a hedge or a corner of two never fills the view, and
/// the fair round the map shows where the baby is. The crown, darker and lumpier than the lawn, is there because at the
/// baby's eye height the flat top of a low hedge read as more lawn.
constexpr float kLowHedgeHeight = 0.7f;
/// The hedges' leaves, fresher than the kit's own: their faces, turned from the sun and shaded towards the foot, and
/// their crowns, darker still, read as one dull band across the view.
constexpr Colour kSunlitHedge = Colour::hex(0x78e486);
/// Cover is below the baby's eye too: a toy that stops behind a bale or a box, frozen or at a wander point, still shows
/// its head over it, so that a newcomer can always find every toy. The toy still has to be walked round to.
constexpr float kCoverHeight = 0.9f;

struct Layout {
    kit::Surroundings place;
    kit::WallStyle walls;
    kit::Cover cover;
    Nerve nerve;
    int seconds;
    /// With +z at the top. # wall, k cover, P the baby facing +z, r a runner, w a point that runners wander to.
    std::string_view map;
    float wallHeight = kWallHeight;
    /// What furnishes the map beyond its walls and cover: none of it solid, and none of it standing anywhere a toy
    /// could stop behind it.
    void (*dress)(Object& root) = nullptr;
    /// Where the baby faces at the start, turned from +z.
    float startYaw = 0;
    /// Without one, the walls' style has its own.
    std::optional<Colour> wallColour;
    /// Indoors, the colour of the room's ceiling, so that no sky shows over its walls.
    std::optional<Colour> ceiling;
};

/// A room round an indoor map that has a ceiling is as tall as this, so that its windows, pictures and lights stand
/// well above the baby and its ceiling over them.
constexpr float kRoomHeight = 10;

constexpr float kFloorToyScale = 0.6f;
constexpr float kFloorToyHeight = 0.6f;

/// A prop that the baby may walk into, such as a toy on the floor, a lamp post or balloons on the lawn: nothing stops
/// the baby at it, so that the eye passes through it. It fades only in the last step as the eye comes up to it, and is
/// all but gone while the eye is in it, so that one flat shape of it never fills the view. A step off and further it
/// stays whole, to be known by: one that turned half see-through from two steps off, as the baby walked past it, read
/// as a ghost of itself.
constexpr float kWalkedIntoFadedWithin = 0.3f;
constexpr float kWalkedIntoWholeBeyond = 1;
constexpr float kWalkedIntoFaded = 0.15f;

/// How a prop fades as the eye comes up to it: wholly faded within `within`, whole from `beyond`.
struct NearFade {
    float within, beyond, faded;
};
constexpr NearFade kWalkedInto{kWalkedIntoFadedWithin, kWalkedIntoWholeBeyond, kWalkedIntoFaded};
/// Furniture against a wall stops the baby, whose eye keeps off it, yet walked up to, or slid along the wall past, a
/// shelf filled a third of the view or its side: it fades too, but only beside the eye and only part of the way, so
/// that it still reads as the shelf it is rather than as a ghost of one.
constexpr NearFade kFurniture{0.5f, 1.6f, 0.35f};

Object& fadesNearTheEye(Object& prop, const NearFade& fade = kWalkedInto) {
    auto& seeThrough = prop.add<SeeThrough>();
    seeThrough.hiding = SeeThrough::Hiding::Never;
    seeThrough.fadedAlpha = fade.faded;
    seeThrough.nearReach = fade.within;
    seeThrough.solidBeyond = fade.beyond;
    return prop;
}

/// Stands a piece of furniture with its back to a wall: `face` is where the wall's face is, `inward` the way into the
/// room, along x or z. Flush with the wall, nothing can stop behind it. It is solid, so that a baby sliding along the
/// wall stops at it rather than walking into a shelf with the view inside it, and the toys' ways go round it.
void againstWall(Object& parent, const kit::Prop& kind, Vec3 face, Vec3 inward, float scale) {
    const float depth = kit::propBounds(kind).size().z * scale;
    const float yaw = glm::degrees(std::atan2(inward.x, inward.z));
    fadesNearTheEye(
        kit::prop(parent, kind, {.at = face + inward * (depth / 2), .yaw = yaw, .scale = scale, .solid = true}),
        kFurniture);
}

/// The nursery's rugs, shelves, bed and toys on the floor, none of them a figure that could pass for one to catch, so
/// that its rooms read as a child's rooms and not as bare boards. The walls' faces stand 11 across and 9 up and down
/// from the middle; the inner wall runs along z = 0.
void dressNursery(Object& root) {
    Object& dressing = root.addChild("Dressing");
    kit::rug(dressing, {-5, 0, 4.5f}, {7, 4.5f}, palette::sky, false);
    kit::rug(dressing, {5.5f, 0, 4.5f}, {4.5f, 4.5f}, palette::pink);
    kit::rug(dressing, {0, 0, -4.5f}, {9, 4}, palette::sun, false);
    againstWall(dressing, kit::props::bookcase, {-11, 0, 2.5f}, {1, 0, 0}, 0.9f);
    againstWall(dressing, kit::props::bookcase, {11, 0, 2.5f}, {-1, 0, 0}, 0.9f);
    againstWall(dressing, kit::props::drawers, {-3.5f, 0, 1}, {0, 0, -1}, 0.8f);
    againstWall(dressing, kit::props::bed, {7.5f, 0, -9}, {0, 0, 1}, 0.8f);
    againstWall(dressing, kit::props::bookcase, {-7, 0, -9}, {0, 0, 1}, 0.9f);
    const std::pair<const kit::Prop*, Vec3> toys[] = {
        {&kit::props::ringStack, {-9.8f, 0, -7.6f}}, {&kit::props::ball, {-1.5f, 0, -3.6f}},
        {&kit::props::train, {2.5f, 0, -5.5f}},      {&kit::props::duck, {9.6f, 0, 0.2f}},
        {&kit::props::blockTower, {-6.5f, 0, 5.5f}}, {&kit::props::drum, {5.5f, 0, 3.5f}}};
    // Small, and lower than the cover, so that a toy that runs past one still shows whole.
    for (const auto& [kind, at] : toys) {
        const float scale = std::min(kFloorToyScale, kFloorToyHeight / kit::propBounds(*kind).size().y);
        fadesNearTheEye(kit::prop(dressing, *kind, {.at = at, .yaw = at.x * 40, .scale = scale}));
    }
}

/// The middle of a cell of a map `columns` across and `rows` up and down, on its floor.
Vec3 cellAt(int column, int row, int columns, int rows) {
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kCell, 0,
            (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kCell};
}

struct Landmark {
    const kit::Prop* kind;
    int column, row;
    Colour colour;
    float scale = 1;
};

void placeLandmarks(Object& root, int columns, int rows, std::span<const Landmark> landmarks) {
    Object& dressing = root.addChild("Landmarks");
    for (const Landmark& mark : landmarks) {
        fadesNearTheEye(kit::prop(
            dressing, *mark.kind,
            {.at = cellAt(mark.column, mark.row, columns, rows), .scale = mark.scale, .colour = mark.colour}));
    }
}

/// The hedges of the meadow all look alike from the baby's eye: a lamp of its own colour stands over each corner of
/// the pen, balloons over its mouth, and beds of flowers of a colour for each side, so that a baby knows where it is
/// and where it has been. None of it is solid, and the flowers stand lower than a toy's knees.
void dressMeadow(Object& root) {
    const Landmark landmarks[] = {
        {&kit::props::lampPost, 3, 4, palette::coral}, {&kit::props::lampPost, 9, 4, palette::blue},
        {&kit::props::lampPost, 3, 7, palette::sun},   {&kit::props::lampPost, 9, 7, palette::violet},
        {&kit::props::balloons, 4, 4, palette::pink},  {&kit::props::balloons, 8, 4, palette::sky},
        {&kit::props::flowers, 2, 5, palette::pink},   {&kit::props::flowers, 2, 6, palette::pink},
        {&kit::props::flowers, 10, 5, palette::sun},   {&kit::props::flowers, 10, 6, palette::sun},
        {&kit::props::flowers, 5, 8, palette::violet}, {&kit::props::flowers, 7, 8, palette::violet},
        {&kit::props::flowers, 6, 1, palette::coral},  {&kit::props::flowers, 1, 8, palette::sky}};
    placeLandmarks(root, 13, 12, landmarks);
}

/// The orchard's hedge across the middle has two gaps: each is flanked by lamps of its own colour, a flag stands
/// between them, and the corners have flowers of their own colours.
void dressOrchard(Object& root) {
    const Landmark landmarks[] = {
        {&kit::props::lampPost, 2, 5, palette::coral}, {&kit::props::lampPost, 4, 5, palette::coral},
        {&kit::props::lampPost, 8, 5, palette::blue},  {&kit::props::lampPost, 10, 5, palette::blue},
        {&kit::props::flagPole, 6, 5, palette::sun},   {&kit::props::flowers, 1, 2, palette::violet},
        {&kit::props::flowers, 11, 2, palette::sky},   {&kit::props::flowers, 1, 9, palette::pink},
        {&kit::props::flowers, 11, 9, palette::sun}};
    placeLandmarks(root, 13, 12, landmarks);
}

/// Strings of lights along the tops of a map's outer walls, whose faces stand `half` from the middle, so that the walls
/// read as the sides of a lit place rather than plain blocks.
void lightWalls(Object& dressing, Vec2 half, float height) {
    const Vec3 corners[] = {
        {-half.x, height, -half.y}, {half.x, height, -half.y}, {half.x, height, half.y}, {-half.x, height, half.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 4];
        const int spans = std::max(1, static_cast<int>(glm::length(to - from) / 6));
        for (int span = 0; span < spans; ++span) {
            kit::fairyLights(dressing, glm::mix(from, to, static_cast<float>(span) / spans),
                             glm::mix(from, to, static_cast<float>(span + 1) / spans));
        }
    }
}

/// Stars that glow in the dark over a room by night-light, `half` across and up and down from its middle, and a round
/// light in the middle, so that a baby looking up sees a child's ceiling rather than a bare one. They are all of one
/// pale glow, large and spaced out over a grid, flat to the ceiling: small specks of party colours scattered at random
/// were taken for the win's confetti, still falling over the next level.
void addCeilingStars(Object& dressing, Vec2 half) {
    const MeshPtr stars = kit::model("babyhide/ceiling stars", [half](kit::Model& m) {
        constexpr int kAcross = 6, kDown = 5;
        const Colour glow = palette::sun.mixed(palette::cream, 0.55f);
        const Vec2 cell(2 * half.x / kAcross, 2 * half.y / kDown);
        RandomStream random(7);
        for (int column = 0; column < kAcross; ++column) {
            for (int row = 0; row < kDown; ++row) {
                const Vec2 at =
                    -half + cell * (Vec2(column, row) + Vec2(random.range(0.3f, 0.7f), random.range(0.3f, 0.7f)));
                // The light in the middle has the middle to itself.
                if (glm::length(at) < 2.5f) continue;
                m.extrusion(kit::outlines::star(random.range(0.5f, 0.7f)), 0.04f, glow)
                    .turned(-90, random.range(0.0f, 72.0f), 0)
                    .at(at.x, -0.05f, at.y)
                    .glowing(0.8f);
            }
        }
        m.dome({1.6f, 0.6f, 1.6f}, palette::cream).turned(180, 0, 0).glowing(0.9f);
    });
    kit::place(dressing, "Ceiling stars", stars, {.at = {0, kRoomHeight, 0}}).get<MeshRenderer>()->castsShadow = false;
}

/// The playroom by night-light has rugs, lit lamps and toys on its floor and lights along its walls, as the nursery is
/// furnished. The walls' faces stand 12 across and 10 up and down from the middle; the room's wall runs along z = 1.
void dressPlayroom(Object& root) {
    Object& dressing = root.addChild("Dressing");
    kit::rug(dressing, {-5, 0, 6}, {6, 4}, palette::violet);
    kit::rug(dressing, {2, 0, -6}, {8, 4}, palette::sky.mixed(palette::cream, 0.4f), false);
    kit::rug(dressing, {8, 0, 5.5f}, {4, 3}, palette::pink);
    againstWall(dressing, kit::props::lamp, {-12, 0, -1}, {1, 0, 0}, 0.9f);
    againstWall(dressing, kit::props::lamp, {12, 0, 8}, {-1, 0, 0}, 0.9f);
    againstWall(dressing, kit::props::bookcase, {4, 0, 10}, {0, 0, -1}, 0.9f);
    againstWall(dressing, kit::props::drawers, {-9, 0, -10}, {0, 0, 1}, 0.8f);
    lightWalls(dressing, {12, 10}, kWallHeight);
    addCeilingStars(dressing, {15, 13});
    const std::pair<const kit::Prop*, Vec3> toys[] = {{&kit::props::ball, {-9, 0, 7.5f}},
                                                      {&kit::props::duck, {5.5f, 0, -8.5f}},
                                                      {&kit::props::drum, {10, 0, -3}},
                                                      {&kit::props::train, {-6, 0, -3.5f}}};
    for (const auto& [kind, at] : toys) {
        const float scale = std::min(kFloorToyScale, kFloorToyHeight / kit::propBounds(*kind).size().y);
        fadesNearTheEye(kit::prop(dressing, *kind, {.at = at, .yaw = at.x * 40, .scale = scale}));
    }
}

/// How far behind a wall's face a lamp post stands, rising out of the wall's top: against the face, a baby sliding
/// along the wall came up to its pole, which swept across the whole view.
constexpr float kPostInWall = 0.8f;

/// The snowy yard's walls carry lights along their tops and lamps rise out of them, so that it reads as a yard dressed
/// for the season. The walls' faces stand 13 across and 10 up and down from the middle.
void dressYard(Object& root) {
    Object& dressing = root.addChild("Dressing");
    lightWalls(dressing, {13, 10}, kWallHeight);
    const auto post = [&](Vec3 face, Vec3 inward) {
        kit::prop(dressing, kit::props::lampPost, {.at = face - inward * kPostInWall});
    };
    for (const float x : {-6.0f, 6.0f}) {
        post({x, 0, 10}, {0, 0, -1});
        post({x, 0, -10}, {0, 0, 1});
    }
    post({-13, 0, -1}, {1, 0, 0});
    post({13, 0, -1}, {-1, 0, 0});
}

// clang-format off
const Layout kLayouts[] = {
    // The nursery: three timid runners in two rooms, and all the time in the world. They notice the baby late and
    // freeze from far off, so that one who walks at a toy catches it before it bolts. The baby starts facing the room
    // and one of them, across it by a toy box, so that the first look shows what to catch; two play behind the boxes
    // beyond the wall, so that the hunt for them teaches looking round and going round a wall; their heads show over
    // the boxes. They wander mostly beyond it.
    {{{}, Mood::Indoors, Pattern::Planks}, kit::WallStyle::Papered, {props::toyBox, palette::coral},
     {.scare = 5, .view = 4}, 90, R"(
        #############
        #w..r.w.r..w#
        #...k...k...#
        #...........#
        #w.........w#
        #..#######..#
        #...........#
        #.k.......k.#
        #r.........w#
        #w....P.....#
        #############)", kWallHeight, dressNursery, -65},
    // A meadow at the fair, with hay bales to run round and a hedged pen in the middle; the toys' heads show over the
    // hedges and the bales. The bales stand a cell clear of the hedges, leaving no nook to wedge into. Its toys are
    // halfway between the nursery's timid ones and the orchard's. The baby starts facing up the open lane on the left
    // of the pen, past the bales, rather than into the pen's hedge.
    {{Land::Meadow, Mood::Day, Pattern::Stripes}, kit::WallStyle::Hedge, {props::hayBale, palette::sun},
     {.scare = 4, .view = 5.5f}, 85, R"(
        #############
        #w...r...r.w#
        #..kk...kk..#
        #...........#
        #w.##...##.w#
        #..#.....#..#
        #..#..r..#..#
        #..#######..#
        #...........#
        #r..k.w.k...#
        #w....P....w#
        #############)", kLowHedgeHeight, dressMeadow, -35, kSunlitHedge},
    // An orchard at sunset, split by a low hedge with gaps.
    {{Land::Autumn, Mood::Sunset, Pattern::Planks}, kit::WallStyle::Hedge, {props::pumpkin, palette::orange},
     {.scare = 3, .view = 8}, 80, R"(
        #############
        #w....r....w#
        #...........#
        #..k..w..k..#
        #.r.......r.#
        ###.#####.###
        #w....r....w#
        #.....w.....#
        #..k..r..k..#
        #...........#
        #w....P....w#
        #############)", kLowHedgeHeight, dressOrchard, 0, kSunlitHedge},
    // The playroom by night-light: papered rooms, and toys that keep their nerve.
    {{{}, Mood::Night, Pattern::Checks}, kit::WallStyle::Papered, {props::blockTower, palette::blue},
     {.scare = 2.6f, .view = 9}, 75, R"(
        ##############
        #w.....#....w#
        #..r...#..r..#
        #.w....k.....#
        #.k.....r....#
        ####..w..#####
        #w.......r..w#
        #..r.........#
        #..##......k.#
        #.k##r.......#
        #w.....P....w#
        ##############)", kWallHeight, dressPlayroom, 0, Colour::hex(0x8f86e8), palette::cream.mixed(palette::violet, 0.25f)},
    // A snowy yard of presents, its walls striped like their paper: seven runners, the boldest yet.
    {{Land::Snow, Mood::Day, Pattern::Tiles}, kit::WallStyle::Papered, {props::present, palette::leaf},
     {.scare = 2.3f, .view = 10}, 70, R"(
        ###############
        #w.....w.....w#
        #..r.......r..#
        #....kk.kk....#
        #.............#
        #w.k..r.r..k.w#
        #......w......#
        #..r..#.#..r..#
        #.....#.#.....#
        #.k....r....k.#
        #w.....P.....w#
        ###############)", kWallHeight, dressYard, 0, palette::coral},
    // The sweet shop's garden at dusk: a maze of low hedges and a tight clock.
    {{Land::Sweets, Mood::Sunset, Pattern::Dots}, kit::WallStyle::Hedge, {props::cupcake, palette::pink},
     {.scare = 2, .view = 11}, 60, R"(
        ###############
        #w.....#.....w#
        #..r...#...r..#
        #.............#
        #.##..k.k..##.#
        #w..r.....r..w#
        #.............#
        ####..#r#..####
        #..w..#.#..w..#
        #.k..r...r..k.#
        #w.....P.....w#
        ###############)", kLowHedgeHeight, nullptr, 0, kSunlitHedge},
};
// clang-format on

void buildMap(Object& root, int number) {
    const Layout& layout = kLayouts[number];
    root.name = fmt::format("Map{}", number + 1);
    auto& map = root.add<MapController>();
    map.secondsLeft = layout.seconds;
    root.add<NavSurface>(NavSurface::Options{.radius = 0.45f});

    Object& floor = root.addChild("Floor");
    Object& still = kit::scenery(root, "Walls");
    const Vec3 coverSize = kit::propBounds(layout.cover.kind).size();
    const float coverScale = std::min(0.9f * kCell / std::max(coverSize.x, coverSize.z), kCoverHeight / coverSize.y);
    const kit::TextMap text = kit::layOut(
        still, layout.map,
        {.cell = kCell,
         .legend = {{'#', kit::symbols::wall({.size = {kCell, layout.wallHeight, kCell},
                                              .style = layout.walls,
                                              .colour = layout.wallColour,
                                              .isCapped = layout.walls != kit::WallStyle::Papered})},
                    {'k', kit::symbols::prop(layout.cover.kind,
                                             {.scale = coverScale, .colour = layout.cover.colour, .solid = true})},
                    {'P', kit::symbols::mark("Start", layout.startYaw)},
                    {'w', kit::symbols::mark("Wander")},
                    {'r', kit::symbols::mark("Runner")}}});
    floor.add<BoxCollider>(
        {.size = {text.size.x, kFloorThickness, text.size.y}, .centre = {0, -kFloorThickness / 2, 0}});
    kit::surround(root, layout.place,
                  {.size = text.size + Vec2(2),
                   .wallHeight = layout.ceiling ? kRoomHeight : kit::SurroundingsOptions{}.wallHeight,
                   .allRound = true,
                   .seed = number,
                   .ceiling = layout.ceiling});

    if (layout.dress) layout.dress(root);

    map.startPoint = text.mark("Start");
    map.wanderPoints = text.marks("Wander");
    Object& runners = root.addChild("Runners");
    for (const Ref<Object>& spot : text.marks("Runner")) {
        map.runners.emplace_back(addRunner(runners, spot->position(), Random::range(0.0f, 360.0f), layout.nerve));
    }
    // Each toy's look is still any of them, as likely as another, but dealt from a shuffled deck, so that no two toys
    // of a map, nor their faces in the counter, are alike while there are looks enough.
    std::vector<int> deck;
    for (std::size_t dealt = 0; dealt < map.runners.size(); ++dealt) {
        if (deck.empty()) {
            for (int look = 0; look < kRunnerLookCount; ++look) deck.push_back(look);
            Random::shuffle(deck);
        }
        map.runners[dealt]->dealtLook = deck.back();
        deck.pop_back();
    }
}

}  // namespace

std::vector<Template> maps() {
    std::vector<Template> all;
    for (int number = 0; number < static_cast<int>(std::size(kLayouts)); ++number) {
        all.emplace_back([number](Object& root) { buildMap(root, number); });
    }
    return all;
}

void buildCoverPlace(Object& parent) {
    kit::surround(parent, kLayouts[0].place, {.size = {12, 12}, .seed = 3});
}

}  // namespace funfair::babyhide
