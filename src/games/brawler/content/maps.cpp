/*
 * Builds the game's maps from drawings in text, where a letter stands for whatever goes in its
 * square. addMapResources registers a template per drawing, and buildMap does the work: fullMap
 * adds the exit and start rows, then the same text is laid out twice, once for the walls and cover
 * that stand still and once for enemies, traps, pickups, door and lift. Tagging the walls and
 * giving the ninja its path come after that, because they look for objects that the layouts have
 * made.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "games/brawler/bosses.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/map.h"
#include "games/brawler/pickup.h"
#include "games/brawler/traps.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"

namespace funfair::brawler {
namespace {

namespace effects = kit::effects;
namespace props = kit::props;
using kit::Land;
using kit::Mood;
using kit::Pattern;

// The height at which walls stop things. The bottom wall keeps it for its collider although it is
// drawn lower.
constexpr float kWallHeight = 3.6f;
// Counts the two side walls, which fullMap adds, so a drawn row has 11 squares.
constexpr int kColumns = 13;
/// Of the play area, between the exit at the top and the start at the bottom.
constexpr int kPlayRows = 14;

// A dot is an open square. Leading spaces in a row are dropped, so the drawings can be indented,
// but an open square must not be drawn as a space.
struct MapLayout {
    kit::Surroundings place;
    kit::WallStyle walls;
    /// What '1' and '2' stand for.
    kit::Cover first, second;
    /// 14 rows of 11, +z at the top. The player comes in below them and leaves through the exit above them.
    std::string_view map;
};

// Enemies: k knife, t heavy, g lunger, x kamikaze, b bomber, d doctor, s turret, n rover, c charger.
// Bosses, one to a map at most: N nova, K knife, W wolverine, B bomber, P spear, L golem, F flame, M magic, J ninja,
// U nova super.
// Things: C chest, h health, w timed gun, v suitcase, o canister, p spike pit, S saw, r spinner, R spiked ball,
// z hot floor, T spike plate, G spiked gate, 1 and 2 cover, # wall.
// clang-format off
const MapLayout kMaps[] = {
    {{Land::Meadow, Mood::Day, Pattern::Stripes}, kit::WallStyle::Hedge,
     {props::hayBale, palette::sun}, {props::barrel, palette::blue}, R"(
        ...........
        ..k.....k..
        .....k.....
        ...........
        ..1.....1..
        ...........
        .k.......k.
        ...........
        ....v......
        ...........
        ...2...2...
        ...........
        .....h.....
        ...........)"},
    {{Land::Autumn, Mood::Sunset, Pattern::Planks}, kit::WallStyle::Hedge,
     {props::pumpkin, palette::orange}, {props::crate, palette::violet}, R"(
        ...........
        .....s.....
        ..n........
        ..k.....k..
        ...1...1...
        ...........
        .....k...k.
        .2.......2.
        ...........
        .......v...
        ...........
        ...........
        .h.........
        ...........)"},
    {{Land::Beach, Mood::Day, Pattern::Rays}, kit::WallStyle::Bricks,
     {props::ball, palette::coral}, {props::barrel, palette::sky}, R"(
        ...........
        ...k.N.k...
        ...........
        ...........
        .##.....##.
        ...........
        ..k..C..k..
        ...........
        ...1...1...
        ...........
        .v.........
        ...........
        .........h.
        ...........)"},
    {{Land::Snow, Mood::Day, Pattern::Tiles}, kit::WallStyle::Bricks,
     {props::snowman, palette::coral}, {props::present, palette::leaf}, R"(
        ...........
        .....K.....
        ...........
        .k...1...k.
        ...........
        ...##.##...
        ...........
        ..pp...pp..
        ...........
        .2..b....2.
        ...........
        .....v.....
        ...........
        ...h.......)"},
    {{Land::Sweets, Mood::Night, Pattern::Dots}, kit::WallStyle::Hedge,
     {props::toadstool, palette::coral}, {props::ball, palette::pink}, R"(
        ...........
        ..x.....x..
        ...........
        .....W.....
        .o.......o.
        ...1...1...
        ...........
        ..k.....k..
        ...........
        .....w.....
        ...........
        .2.......2.
        .....h.....
        ...........)"},
    {{{}, Mood::Indoors, Pattern::Planks}, kit::WallStyle::Papered,
     {props::blockTower, palette::sky}, {props::toyBox, palette::coral}, R"(
        ...........
        .....B.....
        ..g.....g..
        ...........
        .###...###.
        ...........
        .....S.....
        ...........
        ..1..T..1..
        ....k.k....
        ...........
        .v.......h.
        ...........
        ...........)"},
    {{Land::Meadow, Mood::Sunset, Pattern::Checks}, kit::WallStyle::Hedge,
     {props::barrel, palette::coral}, {props::hayBale, palette::orange}, R"(
        ...........
        .....P.....
        ...........
        .k..###..k.
        ...........
        ..1.....1..
        .....k.....
        ...........
        .C.......o.
        ...2...2...
        ...........
        .....w.....
        ...........
        .h.........)"},
    {{Land::Autumn, Mood::Day, Pattern::Cobbles}, kit::WallStyle::Bricks,
     {props::crate, palette::orange}, {props::pumpkin, palette::orange}, R"(
        ...........
        ..c.....c..
        ...........
        .....t.....
        ...........
        ...##.##...
        ...........
        .....r.....
        ...........
        ..k.....k..
        .1.......1.
        ....v......
        .........h.
        ...........)"},
    {{Land::Beach, Mood::Sunset, Pattern::Stripes}, kit::WallStyle::Bricks,
     {props::barrel, palette::sky}, {props::ball, palette::sun}, R"(
        ...........
        ..s.....s..
        ...........
        .....L.....
        .##.....##.
        ...d...k...
        ...........
        .zz.....zz.
        ...........
        ..1..x..1..
        ...........
        .....w.....
        .h.......v.
        ...........)"},
    {{Land::Snow, Mood::Night, Pattern::Tiles}, kit::WallStyle::Bricks,
     {props::present, palette::coral}, {props::snowman, palette::white}, R"(
        ...........
        .....F.....
        ...........
        .g.......g.
        .....G.....
        R..........
        ...1...1...
        ..k.....k..
        ....n......
        ..........R
        .....t.....
        .2...v...2.
        ...h.......
        ...........)"},
    {{Land::Sweets, Mood::Day, Pattern::Rings}, kit::WallStyle::Hedge,
     {props::cupcake, palette::pink}, {props::toadstool, palette::coral}, R"(
        ...........
        .s.......s.
        ...x...x...
        .....M.....
        ..##...##..
        .k.......k.
        ....ppp....
        ...d...g...
        ...........
        .1...S...1.
        ...........
        .....w.....
        .h.......v.
        ...........)"},
    {{{}, Mood::Night, Pattern::Checks}, kit::WallStyle::Papered,
     {props::drum, palette::violet}, {props::blockTower, palette::sun}, R"(
        ...........
        ..s.....s..
        ...........
        .c...J...c.
        ...........
        .###...###.
        ..k..r..k..
        ...........
        ..x.....x..
        ...1.T.1...
        ...........
        .h...w...v.
        ...........
        ...........)"},
    {{Land::Meadow, Mood::Night, Pattern::Cobbles}, kit::WallStyle::Bricks,
     {props::barrel, palette::coral}, {props::crate, palette::violet}, R"(
        ...........
        .s.......s.
        ...........
        ..c.....c..
        .....U.....
        ...........
        .k..g.g..k.
        ..zz...zz..
        ...x...x...
        .1.......1.
        .....S.....
        .v...w...h.
        ...........
        ..h........)"},
};
// clang-format on

constexpr int kMapCount = static_cast<int>(std::size(kMaps));
// These letters also end kCharacterSymbols, and a new boss has to go into both. In the second
// alone it would appear on a map that still counts as GameMode::Normal; in the first alone its
// letter would have nothing to build it.
constexpr std::string_view kBossSymbols = "NKWBPLFMJU";
constexpr std::string_view kCharacterSymbols = "ktgxbdsncNKWBPLFMJU";
/// The ninja's waypoints, on open floor at the top of its map, in the world: its parent stands at the origin.
const Vec3 kNinjaPath[] = {{-13, 0, -2}, {-3.5f, 0, 0}, {6, 0, -2}, {4, 0, -7.5f}, {-11, 0, -7.5f}};

/// The exit at the top of every map: the lift in its nook, and the locked door in the wall below it.
constexpr std::string_view kExitRows[] = {"#############", "#####.E.#####", "######D######"};
/// The player starts in the first of these, with room behind it so that the wall does not hide it from the camera.
/// Its bottom wall is low to look at, so that the camera, behind it, sees the toy that walks back against it.
constexpr std::string_view kStartRows[] = {"#...........#", "#...........#", "#...........#", "============="};

// Puts the exit rows above a drawing and the start rows below it, and closes each drawn row with a
// wall on both sides. The result has 3 + 14 + 4 = 21 rows of 13 squares. A drawing of the wrong
// size throws, since middleOfMap and sizeOfMap count on those numbers.
std::string fullMap(std::string_view play) {
    std::string text;
    for (const std::string_view row : kExitRows) text += std::string(row) + "\n";
    std::size_t start = 0;
    int rows = 0;
    while (start < play.size()) {
        std::size_t end = play.find('\n', start);
        // The last row of a drawing has no line break after it, so it runs to the end of the text.
        if (end == std::string_view::npos) end = play.size();
        std::string_view row = play.substr(start, end - start);
        const std::size_t first = row.find_first_not_of(' ');
        // Skips blank lines, such as the one that each drawing has right after its opening
        // bracket.
        if (first != std::string_view::npos) {
            row.remove_prefix(first);
            // Trailing spaces count towards the width, so a row with one at its end throws here as
            // well.
            if (row.size() != kColumns - 2) throw std::logic_error("a brawler map row is not 11 wide");
            text += "#" + std::string(row) + "#\n";
            ++rows;
        }
        start = end + 1;
    }
    if (rows != kPlayRows) throw std::logic_error("a brawler map is not 14 rows high");
    for (const std::string_view row : kStartRows) text += std::string(row) + "\n";
    return text;
}

/// The middle of the whole map, so that its second row from the bottom is where the player starts.
Vec3 middleOfMap() {
    constexpr int kRows = static_cast<int>(std::size(kExitRows)) + kPlayRows + static_cast<int>(std::size(kStartRows));
    // The player's row is the first of the four start rows, so the bottom wall lies three cells
    // below it. There are 20 steps between the centres of 21 rows, so the middle is 10 cells above
    // the bottom wall, or 7 above the player's start.
    const float bottomRowZ = kPlayerStart.z - kCell * (std::size(kStartRows) - 1);
    return {kPlayerStart.x, 0, bottomRowZ + kCell * (kRows - 1) / 2.0f};
}

// The full extent, walls included: 13 cells along x and 21 along z, which the Vec2 carries as its
// y.
Vec2 sizeOfMap() {
    constexpr int kRows = static_cast<int>(std::size(kExitRows)) + kPlayRows + static_cast<int>(std::size(kStartRows));
    return {kCell * kColumns, kCell * kRows};
}

// Stands in a legend for a letter that the other of buildMap's two layouts takes care of.
kit::MapSymbol nothing() {
    return {[](Object&, Vec3, Vec2) {}};
}

/// Gets the middle of its square in the world.
kit::MapSymbol at(std::function<void(Object&, Vec3)> build) {
    // The builder's result goes under whatever parent it picks, which in buildMap is Enemies or
    // Things and not the object being laid out. Since the add functions use the world position as
    // a child's place, the map's root has to stand at the origin.
    return {[build = std::move(build)](Object& parent, Vec3 where, Vec2) { build(parent, parent.toWorld(where)); }};
}

/// Fills most of its square, and stays low, under the aim.
kit::MapSymbol coverOf(const kit::Cover& cover) {
    constexpr float kTallest = 1.6f;
    const Vec3 size = kit::propBounds(cover.kind).size();
    // The smaller of two limits: the wider side may fill 0.8 of a cell, and the height may reach
    // 1.6. A prop 3.2 tall is therefore scaled to 0.5 at most, however narrow it is. Both sizes
    // divide, so the prop must have some width and height.
    const float scale = std::min(0.8f * kCell / std::max(size.x, size.z), kTallest / size.y);
    return kit::symbols::prop(cover.kind,
                              {.yaw = 180, .scale = scale, .colour = cover.colour, .solid = true, .layer = kPropLayer});
}

/// A wall that is low to look at, and stops what it meets as high as the others do.
std::vector<kit::MapSymbol> lowWall(kit::WallStyle style) {
    // Only the drawn wall has this height, and it is not solid. The separate body does the
    // stopping.
    constexpr float kLooksHigh = 1.1f;
    kit::MapSymbol body{
        [](Object& parent, Vec3 at, Vec2 size) {
            Object& block = parent.addChild("LowWall", {.at = at});
            block.setLayer(kWallLayer);
            // The size comes from the layout, so the box covers the whole stretch that it is asked
            // for. Its centre is 1.8 up, which puts its foot on the floor.
            block.add<BoxCollider>({.size = {size.x, kWallHeight, size.y}, .centre = {0, kWallHeight / 2, 0}});
        },
        true};
    // Two entries for one letter: the look and the body. The caller has to add both under '='.
    return {kit::symbols::wall({.size = {kCell, kLooksHigh, kCell}, .style = style, .solid = false}), std::move(body)};
}

MeshPtr spikeMesh() {
    // Shared by the spike pit and the spike plate, which each move it in their own way.
    return kit::model("brawler spikes", [](kit::Model& m) {
        m.block({2.2f, 0.12f, 2.2f}, palette::white).fineness(0.5f);
        for (int x = 0; x < 4; ++x) {
            for (int z = 0; z < 4; ++z) {
                const Colour colour = (x + z) % 2 == 0 ? palette::coral : palette::white;
                // Four cones at steps of 0.52 run from -0.78 to 0.78, so the grid is centred on
                // the plate.
                m.cone(0.2f, 0.55f, colour).at(-0.78f + x * 0.52f, 0.1f, -0.78f + z * 0.52f);
            }
        }
    });
}

// Marks the object itself as the obstacle, so call it on the part that moves and not on its fixed
// parent. The box is a trigger, so it reports a touch without blocking the way.
void addObstacleTrigger(Object& object, Vec3 size, Vec3 centre) {
    object.tag = "Obstacle";
    object.setLayer(Layer::ignoreRays());
    object.add<BoxCollider>({.size = size, .centre = centre, .trigger = true});
}

// The trap sits on the fixed pit and moves the child, which carries both the mesh and the trigger,
// so the part that counts as an obstacle stays with the spikes.
void addSpikePit(Object& parent, Vec3 where) {
    Object& pit = parent.addChild("SpikePit", {.at = where});
    auto& trap = pit.add<Obstacle13_SpikePit>();
    Object& spikes = pit.addChild("Spikes");
    spikes.add<MeshRenderer>({.mesh = spikeMesh()});
    addObstacleTrigger(spikes, {2, 0.8f, 2}, {0, 0.4f, 0});
    trap.objMovement = spikes;
    trap.movementRange = 1.2f;
    trap.movingTime = 1.4f;
    trap.timeDelayChange = 0.4f;
}

void addSaw(Object& parent, Vec3 where) {
    // Raised by the disc's radius of 0.7, so the rim of the disc just meets the floor.
    Object& saw = parent.addChild("Saw", {.at = where + Vec3(0, 0.7f, 0)});
    const MeshPtr disc = kit::model("brawler saw", [](kit::Model& m) {
        // The cylinder is tipped so that its axis lies along z, then shifted back by half its
        // thickness of 0.12 to centre it on the trigger.
        m.cylinder(0.7f, 0.12f, palette::white).turned(90, 0, 0).at(0, 0, -0.06f);
        for (int i = 0; i < 10; ++i) {
            const float angle = glm::radians(36.0f * i);
            // Ten teeth, 36 degrees apart, each turned by its own angle so that it points
            // outwards. The first stands at the top, at (0, 0.72); the second is at about (0.42,
            // 0.58), tipped by 36 degrees.
            m.cone(0.12f, 0.28f, palette::coral)
                .turned(0, 0, -36.0f * i)
                .at(std::sin(angle) * 0.72f, std::cos(angle) * 0.72f, 0);
        }
    });
    saw.add<MeshRenderer>({.mesh = disc});
    addObstacleTrigger(saw, {1.4f, 1.4f, 0.4f}, Vec3(0));
    auto& trap = saw.add<Obstacle5_Saw_Horizontal_Movement>();
    trap.movementRange = 5;
    trap.timeMove = 2.2f;
    // A saw in the middle column is not left of the start, so it gets false.
    trap.moveFromLeft = where.x < kPlayerStart.x;
}

void addSpinner(Object& parent, Vec3 where) {
    Object& spinner = parent.addChild("Spinner", {.at = where});
    kit::prop(spinner, props::drum, {.scale = 0.6f, .colour = palette::coral});
    // The bar is a child of its own, so it turns while the drum beneath it stands still. It is 5
    // long and centred on the drum, so it sweeps a circle of radius 2.5.
    Object& bar = spinner.addChild("Bar", {.at = {0, 0.6f, 0}});
    const MeshPtr arm = kit::model("brawler spinner", [](kit::Model& m) {
        m.box({5, 0.25f, 0.25f}, palette::white).striped(palette::coral, 8);
    });
    bar.add<MeshRenderer>({.mesh = arm});
    addObstacleTrigger(bar, {5, 0.6f, 0.5f}, Vec3(0));
    // Kinematic, because the trap turns the bar and physics must not push or drop it.
    bar.add<Rigidbody>({.kinematic = true, .gravity = false});
    auto& trap = spinner.add<Obstacle_SelfSpinner>();
    trap.pivotRotate = bar;
    trap.timePerRound = 3.2f;
}

void addSpikedBall(Object& parent, Vec3 where) {
    // It rolls towards the middle of the map along its own -x.
    const float yaw = where.x < kPlayerStart.x ? 180 : 0;
    // A ball on the left is turned by 180 degrees, which makes its own -x point to the right; one
    // on the right keeps its yaw of 0. At 0.6 up, the trigger of 1.1 spans from 0.05 to 1.15 above
    // the floor.
    Object& ball = parent.addChild("SpikedBall", {.at = where + Vec3(0, 0.6f, 0), .turn = {0, yaw, 0}});
    addObstacleTrigger(ball, Vec3(1.1f), Vec3(0));
    ball.add<Rigidbody>({.kinematic = true, .gravity = false});
    // Only this child spins. The parent does the travelling and keeps its heading, which the spin
    // would otherwise change.
    Object& look = ball.addChild("Look");
    const MeshPtr mesh = kit::model("brawler spiked ball", [](kit::Model& m) {
        m.ball(0.45f, palette::white).striped(palette::coral, 6);
        for (const Vec3& way :
             {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            m.cone(0.14f, 0.3f, palette::coral).turned(glm::degrees(std::acos(way.y)), 0, 0).at(way * 0.4f);
        }
    });
    look.add<MeshRenderer>({.mesh = mesh});
    auto& trap = ball.add<Spikers>();
    trap.pivotTransform = ball;
    trap.pivotRotate = look;
    trap.spinningAxis = SpinAxis::z;
    trap.timePerRound = 0.8f;
    trap.speed = 3;
    trap.bonusRandomSpeed = 1;
}

/// A plate that pushes up its spikes the first time the player steps on it.
void addSpikePlate(Object& parent, Vec3 where) {
    Object& plate = parent.addChild("SpikePlate", {.at = where});
    const MeshPtr base = kit::model("brawler spike plate", [](kit::Model& m) {
        m.block({2.2f, 0.08f, 2.2f}, palette::white).striped(palette::coral, 4);
    });
    plate.add<MeshRenderer>({.mesh = base, .castsShadow = false});
    plate.setLayer(Layer::ignoreRays());
    // This trigger senses the step and has no Obstacle tag; that goes to the spikes alone.
    plate.add<BoxCollider>({.size = {2, 0.6f, 2}, .centre = {0, 0.3f, 0}, .trigger = true});
    auto& trap = plate.add<Obstacle1_Saw>();
    // Starts the spikes out of reach: their trigger is 0.8 tall, so at 0.9 down its top is still
    // 0.1 below the floor.
    Object& spikes = plate.addChild("Spikes", {.at = {0, -0.9f, 0}});
    spikes.add<MeshRenderer>({.mesh = spikeMesh()});
    addObstacleTrigger(spikes, {2, 0.8f, 2}, {0, 0.4f, 0});
    trap.listSpike = {spikes};
}

/// A spiked gate across the way that swings open once, a moment after the map starts.
void addSpikeGate(Object& parent, Vec3 where) {
    // The post stands 1.2 to the left of the square's middle, and the bar runs 2.4 from there, so
    // the closed gate is centred on its square.
    Object& post = parent.addChild("SpikeGate", {.at = where + Vec3(-1.2f, 0, 0)});
    kit::prop(post, props::drum, {.scale = 0.5f, .colour = palette::coral});
    Object& gate = post.addChild("Gate", {.at = {0, 0.6f, 0}});
    const MeshPtr bar = kit::model("brawler spike gate", [](kit::Model& m) {
        // The bar is shifted by half its length so that its end, not its middle, is at the gate's
        // origin, about which it swings.
        m.box({2.4f, 0.3f, 0.3f}, palette::white).at(1.2f, 0, 0).striped(palette::coral, 6);
        for (int i = 0; i < 5; ++i) m.cone(0.1f, 0.35f, palette::coral).turned(90, 0, 0).at(0.3f + i * 0.45f, 0, 0.1f);
    });
    gate.add<MeshRenderer>({.mesh = bar});
    // As deep as it is high, and centred on the x axis, so tipping the gate by 90 degrees below
    // does not change what it covers.
    addObstacleTrigger(gate, {2.4f, 0.6f, 0.6f}, {1.2f, 0, 0});
    gate.add<Rigidbody>({.kinematic = true, .gravity = false});
    auto& trap = gate.add<Obstacle15_SpikeBarrier_Open>();
    trap.timeDelay = 4;
    trap.timer = 2.4f;
    // About the vertical, so that it swings out of the way like a gate.
    gate.setLocalEuler({90, 0, 0});
}

void addHotFloor(Object& parent, Vec3 where) {
    Object& zone = parent.addChild("HotFloor", {.at = where});
    const MeshPtr tile = kit::model("brawler hot floor", [](kit::Model& m) {
        m.block({2.3f, 0.06f, 2.3f}, palette::coral).striped(palette::white, 6).glowing(0.4f);
    });
    zone.add<MeshRenderer>({.mesh = tile, .castsShadow = false});
    addObstacleTrigger(zone, {2.2f, 0.8f, 2.2f}, {0, 0.4f, 0});
    auto& cycle = zone.add<ObjectEnableCollider>();
    // Has to follow addObstacleTrigger, because the collider looked up here is the one that it has
    // just added.
    cycle.colliderObject = {zone.get<Collider>()};
    cycle.timeReserEnableCollider = 0.6f;
}

void addHealth(Object& parent, Vec3 where) {
    Object& item = parent.addChild("Health", {.at = where});
    item.tag = "ItemHealth";
    item.setLayer(Layer::ignoreRays());
    item.add<SphereCollider>({.radius = 0.7f, .centre = {0, 0.6f, 0}, .trigger = true});
    Object& heart = kit::prop(item, props::heart, {.at = {0, 0.5f, 0}, .scale = 0.9f});
    // Each loop adds another full turn at an even pace, so the heart spins on without a jerk. Only
    // the heart turns; the trigger stays on the item.
    tween::rotateLocal(heart, {0, 360, 0}, 2, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
}

void addGunStand(Object& parent, Vec3 where, int index) {
    Object& stand = parent.addChild("GunStand", {.at = where});
    stand.setLayer(Layer::ignoreRays());
    stand.add<SphereCollider>({.radius = 0.9f, .centre = {0, 0.6f, 0}, .trigger = true});
    kit::prop(stand, props::stand, {.scale = 0.7f, .colour = palette::sun});
    auto& pickup = stand.add<ItemTakeGuns>();
    pickup.index = index;
    pickup.isShow = true;
    pickup.isTakeByAds = false;
    // An empty spot above the stand that turns once every 2.5 seconds, so a gun placed under it
    // turns with it.
    Object& spot = stand.addChild("Gun", {.at = {0, 1.2f, 0}});
    tween::rotateLocal(spot, {0, 360, 0}, 2.5f, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
    pickup.postionSpawn = spot;
    pickup.iconAds = kit::worldText(stand, "🎬", {.at = {0, 2.4f, 0}}).object();
}

void addSuitcase(Object& parent, Vec3 where) {
    Object& suitcase = parent.addChild("Suitcase", {.at = where, .turn = {0, 180, 0}});
    suitcase.setLayer(Layer::ignoreRays());
    suitcase.add<BoxCollider>({.size = {1.4f, 1, 1}, .centre = {0, 0.5f, 0}, .trigger = true});
    auto& vali = suitcase.add<ValiController>();
    const MeshPtr body = kit::model("brawler suitcase", [](kit::Model& m) {
        m.block({1.1f, 0.55f, 0.7f}, palette::violet).striped(palette::sun, 4);
    });
    const MeshPtr lid = kit::model("brawler suitcase lid", [](kit::Model& m) {
        // Shifted by half its depth of 0.7, so the lid's back edge lies on its origin. The hinge
        // below sits at the top of the body's back edge, 0.55 up and 0.35 back, which lets the lid
        // swing open there instead of about its middle.
        m.block({1.1f, 0.12f, 0.7f}, palette::violet.darker(0.15f)).at(0, 0, -0.35f);
        m.torus(0.14f, 0.035f, palette::ink).turned(90, 0, 0).at(0, 0.2f, -0.35f);
    });
    suitcase.addChild("Body").add<MeshRenderer>({.mesh = body});
    Object& hinge = suitcase.addChild("Lid", {.at = {0, 0.55f, 0.35f}});
    hinge.add<MeshRenderer>({.mesh = lid});
    vali.pivotFadeOn = hinge;
    vali.content = kit::prop(suitcase, props::gem, {.at = {0, 0.6f, 0}, .scale = 0.5f});
    vali.coinBurst = coinBurst();
}

void addCanister(Object& parent, Vec3 where) {
    Object& canister = parent.addChild("Canister", {.at = where});
    canister.setLayer(kPropLayer);
    auto& gas = canister.add<GasController>();
    // Not a trigger, unlike the colliders of the pickups, so the canister also stands in the way
    // as an obstacle to walk round.
    gas.col = canister.add<CapsuleCollider>({.radius = 0.5f, .height = 1.3f, .centre = {0, 0.65f, 0}});
    kit::prop(canister, props::drum, {.scale = 0.75f, .colour = palette::orange});
    gas.explosion = kit::effect(canister, effects::explosion, {.at = {0, 0.7f, 0}, .colour = palette::orange});
}

void addDoor(Object& parent, Vec3 where) {
    Object& exit = parent.addChild("Exit", {.at = where});
    auto& door = exit.add<LockDoor>();
    Object& hinge = kit::doorway(exit, {.colour = palette::coral, .solid = true, .layer = kDoorLayer});
    door.hinge = hinge;
    // The collider is made by the doorway somewhere at or below the hinge, so it is searched for,
    // with inactive objects included.
    door.boxCollider = hinge.getInChildren<Collider>(Search::IncludeInactive);
    door.angleDoor = -100;
    kit::worldText(exit, "EXIT", {.at = {0, 3.2f, -0.4f}});
}

// The first keys repeat the places where addElevator puts the panels, so nothing jumps when the
// clip starts. The tracks find the panels by the names Left and Right, which must match the
// children. Each panel is 1 wide and slides 0.8 outwards, which opens a gap of 1.6.
Clip elevatorOpening() {
    return Clip("Open", 0.8f)
        .move("Left", {{0, Vec3(-0.5f, 0, -1)}, {1, Vec3(-1.3f, 0, -1), Ease::OutCubic}})
        .move("Right", {{0, Vec3(0.5f, 0, -1)}, {1, Vec3(1.3f, 0, -1), Ease::OutCubic}});
}

void addElevator(Object& parent, Vec3 where) {
    Object& lift = parent.addChild("Elevator", {.at = where});
    lift.tag = "Elevator";
    lift.setLayer(Layer::ignoreRays());
    // Narrower than the booth, 2.3 against 2.6, and centred at half its height so that it stands
    // on the floor.
    lift.add<BoxCollider>({.size = {2.3f, 2.8f, 2.4f}, .centre = {0, 1.4f, 0}, .trigger = true});
    auto& elevator = lift.add<ElevatorController>();
    const MeshPtr booth = kit::model("brawler lift", [](kit::Model& m) {
        m.block({2.6f, 0.1f, 2.4f}, palette::sun);
        m.block({2.6f, 3.4f, 0.2f}, palette::sky).at(0, 0, 1.1f);
        m.block({2.6f, 0.3f, 2.4f}, palette::sky.darker(0.2f)).at(0, 3.3f, 0);
        m.ball(0.2f, palette::grass).at(0, 3.0f, -1.0f).glowing();
    });
    const MeshPtr panel = kit::model("brawler lift door", [](kit::Model& m) {
        m.block({1, 3, 0.12f}, palette::cream).striped(palette::sky, 3);
    });
    lift.addChild("Booth").add<MeshRenderer>({.mesh = booth});
    lift.addChild("Left", {.at = {-0.5f, 0, -1}}).add<MeshRenderer>({.mesh = panel});
    lift.addChild("Right", {.at = {0.5f, 0, -1}}).add<MeshRenderer>({.mesh = panel});
    // Sits on the lift itself, the parent of both panels, because the clip names them as its
    // children.
    auto& animator = lift.add<Animator>();
    animator.addState("Idle", Clip("Idle", 1, Repeat::Loop));
    animator.addState("Open", elevatorOpening());
    elevator.animator = animator;
}

void addFloor(Object& root, Vec3 middle, Vec2 size) {
    Object& floor = root.addChild("Floor", {.at = middle});
    floor.tag = "Ground";
    // The box below is 1 thick and centred 0.5 down, so its top is exactly at the height of the
    // middle passed in.
    floor.setLayer("Ground");
    // No wider than the walls, so that nothing pushed against them can come to stand beyond.
    floor.add<BoxCollider>({.size = {size.x, 1, size.y}, .centre = {0, -0.5f, 0}});
}

// The number is used as an index without a check, so it has to be from 0 to kMapCount - 1.
// addMapResources registers just those.
void buildMap(Object& root, int number) {
    const MapLayout& layout = kMaps[number];
    root.name = "Stage " + std::to_string(number);
    auto& map = root.add<MapController>();
    // The drawing alone decides the mode: a single boss letter anywhere in it makes this a boss
    // map.
    const bool hasBoss = layout.map.find_first_of(kBossSymbols) != std::string_view::npos;
    map.gameMode = hasBoss ? GameMode::Boss : GameMode::Normal;
    // The door's layer is left out, so that the closed door does not cut the walkable surface at
    // the exit.
    root.add<NavSurface>({.radius = 0.45f, .layers = ~LayerMask{kDoorLayer}});

    const Vec3 middle = middleOfMap();
    const Vec2 size = sizeOfMap();
    const std::string text = fullMap(layout.map);
    // The map's number is the seed, so each map keeps its own arrangement of surroundings each
    // time it is built.
    kit::surround(root, layout.place,
                  {.at = middle, .size = size, .wallHeight = 10, .shadowDistance = 36, .seed = number});
    addFloor(root, middle, size);

    Object& enemies = root.addChild("Enemies");
    map.transGetChildEnemy = enemies;
    Object& things = root.addChild("Things");
    // Cycles through 9 to 12 with the map number: map 4 gets 9 and map 6 gets 11. All the gun
    // stands on one map share it.
    const int gunIndex = 9 + number % 4;

    // What stands still is merged; what moves or acts is not.
    Object& still = kit::scenery(root, "Walls");
    // A multimap, because '=' needs two entries: the low look and the tall body from lowWall.
    std::multimap<char, kit::MapSymbol> fixed{
        {'#', kit::symbols::wall({.size = {kCell, kWallHeight, kCell}, .style = layout.walls, .layer = kWallLayer})},
        {'1', coverOf(layout.first)},
        {'2', coverOf(layout.second)}};
    for (kit::MapSymbol& part : lowWall(layout.walls)) fixed.emplace('=', std::move(part));
    // These builders hold local variables by reference, so they have to run before buildMap
    // returns; the layout below runs them. The door and the lift come from the rows that fullMap
    // adds, so each map has one of each.
    std::multimap<char, kit::MapSymbol> acting{
        {'C', at([&](Object&, Vec3 p) { instantiate(buildChest, things, {.position = p}); })},
        {'h', at([&](Object&, Vec3 p) { addHealth(things, p); })},
        {'w', at([&](Object&, Vec3 p) { addGunStand(things, p, gunIndex); })},
        {'v', at([&](Object&, Vec3 p) { addSuitcase(things, p); })},
        {'o', at([&](Object&, Vec3 p) { addCanister(things, p); })},
        {'p', at([&](Object&, Vec3 p) { addSpikePit(things, p); })},
        {'S', at([&](Object&, Vec3 p) { addSaw(things, p); })},
        {'r', at([&](Object&, Vec3 p) { addSpinner(things, p); })},
        {'R', at([&](Object&, Vec3 p) { addSpikedBall(things, p); })},
        {'z', at([&](Object&, Vec3 p) { addHotFloor(things, p); })},
        {'T', at([&](Object&, Vec3 p) { addSpikePlate(things, p); })},
        {'G', at([&](Object&, Vec3 p) { addSpikeGate(things, p); })},
        {'D', at([&](Object&, Vec3 p) { addDoor(things, p); })},
        {'E', at([&](Object&, Vec3 p) { addElevator(things, p); })}};
    for (const char symbol : kCharacterSymbols) {
        // The result is dereferenced without a check, so enemyOf must know each letter in
        // kCharacterSymbols.
        const Template& build = *enemyOf(symbol);
        acting.emplace(symbol, at([&enemies, &build](Object&, Vec3 p) {
                           // Turned by 180 degrees to face down the map, towards the side where
                           // the player comes in.
                           instantiate(build, enemies, {.position = p, .rotation = maths::euler(0, 180, 0)});
                       }));
    }
    // Both layouts read the same text, so each legend also gets the other's letters, as entries
    // that build nothing. This has to come after the loop above, or the enemies' letters would be
    // absent from the fixed legend.
    for (const auto& [symbol, entry] : acting) fixed.emplace(symbol, nothing());
    for (const char symbol : std::string_view("#=12")) acting.emplace(symbol, nothing());
    kit::layOut(still, text, {.at = middle, .cell = kCell, .legend = std::move(fixed)});
    kit::layOut(things, text, {.at = middle, .cell = kCell, .legend = std::move(acting)});
    // Runs after the layout, when the walls and cover exist. Objects without a collider, such as
    // the low wall's look, are passed over.
    still.walk(Search::IncludeInactive, [](Object& wall) {
        if (wall.get<Collider>()) wall.tag = "Block";
    });

    // The ninja exists only once the second layout has run. On a map without a J the search comes
    // back empty and no path is made.
    if (const Ref<BossNinja> ninja = enemies.getInChildren<BossNinja>()) {
        Object& path = root.addChild("NinjaPath");
        for (const Vec3& point : kNinjaPath) ninja->pathMove.emplace_back(path.addChild("Point", {.at = point}));
    }

    // Stands outside the map: 9 to the left of the middle and 2.5 beyond the top edge.
    const Vec3 board(middle.x - 9, 0, middle.z + size.y / 2 + 2.5f);
    map.posAdmix = root.addChild("Billboard", {.at = board, .turn = {0, 180, 0}});
}

}  // namespace

void addMapResources() {
    for (int number = 0; number < kMapCount; ++number) {
        // The number is held by value, since the loop's own variable is gone by the time a
        // template is built later.
        resources::addTemplate(mapPath(number), [number](Object& root) { buildMap(root, number); });
    }
}

// Borrows the look of the first map for a small place of 16 by 16, with none of the walls, floor
// collider or navigation that buildMap adds.
void buildCoverPlace(Object& parent) {
    Object& place = parent.addChild("Place");
    kit::surround(place, kMaps[0].place, {.size = {16, 16}, .wallHeight = 10, .shadowDistance = 36});
}

}  // namespace funfair::brawler
