/*
 * Builds the world of the run out of simple shapes: scenery and traffic, rooftops and bridges, the
 * lift, the runner with its camera and labels, the police figure, and a still scene for the cover.
 * The describe functions draw shapes into a model; the add functions place objects, attach
 * components and store references to them for the rules to use. The runner must exist before the
 * rooftops and the lift are added, as these fill in its bridges and lift. The run goes along x,
 * the roofs are at height 0, and negative z is towards the camera.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "games/party/bridge_runner/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"
#include "shell/content/ragdoll.h"

namespace funfair::bridge_runner {
namespace {

using kit::Model;

/// How deep the buildings are, across the run, and how far down their walls are drawn.
constexpr float kDepth = 3;
constexpr float kWallDrop = 64;
// Shared by the first roof's mesh, its size in the rules, the runner's place on it and the foot of
// the cover's bridge, so that these stay in step.
constexpr float kStartWidth = 1.6f;
constexpr float kRunnerScale = 0.5f;
// The cabin is 1 wide, so its right side is at -1.35 + 0.5 = -0.85, just short of the first roof's
// left edge at -0.8.
constexpr float kLiftX = -1.35f;

struct Kind {
    const char* name;
    Colour wall;
    Colour roof;
    Colour trim;
};

/// Three sorts of block: red brick, blue concrete and cream stucco.
const Kind kKinds[] = {
    {"brick", Colour::hex(0xc8644f), Colour::hex(0x6b4a4a), Colour::hex(0xf0d2a8)},
    {"concrete", Colour::hex(0x6f8fc9), Colour::hex(0x4b577a), Colour::hex(0xdfe8ff)},
    {"stucco", Colour::hex(0xf0c987), Colour::hex(0x8a6a52), Colour::hex(0xfff4dc)},
};

/// Widths and points of each block's variants: the first three wide and worth 1, then narrower and worth more.
constexpr std::pair<float, int> kVariants[] = {{2.0f, 1}, {1.7f, 1}, {1.4f, 1}, {1.0f, 2}, {0.75f, 3}, {0.5f, 4}};

const Colour kWindowLit = Colour::hex(0xffe49a);
const Colour kWindowDark = Colour::hex(0x37406a);

/// A block's walls, roof and windows, its top at height 0 and its front towards the camera.
void describeBuilding(Model& m, const Kind& kind, float width) {
    // Set 64 down and 64 tall, the walls end at height 0, the level that the runner stands on.
    m.block({width, kWallDrop, kDepth}, kind.wall, 0.02f).at(0, -kWallDrop, 0);
    m.box({width + 0.06f, 0.08f, kDepth + 0.06f}, kind.trim, 0.02f).at(0, 0.0f, 0);
    m.box({width - 0.1f, 0.02f, kDepth - 0.1f}, kind.roof, 0).at(0, 0.045f, 0);
    // As many columns as fit at 0.45 apiece, then spread evenly: width 2 gives 4 columns 0.5
    // apart, and width 0.5 gives 1. The lower limit keeps the pitch from being divided by zero on
    // a roof narrower than 0.45.
    const int columns = std::max(1, static_cast<int>(width / 0.45f));
    const float pitch = width / static_cast<float>(columns);
    for (int column = 0; column < columns; ++column) {
        const float x = -width / 2 + pitch * (static_cast<float>(column) + 0.5f);
        const Colour glass = column % 2 == 0 ? kWindowLit : kWindowDark;
        kit::Shape& row = m.box({pitch * 0.5f, 0.36f, 0.04f}, glass, 0).at(x, -0.75f, -kDepth / 2);
        if (glass == kWindowLit) row.glowing(0.6f);
        row.repeated(14, {.at = {0, -0.9f, 0}});
    }
}

/// What stands on a roof, so that no two look alike: a water tank, vents or an aerial.
void describeRoofThings(Model& m, const Kind& kind, int variant, float width) {
    // Variants 0 and 3 get the tank, 1 and 4 the vents, 2 and 5 the aerial. They stand behind z =
    // 0, the runner's line, and the tank and vents are offset by a fraction of the width, which
    // keeps them on the narrow roofs.
    switch (variant % 3) {
        case 0:
            m.cylinder(0.18f, 0.35f, kit::parts::kTimber).at(-width / 4, 0.05f, 0.9f);
            m.cone(0.2f, 0.12f, kind.roof).at(-width / 4, 0.4f, 0.9f);
            break;
        case 1:
            m.box({0.3f, 0.2f, 0.25f}, kit::parts::kSteel)
                .at(width / 5, 0.15f, 1.0f)
                .repeated(2, {.at = {0, 0, -0.4f}});
            break;
        default:
            m.cylinder(0.015f, 0.6f, kit::parts::kSteel).at(0, 0.05f, 1.1f);
            m.ball(0.04f, palette::coral).at(0, 0.66f, 1.1f).glowing();
            break;
    }
}

/// The strip across the middle of a roof where a bridge's tip scores double, as wide as that window and glowing, with
/// a star at its front edge.
void describeMiddle(Model& m) {
    // Built from the scoring limits, so a change to them moves the strip too. With 0.03 below and
    // 0.07 above, it is 0.1 wide and centred on 0.02, covering -0.03 to 0.07: more room past the
    // centre than before it.
    const float width = Runner::kPerfectBelow + Runner::kPerfectAbove;
    const float x = (Runner::kPerfectAbove - Runner::kPerfectBelow) / 2;
    m.box({width, 0.012f, kDepth - 0.1f}, palette::sun, 0).at(x, 0.057f, 0).glowing(0.8f);
    m.box({width * 2.5f, 0.014f, 0.22f}, palette::sun, 0).at(x, 0.058f, -kDepth / 2 + 0.12f).glowing(0.8f);
}

// Returns a recipe, not an object: the block is placed when the recipe is run. It keeps a
// reference to the kind, which must outlive it, as the entries of kKinds do.
Template variantLook(const Kind& kind, int variant) {
    const float width = kVariants[variant].first;
    return [&kind, variant, width](Object& look) {
        const std::string name = fmt::format("bridge runner {} {}", kind.name, variant);
        kit::place(look, "Block", kit::model(name, [&](Model& m) {
                       describeBuilding(m, kind, width);
                       describeRoofThings(m, kind, variant, width);
                       describeMiddle(m);
                   }));
    };
}

Template rooftop(const Kind& kind) {
    return [&kind](Object& root) {
        auto& cube = root.add<Rooftop>();
        for (int variant = 0; variant < std::ssize(kVariants); ++variant) {
            // Size and look come from the same kVariants entry, so the width that the rules use is
            // the width that is seen.
            cube.items.push_back({.size = kVariants[variant].first,
                                  .point = kVariants[variant].second,
                                  .look = variantLook(kind, variant)});
        }
    };
}

/// The rooftop that every run starts on, with the lift's housing on it.
MeshPtr startMesh() {
    return kit::model("bridge runner start", [](Model& m) {
        describeBuilding(m, kKinds[1], kStartWidth);
        m.box({0.5f, 0.7f, 0.5f}, kKinds[1].trim).at(-0.4f, 0.35f, 1.0f);
    });
}

void describeBridge(Model& m) {
    // One long; the rules stretch it to the bridge's length.
    m.block({0.07f, 1, 0.3f}, kit::parts::kTimber, 0.01f);
    // Nine thin bands from 0.1 to 0.9, slightly larger than the plank so that they stand out from
    // its faces. They stretch with it, so a longer bridge has wider gaps, not more bands.
    m.box({0.075f, 0.02f, 0.31f}, Colour::hex(0x9a6a3a), 0).at(0, 0.1f, 0).repeated(9, {.at = {0, 0.1f, 0}});
}

/// A skyline piece: a row of towers behind the rooftops, lower blocks nearer, and a few lit windows.
void describeSkyline(Model& m) {
    // The fixed seed gives the same skyline each time. Both loops draw from this one stream, so
    // one draw more or fewer changes everything after it.
    RandomStream luck(23);
    for (float x = -GameManager::kMapLength / 2; x < GameManager::kMapLength / 2; x += luck.range(3.5f, 6)) {
        const float width = luck.range(2.5f, 4.5f);
        const float height = luck.range(-2, 14);
        const Colour colour = Colour::hex(0x50609a).mixed(Colour::hex(0x8a5a8a), luck.value());
        const float z = luck.range(46, 54);
        // Rising from -40 with 40 added to its height, a tower has its top at `height`: from -2 to
        // 14 here, and from -8 to -1.5 in the nearer row, which so stays below the roofs.
        m.block({width, height + 40, 3}, colour, 0.05f).at(x, -40, z);
        m.box({width * 0.7f, 0.5f, 0.05f}, kWindowLit, 0)
            .at(x, height - 2, z - 1.55f)
            .repeated(3, {.at = {0, -3, 0}})
            .glowing(0.4f);
    }
    for (float x = -GameManager::kMapLength / 2; x < GameManager::kMapLength / 2; x += luck.range(4, 7)) {
        const float width = luck.range(2, 3.5f);
        const float height = luck.range(-8, -1.5f);
        m.block({width, height + 40, 2.5f}, Colour::hex(0x3c4470), 0.05f).at(x, -40, luck.range(18, 24));
    }
}

void describeStreet(Model& m) {
    // Reaches 1 past either end of the piece, so that the road shows no gap where two pieces meet.
    m.box({GameManager::kMapLength + 2, 0.2f, 56}, Colour::hex(0x4a4e60), 0).at(0, -0.1f, -4);
    m.box({2, 0.02f, 0.15f}, palette::white, 0)
        .at(-GameManager::kMapLength / 2, 0.01f, 6)
        .repeated(24, {.at = {4, 0, 0}});
    m.box({GameManager::kMapLength + 2, 0.12f, 2}, Colour::hex(0x9a9ab0), 0).at(0, 0.06f, 1);
}

/// The part of the city that the game lays again and again, ahead of the runner.
void buildMapPiece(Object& piece) {
    kit::place(piece, "Skyline", kit::model("bridge runner skyline", describeSkyline));
    kit::place(piece, "Street", kit::model("bridge runner street", describeStreet), {.at = {0, kStreet, 0}});
}

void describeCar(Model& m, Colour colour) {
    m.box({0.9f, 0.3f, 1.8f}, colour, 0.08f).at(0, 0.3f, 0);
    m.box({0.8f, 0.28f, 0.9f}, colour.lighter(0.2f), 0.08f).at(0, 0.58f, -0.1f);
    // A cylinder grows from its position, and this turn points it towards -x. So -0.45 and 0.55
    // are the starts of wheels that lie 0.45 to 0.55 out on either side of the car.
    m.cylinder(0.16f, 0.1f, palette::ink).turned(0, 0, 90).at(-0.45f, 0.16f, 0.55f).repeated(2, {.at = {0, 0, -1.1f}});
    m.cylinder(0.16f, 0.1f, palette::ink).turned(0, 0, 90).at(0.55f, 0.16f, 0.55f).repeated(2, {.at = {0, 0, -1.1f}});
}

void addCar(Object& parent, int number, float z, float from, float to, float speed) {
    const Colour colours[] = {palette::sun, palette::coral, palette::sky, palette::grass};
    const Colour colour = colours[number % 4];
    Object& car = parent.addChild("Car", {.at = {from, kStreet, z}});
    kit::place(car, "Body", kit::model(fmt::format("bridge runner car {}", number % 4), [colour](Model& m) {
                   describeCar(m, colour);
               }));
    auto& drive = car.add<Car>();
    drive.speed = speed;
    drive.waypoints = {{from, kStreet, z}, {to, kStreet, z}};
    drive.state = 1;
}

}  // namespace

void addCity(GameManager& game, Object& root) {
    kit::sky(root, {.mood = kit::Mood::Sunset, .at = {20, -10, 10}, .reach = 120});
    Object& city = root.addChild("Enviroment");
    game.scenery = city;
    game.sceneryTemplate = buildMapPiece;
    Object& first = instantiate(game.sceneryTemplate, city);
    game.sceneryPieces.emplace_back(first);

    Object& traffic = root.addChild("Traffic");
    // There are two lanes, at z 5 and 7.5, on either side of the painted line at 6. Cars 0 and 2
    // share the nearer one and cars 1 and 3 the farther, in opposite directions.
    addCar(traffic, 0, 5, -20, 30, 5);
    addCar(traffic, 1, 7.5f, 40, -15, 4);
    addCar(traffic, 2, 5, 10, -25, 6);
    addCar(traffic, 3, 7.5f, -12, 60, 3.5f);
}

void addRooftops(GameManager& game, Runner& runner, Object& root) {
    Object& rooftops = root.addChild("Rooftops");
    auto& level = rooftops.add<Rooftops>();
    game.rooftops = level;
    for (const Kind& kind : kKinds) level.rooftopTemplates.emplace_back(rooftop(kind));

    Object& start = rooftops.addChild("StartRooftop");
    auto& startCube = start.add<Rooftop>();
    startCube.size = kStartWidth;
    // Worth nothing, as the runner begins here without crossing a gap. This roof has no variants:
    // its size, points and mesh are set directly.
    startCube.point = 0;
    kit::place(start, "Block", startMesh());
    level.startRooftop = startCube;

    for (int i = 0; i < 2; ++i) {
        Object& bridge = root.addChild("Bridge");
        auto& piece = bridge.add<GrowingBridge>();
        piece.mesh =
            kit::place(bridge, "Planks", kit::model("bridge runner bridge", describeBridge)).get<MeshRenderer>();
        piece.rb = bridge.add<Rigidbody>({.kinematic = true});
        // The box runs from 0 to 1 like the planks, with the pivot at its foot. A turn of -90
        // degrees about that pivot lays the bridge to the right, as on the cover.
        bridge.add<BoxCollider>({.size = {0.07f, 1, 0.3f}, .centre = {0, 0.5f, 0}});
        runner.bridges.emplace_back(piece);
    }
}

void addLift(Runner& runner, Object& root) {
    Object& housing = root.addChild("Lift", {.at = {kLiftX, 0, 0.2f}});
    auto& lift = housing.add<Lift>();
    housing.add<BoxCollider>({.size = {1, 1.2f, 0.1f}, .centre = {0, kStreet + 0.6f, -0.55f}});
    kit::place(housing, "Shaft", kit::model("bridge runner shaft", [](Model& m) {
                   m.block({0.05f, Lift::kRise + 1.4f, 0.05f}, kit::parts::kSteel, 0)
                       .at(-0.55f, kStreet, -0.55f)
                       .repeated(2, {.at = {1.1f, 0, 0}});
                   m.box({1.2f, 0.15f, 1.2f}, kit::parts::kSteel, 0.02f).at(0, 1.4f, 0);
               }));

    // With the housing's own offset, the cabin starts at the position of path node 4 in addRunner,
    // so a runner at that node stands in its centre. Move both together.
    Object& cabin = housing.addChild("Cabin", {.at = {0, kStreet, 0}});
    lift.cabin = cabin;
    kit::place(cabin, "Box", kit::model("bridge runner cabin", [](Model& m) {
                   m.box({1, 0.06f, 1}, palette::cream, 0.02f).at(0, 0.03f, 0);
                   m.box({1, 0.06f, 1}, palette::cream, 0.02f).at(0, 1.2f, 0);
                   // There are walls on the left and at the back alone: the front stays open to
                   // the street doors, and the right side to the roof.
                   m.box({0.04f, 1.2f, 1}, Colour::hex(0xa8d8ff).withAlpha(0.6f), 0).at(-0.5f, 0.6f, 0);
                   m.box({1, 1.2f, 0.04f}, Colour::hex(0xa8d8ff), 0).at(0, 0.6f, 0.5f);
                   m.ball(0.05f, kit::parts::kLamplight).at(0, 1.15f, 0).glowing();
               }));

    // The street doors, on a frame a quarter of the size, so that a door slides five of its units to open.
    Object& frame = housing.addChild("Doors", {.at = {0, kStreet, -0.55f}, .scale = Vec3(0.25f)});
    // At a quarter of the size a door is 0.5 wide and 1.2 high. With their centres 0.25 to either
    // side, the two close the cabin's width of 1.
    const auto door = [](Model& m) { m.box({2, 4.8f, 0.2f}, Colour::hex(0xd0d6e8), 0.05f).at(0, 2.4f, 0); };
    lift.rightDoor = kit::place(frame, "RightDoor", kit::model("bridge runner door", door), {.at = {1, 0, 0}});
    lift.leftDoor = kit::place(frame, "LeftDoor", kit::model("bridge runner door", door), {.at = {-1, 0, 0}});
    runner.lift = lift;
}

Runner& addRunner(GameManager& game, Object& root) {
    // The way in: along the street, through the lift's doors at 1, into the cabin at 4; then 5 on the roof.
    const Vec3 street[] = {{-9, kStreet, -3.5f},
                           {-6, kStreet, -2},
                           {-3.8f, kStreet, -1.2f},
                           {-2.2f, kStreet, -0.8f},
                           {kLiftX, kStreet, 0.2f}};
    Object& way = root.addChild("Path");
    std::vector<Ref<Object>> path;
    for (const Vec3& at : street) path.emplace_back(way.addChild("Node", {.at = at}));
    // Half the roof's width less the stand-back: with a stand-back of 0.23 that is 0.8 - 0.23 =
    // 0.57, a little short of the right edge.
    path.emplace_back(way.addChild("Node", {.at = {kStartWidth / 2 - Rooftop::kStandBack, 0, 0}}));

    Object& body = root.addChild("Billy", {.at = street[0]});
    auto& runner = body.add<Runner>();
    runner.gameManager = game;
    runner.path = path;
    game.runner = runner;

    Object& model = body.addChild("Thief", {.turn = {0, 90, 0}, .scale = Vec3(kRunnerScale)});
    runner.thief = model;
    kit::Figure& figure = kit::figure(
        model,
        {.head = kit::Head::Cat, .colour = palette::coral, .outfit = kit::Outfit::Burglar, .hat = kit::Hat::Cap});
    figure.animator().addState("Cat_Run", kit::clips::run()).during("IsRun");
    runner.animator = figure.animator();
    runner.ragdoll = shell::addRagdoll(figure);
    runner.blood = kit::effect(body, kit::effects::stars, {.at = {0.4f, 0.3f, 0}});

    // The name over the runner's head, on the head itself, so that it goes where the runner goes, a fall included.
    constexpr float kNameAbove = 0.27f;
    constexpr float kNameSize = 0.28f;
    // The crown is inside the model, which is scaled by 0.5, so both lengths are divided by that
    // scale: 0.27 / 0.5 = 0.54 in the model's units comes out as 0.27 again. The text is empty
    // until a name is set.
    kit::worldText(figure.crown(), "", {.at = {0, kNameAbove / kRunnerScale, 0}, .size = kNameSize / kRunnerScale});

    Object& points = body.addChild("Points", {.at = {0, 1.45f, 0}});
    ui::Label& label = kit::worldText(points, "+1", {.size = 0.45f, .colour = palette::sun});
    runner.pointLabel = label;
    runner.perfectText =
        kit::worldText(points, "PERFECT x2", {.at = {0, 0.4f, 0}, .size = 0.28f, .colour = palette::white}).object();
    auto& states = points.add<Animator>();
    states.addState("Empty", Clip("Empty", 0.1f).scale("", {{0, Vec3(0)}, {1, Vec3(0)}}));
    // Rising ahead of the runner and above the name over its head, which it would otherwise cover.
    states.addState("AddMoney", Clip("AddMoney", 0.6f)
                                    .move("", {{0, {0.55f, 1.6f, 0}}, {1, {0.55f, 2.1f, 0}}})
                                    .scale("", {{0, Vec3(0.4f)}, {0.3f, Vec3(1.2f)}, {1, Vec3(1)}}));
    runner.pointText = states;
    points.setActive(false);
    runner.buff = kit::effect(body, kit::effects::sparkle, {.at = {0, 0.4f, 0}});
    runner.buff->object().setActive(false);

    // The camera rides with the runner, and moves between its three views.
    Object& rig = body.addChild("Views");
    std::vector<Ref<Object>> views{rig.addChild("Play", {.at = {2.2f, 2.4f, -11.5f}, .turn = {9, 0, 0}}),
                                   rig.addChild("Lift", {.at = {-1.3f, 1.1f, -3.6f}, .turn = {8, 20, 0}}),
                                   rig.addChild("Fall", {.at = {0.5f, 3.5f, -5.5f}, .turn = {32, 0, 0}})};
    // The eye starts in the first view. Its local values can be copied as they are because the
    // rig, like the eye, is a child of the body and has no offset of its own.
    Object& eye = body.addChild("Camera", {.at = views[0]->localPosition(), .turn = views[0]->localEuler()});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 55});
    auto& cam = eye.add<CameraViews>();
    cam.paths = views;
    runner.cam = cam;

    Object& officer = root.addChild("Police", {.at = street[0] - Vec3(4, 0, 1.5f)});
    auto& police = officer.add<Police>();
    Object& officerModel = officer.addChild("Model", {.scale = Vec3(kRunnerScale)});
    police.model = officerModel;
    kit::Figure& cop = kit::figure(
        officerModel,
        {.head = kit::Head::Dog, .colour = palette::blue, .outfit = kit::Outfit::Guard, .hat = kit::Hat::Cap});
    cop.addStates({{"Fast Run", kit::clips::run()},
                   {"Standing Melee Punch", kit::clips::punch()},
                   {"Great Sword Idle", kit::clips::pose(1)}});
    police.animator = cop.animator();
    runner.police = police;
    return runner;
}

void addRooftopsForShow(Object& root) {
    Object& show = root.addChild("Show");
    kit::place(show, "Start", startMesh());
    float x = 0;
    for (int i = 0; i < 3; ++i) {
        x += 2.6f;
        Object& block = show.addChild("Block", {.at = {x, 0, 0}});
        // Builds the look at once, without a Rooftop. The three blocks show each kind once, as
        // variants 2, 3 and 4, with widths 1.4, 1.0 and 0.75.
        variantLook(kKinds[i], i + 2)(block);
    }
    // Laid by the -90 turn from the first roof's edge at 0.8, a length of 1.8 puts the tip at 2.6,
    // the centre of the first block and so on its marked strip.
    Object& bridge =
        show.addChild("Bridge", {.at = {kStartWidth / 2, 0, 0}, .turn = {0, 0, -90}, .scale = {1, 1.8f, 1}});
    kit::place(bridge, "Planks", kit::model("bridge runner bridge", describeBridge));
    Object& runner = show.addChild("Thief", {.at = {0.3f, 0, 0}, .turn = {0, 140, 0}, .scale = Vec3(kRunnerScale)});
    kit::Figure& figure = kit::figure(
        runner,
        {.head = kit::Head::Cat, .colour = palette::coral, .outfit = kit::Outfit::Burglar, .hat = kit::Hat::Cap});
    figure.blinks = false;
    figure.addStates({{"Idle", kit::clips::cheer()}});
}

}  // namespace funfair::bridge_runner
