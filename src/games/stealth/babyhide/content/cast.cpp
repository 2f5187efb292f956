#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/emoji.h"
#include "games/stealth/babyhide/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/mesh/shape.h"
#include "shell/util/clear_sight.h"
#include "shell/util/eye_standoff.h"

namespace funfair::babyhide {
namespace {

namespace clips = kit::clips;
using kit::Hair;
using kit::Hat;
using kit::Head;
using kit::Outfit;

/// The first and the last are girls, whose fall has its own cry. Each has a head, a colour and a hat or hair of its
/// own, so that no two toys of a map, nor their faces in the counter and on the signs, are alike: as many as the
/// largest map has toys, and one over.
const kit::Look kRunnerLooks[] = {
    {.head = Head::Rabbit, .colour = palette::pink, .outfit = Outfit::Tutu, .hair = Hair::Pigtails},
    {.head = Head::Bear, .colour = palette::sky, .outfit = Outfit::Dungarees, .hat = Hat::Cap},
    {.head = Head::Fox, .colour = palette::orange, .outfit = Outfit::Sport, .hair = Hair::Quiff},
    {.head = Head::Frog, .colour = palette::grass, .outfit = Outfit::Jumper, .hat = Hat::Crown},
    {.head = Head::Chick, .colour = palette::sun, .outfit = Outfit::Clown, .hat = Hat::Party},
    {.head = Head::Dog, .colour = Colour::hex(0xc48a5a), .outfit = Outfit::Tuxedo, .hat = Hat::Cowboy},
    {.head = Head::Elephant, .colour = Colour::hex(0x2fd6b8), .outfit = Outfit::Hero, .hat = Hat::Propeller},
    {.head = Head::Cat, .colour = palette::violet, .outfit = Outfit::Sailor, .hair = Hair::Bun},
};
static_assert(std::size(kRunnerLooks) == kRunnerLookCount);

const Colour kSkin = Colour::hex(0xffd7bf);
const Colour kSleeve = palette::coral;

/// A chubby arm in a sleeve, reaching along +z with the fist at the origin; the thumb is on the side of `thumbSide`.
MeshPtr babyArm(std::string_view name, float thumbSide) {
    return kit::model(name, [thumbSide](kit::Model& m) {
        m.capsule({0, -0.02f, -0.5f}, {0, 0, -0.1f}, 0.085f, kSleeve);
        m.torus(0.08f, 0.03f, palette::white).turned(90, 0, 0).at(0, 0, -0.1f);
        m.ball({0.1f, 0.085f, 0.11f}, kSkin).at(0, 0, 0.02f);
        m.ball(0.04f, kSkin).at(thumbSide * 0.08f, 0.03f, 0.02f);
    });
}

/// Where the arms rest in the view.
const Vec3 kRightArm{0.27f, -0.3f, 0.5f};
const Vec3 kLeftArm{-0.3f, -0.33f, 0.45f};
/// Where the swing takes the right fist: a short jab forward, low and well on its own side of the view, so that the
/// sleeve never sweeps across the toy that it catches; one that reached in to the middle stretched across the view.
/// The hand's volume, not the arm in the view, does the catching.
const Vec3 kRightArmOut{0.25f, -0.28f, 0.58f};
/// The hand's volume, along the reach, at rest and at its furthest.
constexpr float kHandRest = 0.2f;
constexpr float kHandOut = 1.35f;
constexpr float kHandRadius = 0.55f;
/// Well above the toys' 3 to 3.5, so that a toy chased from behind is caught up with in a few seconds, not followed
/// round the map at its own pace. The first map's toys still have to be found behind the walls and the boxes.
constexpr float kWalkSpeed = 6;
/// Degrees of turn for a virtual pixel of drag: a drag across half the screen turns the baby about round, as in the
/// other game seen from its own eyes, so that a toy behind is faced in one stroke; a drag of a third of the view's span
/// turned it no further than the view is wide, and a half turn took several strokes across the whole window.
constexpr float kLookSpeed = 0.19f;
/// Around the baby, what its trigger touches: a toy that comes within arm's length on any side, as big as the view's
/// edge when the baby runs past it, where a reach of little more than the body's own let toys that ran by at a step
/// go free. The swipe, out to more than this, still lands in one that runs on away from it. A toy walked past two
/// strides to the side rises to two thirds of the view's height at its edge before it leaves the view, and reads as
/// touched: it is caught, where at a little less reach one that stood as tall at the edge as a caught one went free.
constexpr float kTouchRadius = 1.6f;
/// How near the baby's body lets a wall, a hedge or a bale come: the eye, a little behind its middle, then stays far
/// enough off for cover to show as cover, not as a screen of one colour. A gap of one cell still lets it through.
constexpr float kBodyRadius = 0.55f;
constexpr float kEyeBack = 0.25f;
/// How far the eye would stay from a wall ahead of the baby's middle, and how far back it may go for it.
constexpr float kEyeKeep = 2.0f;
constexpr float kEyeReach = 1.3f;
/// How far the eye keeps from what stands beside the baby: somewhat more than the body lets it come.
constexpr float kEyeSideKeep = 0.9f;
/// How far under the eye it also keeps off what is ahead: at the height of a low hedge's face.
constexpr float kEyeLowBy = 0.45f;
/// The most the eye moves a second to stand off what is ahead or beside: brushed along a hedge or a wall at a slant,
/// the eye sprang aside or back by a fifth of a unit in a frame, which, a step from the hedge, swept its lines across
/// the view and read as the view turning on its own. Well under the walk's pace, so that the eye glides.
constexpr float kEyeGlide = 2.5f;
/// The baby's own, which its eye looks past.
constexpr const char* kBabyLayer = "Player";
/// The arms in the view, which only their own camera draws.
constexpr const char* kArmsLayer = "BabyArms";
/// Nearer the eye than this what the baby walks into fades, unless it has a reach of its own. The baby's touch, which
/// catches a toy, comes at about 0.85.
constexpr float kToyClearance = 0.7f;
/// A toy itself fades only once the eye is all but in it: from a step off, where it fills the view with its face, it is
/// still plainly a toy, where one faded from there to a ghost read as a blob that was then gone. The catch takes it
/// long before the eye comes this near.
constexpr float kToyFadesWithin = 0.25f;
constexpr float kToyFadeRate = 10;
constexpr float kToyFaded = 0.1f;
constexpr float kToyBurstScale = 0.3f;
/// The ring of stars over a caught toy that lies on its back: low over it, and wide enough to read from across a room.
constexpr float kDazedStarsHeight = 0.7f;
constexpr float kDazedStarsScale = 1.4f;
/// The counter's green tick over a caught toy, over its ring of stars, facing the eye.
constexpr float kCaughtTickHeight = 1.5f;
constexpr float kCaughtTickSize = 0.7f;

/// Just over a toy's cap, where a frozen toy's fright mark stands: low enough to show in the view of a baby who has
/// come up close.
constexpr float kFrightMarkHeight = 1.55f;

/// A toy's face for the interface: its head, ears and hat, framed from the front.
constexpr int kFacePixels = 192;
constexpr float kFaceHeight = 1.42f;
constexpr float kFaceFraming = 0.5f;

/// A fright mark, "!", round about the vertical so that it reads the same from every side.
constexpr float kMarkSize = 1.6f;
MeshPtr frightMark() {
    return kit::model("FrightMark", [](kit::Model& m) {
        m.tube({{0, 0.17f * kMarkSize, 0}, {0, 0.48f * kMarkSize, 0}}, {0.045f * kMarkSize, 0.085f * kMarkSize},
               palette::sun);
        m.ball(0.065f * kMarkSize, palette::sun).at(0, 0.05f * kMarkSize, 0);
    });
}

/// Behind the mark, facing the eye, a red "!" a little larger than the mark itself: a rim round it, so that its yellow
/// stands out from pale walls and a pale sky and the two read as a warning sign, where a dark one stood over its top
/// as a dark blob.
constexpr Vec3 kMarkRimAt{0, 0.3f * kMarkSize, 0};
constexpr Vec2 kMarkRimSize{1.0f * kMarkSize, 0.74f * kMarkSize};

void addFrightMarkRim(Object& mark) {
    Object& rim = mark.addChild("Rim", {.at = kMarkRimAt});
    rim.add<SpriteRenderer>(SpriteRenderer::Options{
        .sprite = engine::text::emoji("❕"), .colour = palette::coral, .size = kMarkRimSize, .billboard = true});
}

void switchHand(Object& hand, float on) {
    const Ref<SphereCollider> volume = hand.get<SphereCollider>();
    if (volume && volume->isEnabled() != (on > 0.5f)) volume->setEnabled(on > 0.5f);
}

void addClips(Animator& animator) {
    const std::string hand = "Body/Reach/Hand";
    const std::string arm = "Look/Back/Camera/Arms/RightArm";
    const std::string other = "Look/Back/Camera/Arms/LeftArm";
    Clip rest("BabyIdle", 2.4f, Repeat::Loop);
    rest.drive(hand, {{0, 0}}, switchHand)
        .move(hand, {{0, {0, 0, kHandRest}}})
        .move(arm, {{0, kRightArm}, {0.5f, kRightArm + Vec3(0, 0.015f, 0)}})
        .move(other, {{0, kLeftArm + Vec3(0, 0.012f, 0)}, {0.5f, kLeftArm}});
    animator.addState("Idle", std::move(rest));

    Clip swipe("Baby_Hand_Attack", 0.45f);
    swipe.drive(hand, {{0, 0}, {0.08f, 1}, {0.6f, 1}, {0.62f, 0}}, switchHand)
        .move(hand, {{0, {0, 0, kHandRest}}, {0.3f, {0, 0, kHandOut}, Ease::OutQuad}, {0.8f, {0, 0, kHandRest}}})
        .move(arm,
              {{0, kRightArm}, {0.1f, kRightArm + Vec3(0.05f, 0.05f, -0.12f)}, {0.32f, kRightArmOut}, {1, kRightArm}})
        .turn(arm, {{0, {0, 0, 0}}, {0.1f, {-12, 6, 0}}, {0.32f, {6, -3, 0}}, {1, {0, 0, 0}}});
    animator.addState("Baby_Hand_Attack", std::move(swipe)).thenReturn(0.05f);
}

}  // namespace

PlayerManager& addBaby(Object& root) {
    Object& baby = root.addChild("Baby");
    auto& manager = baby.add<PlayerManager>();
    auto& movement = baby.add<BabyMovement>();
    manager.playerMovement = movement;
    movement.walkSpeed = kWalkSpeed;
    movement.lookSpeed = kLookSpeed;
    movement.body = baby.add<Rigidbody>({.gravity = false, .freeze = Freeze::Rotation | Freeze::PositionY});
    baby.add<CapsuleCollider>(
        {.radius = kBodyRadius, .height = 1.2f, .centre = {0, 0.6f, 0}, .material = {.friction = 0}});

    Object& body = baby.addChild("Body");
    body.tag = "Player";
    body.add<SphereCollider>({.radius = kTouchRadius, .centre = {0, 0.5f, 0}, .trigger = true});
    auto& player = body.add<Baby>();
    player.reach = body.addChild("Reach", {.at = {0, 0.6f, 0}});
    Object& hand = player.reach->addChild("Hand", {.at = {0, 0, kHandRest}});
    hand.tag = "HandAtk";
    hand.add<SphereCollider>({.radius = kHandRadius, .trigger = true}).setEnabled(false);

    Object& look = baby.addChild("Look", {.at = {0, kEyeHeight, 0}});
    movement.lookRig = look;
    // Before a wall or a toy box the eye draws back, so that the wall does not fill the view when the baby walks into
    // it, as it does past a toy that ran off. It stays on the line that the baby reaches along, not off to one side of
    // it, or a toy seen straight ahead would be missed by the hand.
    Object& back = look.addChild("Back");
    auto& standoff = back.add<EyeStandoff>();
    standoff.keep = kEyeKeep;
    standoff.reach = kEyeReach;
    // The hedges and cover stand below the eye: walked up to, their tops would fill the lower half of the view.
    standoff.lowBy = kEyeLowBy;
    // Slid along a wall, a hedge or a shelf, the eye stands off it a little, so that it neither fills the edge of the
    // view nor takes the hands into it.
    standoff.sideKeep = kEyeSideKeep;
    standoff.speed = kEyeGlide;
    standoff.filter = QueryFilter(~LayerMask{Layer(kBabyLayer)}).solidOnly();
    Object& eye = back.addChild("Camera", {.at = {0, 0, -kEyeBack}});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 70, .nearClip = 0.05f, .cullingMask = ~LayerMask(Layer(kArmsLayer))});
    // The arms are drawn after the world, over it with the depths cleared, from where the eye stands and as it sees:
    // pressed against a wall, the sleeve went into it with only the cuff showing, and a see-through wall dimmed a hand.
    eye.addChild("ArmsCamera")
        .add<Camera>({.fieldOfView = 70,
                      .nearClip = 0.05f,
                      .farClip = 5,
                      .depth = 1,
                      .cullingMask = LayerMask(Layer(kArmsLayer)),
                      .backdrop = Backdrop::None});
    // A toy that the baby walks into, or over once it has fallen, fades rather than fill the view.
    eye.add<ClearSight>().nearReach = kToyClearance;
    Object& arms = eye.addChild("Arms");
    kit::place(arms, "RightArm", babyArm("BabyArmRight", -1), {.at = kRightArm});
    kit::place(arms, "LeftArm", babyArm("BabyArmLeft", 1), {.at = kLeftArm, .turn = {0, 8, 0}});

    auto& animator = baby.add<Animator>();
    addClips(animator);
    player.animator = animator;
    baby.setLayerOfTree(Layer(kBabyLayer));
    arms.setLayerOfTree(Layer(kArmsLayer));
    return manager;
}

Runner& addRunner(Object& parent, Vec3 at, float yaw, const Nerve& nerve) {
    Object& root = parent.addChild("Runner", {.at = at, .turn = {0, yaw, 0}});
    root.tag = "Enemy";
    auto& runner = root.add<Runner>();
    // Fast and nearly all the way, since the baby walks its reach in a moment, and a toy at the eye is the whole view.
    auto& seeThrough = root.add<SeeThrough>();
    seeThrough.fadeRate = kToyFadeRate;
    seeThrough.fadedAlpha = kToyFaded;
    seeThrough.nearReach = kToyFadesWithin;
    runner.agent = root.add<NavAgent>({.speed = 3, .radius = 0.4f});
    root.add<CapsuleCollider>({.radius = 0.45f, .height = 1.6f, .centre = {0, 0.8f, 0}, .trigger = true});
    runner.scareReach = nerve.scare;
    runner.viewReach = nerve.view;
    runner.frightMark = kit::place(root, "FrightMark", frightMark(), {.at = {0, kFrightMarkHeight, 0}});
    addFrightMarkRim(*runner.frightMark);
    runner.frightMark->setActive(false);
    runner.body = root.addChild("Body");
    for (const kit::Look& look : kRunnerLooks) {
        kit::Figure& figure = kit::figure(*runner.body, look);
        figure.animator().addBlend("Idle", "distance", {{0, clips::cower()}, {2, clips::run()}});
        // Flat on its back, plainly down, rather than a dizzy spin that reads as a toy still on its feet.
        figure.addStates({{"SweepFall", clips::death(0)}});
        runner.animators.emplace_back(figure.animator());
        // Small, since it bursts a step or two from the baby's eye.
        runner.deathEffects.emplace_back(
            kit::effect(figure.object(), kit::effects::stars, {.at = {0, 0.9f, 0}, .scale = kToyBurstScale}));
    }
    runner.dazedStars =
        kit::effect(root, kit::effects::dizzy, {.at = {0, kDazedStarsHeight, 0}, .scale = kDazedStarsScale});
    runner.dazedStarsScale = kDazedStarsScale;
    runner.caughtTick = root.addChild("CaughtTick", {.at = {0, kCaughtTickHeight, 0}});
    runner.caughtTick->add<SpriteRenderer>(
        SpriteRenderer::Options{.sprite = engine::text::emoji("✅"), .size = Vec2(kCaughtTickSize), .billboard = true});
    runner.caughtTick->setActive(false);
    runner.caughtTickSize = kCaughtTickSize;
    return runner;
}

std::vector<Sprite> runnerFaces() {
    static const std::vector<Sprite> faces = [] {
        std::vector<Sprite> made;
        for (const kit::Look& look : kRunnerLooks) {
            made.push_back(Texture::portrait(kFacePixels, kFacePixels, [look](Object& root) {
                kit::figure(root, look, {.turn = {0, 180, 0}}).blinks = false;
                root.addChild("Camera", {.at = {0, kFaceHeight, -5}, .turn = {4, 0, 0}})
                    .add<Camera>({.orthographic = true,
                                  .orthographicSize = kFaceFraming,
                                  .backdrop = Backdrop::Colour,
                                  .background = colours::clear});
            }));
        }
        return made;
    }();
    return faces;
}

void addRunnerFigures(Object& parent, Vec3 at, float yaw, int look) {
    kit::Figure& figure =
        kit::figure(parent, kRunnerLooks[look % std::size(kRunnerLooks)], {.at = at, .turn = {0, yaw, 0}});
    figure.addStates({{"Idle", clips::run()}});
}

}  // namespace funfair::babyhide
