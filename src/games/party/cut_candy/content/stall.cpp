/*
 * Sets up what surrounds the sweets: the fairground and counter, the player and the other
 * contestants, the two needles and the first dot of the trail. The describe functions only shape
 * models, while the add functions place objects under the root and, apart from addStall(), hand
 * the manager references to those it works with. The menu's card shares addStall(), dotMesh() and
 * pinMesh() with the game, so a change to them shows in both.
 */
#include "engine/animation/clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/party/cut_candy/content/parts.h"
#include "games/party/cut_candy/needle_trigger.h"
#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/sound/sound.h"

namespace funfair::cut_candy {
namespace {

using kit::Model;

// Must hold the whole row of tins, which with kRowShift reaches from z -1.285 to 1.985, inside the
// counter's ends at 2.2 either way.
constexpr float kCounterLength = 4.4f;
constexpr float kCounterWidth = 1.1f;
constexpr float kFigureScale = 1.25f;
// Beyond the near end of the counter, which lies at z -2.2, and facing along the row.
const Vec3 kPlayerAt(0, 0, -2.75f);

constexpr float kPinLength = 0.34f;
constexpr float kPinLean = 28;
constexpr float kTipRadius = 0.012f;

void describeCounter(Model& m) {
    // The body stops 0.06 short so that the slab laid on it ends exactly at kCounterTop, where the
    // tins are placed.
    m.block({kCounterWidth, kCounterTop - 0.06f, kCounterLength}, palette::pink, 0.04f).striped(palette::white, 16);
    m.block({kCounterWidth + 0.12f, 0.06f, kCounterLength + 0.12f}, palette::cream, 0.03f)
        .at(0, kCounterTop - 0.06f, 0);
    m.torus(0.05f, 0.02f, palette::sun).at(0, kCounterTop - 0.2f, -kCounterLength / 2 - 0.02f).turned(90, 0, 0);
}

/// A big lollipop and a tall sign that say what the stall sells.
void describeSign(Model& m) {
    kit::parts::candyPole(m, 0.06f, 2.6f, palette::white);
    m.cylinder(0.55f, 0.1f, palette::coral, 0.04f).turned(90, 0, 0).at(0, 3.1f, 0.05f).striped(palette::white, 8);
    m.torus(0.55f, 0.05f, palette::sun).turned(90, 0, 0).at(0, 3.1f, 0);
}

/// A lesser counter with one tin, for another contestant.
void describeSideTable(Model& m) {
    m.block({0.9f, kCounterTop - 0.06f, 0.9f}, palette::sky, 0.04f).striped(palette::white, 6);
    m.block({1.0f, 0.06f, 1.0f}, palette::cream, 0.03f).at(0, kCounterTop - 0.06f, 0);
    m.cylinder(0.3f, 0.18f, palette::sun, 0.02f).at(0, kCounterTop, 0);
    m.cylinder(0.26f, 0.01f, Colour::hex(0xe89a3c), 0).at(0, kCounterTop + 0.18f, 0);
}

kit::Figure& addContestant(Object& parent, const kit::Look& look, Vec3 at, float yaw) {
    kit::Figure& figure = kit::figure(parent, look, {.at = at, .turn = {0, yaw, 0}, .scale = Vec3(kFigureScale)});
    figure.addStates({{"Idle", kit::clips::idle(static_cast<int>(at.x * 10) & 3)}});
    return figure;
}

/// A pin with a round head, leaning so that it shows from above. Its point is at the origin.
void describePin(Model& m) {
    // The parts are stacked upright from the point: the tip to 0.05, the shaft to 0.34, then the
    // head. Leaning the group as a whole turns it about the origin, so the point stays where it is
    // and can be set straight onto a spot on the sweet.
    m.group([](Model& pin) {
         pin.cone(0.007f, 0.05f, kit::parts::kSteel, 0.0015f).turned(180, 0, 0).at(0, 0.05f, 0);
         pin.cylinder(0.007f, kPinLength - 0.05f, kit::parts::kSteel, 0.002f).at(0, 0.05f, 0);
         pin.ball(0.035f, palette::coral).at(0, kPinLength + 0.02f, 0);
         pin.ball(0.012f, palette::white).at(-0.012f, kPinLength + 0.038f, -0.012f);
     }).turned(-kPinLean, 0, kPinLean);
}

MeshPtr pin() {
    return kit::model("candy pin", describePin);
}

SharedClip stillNeedle() {
    // "Tip/Pin" is a path down from the object with the animator, so it must match the names of
    // the children in addNeedles().
    return Clip("New State", 1, Repeat::Loop).turn("Tip/Pin", {{0, Vec3(0)}});
}

/// The pin rocks and digs as it scrapes along the groove.
SharedClip scrapingNeedle() {
    // The pin dips twice for each rock to and fro. Only "Pin" moves; the trigger sits on its
    // parent "Tip", so the rocking does not shift the point of contact.
    return Clip("NeedleNewMove", 0.24f, Repeat::Loop)
        .turn("Tip/Pin", {{0, {-4, 0, 3}}, {0.5f, {4, 0, -3}}})
        .move("Tip/Pin",
              {{0, {0, 0.004f, 0}}, {0.25f, {0, -0.002f, 0}}, {0.5f, {0, 0.004f, 0}}, {0.75f, {0, -0.002f, 0}}});
}

ParticleSystem& addCrumbs(Object& needle) {
    // Hangs as far below the needle's origin as the tip does, so the crumbs fly from the point.
    // The system plays as soon as it is enabled, but with a rate of 0 it gives off nothing by
    // itself.
    Object& crumbs = needle.addChild("Crumbs", {.at = {0, -kNeedleRide, 0}});
    return crumbs.add<ParticleSystem>({.mesh = kit::bits::shard(),
                                       .facing = ParticleFacing::Tumbling,
                                       .rate = 0,
                                       .duration = 1,
                                       .loop = true,
                                       .spread = 70,
                                       .speed = {0.08f, 0.2f},
                                       .gravity = 1.2f,
                                       .drag = 2,
                                       .life = {0.25f, 0.45f},
                                       .size = {0.012f, 0.02f},
                                       .spin = {90, 360},
                                       .colours = {Colour::hex(0xf3b85a), Colour::hex(0xfbe3a8)},
                                       .sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}},
                                       .playOnEnable = true});
}

}  // namespace

// Takes no manager, which lets the cover build the same stall without a game.
void addStall(Object& root) {
    kit::fairground(root, {.at = {0, 0, 1}, .size = {11, 12}, .pattern = kit::Pattern::Checks, .seed = 14});
    Object& still = kit::scenery(root);
    kit::place(still, "Counter", kit::model("candy counter", describeCounter), {.at = {0, 0, 0}});
    // Far enough in and back that the opening view shows them whole.
    kit::place(still, "Sign", kit::model("candy sign", describeSign), {.at = {1.1f, 0, 4.6f}});
    kit::prop(still, kit::props::lollipop, {.at = {-1.3f, 0, 4.9f}});
    kit::prop(still, kit::props::cupcake, {.at = {1.2f, kCounterTop, -2.0f}, .scale = 0.5f});
    kit::bunting(still, {-4, 4.2f, 4}, {4, 4.2f, 4});
}

void addContestants(CutCandyManager& game, Object& root) {
    kit::Figure& player = kit::playerFigure(root, {.at = kPlayerAt, .scale = Vec3(kFigureScale)});
    player.addStates({{"Idle", kit::clips::idle()}, {"Dead", kit::clips::death()}, {"Victory", kit::clips::cheer()}});
    // Its arrow would stand in front of the first view of the stall.
    player.object().find("Marker")->setActive(false);
    game.mainCharacter = player.animator();

    // Set to play on enable, so switching this object on sets off the burst, at about chest height
    // in front of the player.
    Object& blood = root.addChild("Stuffing", {.at = kPlayerAt + Vec3(0, 1.6f, 0.3f)});
    kit::effect(blood, kit::effects::stars, {.scale = 0.8f, .playOnEnable = true});
    game.blood = blood;
    game.shotSound = kit::sound(game.object(), "cork");

    const Vec3 places[] = {{-2.8f, 0, 0.4f}, {2.8f, 0, -0.6f}, {-3.1f, 0, 3.2f}};
    for (int i = 0; i < std::ssize(places); ++i) {
        Object& spot = root.addChild("Contestant", {.at = places[i]});
        // Those on the left turn to the right and the other way about, so all face the counter.
        // The table goes 0.8 to the same side: for the contestant at x -2.8 it stands at -2.0.
        const float yaw = places[i].x < 0 ? 90.0f : -90.0f;
        kit::place(spot, "Table", kit::model("candy side table", describeSideTable),
                   {.at = {places[i].x < 0 ? 0.8f : -0.8f, 0, 0}});
        addContestant(spot, kit::Look::crowd(i + 1), Vec3(0), yaw);
        // The manager gets the spot, so figure and table go together.
        game.otherContestants.emplace_back(spot);
    }
}

void addNeedles(CutCandyManager& game, Object& root) {
    Object& resting = root.addChild("Needle");
    kit::place(resting, "Pin", pin(), {.at = {0, 0.01f, 0}, .turn = {0, 0, kPinLean - 90}})
        .get<MeshRenderer>()
        ->castsShadow = false;
    game.restingNeedle = resting;

    // The origin rides at 1.34 + 0.38 = 1.72 and the tip hangs 0.38 below it, which puts the point
    // at 1.34, the sweet's top. The two uses of kNeedleRide here and the one in addCrumbs() must
    // stay equal.
    Object& moving = root.addChild("NeedleMove", {.at = {0, kSweetTop + kNeedleRide, 0}});
    moving.add<Rigidbody>({.kinematic = true, .gravity = false, .swept = true});
    Object& tip = moving.addChild("Tip", {.at = {0, -kNeedleRide, 0}});
    // Too thin to throw a shadow that the shadow map could draw well from this close.
    kit::place(tip, "Pin", pin()).get<MeshRenderer>()->castsShadow = false;
    tip.add<SphereCollider>({.radius = kTipRadius, .trigger = true});
    // The trigger calls straight through this pointer, so it has to be set before the needle can
    // touch an outline.
    tip.add<NeedleTrigger>().manager = game;
    addCrumbs(moving);
    game.scrapeSound = kit::sound(moving, "scratch", {.loop = true});

    // Belongs on the moving needle itself, since the clips' paths start from here.
    auto& animator = moving.add<Animator>();
    animator.addState("New State", stillNeedle());
    animator.addState("NeedleNewMove", scrapingNeedle());
    game.needleAnimator = animator;
    game.movingNeedle = moving;
    // Put away last, once all its parts are wired, so that only the resting needle shows at first.
    moving.setActive(false);
}

MeshPtr dotMesh() {
    // Thinnest along its own z, 0.0024 against 0.0058, which is why a quarter turn about x lays it
    // flat.
    return kit::model("candy dot", [](Model& m) { m.ball({0.0058f, 0.0058f, 0.0024f}, Colour::hex(0x6b3a1f)); });
}

// Lets the cover stick in the same pin that the needles use.
MeshPtr pinMesh() {
    return pin();
}

void addTrail(CutCandyManager& game, Object& root) {
    // The template gives a dot only its look. The quarter turn is set on the object, as below, so
    // a further dot made from the template needs it as well.
    static const Template kDot = [](Object& dot) { dot.add<MeshRenderer>({.mesh = dotMesh(), .castsShadow = false}); };
    Object& trail = root.addChild("Trail");
    Object& first = trail.addChild("Dot", {.turn = {90, 0, 0}});
    kDot(first);
    game.dotPoint = first;
    game.dotTemplate = kDot;
}

}  // namespace funfair::cut_candy
