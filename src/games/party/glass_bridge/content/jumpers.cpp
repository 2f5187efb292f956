#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "games/party/glass_bridge/bot_controller.h"
#include "games/party/glass_bridge/camera_controler.h"
#include "games/party/glass_bridge/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"

namespace funfair::Bridge {
namespace {

constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.6f;
const Vec3 kPlayerAt(1.3f, kDeckHeight, -1.6f);
constexpr float kSpawnColumns[] = {-1.4f, -1.0f, -0.6f, -0.2f};
/// The camera rides close behind and above the player, and looks down past it at the next pair, 1.5 ahead: a jumper of
/// full size, or one that stood on the middle of its panel, would hide the panels that it is to choose from. So the
/// jumpers are small, and each stands on the back of the panel that it has landed on, its capsule with it.
constexpr float kFigureScale = 0.6f;
constexpr float kStandBack = 0.4f;
const Vec3 kFigureAt(0, 0, -kStandBack);

/// The states that the rules ask for, on the kit's clips.
void addStates(kit::Figure& figure) {
    figure.addStates({{"Run", kit::clips::run()},
                      {"Falling", kit::clips::fall()},
                      {"Dead", kit::clips::death()},
                      {"Dance1", kit::clips::dance(0)},
                      {"Dance2", kit::clips::dance(1)},
                      {"Dance3", kit::clips::dance(2)},
                      {"Dance4", kit::clips::cheer()}});
    figure.addAction("Jump", kit::clips::jump());
}

/// What the player and a bot share: a body that falls, a capsule, and the burst of a knock-out.
template <class Jumper>
Jumper& dress(Object& jumper, kit::Figure& figure) {
    jumper.tag = "Player";
    jumper.setLayer(kJumperLayer);
    auto& rules = jumper.add<Jumper>();
    rules.body = jumper.add<Rigidbody>({.freeze = Freeze::Rotation});
    jumper.add<CapsuleCollider>(
        {.radius = kCapsuleRadius, .height = kCapsuleHeight, .centre = kFigureAt + Vec3(0, kCapsuleHeight / 2, 0)});
    addStates(figure);
    rules.animator = figure.animator();
    rules.FXDeath = kit::effect(jumper, kit::effects::stars, {.at = {0, 1, 0}});
    return rules;
}

/// The bots take turns among these many looks.
constexpr int kBotLooks = 4;

void buildBot(Object& bot, int look) {
    bot.name = "Bot";
    kit::Figure& figure =
        kit::figure(bot, kit::Look::crowd(look % kBotLooks + 1), {.at = kFigureAt, .scale = Vec3(kFigureScale)});
    // Sixteen of them crowd the start, close under the camera: drawn as toys in play are, and without shadows.
    figure.renderer().castsShadow = false;
    figure.renderer().finest = Detail::Medium;
    dress<BotMoving>(bot, figure);
}

}  // namespace

void addJumpers(GlassBridge& game, Object& root) {
    Object& player = root.addChild("Player", {.at = kPlayerAt});
    kit::Figure& figure = kit::playerFigure(player, {.at = kFigureAt, .scale = Vec3(kFigureScale)});
    auto& rules = dress<PlayerManager>(player, figure);
    rules.Arrow = *figure.object().find("Marker");
    game.player = rules;

    Object& holder = root.addChild("Bots");
    auto& bots = holder.add<BotController>();
    bots.Bot = buildBot;
    // Four rows deep on the left, so that the camera sees past the player, who stands at the front right.
    for (const float z : {-3.9f, -3.3f, -2.7f, -2.1f}) {
        for (const float x : kSpawnColumns)
            bots.posSpawn.emplace_back(holder.addChild("Spawn", {.at = {x, kDeckHeight, z + kStandBack}}));
    }
}

void addCamera(GlassBridge& game, Object& root) {
    Object& eye = root.addChild("Camera", {.at = {0.45f, kDeckHeight + 3, -5.1f}, .turn = {30, 0, 0}});
    eye.tag = Camera::kMainTag;
    game.mainCam = eye.add<Camera>({.fieldOfView = 72});
    eye.add<CameraControler>().Player = game.player->object();
    game.player->MainCamera = game.mainCam;
}

}  // namespace funfair::Bridge
