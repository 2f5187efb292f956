#include "engine/physics/collider.h"
#include "games/stealth/prophide/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/props.h"

namespace funfair::prophide {
namespace {

namespace effects = kit::effects;
namespace props = kit::props;

constexpr float kRimThickness = 0.4f;
constexpr float kRimHeight = 1;
/// Shallow enough that an ally counts a visit from outside it, before it would be thrown in.
constexpr float kJumpDepth = 0.8f;
constexpr float kPoolScale = 1.45f;
/// How near its rim a body in the water comes before it climbs out, and how far beyond the jump in it lands: a body
/// that pushes against the rim from inside would otherwise stay in the water for good, since the rim is too high a
/// step from it.
constexpr float kExitDepth = 0.6f, kExitClearance = 0.6f;
/// A body climbs out no nearer a corner than this, where the next side's rim stands.
constexpr float kExitCorner = 0.5f;
/// Still clear water, only bluer and brighter than the pool's own, so that the change shows and nobody takes it for
/// mud.
const Colour kTintedWater = Colour::hex(0x2fa8ff);

/// A film of colour over the water, that the map's water states spread and take away. Only the tutorial's water tells
/// that story: the first level's win flushes the item away and leaves the water tinted, as the second level finds it,
/// and the second level's win clears it. Each change starts from the water as it stands, so that nothing jumps.
void addWater(ItemMap& map, Object& pool) {
    Object& water = pool.addChild("Water");
    kit::place(water, "Tint",
               kit::model("Tinted water", [](kit::Model& m) { m.cylinder(1.98f, 0.02f, kTintedWater, 0); }),
               {.at = {0, 0.44f, 0}, .scale = Vec3(0)});
    auto& states = water.add<Animator>();
    const auto tint = [](float from, float to) { return Keyframes{{0, Vec3(from)}, {1, Vec3(to)}}; };
    states.addState("Clean", Clip("Clean", 0.1f).scale("Tint", tint(0, 0)));
    states.addState("NuocBan", Clip("NuocBan", 0.1f).scale("Tint", tint(1, 1)));
    states.addState("ChangerColor", Clip("ChangerColor", 1.5f).scale("Tint", tint(0, 1)));
    states.addState("ChangerColorBan", Clip("ChangerColorBan", 1.5f).scale("Tint", tint(1, 0)));
    map.waterAnimator = states;
}

}  // namespace

void addPool(ItemMap& map, Object& look, Object& walkable, ZoneCollider& zone, bool tutorial) {
    const Vec3 centre = zone.object().position();
    Object& pool = kit::prop(look, props::pool, {.at = centre, .scale = kPoolScale});
    if (tutorial) addWater(map, pool);
    map.splashEffect = kit::effect(pool, effects::splash, {.at = {0, 0.6f, 0}});

    // The water bears whoever jumps in, so that their toy floats in sight instead of sinking out of it.
    constexpr float kFilm = 0.1f;
    Object& water = walkable.addChild("WaterLine", {.at = centre + Vec3(0, kFloatLine - kFilm, 0)});
    water.setLayer(kGroundLayer);
    water.add<BoxCollider>({.size = {2 * kPoolHalf, kFilm, 2 * kPoolHalf}, .centre = {0, kFilm / 2, 0}});

    const float rimAt = kPoolHalf + kRimThickness / 2;
    const float jumpAt = kPoolHalf + kRimThickness + kJumpDepth / 2;
    const Vec3 across(2 * kPoolHalf + 2 * kRimThickness, kRimHeight, kRimThickness);
    const Vec3 jumpAcross(2 * kPoolHalf + 2 * kRimThickness, 2, kJumpDepth);
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * side;
        const Vec3 out = maths::euler({0, yaw, 0}) * axis::forward;
        Object& rim = walkable.addChild("Rim", {.at = centre + out * rimAt, .turn = {0, yaw, 0}});
        rim.setLayer(kGroundLayer);
        rim.add<BoxCollider>({.size = across, .centre = {0, kRimHeight / 2, 0}});

        Object& jump = map.object().addChild("Jump", {.at = centre + out * jumpAt, .turn = {0, yaw, 0}});
        jump.add<BoxCollider>({.size = jumpAcross, .centre = {0, 1, 0}, .trigger = true});
        auto& volume = jump.add<JumpCollider>();
        volume.landingPoint = zone.landingPoint;
        volume.takeOffPoint = addSpot(jump, "TakeOff", {0, kRimHeight + 0.1f, -kJumpDepth / 2 - kRimThickness / 2});
        jump.addChild("Ripple", {.at = {0, 0.05f, -kJumpDepth}});
        auto& bounce = jump.add<Animator>();
        bounce.addState("Still", Clip("Still", 0.1f));
        bounce.addState("JumpAction",
                        Clip("JumpAction", 0.5f).scale("Ripple", {{0, Vec3(1)}, {0.4f, Vec3(1.4f)}, {1, Vec3(1)}}));
        bounce.addState("JumpAction_2",
                        Clip("JumpAction_2", 0.5f).scale("Ripple", {{0, Vec3(1)}, {0.4f, Vec3(0.7f)}, {1, Vec3(1)}}));
        volume.animator = bounce;

        const float exitAt = kPoolHalf - kExitDepth / 2;
        Object& exit = map.object().addChild("Exit", {.at = centre + out * exitAt, .turn = {0, yaw, 0}});
        exit.add<BoxCollider>(
            {.size = {2 * (kPoolHalf - kExitCorner), 2, kExitDepth}, .centre = {0, 1, 0}, .trigger = true});
        auto& climb = exit.add<JumpCollider>();
        climb.keepsAcross = true;
        climb.animator = bounce;
        climb.takeOffPoint = addSpot(exit, "TakeOff", {0, kRimHeight + 0.1f, rimAt - exitAt});
        climb.landingPoint = addSpot(exit, "Landing", {0, 0, jumpAt + kJumpDepth / 2 + kExitClearance - exitAt});
        if (tutorial) {
            volume.fxWater = kit::effect(pool, effects::splash, {.at = {0, 0.6f, 0}, .scale = 1.6f});
            volume.dirtySplash =
                kit::effect(pool, effects::splash, {.at = {0, 0.6f, 0}, .scale = 1.6f, .colour = kTintedWater});
        }
    }
}

}  // namespace funfair::prophide
