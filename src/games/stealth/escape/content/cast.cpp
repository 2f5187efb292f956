#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/effects/shield.h"
#include "kit/figures/anatomy.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/silhouette.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"
#include "shell/sound/audio_controller.h"
#include "shell/util/clear_sight.h"

namespace funfair::escape {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
namespace props = kit::props;

constexpr float kFigureScale = 1.25f;

/// The clip with the ears held up as they stand at rest. Seen from the camera behind and above the player, long ears
/// that swung back at each stride of the run, and at the bite's wind-up, pointed at the camera and showed as two
/// stubs on a round head: the figure read as turned to face the camera, walking backwards up the map.
SharedClip withSteadyEars(const SharedClip& clip) {
    engine::Clip steady = *clip;
    for (const int ear : {kit::bones::EarRight, kit::bones::EarLeft}) steady.turn(ear, {{0, Vec3(0)}, {1, Vec3(0)}});
    return steady;
}

/// The bite, with ears held up and its wind-up not thrown back: the body and the head only lean in at the guard, where
/// a head thrown back before the snap showed its crown to the camera as a face.
SharedClip playersBite() {
    engine::Clip bite = *withSteadyEars(clips::bite());
    bite.turn(kit::bones::Body,
              {{0, Vec3(0)}, {0.27f, Vec3(0)}, {0.42f, Vec3(18, 0, 0)}, {0.68f, Vec3(10, 0, 0)}, {1, Vec3(0)}});
    bite.turn(kit::bones::Head, {{0, Vec3(0)}, {0.42f, Vec3(8, 0, 0)}, {0.68f, Vec3(4, 0, 0)}, {1, Vec3(0)}});
    return bite;
}
constexpr float kFade = 0.1f;
/// What hurts is drawn in this red, as the traps are.
constexpr Colour kStrikeRed = Colour::hex(0xd41e3c);
constexpr float kBodyRadius = kLegReach;
/// What a trap may touch is the figure as it is drawn: its egg body and legs, no wider than the body, up to the
/// shoulders, and above them its big head, from ear to ear as wide as its arms and from front to back as deep as the
/// head. The ring at its feet is wider than either, so a ring that only grazes a trap's mark leaves the player
/// standing.
constexpr float kLegsTop = 1.2f;
constexpr float kHeadDepth = 0.5f;
constexpr float kHeadWidth = 2 * kFigureReach;
constexpr float kHeadHeight = 1.45f;
/// The cone's rays run level at the height a guard's sight does, and it is drawn just over the floor beneath them: a
/// cone whose rays sloped down to the floor from high over the guard hung over the floor where feet are not seen, and a
/// newcomer whose figure stood in it, with the feet just beside it, was never seen and took the cones for harmless.
constexpr float kSightHeight = 1;
constexpr float kConeFloorGap = 0.06f;
/// Cool colours only, far from the player's coral: a coral, an orange or a pink guard was taken for the player.
constexpr Colour kGuardColours[] = {palette::sky, palette::violet, palette::blue, palette::leaf};

/// The see-through figure behind a hedge: how far its yellow rim stands out from the figure, in the figure's own
/// units, and the colour of the shadow within it: a deeper shade of the player's own coral, where a dark purple one
/// was read as the player caught or in disguise, and a pale copy as a flash of damage.
constexpr float kSilhouetteRim = 0.09f;
constexpr Colour kSilhouetteShadow = palette::coral.darker(0.3f);

/// The camera looks down along +z from behind the player at forty degrees, so that the far end of a map, the exit's
/// sign with it, stands below the clock from the player's start, and stands far enough back that the player stands
/// near the middle of the screen's height, with the floor ahead clear above a stick that comes up beside or below
/// the player. It keeps this height and distance all through play.
/// Its lens is narrow and it stands far back, framing what a wider lens framed from nearer: with the wide lens the
/// floor ahead shrank fast into the distance and swelled as the player walked up it, which read as a zoom and made a
/// lane's width hard to judge. Each pose is the wider lens's moved back along its line of sight, about the point of
/// the floor at the middle of the view.
constexpr float kLens = 50;
constexpr float kWideLens = 55;
Vec3 backedOff(Vec3 at, float pitch, float more) {
    const Vec3 look(0, -std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch)));
    const float along = -at.y / look.y;
    const float further = more * std::tan(glm::radians(kWideLens / 2)) / std::tan(glm::radians(kLens / 2));
    return at + look * along - look * (along * further);
}
constexpr float kPlayPitch = 40;
const Vec3 kPlayCamera = backedOff({0, 21.6f, -21.7f}, kPlayPitch, 1.0f);
constexpr float kWaitingPitch = 45;
const Vec3 kWaitingCamera = backedOff({0, 26, -19}, kWaitingPitch, 1.0f);

/// A sun yellow leaning to orange, at three quarters: a plain one at a third faded into the sand, and at three fifths
/// it was still faint on the pink wood of the sunset map. It stays yellow, apart from the coral of the gauge.
const Colour kConeColour = palette::sun.mixed(palette::orange, 0.3f).withAlpha(0.74f);

/// How strongly the cone shows through a hedge or cover that hides it: enough to read on a hedge's top, faint enough
/// that a figure standing in the cone still reads through it.
constexpr float kConeThroughAlpha = 0.34f;

MaterialPtr coneMaterial(Colour colour) {
    return makeMaterial({.colour = colour, .unlit = true, .fogged = false});
}

// A fan as wide as the guard's sight and stopped by walls as its sight is, reaching this far: its cone, the gauge over
// it that reaches further as the guard grows sure, and the fill of its coming turn, which must sweep just what the
// cone will.
escape::ViewCone& addViewFan(Object& on, MeshRenderer& renderer, const Watch& watch, float reach) {
    auto& fan = on.add<escape::ViewCone>();
    fan.viewRenderer = renderer;
    fan.viewAngle = fan.wantedAngle = 2 * watch.viewAngle;
    fan.viewRadius = reach;
    fan.obstacleMask = LayerMask{kWallLayer};
    fan.meshResolution = 0.12f;
    fan.edgeResolveIterations = 3;
    fan.tilt = 0;
    fan.floorDrop = kSightHeight - kConeFloorGap;
    return fan;
}

void addCone(Guard& guard, const Watch& watch) {
    const float height = kSightHeight;
    Object& region = guard.object().addChild("AwareRegion", {.at = {0, height, 0}});
    auto& renderer = region.add<MeshRenderer>({.material = coneMaterial(kConeColour), .castsShadow = false});
    escape::ViewCone& fan = addViewFan(region, renderer, watch, watch.maxDistance);
    guard.awareRegion = region;
    guard.coneRenderer = renderer;
    // The same fan again, faint and drawn over whatever stands between it and the camera: a cone on the floor behind
    // a hedge was hidden by it, and a newcomer walking up the open lane beside it was seen with no warning. On the
    // open floor it only deepens the cone; over a hedge it shows where the cone lies beyond it.
    auto& through =
        region.addChild("ShowThrough")
            .add<MeshRenderer>({.material = makeMaterial({.colour = kConeColour.withAlpha(kConeThroughAlpha),
                                                          .unlit = true,
                                                          .fogged = false,
                                                          .onTop = true,
                                                          .order = -3}),
                                .castsShadow = false});
    fan.redRenderer = through;
    guard.coneThroughRenderer = through;

    // The gauge: a red fan over the cone that reaches further as the guard grows sure.
    Object& gauge = region.addChild("Gauge", {.at = {0, 0.04f, 0}});
    auto& gaugeRenderer =
        gauge.add<MeshRenderer>({.material = coneMaterial(palette::coral.withAlpha(0.7f)), .castsShadow = false});
    guard.viewCone = addViewFan(gauge, gaugeRenderer, watch, 0);

    // Where the cone will point after the next turn: a ghost of the cone itself, its edge and a faint fill in the
    // cone's own yellow, hidden as the cone is by what stands in the way, so that a sweep is seen coming before the
    // guard swings round. A bold orange fan of its own was read as a trap on the floor.
    const float reach = watch.maxDistance;
    const float half = watch.viewAngle;
    const MeshPtr outline = kit::model(fmt::format("escape turn tell {} {}", reach, half), [=](kit::Model& m) {
        // The cone's yellow at full strength over a thin line of ink, so that it holds on a sunlit floor.
        const Colour edge = kConeColour.withAlpha(1);
        constexpr float kEdge = 0.22f;
        // Dashed, where the cone's own edge is whole, so that it reads as where the cone is about to be and not as a
        // second cone.
        constexpr float kDash = 0.7f;
        constexpr float kGap = 0.45f;
        // One dash of the edge: the glowing yellow over its line of ink, turned to `angle` and standing `out` from the
        // guard along it.
        const auto dash = [&](float across, float along, float angle, float out) {
            const float a = glm::radians(angle);
            m.block({across + 0.12f, 0.02f, along + 0.12f}, palette::ink, 0)
                .turned(0, angle, 0)
                .at(std::sin(a) * out, 0, std::cos(a) * out);
            m.block({across, 0.03f, along}, edge, 0)
                .turned(0, angle, 0)
                .at(std::sin(a) * out, 0.01f, std::cos(a) * out)
                .glowing(0.8f);
        };
        for (const float side : {-half, half}) {
            for (float from = 0.3f; from + kDash <= reach; from += kDash + kGap) {
                dash(kEdge, kDash, side, from + kDash / 2);
            }
        }
        // The rim in short chords of the arc, every other one left out for its dashes.
        const int chords = std::max(4, static_cast<int>(2 * half * glm::radians(1.0f) * reach / 0.6f)) | 1;
        const float chord = 2 * reach * std::sin(glm::radians(half / static_cast<float>(chords))) + 0.04f;
        for (int i = 0; i < chords; i += 2) {
            const float angle = -half + 2 * half * (static_cast<float>(i) + 0.5f) / static_cast<float>(chords);
            dash(chord, kEdge, angle, reach);
        }
    });
    Object& tell = guard.object().parent()->addChild("TurnTell");
    auto& edgeRenderer =
        tell.add<MeshRenderer>({.mesh = outline, .material = makeMaterial({.unlit = true}), .castsShadow = false});
    // The way the guard will turn: an arrow round its feet that ends pointing along where the cone will look, drawn
    // for a turn from the left and mirrored for one from the right, so that the outline reads as "about to turn
    // here".
    const float round = std::min(2.2f, reach * 0.3f);
    const MeshPtr arrow = kit::model(fmt::format("escape turn arrow {}", round), [=](kit::Model& m) {
        constexpr float kSweep = 70;
        constexpr int kPieces = 7;
        constexpr float kWidth = 0.26f;
        const float piece = 2 * round * std::sin(glm::radians(kSweep / kPieces / 2)) + 0.03f;
        for (int i = 0; i < kPieces; ++i) {
            const float angle = -kSweep + kSweep * (static_cast<float>(i) + 0.5f) / kPieces;
            const float a = glm::radians(angle);
            m.block({piece, 0.02f, kWidth + 0.12f}, palette::ink, 0)
                .turned(0, angle, 0)
                .at(std::sin(a) * round, 0, std::cos(a) * round);
            m.block({piece, 0.03f, kWidth}, kConeColour.withAlpha(1), 0)
                .turned(0, angle, 0)
                .at(std::sin(a) * round, 0.01f, std::cos(a) * round)
                .glowing(0.8f);
        }
        // Its head at the end of the arc, pointing round it, where the cone will look.
        for (const auto& [size, colour, lift] :
             {std::tuple{0.7f, palette::ink, 0.0f}, std::tuple{0.55f, kConeColour.withAlpha(1), 0.01f}}) {
            const kit::Outline head{{-0.2f, -size}, {size * 1.2f, 0}, {-0.2f, size}};
            auto& drawn = m.extrusion(head, 0.04f, colour, 0.01f).turned(90, 0, 0).at(0, lift, round);
            if (lift > 0) drawn.glowing(0.8f);
        }
    });
    guard.turnTellArrow = kit::place(tell, "TurnArrow", arrow, {.at = {0, 0.02f, 0}});
    // Its fill: the fan the cone will sweep, stopped by walls as the cone is, in the cone's own colour, fainter.
    Object& sweep = tell.addChild("Fill", {.at = {0, height - 0.05f, 0}});
    auto& fillRenderer = sweep.add<MeshRenderer>({.material = coneMaterial(kConeColour), .castsShadow = false});
    fillRenderer.tint = Colour::hex(0xffffff).withAlpha(0.3f);
    addViewFan(sweep, fillRenderer, watch, watch.maxDistance);
    guard.turnTellEdge = edgeRenderer;
    guard.turnTellFill = fillRenderer;
    tell.setActive(false);
    guard.turnTell = tell;
}

void buildGuardModel(Object& root, int number) {
    const bool isRanged = number < 5;
    const kit::Look look{kit::Head::Dog, kGuardColours[number % std::size(kGuardColours)], kit::Outfit::Guard,
                         kit::Hair::None, kit::Hat::Cap};
    kit::Figure& figure = kit::figure(root, look, {.scale = Vec3(kFigureScale)});
    figure.animator().addBlend("Locomotion", "Speed", {{0, clips::idle()}, {1, clips::walk()}, {2, clips::run()}});
    AnimatorState& attack =
        figure.animator().addState("Attack", isRanged ? clips::shoot() : clips::punch()).thenReturn(kFade);
    figure.animator().addState("Death Backward", clips::death(0));
    Object& weapon = kit::prop(figure.hand(), isRanged ? props::blaster : props::mallet, {.castsShadow = false});
    if (!isRanged) return;
    // The blaster goes off with a puff and a bang where the shot leaves it.
    auto& muzzle = kit::effect(weapon, effects::muzzlePuff, {.at = {0, 0, 0.6f}, .scale = 1.5f});
    attack.on("impact", {&muzzle, [&muzzle] {
                             muzzle.play();
                             AudioController::instance->playOneShot("Shot", 1);
                         }});
}

/// Keeps the player as bright as in a sunny day's light, and its coral, under a map's dimmer or tinted light: its
/// body takes just enough of its own colour, whatever the light, to make up the difference. Under dusk or night
/// light the coral player sank into a dark red, beside red traps.
class KeptBright : public Component {
public:
    Ref<MeshRenderer> body;

    /// How bright a surface of the figure stands in this light, on its top and on the side that faces the camera.
    static float brightness(const Atmosphere& air) {
        const auto luminance = [](Vec3 light) { return glm::dot(light, Vec3(0.2126f, 0.7152f, 0.0722f)); };
        const auto sunOn = [&](Vec3 normal) {
            return air.sun.light * glm::smoothstep(-0.15f, 0.7f, glm::dot(normal, -glm::normalize(air.sun.direction)));
        };
        const Vec3 top = air.ambient.sky + sunOn(axis::up);
        const Vec3 front = air.ambient.equator + sunOn(-axis::forward);
        return (luminance(top) + luminance(front)) / 2;
    }

    /// How much of its own colour, whatever the light, the body takes in this light.
    static float glowIn(const Atmosphere& air) {
        const float day = brightness(Atmosphere{});
        const float here = brightness(air);
        if (here >= day || here >= 1) return 0;
        return std::clamp((day - here) / (1 - here), 0.0f, 0.85f);
    }

private:
    void onFrame() override {
        const float glow = glowIn(Environment::current());
        if (glow == glow_ || !body) return;
        glow_ = glow;
        if (!plain_) plain_ = body->mesh;
        if (glow == 0) {
            body->mesh = plain_;
            return;
        }
        body->mesh = Mesh::lazy(plain_->bounds(), [plain = plain_, glow](Detail detail) {
            MeshData data = plain->data(detail);
            for (Vertex& vertex : data.vertices) vertex.glow = std::max(vertex.glow, glow);
            return data;
        });
    }

    MeshPtr plain_;
    float glow_ = 0;
};

}  // namespace

std::vector<Template> guardModels(int melee) {
    std::vector<Template> models;
    for (int i = 0; i < 5 + melee; ++i) models.emplace_back([i](Object& root) { buildGuardModel(root, i); });
    return models;
}

PlayerController& addPlayer(Object& root) {
    Object& object = root.addChild("Player");
    object.tag = "Player";
    object.add<CharacterController>({.radius = kBodyRadius, .height = 1.6f});
    auto& player = object.add<PlayerController>();
    player.speed = 6;
    player.biteSeconds = 0.8f;
    auto& input = object.add<PlayerInput>();
    player.playerInput = input;

    Object& model = object.addChild("Model");
    player.model = model;
    kit::Figure& figure = kit::playerFigure(model, {.scale = Vec3(kFigureScale)});
    player.figure = figure.object();
    object.add<KeptBright>().body = figure.renderer();
    // The marker's ring and arrow glow in the sun's yellow, which no trap wears, and show through whatever stands
    // before them, so that a player below a hedge, or beside a red trap, is still found at a glance.
    Object& marker = *model.findBelow("Marker");
    for (const char* part : {"Ring", "Arrow"}) {
        auto& drawn = *marker.find(part)->get<MeshRenderer>();
        drawn.tint = palette::sun;
        drawn.ownMaterial().onTop = true;
    }
    player.feetRing = marker.find("Ring")->get<MeshRenderer>();
    // Drawn over the hedge or the cover that hides the player, in the same pose, and only while they hide it: a
    // shadow of the figure rimmed in the marker's yellow, which reads as a player behind it, where a pale copy of the
    // figure read as a flash of damage.
    Object& ghost = kit::addSilhouette(figure.renderer(),
                                       {.rim = palette::sun, .rimSwell = kSilhouetteRim, .shadow = kSilhouetteShadow});
    auto& covered = object.add<CoveredSilhouette>();
    covered.silhouette = ghost;
    covered.player = object;
    covered.walls = LayerMask{kWallLayer};
    auto& events = model.add<PlayerAnimator>();
    events.playerController = player;
    figure.movesBy("speed", "Idle", withSteadyEars(clips::run())).onTrigger("Replay");
    for (const char* bite : {"Bite1", "Bite2"}) {
        figure.addAction(bite, playersBite())
            .at(0, {&events, &PlayerAnimator::playSound})
            .on("impact", {&events, &PlayerAnimator::onBite});
    }
    figure.addStates({{"Die", clips::death(1)}});
    figure.animator().addState("Win", clips::cheer()).onTrigger("Win");

    Object& rig = object.addChild("CameraRig");
    Object& eye = rig.addChild("Camera", {.at = kWaitingCamera, .turn = {kWaitingPitch, 0, 0}});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = kLens});
    // A tall frame between the camera and the player fades, so that the player's head and feet stay in sight.
    auto& sight = eye.add<ClearSight>();
    sight.target = object;
    sight.sightPoints = {{0, 0.3f, 0}, {0, 1.5f, 0}};
    player.camera = eye;
    player.cameraRigStart = object.addChild("CamParentStart");
    player.cameraStart = object.addChild("CamStart", {.at = kPlayCamera, .turn = {kPlayPitch, 0, 0}});

    player.hit = kit::effect(object, effects::stars, {.at = {0, 1.2f, 0}, .scale = 1.4f});
    player.biteMark = kit::effect(root, effects::shatter, {.scale = 1.6f});
    // The bite's reach: a cream streak that widens to the guard's end, drawn over the floor from the player's mouth,
    // over an ink edge a little wider and lower, so that it reads on the pale floors as on the dark: cream alone was
    // lost on sand and snow.
    const MeshPtr streak = kit::model("escape bite reach", [](kit::Model& m) {
        m.tube({{0, 0, 0}, {0, 0, 0.75f}, {0, 0, 1}}, {0.05f, 0.16f, 0.26f}, palette::cream).glowing(0.6f);
        m.tube({{0, -0.12f, 0}, {0, -0.12f, 0.75f}, {0, -0.12f, 1}}, {0.1f, 0.23f, 0.34f}, palette::ink);
    });
    player.reach = kit::place(root, "BiteReach", streak);
    player.reach->setActive(false);
    player.shield = kit::shield(object, {.at = {0, 1.1f, 0}, .radius = 1.4f});
    player.shield->setActive(false);

    // Above as wide as the figure's head and arms, where a bar was seen to sweep through its arms and not touch a
    // smaller sphere; below as slim as its body, where a sphere that wide at the knees caught a player whose feet
    // stood beside the spikes, and one whose feet were clear of the block's lane.
    Object& legs = object.addChild("TrapSensor");
    legs.add<CapsuleCollider>(
        {.radius = kBodyRadius, .height = kLegsTop, .centre = {0, kLegsTop / 2, 0}, .trigger = true});
    legs.add<CheckTrap>().player = player;
    // The head turns with the model, which faces the way the player walks.
    Object& head = model.addChild("TrapSensor");
    head.add<CapsuleCollider>(
        {.radius = kHeadDepth, .height = kHeadWidth, .centre = {0, kHeadHeight, 0}, .along = Axis::X, .trigger = true});
    head.add<CheckTrap>().player = player;
    return player;
}

namespace {

/// A guard's walk drawn on the floor, in ink under the guard's own colour (the guard tints it): a line along the way,
/// with arrowheads the way it walks. A guard that walks to a spot and back has a bar across each end, where it turns,
/// and arrowheads both ways along its line; one that goes round has arrowheads one way, the way back to the first spot
/// too. The ring of dots round a guard, alone, was read as its walk, a loop where it went to and fro.
Ref<Object> addPatrolRoute(Object& parent, const std::vector<Vec3>& patrol) {
    if (patrol.size() < 2) return nullptr;
    constexpr float kLift = 0.035f;
    constexpr float kUnder = 0.1f;
    constexpr float kOver = 0.055f;
    const auto inked = [](kit::Model& m, Vec3 from, Vec3 to) {
        m.capsule(from, to, kUnder, palette::ink);
        // Its top stands over the ink's, which rims it.
        const Vec3 up(0, kUnder - kOver + 0.01f, 0);
        m.capsule(from + up, to + up, kOver, palette::white).glowing(0.5f);
    };
    const MeshPtr arrow = kit::model("escape patrol arrow", [&inked](kit::Model& m) {
        inked(m, {-0.32f, 0, -0.28f}, {0, 0, 0.04f});
        inked(m, {0.32f, 0, -0.28f}, {0, 0, 0.04f});
    });
    const MeshPtr bar = kit::model("escape patrol turn", [&inked](kit::Model& m) {
        inked(m, {-0.5f, 0, 0}, {0.5f, 0, 0});
    });
    Object& route = parent.addChild("PatrolRoute");
    const bool isToAndFro = patrol.size() == 2;
    const std::size_t legs = isToAndFro ? 1 : patrol.size();
    for (std::size_t leg = 0; leg < legs; ++leg) {
        const Vec3 from = maths::flat(patrol[leg]) + Vec3(0, kLift, 0);
        const Vec3 to = maths::flat(patrol[(leg + 1) % patrol.size()]) + Vec3(0, kLift, 0);
        const float length = glm::distance(from, to);
        if (length < 0.01f) continue;
        const Vec3 along = (to - from) / length;
        const float yaw = maths::yawOf(along);
        kit::place(route, "Way",
                   kit::model(fmt::format("escape patrol way {:.2f}", length),
                              [&inked, length](kit::Model& m) {
                                  inked(m, {0, 0, 0}, {0, 0, length});
                              }),
                   {.at = from, .turn = {0, yaw, 0}});
        // An arrowhead, or a pair back to back, every few steps of the way.
        const int marks = std::max(1, static_cast<int>(std::round(length / 4)));
        for (int i = 0; i < marks; ++i) {
            const Vec3 at = from + along * (length * (static_cast<float>(i) + 0.5f) / static_cast<float>(marks));
            if (isToAndFro) {
                kit::place(route, "Arrow", arrow, {.at = at + along * 0.45f, .turn = {0, yaw, 0}});
                kit::place(route, "Arrow", arrow, {.at = at - along * 0.45f, .turn = {0, yaw + 180, 0}});
            } else {
                kit::place(route, "Arrow", arrow, {.at = at, .turn = {0, yaw, 0}});
            }
        }
        if (isToAndFro) {
            kit::place(route, "TurnBack", bar, {.at = from, .turn = {0, yaw, 0}});
            kit::place(route, "TurnBack", bar, {.at = to, .turn = {0, yaw, 0}});
        }
    }
    return route;
}

}  // namespace

Guard& addGuard(Object& parent, Vec3 at, float yaw, const Watch& watch, std::vector<Vec3> waypoints) {
    Object& object = parent.addChild("Guard", {.at = at, .turn = {0, yaw, 0}});
    auto& guard = object.add<Guard>();
    guard.mode = waypoints.empty() ? GuardMode::Idle : GuardMode::Chase;
    guard.patrol = std::move(waypoints);
    guard.looks = guardModels(2);
    guard.speed = watch.speed;
    guard.aimSeconds = watch.aimSeconds;
    guard.viewAngle = watch.viewAngle;
    guard.maxDistance = watch.maxDistance;
    guard.wallLayer = LayerMask{kWallLayer};
    guard.hit = kit::effect(object, effects::hit, {.at = {0, 1.2f, 0}, .scale = 1.6f});
    guard.deathMark = kit::effect(object, effects::stars, {.at = {0, 1.2f, 0}}).object();
    // Bold and glowing, in the guard's own colour (the guard tints it), so that it stands out over the red of the full
    // cone that the player stands in and reads as what hit the player, and as the guard's rather than a bite.
    const MeshPtr beam = kit::model("escape guard shot", [](kit::Model& m) {
        m.tube({{0, 0, 0}, {0, 0, 1}}, {0.2f, 0.2f}, palette::white).glowing(1);
    });
    guard.shot = kit::place(parent, "GuardShot", beam);
    guard.shot->setActive(false);
    guard.shotFlash = kit::effect(object, effects::explosion, {.at = {0, 1.5f, 0}, .scale = 0.8f});
    addCone(guard, watch);
    // Round dots in the guard's own colour (the guard tints them) over dots of ink, which read on every floor, round a
    // circle of unit radius that the guard sizes to the bite's reach: dark dashes like those of the saw's round were
    // read as the way to go, or as the guard's walk.
    const MeshPtr ring = kit::model("escape bite ring", [](kit::Model& m) {
        constexpr int kDots = 34;
        constexpr float kDot = 0.026f;
        for (int i = 0; i < kDots; ++i) {
            const float a = glm::radians(360.0f * static_cast<float>(i) / kDots);
            const Vec3 at(std::sin(a) * (1 - kDot), 0, std::cos(a) * (1 - kDot));
            m.cylinder(kDot * 1.45f, 0.015f, palette::ink, 0).at(at);
            m.cylinder(kDot, 0.025f, palette::white, 0).at(at + Vec3(0, 0.002f, 0)).glowing(0.6f);
        }
    });
    guard.biteRing = kit::place(object, "BiteRing", ring, {.at = {0, 0.03f, 0}});
    guard.route = addPatrolRoute(parent, guard.patrol);
    // How near the guard strikes from once its gauge has filled, in red over ink as what hurts of the traps is drawn.
    Object& strike = object.addChild("StrikeReach", {.at = {0, 0.04f, 0}});
    for (const auto& [kind, radius] : {std::pair{"Ranged", Guard::kRangedStrike}, {"Melee", Guard::kMeleeStrike}}) {
        kit::place(strike, kind, kit::model(fmt::format("escape strike reach {}", radius), [radius](kit::Model& m) {
                       m.torus(radius, 0.2f, palette::ink);
                       m.torus(radius, 0.14f, kStrikeRed).at(0, 0.07f, 0).glowing(0.8f);
                   }));
    }
    guard.strikeReach = strike;
    return guard;
}

Lift& addElevator(Object& parent, Vec3 at) {
    constexpr float kWidth = 4;
    constexpr float kDepth = 3.2f;
    constexpr float kHeight = 3.4f;
    /// The frame's sides fill the cells beside the door, so that the doors slide from the frame straight into the
    /// hedges on either side.
    constexpr float kSide = 1;
    /// The doors stand this far back from the front, inside the row of hedges, and lower than a hedge, so that as they
    /// open they slide out of sight rather than over the scenery; a lintel closes the opening above them.
    constexpr float kDoorSetBack = 0.6f;
    constexpr float kDoorHeight = 2.7f;
    Object& lift = parent.addChild("Elevator", {.at = at});
    lift.tag = "thangMay";
    lift.setLayer(Layer::ignoreRays());
    auto& elevator = lift.add<Lift>();
    // Across the whole front of the shaft and a body's width beyond, so that a player who comes at the door's corner
    // walks in rather than pushing against the side of the shaft.
    constexpr float kFrontWidth = kWidth + 2 * kSide + 2 * kBodyRadius;
    lift.add<BoxCollider>({.size = {kFrontWidth, 2, 1.6f}, .centre = {0, 1, -kDepth / 2 - 0.4f}, .trigger = true});

    const MeshPtr shaft = kit::model("escape lift shaft", [&](kit::Model& m) {
        m.block({kSide, kHeight + 0.6f, kDepth + 0.4f}, palette::ink.lighter(0.35f))
            .at(-kWidth / 2 - kSide / 2, 0, 0)
            .mirrored();
        m.block({kWidth + 2 * kSide, 0.6f, kDepth + 0.4f}, palette::ink.lighter(0.35f)).at(0, kHeight, 0);
        m.block({kWidth, kHeight - kDoorHeight, kDoorSetBack}, palette::ink.lighter(0.3f))
            .at(0, kDoorHeight, -kDepth / 2 + kDoorSetBack / 2);
        m.block({kWidth, kHeight, 0.3f}, palette::ink.lighter(0.2f)).at(0, 0, kDepth / 2 + 0.15f);
        constexpr float kSillDepth = kDoorSetBack + 0.12f;
        m.block({kWidth, 0.06f, kSillDepth}, palette::ink.lighter(0.35f)).at(0, 0, -kDepth / 2 - 0.2f + kSillDepth / 2);
        m.ball(0.22f, palette::leaf).at(0, kHeight + 0.25f, -kDepth / 2 - 0.25f).glowing();
        m.block({1.8f, 0.5f, 0.1f}, palette::sun).at(0, kHeight + 0.05f, -kDepth / 2 - 0.26f).glowing(0.3f);
    });
    kit::place(lift, "Shaft", shaft);
    for (const float side : {-1.0f, 1.0f}) {
        lift.add<BoxCollider>(
            {.size = {kSide, kHeight, kDepth}, .centre = {side * (kWidth / 2 + kSide / 2), kHeight / 2, 0}});
    }
    lift.add<BoxCollider>({.size = {kWidth, kHeight, 0.3f}, .centre = {0, kHeight / 2, kDepth / 2 + 0.15f}});

    const float doorZ = -kDepth / 2 + kDoorSetBack;
    // The car starts behind its doors, where a floor and pillars that stood in front of them made the lift seem to
    // open a step inside its doorway; a low sill in the frame's colour fills the step from the frame's front to them.
    constexpr float kCarDepth = kDepth - kDoorSetBack;
    Object& car = lift.addChild("Car");
    const MeshPtr cabin = kit::model("escape lift car", [&](kit::Model& m) {
        m.block({kWidth - 0.1f, 0.15f, kCarDepth}, palette::sun).striped(palette::orange, 4).at(0, 0, kDoorSetBack / 2);
        m.block({kWidth - 0.1f, 0.15f, kCarDepth}, palette::sun.darker(0.1f)).at(0, kHeight - 0.2f, kDoorSetBack / 2);
        m.block({0.12f, kHeight - 0.2f, 0.12f}, palette::sun).at(-kWidth / 2 + 0.1f, 0, doorZ + 0.2f).mirrored();
    });
    kit::place(car, "Cabin", cabin);
    elevator.car = car;

    const MeshPtr door = kit::model("escape lift door", [&](kit::Model& m) {
        m.block({kWidth / 2, kDoorHeight, 0.16f}, palette::white.darker(0.1f)).striped(palette::sky, 3);
        m.block({0.08f, kDoorHeight - 0.3f, 0.18f}, palette::ink.lighter(0.3f)).at(kWidth / 4 - 0.06f, 0.15f, 0);
    });
    elevator.leftDoor = kit::place(lift, "LeftDoor", door, {.at = {-kWidth / 4, 0, doorZ}});
    elevator.rightDoor = kit::place(lift, "RightDoor", door, {.at = {kWidth / 4, 0, doorZ}, .turn = {0, 180, 0}});
    elevator.route = {lift.addChild("Path0", {.at = {0, 0, -kDepth / 2 - 1.2f}}),
                      lift.addChild("Path1", {.at = {0, 0, 0.2f}})};
    elevator.sign =
        kit::worldText(lift, "EXIT",
                       {.at = {0, kHeight + 1.1f, -kDepth / 2 - 0.3f}, .size = 0.8f, .colour = palette::leaf})
            .object();
    return elevator;
}

}  // namespace funfair::escape
