/*
 * Assembles figures and bosses from a cached look, a rig and an animator, then corrects their
 * animated bones. Both go through assemble, so they share a material and start with the same idle
 * state, and differ in mesh, anatomy and tint. On top of what the clips say, retouch decides on
 * expressions, blinking, jaw and gaze.
 */
#include "kit/figures/figure.h"

#include <string>

#include "engine/scene/world.h"
#include "kit/figures/marker.h"
#include "kit/figures/parts.h"

namespace funfair::kit {
namespace {

constexpr float kBossScale = 2;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShortestBlinkGap = 2.6f;
constexpr float kLongestBlinkGap = 4.8f;
constexpr float kMostNeckTurn = 65;
constexpr float kJawOpening = 30;

/// What all figures of a world share.
struct Troupe : Service {
    MaterialPtr vinyl = makeMaterial({.gloss = 0.4f});
    RandomStream quirks;
};

// The name carries every field of the look that the builder reads. Colour is left out because it
// is only a tint. A new field that changes the shape must join the name, or two different looks
// would share one.
MeshPtr meshOf(const Look& look) {
    const std::string name =
        fmt::format("figure {} {} {} {}", static_cast<int>(look.head), static_cast<int>(look.outfit),
                    static_cast<int>(look.hair), static_cast<int>(look.hat));
    return model(name, [&](Model& m) {
        parts::addHead(m, look.head);
        parts::addBody(m, look.outfit);
        parts::addHeadwear(m, look.hair, look.hat);
    });
}

Figure& assemble(Object& parent, const Pose& pose, const Anatomy& anatomy, MeshPtr mesh, Colour colour) {
    Troupe& troupe = service<Troupe>();
    Object& object = parent.addChild("Figure", pose);
    auto& animator = object.add<Animator>();
    animator.stagger = troupe.quirks.value();
    animator.addState("Idle", clips::idle());
    auto& renderer = object.add<MeshRenderer>({.mesh = std::move(mesh), .material = troupe.vinyl, .tint = colour});
    auto& made = object.add<Figure>(anatomy, animator, renderer);
    // Set last, because the figure needs the renderer to be constructed and the renderer needs the
    // figure for its bones.
    renderer.bones = made;
    return made;
}

}  // namespace

Figure::Figure(const Anatomy& anatomy, Animator& animator, MeshRenderer& renderer)
    : Skeleton(anatomy.rig(), animator), anatomy_(anatomy), animator_(animator), renderer_(renderer) {}

void Figure::setLook(const Look& look) {
    anatomy_ = parts::anatomyOf(look.head);
    setRig(anatomy_.rig());
    renderer_->mesh = meshOf(look);
    renderer_->tint = look.colour;
}

AnimatorState& Figure::movesBy(std::string_view parameter, std::string state, SharedClip moving) {
    AnimatorState& blend =
        animator_->addBlend(std::move(state), parameter, {{0, clips::idle()}, {1, std::move(moving)}});
    // Reads the name back from the blend, since `state` has been moved from by now.
    animator_->setDefaultState(blend.name());
    return blend;
}

void Figure::addStates(std::initializer_list<std::pair<std::string, SharedClip>> states) {
    for (const auto& [name, clip] : states) animator_->addState(name, clip);
}

AnimatorState& Figure::addAction(std::string state, SharedClip clip) {
    return animator_->addState(std::move(state), std::move(clip)).thenReturn();
}

Object& Figure::hand() {
    return socket(hand_, "Hand", bones::HandRight, anatomy_.hand(), {90, 0, 0});
}

Object& Figure::leftHand() {
    return socket(leftHand_, "LeftHand", bones::HandLeft, anatomy_.hand() * Vec3(-1, 1, 1), {90, 0, 0});
}

Object& Figure::crown() {
    return socket(crown_, "Crown", bones::Head, anatomy_.crown(), Vec3(0));
}

// Makes the socket on first use and keeps it in `made`, so later calls return the same object. The
// turn goes on a child, which leaves the socket itself aligned with the bone.
Object& Figure::socket(Ref<Object>& made, std::string name, int bone, Vec3 point, Vec3 turn) {
    if (!made) made = addSocket(name + "Socket", bone, point).addChild(name, {.turn = turn});
    return *made;
}

// Has the last word on a bone's pose. The first test needs the expression bones to stay next to
// each other in their numbering, from Eyes to Brows.
void Figure::retouch(int bone, BonePose& pose) const {
    if (bone >= bones::Eyes && bone <= bones::Brows) {
        // An expression is there or it is not, even halfway through a fade.
        const bool shown = isLimp() ? bone == bones::DazedEyes : pose.scale.x > 0.5f;
        pose.scale = shown ? Vec3(1, bone == bones::Eyes ? pose.scale.y * eyeOpening() : 1, 1) : Vec3(0);
    } else if (isLimp() && (bone == bones::HandRight || bone == bones::HandLeft)) {
        pose.scale = Vec3(1);
    } else if (bone == bones::Mouth && anatomy_.jaw) {
        // A head with a jaw swings it instead of scaling a mouth: a scale of 0.6 becomes 18
        // degrees, and the rest of the pose is reset.
        pose = {.rotation = maths::euler(kJawOpening * pose.scale.y, 0, 0)};
    } else if (bone == bones::Head && watching) {
        const Quat towards = maths::lookRotation(object().toLocal(watching->position()) - anatomy_.head.centre);
        // Replaces the clip's head rotation. A target 40 degrees away is faced fully, one at 100
        // degrees only up to 65.
        pose.rotation = maths::rotateTowards(Quat(), towards, kMostNeckTurn);
    }
}

// Stagger sets the gap, so figures blink out of step: 0.5 gives 3.7 seconds. Half the shortest gap
// is added to the time so that none starts in mid-blink. Within a blink the opening falls from 1
// to 0.12 at 0.08 seconds and is back at 1 by 0.16.
float Figure::eyeOpening() const {
    if (!blinks) return 1;
    const float gap = maths::lerp(kShortestBlinkGap, kLongestBlinkGap, animator_->stagger);
    const float sinceBlink = static_cast<float>(std::fmod(Time::sinceStart() + kShortestBlinkGap / 2, gap));
    return std::clamp(std::abs(2 * sinceBlink / kBlinkSeconds - 1), 0.12f, 1.0f);
}

Figure& figure(Object& parent, const Look& look, const Pose& pose) {
    return assemble(parent, pose, parts::anatomyOf(look.head), meshOf(look), look.colour);
}

Figure& playerFigure(Object& parent, const Pose& pose) {
    Figure& player = figure(parent, Look::player(), pose);
    addMarker(player.object(), markerHeight(player));
    return player;
}

Figure& boss(Object& parent, Boss kind, const Pose& pose, float glow) {
    const parts::BossDesign& design = parts::designOf(kind);
    // The glow is built into the mesh, so it has to be in the name too.
    const std::string name =
        glow > 0 ? fmt::format("boss {} glowing {}", design.name, glow) : fmt::format("boss {}", design.name);
    const MeshPtr mesh = model(name, [&](Model& m) {
        // There is only ever one in view, and all eyes are on it. Its own parts that glow more keep their glow.
        m.group([&](Model& whole) { design.describe(whole, design.anatomy); }).fineness(1.25f).glowing(glow);
    });
    return assemble(parent, {pose.at, pose.turn, pose.scale * kBossScale}, design.anatomy, mesh, design.colour);
}

namespace {

// A template, so that each hat has a plain function whose address a Prop can hold.
template <Hat kind>
void describeHat(Model& m, Colour) {
    parts::addHat(m, kind);
}

template <std::size_t... number>
constexpr std::array<Prop, sizeof...(number)> hatProps(std::index_sequence<number...>) {
    // Must follow the order of Hat. A list that is too short still compiles and leaves the last
    // names empty.
    constexpr std::array<std::string_view, kCountOf<Hat>> kNames{
        "no hat", "party hat", "cap", "crown", "top hat", "cowboy hat", "wizard hat", "propeller cap", "chef's hat"};
    return {Prop{kNames[number], palette::white, Body::Box, &describeHat<static_cast<Hat>(number)>}...};
}

const auto kHatProps = hatProps(std::make_index_sequence<kCountOf<Hat>>());

}  // namespace

// The pointer is into a table that lasts as long as the program, so callers may keep it.
const Prop* hatProp(Hat hat) {
    if (hat == Hat::None || hat == Hat::Count) return nullptr;
    return &kHatProps[static_cast<int>(hat)];
}

// State names count from 1 and dance variants from 0, so "Dance1" is dance(0).
void addMatchStates(Figure& figure) {
    figure.addStates({{"Idle", clips::idle()},
                      {"Falling 2", clips::fall()},
                      {"Dance1", clips::dance(0)},
                      {"Dance2", clips::dance(1)},
                      {"Dance3", clips::dance(2)}});
}

}  // namespace funfair::kit
