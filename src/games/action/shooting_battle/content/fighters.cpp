/*
 * Assembles the toys, cannons and balls from kit parts and wires each component's references to
 * them. A fighter's component goes on the outer object and its figure on a child called Model;
 * dress then fills in the controller, ragdoll and animator, which the fighter's own code uses
 * without checking. Cannons are handed over as build functions, and each cannon in turn holds
 * buildBall as the template of what it fires. The models for the menu card share these meshes and
 * looks but get no fighter, cannon or ball component.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/shooting_battle/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"
#include "shell/content/ragdoll.h"

namespace funfair::shooting_battle {
namespace {

namespace clips = kit::clips;
namespace props = kit::props;

constexpr float kPlayerSpeed = 7;
constexpr float kBotSpeed = 4.5f;
constexpr float kBotRefresh = 0.35f;
/// The ragdoll's bodies are heavy enough that the knock of a ball topples a toy rather than throws it away.
constexpr float kLimbMass = 14;

// A ball needs about 1.1 seconds for the 38.5 units from its slot to the middle. In that time a
// bot covers about 5 units and the player, at full stick, 7.7, so these speeds together set how
// hard dodging is.
constexpr float kBallSpeed = 35;
constexpr float kBallRadius = 0.5f;
/// How far the ball sits ahead of the cannon's foot, at its muzzle.
constexpr float kMuzzle = 1.4f;
constexpr float kCannonScale = 1.5f;

const kit::Look kBotLooks[] = {
    {kit::Head::Bear, palette::sky, kit::Outfit::None, kit::Hair::None, kit::Hat::Cap},
    {kit::Head::Cat, palette::sun, kit::Outfit::None, kit::Hair::Tuft, kit::Hat::None},
    {kit::Head::Frog, palette::grass, kit::Outfit::None, kit::Hair::None, kit::Hat::Propeller},
};

/// The model, its states and its ragdoll.
void dress(Fighter& fighter, kit::Figure& figure, int number) {
    fighter.controller = fighter.object().add<CharacterController>();
    // The fighters write this parameter by name, 1 while moving and 0 in idle, so the name must
    // match theirs.
    figure.movesBy("Speed");
    figure.addStates({{"Dance", clips::dance(number)}});
    Ragdoll& ragdoll = shell::addRagdoll(figure);
    for (const Ref<Rigidbody>& body : ragdoll.bodies) body->setMass(kLimbMass);
    fighter.ragdoll = ragdoll;
    fighter.animator = figure.animator();
}

MeshPtr ballMesh() {
    return kit::model("shooting battle ball", [](kit::Model& m) {
        m.ball(kBallRadius, Colour::hex(0x4a4468));
        m.ball(kBallRadius * 0.3f, palette::white).at(-0.12f, 0.16f, -0.2f).glowing(0.3f);
    });
}

void buildBall(Object& root) {
    root.name = "Ball";
    // The tag and the layer have different readers: ballOf knows a hit by the tag, while
    // BotFighter::decide searches the layer. Without the first a ball would fell nobody, and
    // without the second the bots would not see it coming.
    root.tag = kBulletTag;
    root.setLayer(kBulletLayer);
    auto& ball = root.add<Ball>();
    ball.speed = kBallSpeed;
    root.add<MeshRenderer>({.mesh = ballMesh()});
    kit::effect(root, kit::effects::shotTrail, {.scale = 1.6f, .playOnEnable = true});
    // A trigger reports the touch without pushing the fighter. Its radius of 0.55 reaches slightly
    // past the visible 0.5.
    ball.collider = root.add<SphereCollider>({.radius = kBallRadius + 0.05f, .trigger = true});
}

}  // namespace

MeshPtr aimStripe() {
    return kit::model("shooting battle aim", [](kit::Model& m) {
        // The 77 units between opposite slots are split into 26 steps of about 2.96, each a dash
        // of 1.7 and a gap of about 1.26. The first dash is centred half a step out, so the stripe
        // starts at its parent and runs along the parent's forward axis.
        constexpr int kDashes = 26;
        constexpr float kLength = 2 * kSlotRadius;
        m.block({0.9f, 0.02f, 1.7f}, palette::coral, 0)
            .at(0, 0, kLength / kDashes / 2)
            .repeated(kDashes, {.at = {0, 0, kLength / kDashes}})
            .glowing(0.4f);
    });
}

namespace {

/// The kinds of cannon. Only the second is fired; the first is a plainer one kept for the same slots.
void buildCannon(Object& root, Colour colour) {
    root.name = "Cannon";
    auto& cannon = root.add<Cannon>();
    cannon.body = root.addChild("Body");
    kit::prop(*cannon.body, props::cannon, {.colour = colour});
    // The body stays hidden until the cannon's turn. The scale is kept on the component because
    // the body grows to it from nothing, whereas addCannonModel shows the full size at once.
    cannon.body->setActive(false);
    cannon.scale = kCannonScale;
    cannon.muzzle = root.addChild("Muzzle", {.at = {0, kChestHeight, kMuzzle}});
    cannon.ballTemplate = buildBall;
    cannon.audioSource = kit::sound(root, "cannon");
    cannon.aimLine = kit::place(root, "Aim", aimStripe(), {.at = {0, 0.05f, 0}});
}

}  // namespace

PlayerFighter& addPlayer(Object& parent) {
    Object& object = parent.addChild("Player");
    auto& player = object.add<PlayerFighter>();
    kit::Figure& figure = kit::playerFigure(object.addChild("Model"));
    dress(player, figure, 0);
    player.speed = kPlayerSpeed;
    return player;
}

BotFighter& addBot(Object& parent, int number, Vec3 at) {
    Object& object = parent.addChild("Bot", {.at = at});
    auto& bot = object.add<BotFighter>();
    kit::Figure& figure = kit::figure(object.addChild("Model"), kBotLooks[number % std::ssize(kBotLooks)]);
    // Dance 0 is the player's, so bot 0 takes dance 1.
    dress(bot, figure, number + 1);
    bot.speed = kBotSpeed;
    bot.decideSeconds = kBotRefresh;
    return bot;
}

std::vector<Template> cannonTemplates() {
    return {[](Object& root) { buildCannon(root, palette::blue); },
            [](Object& root) { buildCannon(root, palette::coral); }};
}

Object& addCannonModel(Object& parent, const Pose& pose) {
    Object& cannon = parent.addChild("Cannon", pose);
    kit::prop(cannon, props::cannon, {.scale = kCannonScale, .colour = palette::coral});
    return cannon;
}

Object& addBallModel(Object& parent, Vec3 at) {
    Object& ball = parent.addChild("Ball", {.at = at});
    ball.add<MeshRenderer>({.mesh = ballMesh()});
    return ball;
}

// Numbers here run one ahead of the bots': 0 is the player, and 1 wears the first bot look, the
// same as bot 0.
void addPoser(Object& parent, int number, const Pose& pose) {
    kit::Figure& figure =
        number == 0 ? kit::playerFigure(parent, pose) : kit::figure(parent, kBotLooks[(number - 1) % 3], pose);
    figure.blinks = false;
    figure.addStates({{"Idle", number == 0 ? clips::run() : clips::cheer()}});
}

}  // namespace funfair::shooting_battle
