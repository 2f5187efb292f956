/*
 * Builds the enemies, bosses, chest and player, along with the shots that enemies throw. A letter
 * is looked up in one table and yields a template; that template calls a shared fitting function,
 * which adds body, agent, controller, figure and health bar from a row of stats, and then adds
 * what is special to the kind. Shots and bursts are templates too, stored in the controllers and
 * run later, when something is thrown or lands. Figures must exist before hands, animators or
 * animation events are asked of them, so the fitting step comes first in each builder.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/brawler/afterimage.h"
#include "games/brawler/bosses.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/effects.h"
#include "games/brawler/joystick.h"
#include "games/brawler/projectiles.h"
#include "games/brawler/shop.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/props.h"
#include "kit/widgets/hud.h"

namespace funfair::brawler {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
namespace props = kit::props;
using kit::Hat;
using kit::Head;
using kit::Outfit;

// Half of this is also the height of the capsule's centre, which keeps its foot on the floor when
// the height changes.
constexpr float kEnemyReach = 3.6f;
const Vec3 kBarAbove(0, 2.35f, 0);

/// What every kind of enemy is given, and how it differs.
struct Kind {
    // Matched when a cover figure is picked. The table of templates further down repeats the
    // letter by hand, so the two must be changed together.
    char symbol;
    std::string name;
    kit::Look look;
    // May be null, for a kind with empty hands.
    const kit::Prop* held;
    float health;
    float speed;
    // A distance, not an angle: it becomes `fovDistance`, the reach of the target search.
    float fov;
    float damage;
    float attackDelay;
};

// The numbers after the held toy are health, speed, fov, damage and attack delay, in that order.
// Here that is 3 health, speed 1.2, reach 9, damage 1 and no delay. They are positional, so a
// swapped pair still compiles.
const Kind kKnife{'k', "Knife", {Head::Fox, palette::orange, Outfit::Burglar}, &props::foamKnife, 3, 1.2f, 9, 1, 0};
const Kind kTanker{'t', "Tanker", {Head::Elephant, palette::violet, Outfit::Guard}, &props::mallet, 9, 1.6f, 9, 2, 0};
const Kind kGrab{'g', "Grab", {Head::Frog, palette::grass, Outfit::Sport}, nullptr, 4, 1.5f, 9, 1, 1.6f};
const Kind kBonus{
    'x', "Kamikaze", {Head::Pig, palette::pink, Outfit::Clown, kit::Hair::None, Hat::Party}, nullptr, 2, 2.6f, 9, 2, 0};
const Kind kBomb{'b',     "Bomber", {Head::Mouse, palette::blue, Outfit::Dungarees, kit::Hair::None, Hat::Cap},
                 nullptr, 4,        2.4f,
                 9,       1,        1.6f};
// Its own damage is 0; the burst of its bombs brings its own damage of 1 instead.
const Kind kDoctor{'d', "Doctor", {Head::Panda, palette::white, Outfit::Tuxedo}, nullptr, 4, 2.4f, 9, 0, 1.8f};
// Speed 0 goes to the agent as well, so the turret stays where it is put.
const Kind kShooter{
    's', "Turret", {Head::Bear, palette::sun, Outfit::Guard, kit::Hair::None, Hat::Cap}, nullptr, 5, 0, 10, 1, 0};
const Kind kNova{'n', "Rover", {Head::Cat, palette::sky, Outfit::Astronaut}, nullptr, 5, 3.5f, 10, 1, 0};
const Kind kCharge{'c', "Charger", {Head::Dog, palette::coral.darker(0.25f), Outfit::Hero}, nullptr, 6, 9, 9, 1, 0};

// Each kind made by `fitOut` gets all of these, whether or not its controller plays them.
// Controllers find animations by these names, so a rename has to be made on both sides.
void addStates(kit::Figure& figure) {
    figure.addStates({{"Run", clips::run()}, {"Die", clips::death(1)}});
    figure.addAction("Attack", clips::slash());
    figure.addAction("StandAttack", clips::slam());
    figure.addAction("Shot", clips::shoot());
}

/// The body, figure and bar that every enemy has.
template <std::derived_from<EnemyController> T>
T& fitOut(Object& root, const Kind& kind) {
    root.name = kind.name;
    root.setLayer(kEnemyLayer);
    // Tall enough that the aim, which runs at a height of 3, meets it before anything else.
    root.add<CapsuleCollider>(
        {.radius = 0.55f, .height = kEnemyReach, .centre = {0, kEnemyReach / 2, 0}, .trigger = true});
    root.add<NavAgent>({.speed = kind.speed, .radius = 0.45f});
    // The collider and the agent are already on the object when the controller joins it.
    // `colliderObj` and `pathfinder` are not filled in here.
    auto& enemy = root.add<T>();
    enemy.maxValue = kind.health;
    enemy.speedMovement = kind.speed;
    enemy.fovDistance = kind.fov;
    enemy.damage = kind.damage;
    enemy.timeDelayAttack = kind.attackDelay;
    enemy.knockBackForce = 0.7f;
    enemy.targetMask = LayerMask{kPlayerLayer};
    // Only walls block sight. A chest stands on the prop layer, so an enemy still sees the player
    // behind one.
    enemy.obstacleMask = LayerMask{kWallLayer};
    // The figure has to come before the animator and the hand, which are both taken from it.
    kit::Figure& figure = kit::figure(root, kind.look);
    addStates(figure);
    enemy.animator = figure.animator();
    if (kind.held) kit::prop(figure.hand(), *kind.held, {.scale = 1.4f, .colour = palette::coral});
    enemy.healthImg = kit::worldBar(root, kBarAbove, 1.1f, palette::coral);
    return enemy;
}

// Call it only after `fitOut`, which makes the figure. Inactive objects are searched too, so it
// also works on a root that is not switched on yet.
Ref<Object> handOf(Object& root) {
    return root.getInChildren<kit::Figure>(Search::IncludeInactive)->hand();
}

/// Muzzles at the chest, fanned out by these yaws.
std::vector<Ref<Object>> muzzles(Object& root, std::initializer_list<float> yaws) {
    // One point for each yaw, in the order given and all at the same spot. The yaws -12 and 12
    // give two lines of fire 24 degrees apart.
    std::vector<Ref<Object>> points;
    for (const float yaw : yaws)
        points.emplace_back(root.addChild("Muzzle", {.at = {0, 1.1f, 0.7f}, .turn = {0, yaw, 0}}));
    return points;
}

/// A burst of paint that hurts the player once, if it is near enough.
void buildBlast(Object& root, float radius, float damage, Colour colour) {
    root.name = "Blast";
    root.setLayer(Layer::ignoreRays());
    kit::addEffect(root, effects::explosion, {.colour = colour, .playOnEnable = true});
    // The splash grows with the radius that hurts: radius 1.5 shows at scale 1, and radius 0.8 at
    // about 0.53.
    kit::effect(root, effects::splash, {.scale = radius / 1.5f, .colour = colour, .playOnEnable = true});
    // With no damage the burst is only for show. It gets no collider and no `Blast`, so it has to
    // arrange its own removal here.
    if (damage <= 0) {
        root.destroy(1.5f);
        return;
    }
    // Raised to 0.8 so that the sphere is centred on a standing body rather than on the floor.
    root.add<SphereCollider>({.radius = radius, .centre = {0, 0.8f, 0}, .trigger = true});
    auto& blast = root.add<Blast>();
    blast.damage = damage;
    blast.life = 1.2f;
}

void buildThrown(Object& root, Colour colour, Template burst) {
    root.name = "Bomb";
    root.setLayer(kEnemyShotLayer);
    auto& bomb = root.add<BulletBomb2>();
    // The burst is kept as a template and not built yet; it becomes an object only when the bomb
    // calls for it.
    bomb.bombExplosion = std::move(burst);
    root.add<SphereCollider>({.radius = 0.35f, .trigger = true});
    // Kinematic and without gravity, so the bomb's own script decides its path. Being swept, it is
    // tested along the way between steps and not just at the end of each.
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    // Only this child turns. Spinning the root would turn the bomb's own axes along with its look.
    Object& spin = root.addChild("Spin");
    kit::prop(spin, props::ball, {.at = {0, -0.3f, 0}, .scale = 0.7f, .colour = colour, .castsShadow = false});
    // Relative, linear and incremental together make an even spin without a jump at the loop: 360
    // degrees in half a second, or two turns a second.
    tween::rotateLocal(spin, {360, 0, 0}, 0.5f, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
}

void buildKnife(Object& root) {
    fitOut<EnemyKnifeController>(root, kKnife);
}

void buildTanker(Object& root) {
    auto& tanker = fitOut<EnemyTankerController>(root, kTanker);
    // Scales the root after fitting, so the figure, the mallet and the health bar all grow by a
    // quarter.
    tanker.object().setLocalScale(1.25f);
    tanker.timeBetweenAttacks = 1.4f;
}

void buildGrab(Object& root) {
    fitOut<EnemyGrabController>(root, kGrab);
}

void buildBonus(Object& root) {
    auto& kamikaze = fitOut<EnemyBonusController>(root, kBonus);
    // Radius 1.5 with damage 2, so this burst does hurt; the damage is set here and not read from
    // the row of stats.
    kamikaze.bombExplosion = [](Object& burst) { buildBlast(burst, 1.5f, 2, palette::pink); };
    // Tied to the root rather than to a hand, so the arms' animation does not swing it.
    kit::prop(root, props::balloon, {.at = {0.4f, 1.2f, -0.2f}, .scale = 0.8f, .colour = palette::coral});
}

// `T` must have `minDistance`, `attackPosition` and `bombObj`, since both throwing kinds are set
// up through the same lines.
template <class T>
void buildThrower(Object& root, const Kind& kind, bool isDoctor) {
    auto& thrower = fitOut<T>(root, kind);
    // Below the search reach of 9, which leaves a band from 6.5 to 9 where the player is seen but
    // not yet that near.
    thrower.minDistance = 6.5f;
    thrower.attackPosition = root.addChild("Hand", {.at = {0.3f, 1.4f, 0.6f}});
    // The doctor's green bomb leaves a burst of radius 1.6 with damage 1. The other's dark bomb
    // leaves one of radius 1 with damage 0, which is paint only.
    if (isDoctor) {
        thrower.bombObj = [](Object& bomb) {
            buildThrown(bomb, palette::grass, [](Object& burst) { buildBlast(burst, 1.6f, 1, palette::grass); });
        };
    } else {
        thrower.bombObj = [](Object& bomb) {
            buildThrown(bomb, palette::ink, [](Object& burst) { buildBlast(burst, 1, 0, palette::orange); });
        };
    }
}

void buildShooter(Object& root) {
    auto& turret = fitOut<EnemyShooterController>(root, kShooter);
    // A single muzzle, straight ahead.
    turret.positionAttack = muzzles(root, {0});
    turret.isKnockBack = false;
    auto& holder = root.add<WeaponShooter>();
    holder.gunMode = GunMode::Aka47;
    // The gun hangs from the figure's hand and so moves with the arm, while the muzzles are
    // children of the root and stay level.
    holder.gun = handOf(root);
    kit::prop(root, props::drum, {.scale = 0.9f, .colour = palette::sun});
}

void buildNova(Object& root) {
    auto& rover = fitOut<EnemyNova>(root, kNova);
    rover.positionAttack = muzzles(root, {-12, 12});
    // Opposite corners of a rectangle 8 wide and 6 deep, centred on the rover and given in its own
    // axes.
    rover.minPosLocal = root.addChild("Corner", {.at = {-4, 0, -3}});
    rover.maxPosLocal = root.addChild("Corner", {.at = {4, 0, 3}});
    auto& holder = root.add<WeaponNovaEnemy>();
    holder.gunMode = GunMode::Shotgun;
    holder.gun = handOf(root);
}

void buildCharge(Object& root) {
    auto& charger = fitOut<EnemyCharge>(root, kCharge);
    // Walls and props both count for this mask, while the `obstacleMask` from the fitting step
    // still holds walls alone.
    charger.layerMask = LayerMask{kWallLayer, kPropLayer};
    charger.timeRotate = 0.9f;
    charger.dashRange = 9;
    charger.isKnockBack = false;
    // A second trigger in front of the body, with the tag that marks it as an enemy. Its layer is
    // skipped by rays, so an aim ray goes on to the body's capsule instead of stopping at the
    // spikes.
    Object& spikes = root.addChild("Spikes");
    spikes.tag = "Enemy";
    spikes.setLayer(Layer::ignoreRays());
    spikes.add<SphereCollider>({.radius = 0.75f, .centre = {0, 0.8f, 0.2f}, .trigger = true});
    // The sign mirrors one sword into two: -1 puts it at x -0.35 turned by -20, and 1 at x 0.35
    // turned by 20.
    for (const float side : {-1.0f, 1.0f}) {
        kit::prop(spikes, props::foamSword,
                  {.at = {side * 0.35f, 0.9f, 0.2f}, .yaw = side * 20, .colour = palette::white});
    }
}

/// What every boss is given, and how it differs.
struct BossKind {
    // Chooses the figure for `addBossFigure`, and for the two knife bosses also the names of their
    // animations.
    char symbol;
    std::string name;
    kit::Boss figure;
    float health;
    float speed;
    float fov;
    float damage;
    float attackDelay;
    /// For a boss that shares its figure with another.
    std::optional<Colour> fur = {};
};

/// A boss stands this much smaller than the kit's, so that the aim, at a height of 3, still meets its body.
constexpr float kBossScale = 0.62f;
constexpr float kBossReach = 3.8f;
// Less the capsule's radius of 0.9, this leaves 0.3 between the boss's edge and the player's
// centre. They touch only while the player's body is wider than that, so change these numbers
// together.
constexpr float kBossStopsShort = 1.2f;
const Vec3 kBossBarAbove(0, 3.1f, 0);

// The numbers are health, speed, fov, damage and attack delay: here 30 health, speed 0, reach 14,
// damage 1 and a delay of 1 second.
const BossKind kBossNova{'N', "Boss Nova", kit::Boss::Clank, 30, 0, 14, 1, 1};
const BossKind kBossKnife{'K', "Boss Knife", kit::Boss::Patches, 40, 3.2f, 14, 1, 2.2f};
const BossKind kBossWolverine{'W', "Boss Wolverine", kit::Boss::Chomper, 48, 3.6f, 14, 1, 2};
const BossKind kBossBomber{'B', "Boss Bomber", kit::Boss::Jack, 45, 2.6f, 14, 1, 0};
const BossKind kBossSpear{'P', "Boss Spear", kit::Boss::Plume, 50, 3, 14, 1, 2};
const BossKind kBossGolem{'L', "Boss Golem", kit::Boss::Rubble, 55, 1.2f, 14, 1, 2.4f};
const BossKind kBossFlame{'F', "Boss Flame", kit::Boss::Ember, 55, 2.8f, 14, 1, 1};
const BossKind kBossMagic{'M', "Boss Magic", kit::Boss::Hoot, 55, 0, 14, 1, 2.6f};
/// Its speed is the seconds of each running leg.
const BossKind kBossNinja{'J', "Boss Ninja", kit::Boss::Sheets, 50, 1.3f, 14, 1, 0, palette::violet};
const BossKind kBossNovaSuper{'U', "Boss Nova Super", kit::Boss::Zoom, 60, 7, 14, 1, 1};

/// The body, figure, bar and muzzle that every boss has.
template <std::derived_from<Boss> T>
T& fitOutBoss(Object& root, const BossKind& kind) {
    root.name = kind.name;
    root.setLayer(kEnemyLayer);
    root.add<CapsuleCollider>(
        {.radius = 0.9f, .height = kBossReach, .centre = {0, kBossReach / 2, 0}, .trigger = true});
    // It stops just short of the player, still touching it, rather than standing on it, where the player neither
    // shows nor aims past its own body.
    root.add<NavAgent>({.speed = kind.speed, .stoppingDistance = kBossStopsShort, .radius = 0.7f});
    auto& boss = root.add<T>();
    boss.maxValue = kind.health;
    boss.speedMovement = kind.speed;
    boss.fovDistance = kind.fov;
    boss.damage = kind.damage;
    boss.timeDelayAttack = kind.attackDelay;
    boss.targetMask = LayerMask{kPlayerLayer};
    boss.obstacleMask = LayerMask{kWallLayer};
    // The figure is shrunk through this child, so the capsule, the bar and the throwing points on
    // the root keep the sizes written for them.
    Object& body = root.addChild("Body");
    body.setLocalScale(kBossScale);
    kit::Figure& figure = kit::boss(body, kind.figure);
    // A boss without a fur colour keeps the kit's own tint.
    if (kind.fur) figure.renderer().tint = *kind.fur;
    // Running and running while attacking share one clip under two names. Attacks are not added
    // here, unlike for ordinary enemies: each boss's builder adds those it needs.
    figure.addStates({{"Run", clips::run()}, {"RunAttack", clips::run()}, {"Die", clips::death(1)}});
    boss.animator = figure.animator();
    boss.healthImg = kit::worldBar(root, kBossBarAbove, 2, palette::coral);
    return boss;
}

/// A spinning knife of foam, or a claw, that flies straight ahead.
void buildBossKnifeShot(Object& root, const kit::Prop& look, Colour colour) {
    // The shot's speed and spin are fixed; only the toy and its colour differ between the two
    // bosses that throw it.
    root.name = "Knife";
    root.setLayer(kEnemyShotLayer);
    auto& shot = root.add<BulletMagic1>();
    shot.speed = 9;
    root.add<SphereCollider>({.radius = 0.35f, .trigger = true});
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    Object& spin = root.addChild("Spin");
    kit::prop(spin, look, {.yaw = 90, .scale = 1.3f, .colour = colour, .castsShadow = false});
    // 720 degrees in half a second, four turns a second, on the child alone so that the flight
    // direction on the root stays put.
    tween::rotateLocal(spin, {0, 720, 0}, 0.5f, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
}

// Needs `fitOutBoss` to have run, as the result is dereferenced at once.
kit::Figure& figureOf(Object& root) {
    return *root.getInChildren<kit::Figure>(Search::IncludeInactive);
}

/// A ball of paint that flies straight ahead: the magic boss's bolts and the flame boss's flames.
void buildBolt(Object& root, Colour colour, float speed) {
    root.name = "Bolt";
    root.setLayer(kEnemyShotLayer);
    auto& shot = root.add<BulletMagic1>();
    shot.speed = speed;
    // The colour is captured by value, because the burst is built long after this function has
    // returned. Damage 0 makes that burst paint only.
    shot.impactPrefab = [colour](Object& burst) { buildBlast(burst, 0.8f, 0, colour); };
    root.add<SphereCollider>({.radius = 0.35f, .trigger = true});
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    kit::prop(root, props::ball, {.at = {0, -0.25f, 0}, .scale = 0.55f, .colour = colour, .castsShadow = false});
    kit::effect(root, effects::sparkle, {.scale = 0.6f, .colour = colour, .playOnEnable = true});
}

/// A gun held at the chest, so that its volleys fly level, whatever the arms do.
template <class Holder>
Holder& holdGun(Object& root, GunMode mode) {
    auto& holder = root.add<Holder>();
    holder.gunMode = mode;
    // A child of the root and not of the hand, which is what keeps it steady.
    holder.gun = root.addChild("Grip", {.at = {0.35f, 1.4f, 0.8f}});
    return holder;
}

void buildNovaBoss(Object& root) {
    fitOutBoss<BossNova>(root, kBossNova);
    kit::Figure& figure = figureOf(root);
    figure.addAction("Shot", clips::shoot());
    holdGun<WeaponNova>(root, GunMode::Shotgun2);
}

void buildNovaSuperBoss(Object& root) {
    auto& boss = fitOutBoss<BossNovaSuper>(root, kBossNovaSuper);
    figureOf(root).addAction("Shot", clips::shoot());
    holdGun<WeaponNovaSuper>(root, GunMode::Circle);
    boss.isKnockBack = false;
}

void buildBomberBoss(Object& root) {
    auto& boss = fitOutBoss<BossBomber>(root, kBossBomber);
    // The attack loops, so each round of 1.3 seconds reaches the toss's "impact" once and throws
    // one bomb. The pace of the throws follows from that length, not from the row's attack delay,
    // which is 0.
    figureOf(root)
        .animator()
        .addState("Attack", clips::toss())
        .looping()
        .lasting(1.3f)
        .on("impact", {&boss, &BossBomber::createBomb});
    boss.attackPosition = root.addChild("Throw", {.at = {0.3f, 2, 0.8f}});
    // Runs for each new bomb and captures nothing, so it does not depend on the boss still being
    // there.
    boss.bombObj = [](Object& bomb) {
        bomb.name = "Bomb";
        bomb.setLayer(kEnemyShotLayer);
        auto& thrown = bomb.add<BulletBomb>();
        thrown.speed = 7;
        thrown.rise = 3;
        thrown.bombExplosion = [](Object& burst) { buildBlast(burst, 1.6f, 1, palette::orange); };
        bomb.add<SphereCollider>({.radius = 0.35f, .trigger = true});
        bomb.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
        kit::prop(bomb, props::ball,
                  {.at = {0, -0.3f, 0}, .scale = 0.7f, .colour = palette::ink, .castsShadow = false});
    };
}

void buildFlameBoss(Object& root) {
    auto& boss = fitOutBoss<BossFlame>(root, kBossFlame);
    // The flame leaves on the clip's "impact", not at the start of the action, so shortening or
    // swapping the clip also shifts the shot.
    figureOf(root).addAction("Attack", clips::toss()).on("impact", {&boss, &BossFlame::shotAddForce});
    boss.attackPosition = root.addChild("Mouth", {.at = {0, 1.6f, 0.9f}});
    boss.flameBullet = [](Object& flame) { buildBolt(flame, palette::orange, 11); };
    // A second weapon beside the thrown flames: the bolts come from `attackPosition`, the poison
    // from this grip.
    holdGun<WeaponPoison>(root, GunMode::Poison);
}

// The root only marks the place and hurts nobody. The warning lies on the floor there, and the
// rock, the one part with a collider, starts 9 above it.
void buildMeteor(Object& root) {
    root.name = "Meteor";
    root.setLayer(Layer::ignoreRays());
    auto& meteor = root.add<BulletMagic2>();
    meteor.speed = 0.45f;
    Object& circle = root.addChild("Warning", {.at = {0, 0.04f, 0}});
    // The painted disc has a radius of 1.05 and the rock's trigger 0.9, so the warning covers a
    // little more floor than the rock itself does.
    const MeshPtr ring = kit::model("brawler warning ring", [](kit::Model& m) {
        m.torus(1.1f, 0.08f, palette::coral).scaled(1, 0.2f, 1).glowing(0.6f);
        m.cylinder(1.05f, 0.02f, palette::coral.lighter(0.3f));
    });
    circle.add<MeshRenderer>({.mesh = ring, .castsShadow = false});
    meteor.warningCircle = circle;
    Object& rock = root.addChild("Rock", {.at = {0, 9, 0}});
    rock.setLayer(kEnemyShotLayer);
    rock.add<SphereCollider>({.radius = 0.9f, .centre = {0, 0.6f, 0}, .trigger = true});
    rock.add<Rigidbody>({.kinematic = true, .gravity = false});
    // The collider is on the rock but the logic is on the root, so this link leads from the one to
    // the other.
    rock.add<MeteorBody>().meteor = meteor;
    kit::prop(rock, props::rock, {.scale = 0.9f, .colour = palette::violet});
    meteor.thienThach = rock;
}

void buildMagicBoss(Object& root) {
    auto& boss = fitOutBoss<BossMagic>(root, kBossMagic);
    kit::Figure& figure = figureOf(root);
    // The first and third attacks release something on their "impact"; the second has no event, so
    // its effect cannot come from the clip.
    figure.addAction("Attack1", clips::toss()).on("impact", {&boss, &BossMagic::createBomb});
    figure.addAction("Attack2", clips::roar());
    figure.addAction("Attack3", clips::slam()).on("impact", {&boss, &BossMagic::createBomb3});
    boss.attackPosition = root.addChild("Wand", {.at = {0.3f, 1.8f, 0.9f}});
    boss.bombObj = [](Object& bolt) { buildBolt(bolt, palette::violet, 8); };
    // A plain function serves as the template here, as it needs no colour or speed.
    boss.meteorObj = buildMeteor;
    boss.isKnockBack = false;
}

void buildGolemBoss(Object& root) {
    auto& boss = fitOutBoss<BossGolem>(root, kBossGolem);
    kit::Figure& figure = figureOf(root);
    // None of these actions carries an event, so the golem's timing has to come from its
    // controller and not from the clips.
    figure.addAction("Skill", clips::roar());
    figure.addAction("Attack0", clips::punch(0));
    figure.addAction("Attack1", clips::punch(1));
    figure.addAction("Attack2", clips::slam());
    boss.dashFx = kit::effect(root, effects::dust, {.at = {0, 0.3f, 0}, .scale = 1.4f});
}

void buildSpearBoss(Object& root) {
    fitOutBoss<BossSpear>(root, kBossSpear);
    kit::Figure& figure = figureOf(root);
    figure.addAction("Attack", clips::slash());
    // Hung from the hand, so the slash carries the spear and its tip along without any code of its
    // own.
    Object& spear = figure.hand().addChild("Spear");
    kit::prop(spear, props::foamSword, {.scale = 2.6f, .colour = palette::sun});
    // The tip hurts whoever it touches; the stab only swings it.
    Object& tip = spear.addChild("Tip", {.at = {0, 0, 1.6f}});
    tip.tag = "Enemy";
    tip.setLayer(Layer::ignoreRays());
    // From 1.6 ahead with radius 1.1, it covers 0.5 to 2.7 along the spear. Those are the hand's
    // units, which the figure's scale of 0.62 shrinks in the world.
    tip.add<SphereCollider>({.radius = 1.1f, .trigger = true});
}

void buildDart(Object& root) {
    root.name = "Dart";
    root.tag = "Bullet";
    auto& dart = root.add<Darts>();
    dart.speed = 16;
    root.add<SphereCollider>({.radius = 0.25f, .trigger = true});
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    // Lays the toy along the flight by turning the prop only, so the dart's root keeps its forward
    // direction.
    kit::prop(root, props::dart, {.scale = 1.5f, .colour = palette::violet, .castsShadow = false})
        .setLocalEuler({90, 0, 0});
}

void buildNinjaBoss(Object& root) {
    auto& boss = fitOutBoss<BossNinja>(root, kBossNinja);
    kit::Figure& figure = figureOf(root);
    figure.addStates({{"Dash", clips::roll()}});
    // The trigger "atk" starts the throw, the clip's "impact" calls `attack`, and then the
    // animator goes back by itself. The darts therefore leave in the middle of the movement.
    figure.animator()
        .addState("Throw", clips::toss())
        .onTrigger("atk")
        .thenReturn(0.1f)
        .on("impact", {&boss, &BossNinja::attack});
    boss.positionAttack = muzzles(root, {-15, 0, 15});
    // Lifts the shared muzzles to the height of this larger body. Only the position is replaced,
    // so the yaws of -15, 0 and 15 remain and the three darts fan out from one point.
    for (const Ref<Object>& muzzle : boss.positionAttack) muzzle->setLocalPosition({0, 1.6f, 0.9f});
    boss.dartPrefab = {"brawler/Shot/Dart", buildDart};
    boss.timeDash = 0.45f;
    boss.dashFx = kit::effect(root, effects::speedTrail, {.at = {0, 1, 0}, .colour = palette::violet});
    boss.isKnockBack = false;
}

template <std::derived_from<BossKnife> T>
void buildKnifeBoss(Object& root, const BossKind& kind, const kit::Prop& knife, Colour colour) {
    auto& boss = fitOutBoss<T>(root, kind);
    kit::Figure& figure = *root.getInChildren<kit::Figure>(Search::IncludeInactive);
    // The two bosses name their moves differently: the slash is "Attack" for 'K' and "Attack2" for
    // 'W', the throw "Sword" and "Attack1". Only the throw has an event that releases a knife.
    figure.addAction(kind.symbol == 'K' ? "Attack" : "Attack2", clips::slash());
    figure.addAction(kind.symbol == 'K' ? "Sword" : "Attack1", clips::toss())
        .on("impact", {&boss, &BossKnife::throwKnife});
    kit::prop(figure.hand(), knife, {.scale = 1.6f, .colour = colour});
    boss.attackPosition = root.addChild("Throw", {.at = {0, 1.3f, 0.9f}});
    // The knife is captured by reference and read at each throw, so callers must pass a prop that
    // outlives the boss, as the kit's own props do; a temporary would dangle. The colour is
    // copied.
    boss.bullet = [&knife, colour](Object& shot) { buildBossKnifeShot(shot, knife, colour); };
}

// Case matters: capitals are bosses and small letters ordinary enemies, so 'N' is Boss Nova and
// 'n' the Rover. The first match wins, so a letter used twice would hide the later entry.
const std::pair<char, Template> kEnemies[] = {
    {'N', buildNovaBoss},
    {'B', buildBomberBoss},
    {'P', buildSpearBoss},
    {'L', buildGolemBoss},
    {'F', buildFlameBoss},
    {'M', buildMagicBoss},
    {'J', buildNinjaBoss},
    {'U', buildNovaSuperBoss},
    {'K', [](Object& root) { buildKnifeBoss<BossKnife>(root, kBossKnife, props::foamKnife, palette::coral); }},
    {'W', [](Object& root) { buildKnifeBoss<BossWolverine>(root, kBossWolverine, props::foamSword, palette::sky); }},
    {'k', buildKnife},
    {'t', buildTanker},
    {'g', buildGrab},
    {'x', buildBonus},
    {'b', [](Object& root) { buildThrower<EnemyBombController>(root, kBomb, false); }},
    {'d', [](Object& root) { buildThrower<EnemyDoctorController>(root, kDoctor, true); }},
    {'s', buildShooter},
    {'n', buildNova},
    {'c', buildCharge},
};

/// A flat arrowhead round the player's feet that points at the nearest enemy.
Object& addArrow(Object& parent) {
    // Turning this object swings the head round the feet, because the head is modelled ahead of
    // the centre. It starts hidden and waits to be switched on.
    Object& arrow = parent.addChild("Arrow", {.at = {0, 0.06f, 0}});
    const MeshPtr head = kit::model("brawler arrow", [](kit::Model& m) {
        const kit::Outline chevron{{0, 0.9f}, {-0.7f, 0}, {0, 0.3f}, {0.7f, 0}};
        // The outline is drawn upright, then laid flat so that its point faces forward, and only
        // then moved out by 1.4, which puts the point 2.3 from the centre. Moved first, it would
        // be turned away from that place.
        m.extrusion(chevron, 0.08f, palette::sun, 0.02f).turned(90, 0, 0).at(0, 0, 1.4f).glowing(0.5f);
    });
    arrow.addChild("Head").add<MeshRenderer>({.mesh = head, .castsShadow = false});
    arrow.setActive(false);
    return arrow;
}

/// The ring under the player's feet while it plays.
Object& addArea(Object& parent) {
    // At 0.04 it lies just under the arrow's 0.06, so the two flat shapes do not share a plane.
    Object& area = parent.addChild("Area", {.at = {0, 0.04f, 0}});
    const MeshPtr ring = kit::model(
        "brawler ring", [](kit::Model& m) { m.torus(0.85f, 0.07f, palette::white).scaled(1, 0.3f, 1).glowing(0.4f); });
    area.add<MeshRenderer>({.mesh = ring, .castsShadow = false});
    return area;
}

}  // namespace

// Gives null for a letter not in the table, so check before use. The pointer leads into a static
// table and stays good for the whole run.
const Template* enemyOf(char symbol) {
    for (const auto& [letter, build] : kEnemies) {
        if (letter == symbol) return &build;
    }
    return nullptr;
}

void buildChest(Object& root) {
    root.name = "Chest";
    root.setLayer(kPropLayer);
    root.add<BoxCollider>({.size = {1.2f, 1, 1}, .centre = {0, 0.5f, 0}, .trigger = true});
    auto& chest = root.add<EnemyChest>();
    chest.coinBurst = coinBurst();
    // The animator goes on this child, so the squash when the chest is hit works below the root,
    // which holds the collider.
    Object& model = root.addChild("Model");
    kit::prop(model, props::chest, {.scale = 1.1f});
    auto& animator = model.add<Animator>();
    animator.addState("Idle", Clip("Idle", 1, Repeat::Loop));
    // A quick squash, wider and lower at its middle key and back to full size at the end, after
    // which the animator returns to idle.
    animator
        .addState("FXD_Vali",
                  Clip("FXD_Vali", 0.25f).scale("", {{0, Vec3(1)}, {0.4f, Vec3(1.2f, 0.85f, 1.2f)}, {1, Vec3(1)}}))
        .thenReturn(0.05f);
    chest.animator = animator;
}

PlayerController& addPlayer(Object& root, Joystick& stick) {
    Object& object = root.addChild("Player", {.at = kPlayerStart});
    object.tag = "Player";
    object.setLayer(kPlayerLayer);
    auto& controller = object.add<CharacterController>();
    // Added but switched off, so the character controller is what moves the player until something
    // enables the agent.
    object.add<NavAgent>({.speed = 4, .radius = 0.4f}).setEnabled(false);
    auto& player = object.add<PlayerController>();
    player.controller = controller;
    player.joystick = stick;
    player.maxValue = 8;
    player.speedMovement = 2.6f;
    player.fovDistance = 11;
    player.defaultFieldOfView = 58;
    // At speed 14 for 0.35 seconds a dash covers at most about 4.9. The roll below lasts 0.4
    // seconds, so the figure finishes just after the movement does.
    player.dashTime = 0.35f;
    player.dashSpeed = 14;
    player.endGameSpeed = 2;
    // The mirror of the enemies' masks: the player looks for the enemy layer, and again only walls
    // stand in the way.
    player.targetMask = LayerMask{kEnemyLayer};
    player.obstacleMask = LayerMask{kWallLayer};
    player.startPosition = kPlayerStart;

    kit::Figure& figure = kit::playerFigure(object);
    // The hat from the brawler's own shop is the only one it wears.
    kit::Look look = kit::Look::player();
    look.hat = Hat::None;
    figure.setLook(look);
    object.add<HatsController>().postionHat = figure.crown().addChild("HatAnchor");
    figure.movesBy("Speed");
    figure.addStates({{"Die", clips::death()}, {"Win", clips::cheer()}});
    figure.addAction("Dash", clips::roll()).lasting(0.4f);
    // Plays on the upper layer, so the arms aim while the legs go on running, for as long as
    // "isLockOn" holds.
    figure.animator().addState("Aim", clips::aim()).onUpperLayer().during("isLockOn");
    player.animator = figure.animator();

    auto& holder = object.add<WeaponPlayer>();
    // Three grips in a fixed order: two on the right hand, then one on the left. The holder tells
    // them apart by position in this list, so keep the order.
    holder.gun = {figure.hand().addChild("Grip"), figure.hand().addChild("GripPair"),
                  figure.leftHand().addChild("GripLeft")};
    player.weaponPlayer = holder;
    player.healthImg = kit::worldBar(object, {0, 2.9f, 0}, 1.3f, palette::grass);
    player.arrowHide = addArrow(object);
    player.areaHint = addArea(object);
    player.dashEffect = kit::effect(object, effects::speedTrail, {.at = {0, 0.8f, 0}, .colour = palette::sky});
    // Comes last because it needs the renderer, the figure and the player, all made above.
    auto& afterimage = object.add<ShurikenBakedMeshEmitter>();
    afterimage.skin = figure.renderer();
    afterimage.pose = figure;
    afterimage.character = player;
    return player;
}

void addBossFigure(Object& parent, char symbol) {
    // A new boss must be added to this list as well as to the template table, or its figure is
    // missing here. An unknown letter adds nothing.
    for (const BossKind* kind : {&kBossNova, &kBossKnife, &kBossWolverine, &kBossBomber, &kBossSpear, &kBossGolem,
                                 &kBossFlame, &kBossMagic, &kBossNinja, &kBossNovaSuper}) {
        if (kind->symbol != symbol) continue;
        // A bare figure at the kit's full size, without the 0.62 that the boss has in play.
        kit::Figure& figure = kit::boss(parent, kind->figure);
        figure.blinks = false;
        if (kind->fur) figure.renderer().tint = *kind->fur;
    }
}

void addCoverEnemy(Object& parent, char symbol, const Pose& pose) {
    // Like the list of bosses, this one is kept by hand beside the template table, and a letter
    // not in it adds nothing.
    const Kind* kinds[] = {&kKnife, &kTanker, &kGrab, &kBonus, &kBomb, &kDoctor, &kShooter, &kNova, &kCharge};
    for (const Kind* kind : kinds) {
        if (kind->symbol != symbol) continue;
        kit::Figure& figure = kit::figure(parent, kind->look, pose);
        figure.blinks = false;
        // The still pose is chosen by the enemy's letter, in place of the moving states used in
        // play.
        figure.addStates({{"Idle", clips::pose(symbol)}});
        if (kind->held) kit::prop(figure.hand(), *kind->held, {.scale = 1.4f, .colour = palette::coral});
    }
}

}  // namespace funfair::brawler
