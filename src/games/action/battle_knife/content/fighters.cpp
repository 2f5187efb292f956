#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/battle_knife/content/parts.h"
#include "games/action/battle_knife/reset_state.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/marker.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"

namespace funfair::battle_knife {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
namespace props = kit::props;

/// The camera frames the whole arena from high up; at this size a toy, its knife and its face still read.
constexpr float kFigureScale = 1.4f;
constexpr float kKnifeScale = 1.7f;
/// The middle of the knife, from its grip, so that it spins about its middle.
constexpr float kKnifeMiddle = 0.45f;
constexpr float kCorkSpeed = 32;

/// The player walks, throws and winds up faster, but the bots see a little further and wider: a bot is beaten by
/// coming at it from its blind side, and a player who waits for them to come is soon hit.
constexpr float kPlayerSpeed = 5.5f;
constexpr float kBotSpeed = 3.2f;
constexpr float kPlayerAttackRate = 0.7f;
constexpr float kBotAttackRate = 1.6f;
constexpr float kPlayerKnifeSpeed = 20;
constexpr float kBotKnifeSpeed = 13;
/// The player must come closer to throw than a bot that looks their way: waiting for them does not win.
constexpr float kPlayerRange = 9;
constexpr float kBotRange = 10.5f;
/// Half the angle of what a walking bot sees.
constexpr float kBotView = 50;
constexpr float kPlayerThrowSeconds = 0.6f;
constexpr float kBotThrowSeconds = 1.7f;

constexpr kit::Head kPlayerHeads[] = {kit::Head::Rabbit, kit::Head::Bear, kit::Head::Cat, kit::Head::Fox};
const kit::Look kBotLooks[] = {
    {kit::Head::Bear, palette::sky, kit::Outfit::None, kit::Hair::None, kit::Hat::Cap},
    {kit::Head::Cat, palette::sun, kit::Outfit::None, kit::Hair::Tuft, kit::Hat::None},
    {kit::Head::Dog, palette::violet, kit::Outfit::None, kit::Hair::None, kit::Hat::Party},
    {kit::Head::Frog, palette::grass, kit::Outfit::None, kit::Hair::None, kit::Hat::Propeller},
};

/// What each model can play. The locomotion state gives the fighter back its feet when an attack is over. A bot winds
/// up slowly, which gives away its throw.
void addStates(kit::Figure& figure, FighterModel& handle, int model, bool isPlayer) {
    ResetState{kInteracting, false}.attachTo(figure.movesBy("speed", "Locomotion"));
    figure.addStates({{"Die", clips::death(model)}, {"Victory", clips::cheer()}});
    const Callback<> letGo{&handle, &FighterModel::throwKnife};
    figure.addAction("ThrowKnife", clips::toss())
        .lasting(isPlayer ? kPlayerThrowSeconds : kBotThrowSeconds)
        .on("impact", letGo);
    figure.addAction("PistolShoot", clips::shoot()).on("impact", letGo);
}

Template modelOf(kit::Look look, int model, bool isPlayer) {
    return [look, model, isPlayer](Object& root) {
        root.name = "Model";
        auto& handle = root.add<FighterModel>();
        kit::Figure& figure = kit::figure(root, look, {.scale = Vec3(kFigureScale)});
        addStates(figure, handle, model, isPlayer);
        handle.animator = figure.animator();
        handle.hand = figure.hand();
        if (!isPlayer) return;
        root.add<kit::PlayersToy>(look);
        kit::addMarker(root);
        handle.gun = kit::prop(figure.hand(), props::corkGun);
        handle.gun->setActive(false);
    };
}

void buildKnife(Object& root, Colour colour, float speed) {
    root.name = "Knife";
    auto& knife = root.add<Projectile>();
    knife.mesh = root.addChild("Spin");
    kit::prop(*knife.mesh, props::foamKnife,
              {.at = {0, 0, -kKnifeMiddle}, .scale = kKnifeScale, .colour = colour, .castsShadow = false});
    knife.heldPosition = {0, 0, kKnifeMiddle};
    knife.speed = speed;
    knife.collider = root.add<BoxCollider>({.size = {0.5f, 0.6f, 1.1f}, .trigger = true});
    knife.stopped = kit::effect(root, effects::hit, {.scale = 0.6f, .colour = colour});
}

void buildCork(Object& root) {
    root.name = "Cork";
    auto& cork = root.add<Projectile>();
    cork.mesh = root.addChild("Spin");
    kit::prop(*cork.mesh, props::cork, {.scale = 2, .castsShadow = false});
    kit::effect(*cork.mesh, effects::shotTrail, {.playOnEnable = true});
    cork.heldPosition = {0, 0.16f, 0.7f};
    cork.isBullet = true;
    cork.speed = kCorkSpeed;
    cork.collider = root.add<BoxCollider>({.size = {0.6f, 0.6f, 0.9f}, .trigger = true});
    cork.stopped = kit::effect(root, effects::hit, {.scale = 0.5f});
}

Object& addGroundCheck(Object& object) {
    return object.addChild("GroundCheck", {.at = {0, 0.3f, 0}});
}

/// What the player and the bots share.
void fitOut(Fighter& fighter, Colour knifeColour, float knifeSpeed) {
    Object& object = fighter.object();
    fighter.characterController = object.add<CharacterController>();
    fighter.audioSource = object.add<AudioSource>();
    fighter.sounds = kit::audioClips(
        {{"KnifeHit", "hit"}, {"Throwing", "throw"}, {"gun_rifle_shot_04", "cork"}, {"ShieldBreak", "shield_break"}});
    fighter.deathFx = kit::effect(object, effects::stars, {.at = {0, 1, 0}});
    fighter.explosion = kit::effect(object, effects::shatter, {.at = {0, 1, 0}});
    fighter.shield = kit::shield(object);
    fighter.knife = [knifeColour, knifeSpeed](Object& root) { buildKnife(root, knifeColour, knifeSpeed); };
    fighter.bullet = buildCork;
}

/// A flat arrowhead on the ground, a little way out from the player's feet, big enough to read as pointing at the
/// nearest fighter when that one is off the screen.
Object& addArrow(Object& parent) {
    Object& arrow = parent.addChild("Arrow", {.at = {0, 0.06f, 0}});
    const MeshPtr head = kit::model("knife arrow", [](kit::Model& m) {
        const kit::Outline chevron{{0, 0.9f}, {-0.7f, 0}, {0, 0.3f}, {0.7f, 0}};
        m.extrusion(chevron, 0.08f, palette::sun, 0.02f).turned(90, 0, 0).at(0, 0, 1.3f).glowing(0.5f);
    });
    arrow.addChild("Head").add<MeshRenderer>({.mesh = head, .castsShadow = false});
    arrow.setActive(false);
    return arrow;
}

}  // namespace

Player& addPlayer(Object& root) {
    Object& object = root.addChild("Player");
    auto& player = object.add<Player>();
    fitOut(player, palette::coral, kPlayerKnifeSpeed);
    for (int i = 0; i < std::ssize(kPlayerHeads); ++i) {
        kit::Look look = kit::Look::player();
        look.head = kPlayerHeads[i];
        player.models.push_back(modelOf(look, i, true));
    }
    player.speed = kPlayerSpeed;
    player.attackSeconds = kPlayerAttackRate;
    player.reach = kPlayerRange;
    addThrowRing(object, player, kPlayerRange);
    player.arrow = addArrow(object);
    player.groundCheck = addGroundCheck(object);
    player.groundLayer = LayerMask{kGroundLayer};
    return player;
}

void buildBot(Object& root) {
    root.name = "Bot";
    auto& bot = root.add<Bot>();
    fitOut(bot, palette::sky, kBotKnifeSpeed);
    for (int i = 0; i < std::ssize(kBotLooks); ++i) bot.models.push_back(modelOf(kBotLooks[i], i, false));
    bot.speed = kBotSpeed;
    bot.attackSeconds = kBotAttackRate;
    bot.reach = kBotRange;
    bot.viewHalfAngle = kBotView;
    addSightMarks(root, bot, kBotRange, kBotView);
    bot.groundCheck = addGroundCheck(root);
    bot.groundLayer = LayerMask{kGroundLayer};
}

void addThrower(Object& parent, int model, const Pose& pose) {
    const kit::Look look = model == 0 ? kit::Look{} : kBotLooks[model % std::ssize(kBotLooks)];
    kit::Figure& figure = kit::figure(parent, look, pose);
    figure.blinks = false;
    figure.addStates({{"Throw", clips::toss()}});
    kit::prop(figure.hand(), props::foamKnife,
              {.scale = kKnifeScale, .colour = model == 0 ? palette::coral : palette::sky});
}

}  // namespace funfair::battle_knife
