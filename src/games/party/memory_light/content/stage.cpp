#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/party/memory_light/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/sound/sound.h"

namespace funfair::memory_light {
namespace {

using kit::Model;

/// Where the lamps' group rests before play.
const Vec3 kLampsAt(0, 0, 1);

/// The lamps float this high over their group's origin, which rises when play starts: at rest on their posts,
/// over the head and ears of the player's toy, which stands before them on the start screen.
constexpr float kLampHeight = 2.6f;
/// On the menu card's picture the lamps rest low, on their stands alone.
constexpr float kShownLampHeight = 0.42f;
constexpr float kLampRadius = 0.36f;
constexpr float kLampSpacing = 1.15f;

struct LampKind {
    Colour colour;
    const char* note;
};

/// Red, yellow and green, each with a note of its own, rising.
const LampKind kLamps[] = {{palette::coral, "note_1"}, {palette::sun, "note_2"}, {palette::grass, "note_3"}};

/// How a lamp shows at rest: its own colour, full but a little deep, as coloured glass that is not lit.
Colour unlit(Colour colour) {
    return colour.darker(0.12f);
}

/// How it shows when it flares: near white, so that no lamp at rest can be taken for a lit one.
Colour lit(Colour colour) {
    return colour.lighter(0.5f);
}

/// A glass ball with a glint, all in white for the renderer's tint, deeper at its foot so that it reads as round.
void describeLamp(Model& m) {
    m.ball(kLampRadius, palette::white).shadedTo(Colour{0.62f, 0.62f, 0.62f}).glowing(0.85f).dyed();
    m.ball(0.07f, palette::white).at(-0.13f, 0.16f, -0.27f).glowing();
}

/// The little stand that a lamp rests on before play lifts it.
void describeStand(Model& m) {
    m.cylinder(0.3f, 0.06f, palette::cream, 0.03f);
    m.torus(0.2f, 0.04f, kit::parts::kSteel).at(0, 0.08f, 0);
}

/// The fixed sleeve of a lamp's post, out of which the striped rod is drawn as the lamps rise: tall enough to hold the
/// rod's foot at the top of the rise.
constexpr float kSleeveHeight = GameManager::kLampsRise + 0.25f;

void describeSleeve(Model& m) {
    m.cylinder(0.34f, 0.08f, palette::cream, 0.03f);
    m.cylinder(0.11f, kSleeveHeight, palette::violet, 0.03f);
    m.torus(0.11f, 0.03f, palette::cream).at(0, kSleeveHeight, 0);
}

/// The striped rod with the stand on top, where a lamp rests; it rises with the lamp, out of its sleeve.
void describeRod(Model& m) {
    const float top = kLampHeight - kLampRadius - 0.1f;
    m.cylinder(0.06f, top, palette::white, 0.02f).striped(palette::violet, 6);
    m.cylinder(0.3f, 0.06f, palette::cream, 0.03f).at(0, top, 0);
    m.torus(0.2f, 0.04f, kit::parts::kSteel).at(0, top + 0.08f, 0);
}

struct Mood {
    kit::Mood mood;
    kit::Land land;
    kit::Pattern pattern;
    int seed;
};

/// One for each level, from the first: the fair by day, at sunset, by night, then on the beach, in the snow and
/// among the sweets.
const Mood kMoods[] = {
    {kit::Mood::Day, kit::Land::Meadow, kit::Pattern::Stripes, 5},
    {kit::Mood::Sunset, kit::Land::Autumn, kit::Pattern::Checks, 15},
    {kit::Mood::Night, kit::Land::Meadow, kit::Pattern::Tiles, 25},
    {kit::Mood::Day, kit::Land::Beach, kit::Pattern::Planks, 35},
    {kit::Mood::Sunset, kit::Land::Snow, kit::Pattern::Stripes, 45},
    {kit::Mood::Night, kit::Land::Sweets, kit::Pattern::Checks, 55},
};

void addLamp(GameManager& game, Object& group, int colour, Vec3 at) {
    const LampKind& kind = kLamps[colour];
    Object& lamp = group.addChild("Lamp", {.at = at});

    auto& ball = lamp.add<Lamp>();
    ball.colourIndex = colour;
    Object& glass = kit::place(lamp, "Glass", kit::model("memory light lamp", describeLamp),
                               {.at = {0, kLampHeight, 0}}, unlit(kind.colour));
    ball.button = glass;
    ball.lamp = glass.get<MeshRenderer>();
    ball.lit = lit(kind.colour);
    ball.unlit = unlit(kind.colour);
    // A little larger than the glass, so that a tap near its edge counts.
    lamp.add<SphereCollider>({.radius = kLampRadius * 1.3f, .centre = {0, kLampHeight, 0}});
    kit::place(lamp, "Post", kit::model("memory light rod", describeRod));
    ball.flareFx = kit::effect(glass, kit::effects::sparkle, {.scale = 1.2f, .colour = kind.colour});
    ball.note = kit::sound(lamp, kind.note);
    game.lamps.emplace_back(ball);
}

}  // namespace

void addPlace(Object& root, int level) {
    const Mood& mood = kMoods[std::clamp(level, 0, static_cast<int>(std::size(kMoods)) - 1)];
    kit::fairground(root, {.at = {0, 0, 0.5f},
                           .size = {9, 9},
                           .mood = mood.mood,
                           .land = mood.land,
                           .pattern = mood.pattern,
                           .seed = mood.seed});
    Object& still = kit::scenery(root);
    // A chequered dance floor from the player's toy to the lamps, where the fair's ground would lie plain.
    kit::floor(still, {.at = {0, 0.004f, -0.2f},
                       .size = {5.6f, 4.8f},
                       .pattern = kit::Pattern::Checks,
                       .colour = palette::cream,
                       .second = palette::pink.mixed(palette::cream, 0.45f),
                       .cell = 0.8f});
    kit::rug(still, {0, 0.01f, 1}, {4.2f, 1.3f}, palette::violet, false);
    kit::rug(still, kPlayerAt + Vec3(0, 0.01f, 0), {1.6f, 1.6f}, palette::pink);
    kit::fairyLights(still, {-3.2f, 3.4f, 2.6f}, {3.2f, 3.4f, 2.6f});
    for (int colour = 0; colour < GameManager::kColourCount; ++colour) {
        const Vec3 at(kLampsAt.x + (static_cast<float>(colour) - 1) * kLampSpacing, 0, kLampsAt.z);
        kit::place(still, "Sleeve", kit::model("memory light sleeve", describeSleeve), {.at = at});
    }
    kit::prop(still, kit::props::lampPost, {.at = {-3.4f, 0, 2.6f}});
    kit::prop(still, kit::props::lampPost, {.at = {3.4f, 0, 2.6f}});
    kit::prop(still, kit::props::balloons, {.at = {-2.8f, 0, -0.4f}});
    kit::prop(still, kit::props::drum, {.at = {2.9f, 0, 1.4f}, .yaw = 20});
    kit::prop(still, kit::props::ringStack, {.at = {-3.0f, 0, 1.6f}});
}

void addLamps(GameManager& game, Object& root) {
    Object& group = root.addChild("Lights");
    game.lightGroup = group;
    for (int colour = 0; colour < GameManager::kColourCount; ++colour) {
        addLamp(game, group, colour, {(static_cast<float>(colour) - 1) * kLampSpacing, 0, 0});
    }
}

void addLampsForShow(Object& root) {
    Object& group = root.addChild("Lights", {.at = {-0.4f, 0.5f, 1}});
    for (int colour = 0; colour < GameManager::kColourCount; ++colour) {
        const Vec3 at((static_cast<float>(colour) - 1) * kLampSpacing, 0, 0);
        kit::place(group, "Stand", kit::model("memory light stand", describeStand), {.at = at});
        const Colour shown = colour == 1 ? lit(kLamps[colour].colour) : unlit(kLamps[colour].colour);
        kit::place(group, "Glass", kit::model("memory light lamp", describeLamp),
                   {.at = at + Vec3(0, kShownLampHeight, 0)}, shown);
    }
}

void addPlayer(GameManager& game, Object& root) {
    kit::Figure& figure = kit::playerFigure(root, {.at = kPlayerAt, .turn = {0, 180, 0}});
    figure.addStates({{"Idle", kit::clips::idle()}, {"Dance1", kit::clips::dance(0)}, {"Dead", kit::clips::death()}});
    // Its arrow would stand before the lamps.
    figure.object().find("Marker")->setActive(false);
    auto& character = figure.object().add<Character>();
    character.animator = figure.animator();
    character.deathFx = kit::effect(figure.object(), kit::effects::stars, {.at = {0, 1, 0}});
    game.player = character;
}

void addCamera(GameManager& game, Object& root) {
    Object& rig = root.addChild("CameraRig");
    auto& stations = rig.add<CameraRig>();
    Object& eye = rig.addChild("Camera");
    eye.tag = Camera::kMainTag;
    stations.camera = eye.add<Camera>({.fieldOfView = 60});
    stations.camPosMenu = rig.addChild("Menu", {.at = kPlayerAt + Vec3(0, 1.9f, -4.2f)});
    // High enough that the lamps, lifted over the toy's head, stand in the upper middle with the toy below them.
    stations.camPosIngame = rig.addChild("InGame", {.at = kPlayerAt + Vec3(0, 6.2f, -3.4f)});
    // Inside the fair's fence, whose pickets would otherwise stand across the foot of the view.
    stations.camPosEndGame = rig.addChild("EndGame", {.at = kPlayerAt + Vec3(0, 1.7f, -2.3f)});
    stations.camPosLose = rig.addChild("Lose", {.at = kPlayerAt + Vec3(4.4f, 1.9f, -0.7f)});
    game.cameraRig = stations;
}

}  // namespace funfair::memory_light
