#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/stealth/boxrace/content/parts.h"
#include "games/stealth/boxrace/way.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "kit/places/way_marks.h"
#include "shell/content/sounds.h"
#include "shell/game_table.h"
#include "shell/minigame.h"
#include "shell/util/clear_sight.h"

namespace funfair::boxrace {
namespace {

/// The pivot above the player's head, the walls and the wardrobes, and the camera far behind it and high, tipped down
/// by the pivot as far as the drag lets it, which it looks at through a narrow lens: a view over the low walls from
/// far back, which seldom has to come in, with the player below the middle of the view and the way ahead above it, the
/// boss whole under the clock as it comes and, at the start, at its patch beyond the player. From far back, the walls
/// running away from the view keep their slant as the player walks across a room: from 14.5 back through a wide lens
/// they swung, one way on the left and the other on the right, and the view seemed to turn.
const Vec3 kCameraOffset(0, 1.5f, -40.0f);
constexpr float kCameraPitch = CameraRig::kPitchLimit;
/// On the player, from the middle of its walk: its body and its head, which the camera must see.
const Vec3 kBodyMiddle(0, -1.5f, 0);
const Vec3 kHead(0, -0.6f, 0);
/// The camera keeps this far from every wall round it, in a corner as along a wall, where nearer one fills the view.
constexpr float kWallGap = 0.8f;
/// Furniture that the camera comes this near fades, as it may stand in a sofa or a wardrobe that it sees past.
constexpr float kFurnitureReach = 1.2f;

CameraRig& addCamera(Object& root, GameManager& game) {
    Object& rig = root.addChild("CameraRig", {.at = Player::kStart});
    auto& handle = rig.add<CameraRig>();
    handle.offset = kCameraOffset;
    handle.pivot = rig.addChild("Pivot", {.at = {0, kCameraOffset.y, 0}, .turn = {kCameraPitch, 0, 0}});
    handle.pivotAngle = kCameraPitch;
    Object& eye = handle.pivot->addChild("Camera", {.at = {0, 0, kCameraOffset.z}});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = handle.fieldOfView, .cullingMask = ~LayerMask{Layer(kMiniMapLayer)}});
    // Furniture between the camera and the player, or that the camera comes into, fades rather than hide them.
    auto& sight = eye.add<ClearSight>();
    sight.target = game.player->object();
    sight.sightPoints = {kBodyMiddle, kHead};
    sight.nearReach = kFurnitureReach;
    handle.mainCamera = eye;
    handle.lookSpeed = 0.2f;
    // The floor, which it keeps above when the view is tipped up, and the fence round the map, so that neither hides
    // the player's middle or its head; the map's walls fade out of its way and are no walls for it. Come in close, it
    // keeps the player's middle in view.
    handle.clearance.walls = QueryFilter(LayerMask{Layer(kGroundLayer), Layer(kFenceLayer)}).solidOnly();
    handle.clearance.gapWalls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
    handle.clearance.sightPoints = {kBodyMiddle, kHead};
    handle.clearance.wallGap = kWallGap;
    handle.doorwayClearance.walls = handle.clearance.walls;
    handle.doorwayClearance.wallGap = kWallGap;
    handle.doorwayClearance.gapWalls = handle.clearance.gapWalls;
    handle.doorwayClearance.sightPoints = {kHead};
    handle.middle = kBodyMiddle;
    handle.target = game.player->object();
    handle.inputHandle = game.player->inputHandle;
    handle.gameManager = game;
    return handle;
}

/// The way on: chevrons in the green area's green, painted on the floor over the door mats, large enough to read
/// from the camera's height. Green reads on the wooden floors and on the mats' blue alike; solid, with a broad dark
/// edge, so that they read on the pink and the violet floors too, where faint green alone was all but lost. No
/// louder colour, which would fight the boss's red.
void addWay(Object& root) {
    auto& trail = root.addChild("Way").add<WayTrail>();
    trail.standInTheWay = ~LayerMask{Layer(kDoorLayer), Layer(kMiniMapLayer)};
    trail.firstAt = 1.6f;
    trail.spacing = 1.6f;
    trail.drift = 1;
    trail.shortOfGoal = 1;
    trail.marks = kit::wayMarks(trail.object(), {.name = "boxrace way mark",
                                                 .colour = palette::grass,
                                                 .count = 9,
                                                 .lift = 0.1f,
                                                 .glows = false,
                                                 .size = 2.4f,
                                                 .rim = palette::ink.withAlpha(0.75f),
                                                 .rimWidth = 0.06f});
}

void build(Object& root) {
    shell::addSounds(root,
                     {{"Pick", "pickup"},
                      {"Deliver", "coin"},
                      {"Killed", "knockout"},
                      {"Caught", "scream"},
                      {"Hide", "transform"},
                      {"Tick", "tick"},
                      {"Go", "go"},
                      {"TimeUp", "alarm"},
                      {"Win", "cheer"}},
                     {{"Theme", "music_boxrace"}});
    root.add<PhysicsSettings>({.apart = {{kPlayerLayer, {kBoxLayer}}}});
    auto& game = root.add<GameManager>();
    game.player = addPlayer(root, game);
    game.cameraHandle = addCamera(root, game);
    game.inputHandle = game.player->inputHandle;

    auto& level = root.addChild("Level").add<LevelManager>();
    game.levelManager = level;
    level.gameManager = game;
    level.levelData = {.levelInfo = levels(),
                       .maps = maps(),
                       .bosses = bossTemplates(),
                       .botTemplate = botTemplate(),
                       .markerTemplate = markerTemplate()};
    level.boxTemplate = boxTemplate();
    level.botName = botNames();

    Hud& screens = addScreens(game);
    const MiniMapCamera& minimap = addMiniMap(root, screens, game);
    addGuides(game, screens, screens, minimap);
    addWay(root);
    game.player->cameraHandle = game.cameraHandle;
}

/// The team with their boxes, and the boss looking on.
void buildCover(Object& root) {
    buildCoverPlace(root);
    root.addChild("Camera", {.at = {0, 3.2f, -14}, .turn = {8, 0, 0}}).add<Camera>({.fieldOfView = 40});
    kit::Figure& boss = kit::boss(root, kit::Boss::Chomper, {.at = {4, 0, 2}, .turn = {0, 200, 0}});
    boss.addStates({{"Idle", kit::clips::roar()}});
    const std::pair<Vec3, kit::Look> team[] = {
        {{-2.6f, 0, -6}, kit::Look{}},
        {{-0.4f, 0, -5}, kit::Look{.head = kit::Head::Bear, .colour = palette::sky}},
        {{-4.6f, 0, -4}, kit::Look{.head = kit::Head::Cat, .colour = palette::sun}}};
    for (const auto& [at, look] : team) {
        kit::Figure& runner = kit::figure(root, look, {.at = at, .turn = {0, 160, 0}, .scale = Vec3(1.2f)});
        runner.blinks = false;
        runner.addStates({{"Idle", kit::clips::carry()}});
        kit::prop(runner.hand(), kMysteryBox, {.at = {0, 0.2f, 0.2f}, .scale = 0.55f, .colour = palette::pink});
    }
}

}  // namespace
}  // namespace funfair::boxrace

namespace funfair::minigames {

Minigame boxrace() {
    return {.id = game_table::kDedizAzido, .title = "Box Race", .build = boxrace::build, .cover = boxrace::buildCover};
}

}  // namespace funfair::minigames
