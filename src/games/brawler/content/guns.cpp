/*
 * Builds the guns, their shots and the pooled effects of the game from code. One table row per
 * GunMode gives a gun's model, colours, numbers and spawn angles; addGunResources registers a
 * template for each row under its weaponPath, and buildGun turns the row into a Gun, an Aka or a
 * GunItems. gunLook reads the same table for the model and colour alone. The paint and heart
 * effects play when they are enabled and switch off when done, so one object can serve again.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/effects.h"
#include "games/brawler/projectiles.h"
#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"

namespace funfair::brawler {
namespace {

namespace effects = kit::effects;
namespace props = kit::props;

/// What a gun looks like and how it fires.
struct GunKind {
    GunMode mode;
    const kit::Prop& model;
    Colour colour;
    float damage;
    float speed;
    float fireRate;
    /// The yaw of each spawn point; three or more converge on the target.
    std::vector<float> spread;
    Colour shotColour;
    std::string_view sound;
    /// The laser, or a gun with a time limit.
    bool isLaser = false;
    bool isTimed = false;
};

// The rows stand in the order of GunMode, because gunLook uses the mode as the index. A new mode
// needs its row at the same position as in the enum; the assertion below catches a missing row,
// but not two that are swapped.
const GunKind kGuns[] = {
    {GunMode::Pistol, props::corkGun, palette::sky, 1, 24, 0.32f, {0}, palette::sun, "cork"},
    {GunMode::Aka, props::blaster, palette::violet, 0.6f, 0, 0.05f, {0}, palette::pink, "zap", true},
    {GunMode::Aka47, props::corkGun, palette::coral, 1, 14, 0.9f, {0}, palette::coral, "cork"},
    {GunMode::Sniper, props::blaster, palette::orange, 1.6f, 30, 0.38f, {0}, palette::sun, "shot"},
    {GunMode::Gattling, props::blaster, palette::leaf, 0.7f, 26, 0.14f, {0}, palette::grass, "cork"},
    {GunMode::Shotgun, props::corkGun, palette::coral, 1, 12, 1.2f, {-12, 12}, palette::coral, "cannon"},
    {GunMode::AG_043, props::blaster, palette::blue, 1, 26, 0.24f, {-4, 4}, palette::sky, "shot"},
    {GunMode::Bennelli, props::blaster, palette::sun, 0.9f, 22, 0.5f, {-14, 0, 14}, palette::orange, "cannon"},
    {GunMode::Circle, props::corkGun, palette::pink, 0.8f, 22, 0.4f, {-20, -7, 7, 20}, palette::pink, "cork"},
    {GunMode::GunKnife, props::foamKnife, palette::coral, 1.2f, 20, 0.3f, {-6, 6}, palette::coral, "throw"},
    {GunMode::Laze, props::blaster, palette::sky, 2, 36, 0.5f, {0}, palette::sky, "zap"},
    {GunMode::Poison, props::blaster, palette::grass, 1, 16, 1.6f, {0}, palette::grass, "puff"},
    {GunMode::Shotgun2, props::corkGun, palette::violet, 1, 12, 1.4f, {-18, 0, 18}, palette::violet, "cannon"},
    {GunMode::PoisonPlayer,
     props::blaster,
     palette::grass,
     1.4f,
     26,
     0.16f,
     {-5, 5},
     palette::grass,
     "puff",
     false,
     true},
    {GunMode::Rectangle,
     props::blaster,
     palette::sun,
     1.2f,
     26,
     0.2f,
     {-16, -5, 5, 16},
     palette::sun,
     "cork",
     false,
     true},
    {GunMode::Shorty,
     props::corkGun,
     palette::orange,
     2.2f,
     24,
     0.3f,
     {-10, 0, 10},
     palette::orange,
     "cannon",
     false,
     true},
    {GunMode::ChickLow, props::corkGun, palette::pink, 1, 28, 0.1f, {0}, palette::pink, "cork", false, true},
};
static_assert(std::size(kGuns) == static_cast<std::size_t>(GunMode::Count));

// Applied to the model and to the muzzle point alike, so that the two stay together: 0.55 forward
// becomes 0.605.
constexpr float kGunScale = 1.1f;
/// The muzzle, from the grip.
const Vec3 kMuzzle(0, 0.14f, 0.55f);

// The body is kinematic and weightless, so forces do not bend its path. It is swept because the
// ball is only 0.44 across while the speeds in the table go up to 36.
void buildShot(Object& root, Colour colour) {
    root.tag = "Bullet";
    auto& bullet = root.add<BulletController>();
    bullet.speed = 20;
    root.add<SphereCollider>({.radius = 0.22f, .trigger = true});
    root.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    // Tipping the cork by 90 degrees about x turns its own y axis to point along z, the gun's
    // forward axis.
    kit::prop(root, props::cork, {.scale = 1.6f, .colour = colour, .castsShadow = false}).setLocalEuler({90, 0, 0});
}

/// The poison cloud where a lobbed flask lands: it hurts whoever walks in, for two seconds.
void buildPoisonCloud(Object& root) {
    root.name = "Poison";
    root.setLayer(Layer::ignoreRays());
    // The centre is 0.6 up, so at floor level the cloud reaches about 1.26 rather than the full
    // 1.4.
    root.add<SphereCollider>({.radius = 1.4f, .centre = {0, 0.6f, 0}, .trigger = true});
    root.add<ToxicBombDamageOverTime>();
    kit::addEffect(root, effects::smoke, {.scale = 1.2f, .colour = palette::grass, .playOnEnable = true});
    kit::effect(root, effects::splash, {.scale = 0.9f, .colour = palette::grass, .playOnEnable = true});
}

/// The flask that the poison gun lobs.
constexpr float kFlaskMass = 1.4f;

// Unlike buildShot, this leaves the body to physics and gives it a mass, so the flask comes down
// in an arc. poisonExplo holds the builder of the cloud.
void buildPoisonFlask(Object& root) {
    root.name = "Flask";
    auto& flask = root.add<BulletAddForce>();
    flask.poisonExplo = buildPoisonCloud;
    root.add<SphereCollider>({.radius = 0.3f, .trigger = true});
    // Heavy enough that the push of a throw at the flame's reach of 20 comes down there.
    flask.rb = root.add<Rigidbody>({.mass = kFlaskMass, .swept = true});
    kit::prop(root, props::ball, {.scale = 0.5f, .colour = palette::grass, .castsShadow = false});
}

// Adds exactly one gun component, of the kind that the row's flags ask for, and keeps it as a Gun
// pointer so that the shared settings below are written once. isLaser is tested first, so it wins
// over isTimed if a row sets both.
void buildGun(Object& root, const GunKind& kind) {
    Gun* gun = nullptr;
    if (kind.isLaser) {
        auto& laser = root.add<Aka>();
        Object& beam = root.addChild("Beam");
        laser.lineRenderer = beam.add<LineRenderer>({.width = 0.16f, .colour = kind.shotColour});
        beam.setActive(false);
        gun = &laser;
    } else if (kind.isTimed) {
        gun = &root.add<GunItems>();
    } else {
        gun = &root.add<Gun>();
    }
    gun->damage = kind.damage;
    gun->speedBullet = kind.speed;
    gun->fireRate = kind.fireRate;
    gun->shotSound = kit::audioClip(kind.sound);
    kit::prop(root, kind.model, {.scale = kGunScale, .colour = kind.colour, .castsShadow = false});
    Object& muzzle = root.addChild("Muzzle", {.at = kMuzzle * kGunScale});
    gun->muzzleflash.emplace_back(kit::effect(muzzle, effects::muzzlePuff, {.scale = 0.5f, .colour = kind.shotColour}));
    // Each yaw makes its own child of the muzzle: {-14, 0, 14} gives three spawn points, 14
    // degrees apart.
    for (const float yaw : kind.spread)
        gun->projectileSpawn.emplace_back(muzzle.addChild("Spawn", {.turn = {0, yaw, 0}}));
    // The laser has its beam in place of shots, so it gets no bullet prefab.
    if (kind.isLaser) return;
    const Colour colour = kind.shotColour;
    if (kind.mode == GunMode::Poison) gun->bulletAddForcePrefab = {"brawler/Shot/PoisonFlask", buildPoisonFlask};
    // The name includes the mode because the colour is built into the shot, and modes with
    // different colours must not share one name. The builder keeps its own copy of the colour.
    gun->bulletPrefab = {"brawler/Shot/" + std::string(nameOf(kind.mode)),
                         [colour](Object& shot) { buildShot(shot, colour); }};
}

/// Paint in a pool on the floor, which dries away.
kit::Effect::Layers describePaintPool(Colour colour) {
    // The source has no height, so the six particles start in a flat disc.
    return {{.facing = ParticleFacing::Emitter,
             .burst = 6,
             .source = ParticleSource::Ball,
             .extent = {0.5f, 0, 0.5f},
             .life = 5,
             .size = {0.5f, 1.1f},
             .turn = {0, 360},
             .colours = {colour, colour.lighter(0.2f)},
             .sizeOverLife = kit::bits::kLast}};
}
const kit::Effect kPaintPool{"Paint pool", palette::pink, describePaintPool};

void buildPooledEffect(Object& root, const kit::Effect& kind, Colour colour, float scale = 1) {
    root.add<Explosion>();
    kit::addEffect(root, kind,
                   {.scale = scale, .colour = colour, .playOnEnable = true, .whenDone = WhenDone::Deactivate});
}

}  // namespace

// The mode has to be below GunMode::Count, as the index is not checked.
GunLook gunLook(GunMode mode) {
    const GunKind& kind = kGuns[static_cast<int>(mode)];
    return {kind.model, kind.colour};
}

void addGunResources() {
    for (const GunKind& kind : kGuns) {
        // The builder can hold the row by reference because kGuns lives as long as the program.
        resources::addTemplate(weaponPath(kind.mode), [&kind](Object& root) { buildGun(root, kind); });
    }
}

Pooled paintSplash() {
    return {"brawler/PaintSplash", [](Object& root) { buildPooledEffect(root, effects::splash, palette::pink, 0.6f); }};
}

// The six coins start inactive, so none shows until something switches it on. The suitcases in the
// maps use this same pooled effect.
Pooled coinBurst() {
    return {"brawler/CoinBurst", [](Object& root) {
                root.add<FXD_Money>();
                for (int i = 0; i < 6; ++i) {
                    Object& coin = kit::prop(root, props::coin, {.scale = 0.9f, .castsShadow = false});
                    coin.name = "Coin";
                    coin.setActive(false);
                }
            }};
}

void fillFactory(CreateController& factory) {
    factory.bloodSplash = paintSplash();
    factory.bloodDecal = {"brawler/PaintPool",
                          [](Object& root) { buildPooledEffect(root, kPaintPool, palette::violet.lighter(0.2f)); }};
    factory.fxMoney = coinBurst();
    factory.fxHealth = {"brawler/Healing",
                        [](Object& root) { buildPooledEffect(root, effects::hearts, palette::pink); }};
}

}  // namespace funfair::brawler
