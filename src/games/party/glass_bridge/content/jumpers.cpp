#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/bridge_camera.h"
#include "games/party/glass_bridge/content/parts.h"
#include "games/party/glass_bridge/next_pair_sign.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/figures/marker.h"

namespace funfair::glass_bridge {
namespace {

constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.6f;
const Vec3 kPlayerAt(1.3f, kDeckHeight, -1.6f);
/// The camera, which follows the player, sees a narrow wedge of the start, and toys close under it would fill the
/// screen. So half the crowd stands at the front, left of the player and none before it, each toy whole on the screen,
/// and the other half waits beside the camera, out of the picture, until it jumps into it. The holder stands off the
/// middle, so that bot 0, which goes to the front, is on the screen too.
const Vec3 kCrowdAt(0.6f, 0, 0);
/// Where the bots' feet may stand, on the ground's x and z.
constexpr float kCrowdSpots[][2] = {{0.0f, -2.0f},    {0.35f, -2.0f},   {0.7f, -2.0f},   {0.15f, -2.35f},
                                    {0.5f, -2.35f},   {0.85f, -2.35f},  {0.3f, -2.7f},   {0.65f, -2.7f},
                                    {-1.05f, -2.35f}, {-1.4f, -2.35f},  {-0.95f, -2.7f}, {-1.3f, -2.7f},
                                    {-0.8f, -3.05f},  {-1.15f, -3.05f}, {-0.7f, -3.4f},  {-1.05f, -3.4f}};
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
    rules.deathFx = kit::effect(jumper, kit::effects::stars, {.at = {0, 1, 0}});
    return rules;
}

/// The bots take turns among these many looks.
constexpr int kBotLooks = 4;
/// How much of a bot in the view of the next pair still shows.
constexpr float kBotSeenThrough = 0.35f;

void buildBot(Object& bot, int look) {
    bot.name = "Bot";
    kit::Figure& figure =
        kit::figure(bot, kit::Look::crowd(look % kBotLooks + 1), {.at = kFigureAt, .scale = Vec3(kFigureScale)});
    // Sixteen of them crowd the start, close under the camera: drawn as toys in play are, and without shadows.
    figure.renderer().castsShadow = false;
    figure.renderer().finest = Detail::Medium;
    Bot& rules = dress<Bot>(bot, figure);
    // Its own rules say when it is in the way; it fades in a quarter of a second.
    auto& seeThrough = bot.add<SeeThrough>();
    seeThrough.fadedAlpha = kBotSeenThrough;
    seeThrough.fadeRate = (1 - kBotSeenThrough) / 0.25f;
    rules.seeThrough = seeThrough;
}

}  // namespace

void addJumpers(GameManager& game, Object& root) {
    Object& player = root.addChild("Player", {.at = kPlayerAt});
    kit::Figure& figure = kit::playerFigure(player, {.at = kFigureAt, .scale = Vec3(kFigureScale)});
    auto& rules = dress<Player>(player, figure);
    rules.marker = *figure.object().find("Marker");
    game.player = rules;

    Object& holder = root.addChild("Bots", {.at = kCrowdAt});
    auto& bots = holder.add<Bots>();
    bots.botTemplate = buildBot;
    for (const auto& [x, z] : kCrowdSpots) {
        const Vec3 feet = Vec3(x, kDeckHeight, z) - kCrowdAt;
        bots.spawnPoints.emplace_back(holder.addChild("Spawn", {.at = feet + Vec3(0, 0, kStandBack)}));
    }
}

void addNextPairSign(GameManager& game, Object& root) {
    Object& holder = root.addChild("NextPair");
    auto& sign = holder.add<NextPairSign>();
    sign.player = game.player;
    sign.bridge = game.bridge;
    // White, where the player's own marker is yellow: these say where to tap, that one which toy is the player's.
    constexpr float kArrowHeight = 0.45f;
    sign.left = kit::addMarker(holder, kArrowHeight, palette::white);
    sign.right = kit::addMarker(holder, kArrowHeight, palette::white);
    // Grey, ring and arrow, while the player is in the air: the next pair, not open yet.
    const Colour waiting = Colour::hex(0x8c93a8);
    for (Ref<Object>* sign : {&sign.waitingLeft, &sign.waitingRight}) {
        Object& marker = kit::addMarker(holder, kArrowHeight, waiting);
        marker.find("Ring")->get<MeshRenderer>()->tint = waiting;
        *sign = marker;
    }
}

void addCamera(GameManager& game, Object& root) {
    Object& eye = root.addChild("Camera", {.at = {0.45f, kDeckHeight + 3, -5.1f}, .turn = {30, 0, 0}});
    eye.tag = Camera::kMainTag;
    game.camera = eye.add<Camera>({.fieldOfView = 72});
    eye.add<BridgeCamera>().target = game.player->object();
    game.player->mainCamera = game.camera;
}

}  // namespace funfair::glass_bridge
