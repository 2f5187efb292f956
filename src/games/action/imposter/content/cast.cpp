#include "engine/render/mesh_renderer.h"
#include "games/action/imposter/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/marker.h"
#include "kit/mesh/model.h"
#include "kit/widgets/hud.h"

namespace funfair::imposter {
namespace {

namespace clips = kit::clips;

/// The bosses are drawn big; a monster of the crowd is this much of one.
constexpr float kModelScale = 0.7f;
/// The menu card's monsters, which its camera sees close.
constexpr float kPoserScale = 0.6f;
constexpr float kPlayerSpeed = 6.5f;
constexpr float kWandererSpeed = 3.2f;
/// The bite's clip snaps shut this far through.
constexpr float kBiteImpact = 0.6f;

struct Look {
    kit::Boss kind;
    std::optional<Colour> tint;
};

const Look kLooks[] = {{kit::Boss::Chomper, palette::violet}, {kit::Boss::Sheets, {}}, {kit::Boss::Patches, {}}};

/// A model with its states, and its bridge to the rules.
ModelAnimator& addModel(Object& parent, const Look& look, int number, float windUp) {
    kit::Figure& figure = kit::boss(parent, look.kind, {.scale = Vec3(kModelScale)});
    if (look.tint) figure.renderer().tint = *look.tint;
    figure.movesBy("speed");
    figure.addStates({{"Die", clips::death(number)}, {"Victory", clips::cheer()}});
    figure.animator().addState("Bite", clips::bite()).lasting(windUp / kBiteImpact).looping(false);
    return figure.object().add<ModelAnimator>();
}

void fitOut(Monster& monster, float speed, Colour bar) {
    monster.characterController = monster.object().add<CharacterController>({.radius = 0.6f, .height = 1.6f});
    monster.speed = speed;
    monster.biteBar = kit::worldBar(monster.object(), {0, 2.4f, 0}, 1.4f, bar);
}

/// The ground in front of a monster where its bite starts: as long as its reach and as wide as its view. It is a child
/// of the monster, so that it grows as the monster does, about as fast as the reach.
Object& addReach(Monster& monster, std::string_view whose, float radius, Colour colour) {
    constexpr int kArcPoints = 8;
    const float half = monster.biteHalfAngle;
    const MeshPtr wedge = kit::model(fmt::format("imposter reach of the {}", whose), [&](kit::Model& m) {
        kit::Outline fan{{0, 0}};
        for (int i = 0; i <= kArcPoints; ++i) {
            const float angle = glm::radians(-half + 2 * half * static_cast<float>(i) / kArcPoints);
            fan.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
        }
        m.extrusion(fan, 0.02f, colour).turned(90, 0, 0).glowing(0.35f);
    });
    return kit::place(monster.object(), "Reach", wedge, {.at = {0, 0.04f, 0}});
}

/// A flat arrowhead round the player's feet, pointing at the nearest monster.
Object& addArrow(Object& parent) {
    Object& arrow = parent.addChild("Arrow", {.at = {0, 0.06f, 0}});
    const MeshPtr head = kit::model("imposter arrow", [](kit::Model& m) {
        const kit::Outline chevron{{0, 0.6f}, {-0.45f, 0}, {0, 0.2f}, {0.45f, 0}};
        m.extrusion(chevron, 0.06f, palette::sun, 0.02f).turned(90, 0, 0).at(0, 0, 1.5f).glowing(0.5f);
    });
    arrow.addChild("Head").add<MeshRenderer>({.mesh = head, .castsShadow = false});
    arrow.setActive(false);
    return arrow;
}

}  // namespace

PlayerMonster& addPlayer(Object& parent) {
    Object& object = parent.addChild("Player", {.at = kPlayerStart});
    auto& player = object.add<PlayerMonster>();
    fitOut(player, kPlayerSpeed, palette::sun);
    player.model = addModel(object, {kit::Boss::Chomper, palette::coral}, 0, player.biteSeconds);
    kit::addMarker(object, 1.9f);
    player.arrow = addArrow(object);
    // Measured at the size at which it starts.
    player.reachMark =
        addReach(player, "player", PlayerMonster::kStartReach / PlayerMonster::kStartScale, palette::sun);
    return player;
}

void buildWanderer(Object& root) {
    root.name = "Wanderer";
    auto& wanderer = root.add<Wanderer>();
    fitOut(wanderer, kWandererSpeed, palette::coral);
    for (int i = 0; i < std::ssize(kLooks); ++i) {
        wanderer.models.emplace_back(addModel(root, kLooks[i], i + 1, wanderer.biteSeconds));
    }
    wanderer.reachMark = addReach(wanderer, "wanderer", wanderer.reach, palette::coral);
}

void addPoser(Object& parent, int look, const Pose& pose, bool isPlayer) {
    Pose scaled = pose;
    scaled.scale *= kPoserScale;
    const Look chosen = isPlayer ? Look{kit::Boss::Chomper, palette::coral} : kLooks[look % std::ssize(kLooks)];
    kit::Figure& figure = kit::boss(parent, chosen.kind, scaled);
    if (chosen.tint) figure.renderer().tint = *chosen.tint;
    figure.blinks = false;
    figure.addStates({{"Idle", isPlayer ? clips::bite() : clips::cower()}});
}

}  // namespace funfair::imposter
