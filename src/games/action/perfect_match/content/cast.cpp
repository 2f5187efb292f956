#include "engine/render/camera.h"
#include "games/action/perfect_match/content/parts.h"
#include "games/action/perfect_match/level_config.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/widgets/text.h"
#include "shell/content/ragdoll.h"
#include "shell/game_host.h"

namespace funfair::perfect_match {
namespace {

namespace clips = kit::clips;

constexpr float kFigureScale = 0.7f;
/// Wide enough that, on a tall screen, the whole grid is in sight while the player stands in its middle: the picture
/// to find may lie on any square.
constexpr float kFieldOfView = 80;
constexpr float kLensBack = 3;
/// Steep enough that the grid stands in the middle of the screen, between the picture to find and the hint.
constexpr float kPitch = 49;
constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.4f;
/// Every character starts on a square of the 3x3 block, wherever the level puts that block.
const Vec3 kStartNudge(0.4f, 0, 0.15f);
/// The player starts in the middle of the squares in play, so that the camera, which follows them, frames the whole
/// grid. On a 4x4 grid that is a crack, so they stand this far into a middle square.
const Vec3 kOffTheCrack(0.3f, 0, -0.5f);
constexpr int kBotTiles[] = {0, 2, 3, 5, 6, 8};
constexpr float kBotSinks[] = {0, 0.1f, 0, 0.15f, 0.05f, 0};

/// The states that the rules ask for, on the kit's clips.
void addStates(kit::Figure& figure) {
    figure.addStates({{"Victory", clips::cheer()}, {"SweepFall", clips::fall()}, {"Fall_forward", clips::roll()}});
    figure.animator().addState("Run", clips::run()).during("IsRun");
}

/// The parts common to the player and a bot: a capsule, a figure that can go limp, and the effects of a landing.
void dress(Contestant& character, kit::Figure& figure) {
    Object& object = character.object();
    object.setLayer(kCharacterLayer);
    character.controller = object.add<CharacterController>({.radius = kCapsuleRadius, .height = kCapsuleHeight});
    addStates(figure);
    character.ragdoll = shell::addRagdoll(figure);
    figure.object().setLayerOfTree(kRagdollLayer);
    character.animator = figure.animator();
    character.dust = kit::effect(object, kit::effects::stars, {.at = {0, 0.6f, 0}});
    character.hitFx = kit::effect(object, kit::effects::hit, {.at = {0, 0.8f, 0}});
}

/// A flat golden arrow round the player's feet. It points along +z until the rules turn it.
Object& addArrow(Object& player) {
    Object& arrow =
        kit::place(player, "Arrow",
                   kit::model("match arrow",
                              [](kit::Model& m) {
                                  m.block({0.34f, 0.08f, 0.9f}, palette::sun, 0.04f).at(0, 0, 0.85f).glowing();
                                  m.cone(0.45f, 0.6f, palette::sun).turned(90, 0, 0).at(0, 0.04f, 1.3f).glowing();
                              }),
                   {.at = {0, 0.08f, 0}});
    arrow.setActive(false);
    return arrow;
}

Vec3 playerStart() {
    const LevelConfig grid = levelConfig(GameHost::instance->curGameLevel, 0);
    Vec3 sum(0);
    for (int i = 0; i < grid.tiles; ++i) sum += tileAt(i);
    const Vec3 middle = grid.groupAt + sum / static_cast<float>(grid.tiles);
    return grid.tiles % 2 == 0 ? middle + kOffTheCrack : middle;
}

Player& addPlayer(Object& root, Object& camera) {
    Object& object = root.addChild("Player", {.at = playerStart()});
    object.tag = "Player";
    auto& player = object.add<Player>();
    dress(player, kit::playerFigure(object, {.scale = Vec3(kFigureScale)}));
    player.cameraRig = camera;
    return player;
}

Bot& addBot(Object& parent, int number) {
    Object& object = parent.addChild("Bot", {.at = tileAt(kBotTiles[number]) + kStartNudge, .turn = {0, 180, 0}});
    object.tag = "Enemy";
    auto& bot = object.add<Bot>();
    dress(bot, kit::figure(object, kit::Look::crowd(number), {.scale = Vec3(kFigureScale)}));
    bot.sink = kBotSinks[number];
    return bot;
}

}  // namespace

void addCast(PerfectMatchGame& game) {
    Object& root = game.object();
    // The rig follows the player; the lens stands back from it along the view, so that with the player on a side
    // column the column across the grid is still in view, and the hint below the grid clears its near row.
    Object& rig = root.addChild("CameraRig", {.at = playerStart() + Vec3(0, 5.2f, -5.3f), .turn = {kPitch, 0, 0}});
    Object& eye = rig.addChild("Camera", {.at = {0, 0, -kLensBack}});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = kFieldOfView});
    addTargetBoard(game, eye);

    game.player = addPlayer(root, rig);
    game.arrow = addArrow(game.player->object());

    Object& bots = root.addChild("Bots");
    game.botsManager = bots.add<Bots>();
    for (int i = 0; i < std::ssize(kBotTiles); ++i) game.botsManager->bots.emplace_back(addBot(bots, i));
}

}  // namespace funfair::perfect_match
