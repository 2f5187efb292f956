/*
 * Builds the moving cast of the road game: the player's runners, the chasers, the darts and guns,
 * and the runners' portraits. The build functions turn an empty root object into a finished
 * character or shot, and the functions at the end wrap them as templates, pool kinds or named
 * resources, so the building is left to whoever calls the wrapped function. Components are wired
 * to one another as they are added, which fixes much of the order inside a builder. The list of
 * runner looks is shared by index between runnerKinds and the portraits.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/props.h"

namespace funfair::crowd_runner {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
using kit::Head;

// The order counts twice: runnerKinds makes even entries melee and odd ones rangers, so Bear, Dog
// and Fox are melee, and portrait i shows entry i. Moving an entry changes its fighting type and
// its portrait number together.
constexpr kit::Look kRunnerLooks[] = {
    {.head = Head::Bear, .colour = palette::sky},   {.head = Head::Cat, .colour = palette::sun},
    {.head = Head::Dog, .colour = palette::violet}, {.head = Head::Rabbit, .colour = palette::grass},
    {.head = Head::Fox, .colour = palette::orange}, {.head = Head::Unicorn, .colour = palette::pink},
};

// `size` scales the figure and the radius of the kill sphere, while the box around the chaser's
// body is the same for the three grades.
struct ChaserGrade {
    kit::Look look;
    float health;
    float speed;
    float size;
};

/// Red and white, since they hurt; the higher grades are larger and take more darts.
const ChaserGrade kGrades[] = {
    {{.head = Head::Mouse, .colour = Colour::hex(0xf4eee8)}, 2, 14, 1},
    {{.head = Head::Pig, .colour = Colour::hex(0xff8a8a)}, 4, 15, 1.15f},
    {{.head = Head::Panda, .colour = Colour::hex(0xf4eee8)}, 5, 16, 1.35f},
};

/// A foam dart of a few faces, since a crowd keeps dozens in the air.
MeshPtr dartMesh() {
    return kit::model("crowd_runner/dart", [](kit::Model& m) {
        // The body reaches from z -0.325 to 0.225 and the tip from 0.21 to 0.35, so the two
        // overlap slightly and show no gap.
        m.box({0.12f, 0.12f, 0.55f}, palette::blue, 0.02f).at(0, 0, -0.05f);
        m.box({0.16f, 0.16f, 0.14f}, palette::coral, 0.04f).at(0, 0, 0.28f);
    });
}

void addRunnerClips(kit::Figure& figure) {
    Animator& animator = figure.animator();
    // Run sits at both -1 and 1, so that going from idle to either far end, aiming at -2 or
    // walking at 2, passes through running.
    animator.addBlend(
        "Locomotion", "MoveAmount",
        {{-2, clips::aim()}, {-1, clips::run()}, {0, clips::idle()}, {1, clips::run()}, {2, clips::walk()}});
    animator.setDefaultState("Locomotion");
    figure.addStates({{"Attack", clips::punch()}});
    figure.addAction("Jump", clips::jump());
}

// The figure has to exist before its clips are added and before dressFighter is given it, and the
// fighter before both dressFighter and the animator handle.
void buildRunner(Object& root, const kit::Look& look, ChessType type) {
    root.name = "Runner";
    root.setLayer(kRunnerLayer);
    auto& runner = root.add<AllyRunner>();
    runner.fighter = root.add<AllyCharacter>();
    runner.allyShooter = root.add<AllyShooter>();
    root.add<Rigidbody>({.kinematic = true, .gravity = false});
    // Centred at half its height, the capsule spans 0 to 1.6, so the root's origin is at the
    // runner's feet.
    runner.characterController = root.add<CapsuleCollider>({.radius = 0.4f, .height = 1.6f, .centre = {0, 0.8f, 0}});

    kit::Figure& figure = kit::figure(root, look);
    // Sixty of them stand a long way below the camera.
    figure.renderer().finest = Detail::Far;
    addRunnerClips(figure);
    // On a normal road the runners walk onto the battle's grid and fight there.
    dressFighter(root, *runner.fighter, figure, type, palette::grass);
    // Runner and fighter share one handle. It is copied after dressFighter has had the fighter, so
    // that a handle set there is carried over.
    runner.animatorHandle = runner.fighter->animatorHandle;

    // A child of its own, since it needs another layer than the body: the physics settings keep
    // runners apart from runners, but not runners from the road layer. Its radius of 1.6 reaches
    // 1.2 beyond the body's 0.4.
    Object& gather = root.addChild("Gatherer");
    gather.setLayer(kRoadLayer);
    gather.add<SphereCollider>({.radius = 1.6f, .centre = {0, 0.8f, 0}, .trigger = true});
    runner.gatherer = gather.add<AllyGatherer>();
}

// The chaser component sits on the outer object, while body, figure and volumes hang under the
// child "Root", which carries the chaser layer.
void buildChaser(Object& root, const ChaserGrade& grade) {
    root.name = "Chaser";
    auto& chaser = root.add<EnemyChaser>();
    chaser.healthPoint = grade.health;
    chaser.templateSpeed = grade.speed;
    chaser.hitFx = hitEffect();

    Object& model = root.addChild("Root");
    model.setLayer(kChaserLayer);
    chaser.Root = model;
    model.add<Rigidbody>({.kinematic = true, .gravity = false});
    model.add<BoxCollider>({.size = {1.3f, 3, 1.2f}, .centre = {0, 1.5f, 0}, .trigger = true});
    model.add<ChaserCollider>().enemyChaser = chaser;

    kit::Figure& figure = kit::figure(model, grade.look, {.scale = Vec3(grade.size)});
    figure.movesBy("MoveAmount", "Run");
    figure.addStates({{"Dead1", clips::death(0)},
                      {"Dead2", clips::death(1)},
                      {"Dead3", clips::death(2)},
                      {"Falling1", clips::fall()},
                      {"Falling2", clips::fall()}});
    chaser.animator = figure.animator();
    chaser.skin = figure.renderer();
    chaser.matStart = grade.look.colour;

    Object& kill = model.addChild("Kill");
    // The grade's size is applied by hand here, because the scale above is given to the figure and
    // not to `model`. It makes radii of 0.55, about 0.63 and about 0.74.
    kill.add<SphereCollider>({.radius = 0.55f * grade.size, .centre = {0, 0.8f, 0}, .trigger = true});
    chaser.triggerKill = kill.add<TriggerKill>();
}

void buildDart(Object& root) {
    root.name = "Dart";
    root.setLayer(kShotLayer);
    auto& dart = root.add<Arrow>();
    // Swept, since a small fast body could otherwise pass through a volume between two physics
    // steps.
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    dart.collider = root.add<SphereCollider>({.radius = 0.3f, .trigger = true});
    dart.display = root.addChild("Display");
    dart.display->add<MeshRenderer>({.mesh = dartMesh(), .castsShadow = false});
}

const PoolKind& dartKind() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid and the guns share one kind.
    static const PoolKind kind{pools::kProjectile, "Dart", buildDart};
    return kind;
}

/// `muzzle` is where it fires from, and `hand` where it is seen from there.
template <class Gun>
void addGun(std::string name, const kit::Prop& look, float size, Vec3 muzzle, Vec3 hand) {
    // The look is held by reference while the rest is copied, so the prop passed in must live as
    // long as the template does.
    resources::addTemplate(kGunPath + name, [name, &look, size, muzzle, hand](Object& root) {
        root.name = name;
        root.setLocalPosition(muzzle);
        auto& gun = root.add<Gun>();
        gun.weaponName = name;
        gun.projectile = dartKind();
        kit::prop(root, look, {.at = hand, .scale = size, .castsShadow = false}).get<MeshRenderer>()->finest =
            Detail::Far;
    });
}

}  // namespace

std::vector<Template> runnerKinds() {
    std::vector<Template> kinds;
    for (int i = 0; i < std::ssize(kRunnerLooks); ++i) {
        const kit::Look look = kRunnerLooks[i];
        const ChessType type = i % 2 == 0 ? ChessType::Melee : ChessType::Ranger;
        // Look and type are captured by value, since the template is called after the loop's
        // variables are gone.
        kinds.emplace_back([look, type](Object& root) { buildRunner(root, look, type); });
    }
    return kinds;
}

std::vector<PoolKind> chaserGrades() {
    std::vector<PoolKind> grades;
    for (int i = 0; i < std::ssize(kGrades); ++i) {
        // Capturing the index is enough, as kGrades lives as long as the program. The pools are
        // named Chaser1 to Chaser3, from the weakest grade up.
        grades.push_back(
            {pools::kCharacter, fmt::format("Chaser{}", i + 1), [i](Object& root) { buildChaser(root, kGrades[i]); }});
    }
    return grades;
}

PoolKind hitEffect() {
    return {pools::kFx, "Hit", [](Object& root) { kit::effect(root, effects::hit, {.colour = palette::sun}); }};
}

void addCastResources() {
    // The guns stand where they fire from, high over the crowd; what is seen of them is at the hand.
    const Vec3 hand(0.27f, 0.95f, 0.4f);
    const Vec3 high(0.17f, 3.5f, 1);
    // The look is placed relative to the muzzle, so `hand - high` is (0.1, -2.55, -0.6) and brings
    // it back to the hand. The other two fire from the hand itself and need no offset.
    addGun<AK47>("AK47", kit::props::blaster, 0.9f, high, hand - high);
    addGun<CrossBow>("CrossBow", kit::props::corkGun, 0.9f, hand, Vec3(0));
    addGun<Shotgun>("Shotgun", kit::props::cannon, 0.3f, hand, Vec3(0));
    for (int i = 0; i < std::ssize(kRunnerLooks); ++i) {
        const kit::Look look = kRunnerLooks[i];
        sprites::add(fmt::format("crowd_runner/PlayerSkill/{}", i), Texture::portrait(256, 256, [look](Object& root) {
                         // At 180 degrees it would face the camera squarely; the further 15 show
                         // it slightly from the side. Blinking is off so that the picture can't
                         // catch closed eyes.
                         kit::figure(root, look, {.turn = {0, 195, 0}}).blinks = false;
                         // Its top is above the bunny's long ears: the camera's tilt lowers it by 0.7 at the figure.
                         root.addChild("Camera", {.at = {0, 1.55f, -5}, .turn = {8, 0, 0}})
                             .add<Camera>({.orthographic = true,
                                           .orthographicSize = 1.15f,
                                           .backdrop = Backdrop::Colour,
                                           .background = colours::clear});
                     }));
    }
}

}  // namespace funfair::crowd_runner
