#include "engine/core/screen.h"
#include "games/action/path_shooter/content/parts.h"
#include "games/action/path_shooter/expiring_effect.h"
#include "games/action/path_shooter/gun.h"
#include "kit/effects/effects.h"
#include "kit/figures/look.h"
#include "kit/places/props.h"

namespace funfair::path_shooter {
namespace {

namespace effects = kit::effects;
using kit::Model;

constexpr float kReloadSeconds = 1.3f;
constexpr float kBlasterScale = 0.15f;
/// Where the barrel of the blaster ends, in the model's axes.
const Vec3 kBarrelTip(0, 0.18f, 0.85f);

/// A sleeve of the player's fur and a white glove, reaching forward from below the view.
void describeArm(Model& m, Colour fur) {
    m.capsule({0.03f, -0.16f, -0.22f}, {0, 0, 0}, 0.016f, fur);
    m.ball({0.021f, 0.019f, 0.025f}, palette::white).at(0, 0.003f, 0.016f);
}

SharedClip sway(std::string name, float seconds, Vec3 reach, Vec3 tilt, Repeat repeat, std::string_view path) {
    const std::string target(path);
    return Clip(std::move(name), seconds, repeat)
        .move(target, {{0, Vec3(0)}, {0.5f, reach}, {1, Vec3(0)}})
        .turn(target, {{0, Vec3(0)}, {0.5f, tilt}, {1, Vec3(0)}});
}

/// Rests, bobs along a run, glides through a hop, and reloads: the same states for the hands and for the blaster.
void addStates(Animator& animator, std::string_view part, const Vec3& reloadDrop, const Vec3& reloadTilt) {
    animator.addState("Idle", sway("Idle", 2.4f, {0, 0.008f, 0}, {1, 0, 0}, Repeat::Loop, part));
    animator
        .addBlend("Run", "IntRun",
                  {{0, sway("Bob", 0.45f, {0.02f, -0.03f, 0}, {4, 0, 3}, Repeat::Loop, part)},
                   {1, sway("Glide", 0.9f, {0, 0.05f, -0.03f}, {-8, 0, 0}, Repeat::Loop, part)}})
        .during("Run");
    const std::string target(part);
    SharedClip reload = Clip("Reload", kReloadSeconds)
                            .move(target, {{0, Vec3(0)}, {0.3f, reloadDrop}, {0.75f, reloadDrop}, {1, Vec3(0)}})
                            .turn(target, {{0, Vec3(0)}, {0.3f, reloadTilt}, {0.75f, reloadTilt}, {1, Vec3(0)}})
                            .mark("reloaded", 0.97f);
    animator.addState("Reload", reload).during("Reload");
}

Gun& addBlaster(Object& eye) {
    Object& hands = eye.addChild("Hands");
    Object& gunObject = hands.addChild("Gun", {.at = {0.078f, -0.15f, 0.42f}, .turn = {0, -16, 0}});
    Object& model = gunObject.addChild("Model");
    kit::prop(model, kit::props::blaster, {.scale = kBlasterScale, .castsShadow = false});
    kit::place(model, "Grip", kit::model("blaster right arm", [](Model& m) { describeArm(m, palette::coral); }),
               {.at = {0, -0.02f, -0.005f}});
    Object& left = hands.addChild("Left");
    kit::place(left, "Arm", kit::model("blaster left arm", [](Model& m) { describeArm(m, palette::coral); }),
               {.at = {0.063f, -0.128f, 0.5f}, .turn = {0, -30, 0}});

    auto& gun = gunObject.add<Gun>();
    gun.style = GunStyle::Automatic;
    gun.magazineSize = 30;
    gun.shotInterval = 0.1f;
    gun.maxRecoil = 0.025f;
    gun.recoilSpeed = 12;
    gun.muzzleFlashes = {kit::effect(model, effects::muzzlePuff, {.at = kBarrelTip * kBlasterScale, .scale = 0.09f})};

    gun.handAnimator = hands.add<Animator>();
    addStates(*gun.handAnimator, "Left", {0.05f, -0.2f, -0.1f}, {30, 0, 0});
    auto& handEvents = hands.add<ReloadEvent>();
    gun.handAnimator->state("Reload").on("reloaded", {&handEvents, &ReloadEvent::finishReload});
    gun.gunAnimator = gunObject.add<Animator>();
    addStates(*gun.gunAnimator, "Model", {-0.04f, -0.06f, -0.05f}, {-25, 0, 40});

    // Shots leave from the middle of the view, so that they go where the crosshair points.
    gun.muzzle = eye.addChild("Muzzle");
    gun.bullet = BulletSettings{
        .damage = 10,
        .wallDecal =
            [](Object& root) {
                kit::addEffect(root, effects::dust, {.scale = 0.25f, .colour = palette::sand, .playOnEnable = true});
                root.add<ExpiringEffect>();
            },
        .bloodEffect =
            [](Object& root) {
                kit::addEffect(root, effects::hit, {.scale = 0.7f, .playOnEnable = true});
                root.add<ExpiringEffect>();
            },
        .ignoreLayer = LayerMask{kDebrisLayer, Layer::ignoreRays()},
    };
    return gun;
}

}  // namespace

/// From the bottom of the view to its top, in degrees.
constexpr float kFieldOfView = 52;
/// How much further the view turns than the finger drags. One to one, a swipe across the portrait screen turned the
/// view about 30 degrees, so toys charging from both sides took three or four swipes to meet; at three times, small
/// aiming drags overshot. At twice, a toy beside the crosshair is met by a drag of half the way to it, and one swipe
/// turns the view about 60 degrees.
constexpr float kTurnPerDrag = 2;

Player& addPlayer(Object& root) {
    Object& object = root.addChild("Player", {.at = {0, kEyeHeight, 0}});
    auto& player = object.add<Player>();
    player.speed = 9;
    // The degrees that a virtual pixel spans at the middle of the portrait screen, times the turn per drag.
    const float halfView = kFieldOfView / 2 * maths::kPi / 180;
    player.lookSpeed = kTurnPerDrag * 2 * std::tan(halfView) / Screen::kLongSide * 180 / maths::kPi;
    Object& eye = object.addChild("Camera");
    eye.tag = Camera::kMainTag;
    player.camera = eye.add<Camera>({.fieldOfView = kFieldOfView, .nearClip = 0.05f, .farClip = 400});
    player.gun = addBlaster(eye);
    player.deathFxs = {kit::effect(eye, effects::stars, {.at = {0, -0.2f, 1.4f}, .scale = 0.8f})};
    return player;
}

}  // namespace funfair::path_shooter
