/*
 * Builds the enemies that wait on the road and places them in a road module. The zombie, creeper
 * and jumper builders are not run here but given as templates to a spawner or a jump row, which
 * make the enemies later. They share roadBody for layer and trigger volume, and the zombie and
 * creeper also share the blast they leave on death. addRoadEnemy and addJumpers turn a plan's
 * entries into these spawners.
 */
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/road_enemies.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "kit/effects/effect.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"

namespace funfair::crowd_runner {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
using kit::Head;

/// How near the crowd must come for each to notice it.
constexpr float kZombieSight = 3.5f;
constexpr float kCreeperSight = 5;
/// A jumper leaps from beside the road; the crowd's own pace brings it under the landing.
constexpr float kJumperBody = 0.7f;
constexpr float kJumpLead = 27;
constexpr float kJumpLength = 10;

// Starts as soon as it is enabled and destroys itself when done, so whoever spawns it has nothing
// to clean up.
void blast(Object& root) {
    kit::addEffect(root, effects::explosion, {.playOnEnable = true, .whenDone = WhenDone::Destroy});
}

// One sphere serves two ends: with a sight radius it notices the crowd from afar, and with
// kJumperBody it is just the jumper's own body.
void roadBody(Object& root, float sight) {
    root.setLayer(kRoadLayer);
    root.add<SphereCollider>({.radius = sight, .centre = {0, 0.8f, 0}, .trigger = true});
}

void buildZombie(Object& root) {
    root.name = "Zombie";
    auto& zombie = root.add<Zombie>();
    zombie.speed = 4;
    zombie.attackRange = 1.4f;
    zombie.deathFx = blast;
    roadBody(root, kZombieSight);
    kit::Figure& figure =
        kit::figure(root, {.head = Head::Frog, .colour = Colour::hex(0x8fb07a), .outfit = kit::Outfit::Burglar},
                    {.scale = Vec3(1.2f)});
    figure.movesBy("MoveAmount", "Idle", clips::walk());
    figure.addStates({{"Attack", clips::slam()}});
    zombie.animator = figure.animator();
}

void buildCreeper(Object& root) {
    root.name = "Creeper";
    auto& creeper = root.add<Creeper>();
    creeper.speed = 4;
    creeper.kIncreSpeed = 30;
    creeper.attackRange = 1.2f;
    creeper.layerTarget = LayerMask{kRunnerLayer};
    creeper.deathFx = blast;
    roadBody(root, kCreeperSight);
    kit::Figure& figure = kit::figure(root, {.head = Head::Chick, .colour = palette::leaf}, {.scale = Vec3(1.1f)});
    figure.movesBy("MoveAmount", "Idle", clips::run());
    // As it roars it lobs the bomb from its hand at the member it runs for.
    auto& moments = figure.object().add<EnemyRoadAnimationEvent>();
    moments.enemyRoad = creeper;
    // Hung from the hand, so that the bomb follows the arm through the clip until it is thrown.
    Object& bomb = figure.hand().addChild("Bomb");
    kit::effect(bomb, effects::fire, {.at = {0, 0.3f, 0}, .scale = 0.2f});
    kit::prop(bomb, kit::props::bomb, {.scale = 0.35f, .castsShadow = false});
    moments.bomb = bomb;
    // The throw is tied to the clip's "impact" moment and not to a timer, so it stays in step with
    // the arm if the clip's speed changes.
    figure.animator().addState("Attack", clips::roar()).on("impact", {&moments, &EnemyRoadAnimationEvent::throwBomb});
    creeper.animator = figure.animator();
    creeper.render = figure.renderer();
}

void buildJumper(Object& root) {
    root.name = "Jumper";
    auto& jumper = root.add<EnemyJump>();
    root.add<ObstacleCollider>();
    roadBody(root, kJumperBody);
    // Red and white, since it hurts.
    Object& model = root.addChild("Model");
    kit::Figure& figure =
        kit::figure(model, {.head = Head::Pig, .colour = Colour::hex(0xf4eee8), .outfit = kit::Outfit::Clown});
    figure.renderer().tint = Colour::hex(0xff6a6a);
    Animator& animator = figure.animator();
    animator.addBlend("Standing", "Idle", {{1, clips::idle(0)}, {2, clips::idle(1)}});
    animator.setDefaultState("Standing");
    figure.addStates({{"Jump", clips::jump()}});
    jumper.animator = animator;
    jumper.model = model;
    jumper.fx = kit::effect(root, effects::dust, {.at = {0, 0.3f, 0}});
}

}  // namespace

void addRoadEnemy(Object& module, const RoadEnemy& plan) {
    auto& spawner =
        module.addChild("EnemySpawner", {.at = {plan.x, 0, plan.z}, .turn = {0, 180, 0}}).add<EnemySpawner>();
    spawner.enemyOnRoads = {buildZombie, buildCreeper};
    // An index into the list above, so the two lines must change together: 0 is the zombie, 1 the
    // creeper. A kind other than Creeper falls to the zombie.
    spawner.enemyID = plan.kind == RoadEnemy::Creeper ? 1 : 0;
}

void addJumpers(Object& module, const JumperRow& plan) {
    // The row stands on the road ahead, and leaps back to where the crowd will be when the crowd passes its volume.
    Object& row = module.addChild("EnemyJumpSwap", {.at = {0, 0, plan.z}});
    row.setLayer(kRoadLayer);
    auto& swap = row.add<EnemyJumpSwap>();
    swap.countSwap = plan.count;
    swap.enemyJump = buildJumper;
    swap.endPosition = row.addChild("PosEnd", {.at = {0, 0, kJumpLength}});
    // The crowd comes from the +z side. It meets this volume at 37, with the landing point at 10
    // and the row at 0, so it has 27 left to run to the landing while the jumpers leap. Changing
    // kJumpLead or the crowd's pace shifts that timing.
    row.add<BoxCollider>({.size = {kRoadWidth, 4, 1}, .centre = {0, 2, kJumpLength + kJumpLead}, .trigger = true});
}

}  // namespace funfair::crowd_runner
