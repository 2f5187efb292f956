#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "kit/mesh/model.h"

namespace funfair::houseescape {
namespace {

/// A lamp under the ceiling, in map columns and rows: over each room, and two along the hall. The bedroom's hangs
/// towards the foot of the bed, across the room from where the player wakes, so that the first view shows it whole
/// rather than a shade clipped at its corner.
const std::array<Vec2, 5> kLamps{{{2.5f, 1.7f}, {8, 2.5f}, {2, 7}, {5, 7}, {9, 7}}};
/// The living room's standing lamp, in the corner of its cell (`l` on the map).
const Vec2 kStandingLamp{7, 1 - kInCorner / kCell};
/// A ceiling lamp is a dome set close under the ceiling, as high over the eye as the room allows: hung on a rod
/// with its shade 0.65 m over the eye, the one over a way walked loomed into the top of the view, cut off by its edge,
/// as the player came under it.
constexpr float kShadeRadius = 0.36f;
constexpr float kShadeDepth = 0.15f;
constexpr float kPoolRadius = 3.1f;
/// A lamp's pool at its brightest, under the lamp, adds at most this much light, and over a pale floor less, so that
/// the light it adds times the floor's lightness stays within `kPoolOverFloor`: at full strength over the kitchen's
/// cream tiles it washed them out to white, where the floor should keep its colour.
constexpr float kPoolStrength = 0.75f;
constexpr float kPoolOverFloor = 0.5f;
/// The glow that a lamp throws on the ceiling round it, smaller than its pool on the floor.
constexpr float kCeilingGlowScale = 0.55f;
constexpr float kCeilingGlowBelow = 0.17f;
/// Over the rugs.
constexpr float kPoolHeight = 0.07f;
/// How high on the walls a ceiling lamp's light is brightest, and a standing lamp's.
constexpr float kCeilingWashHeight = 2.1f;
constexpr float kStandingWashHeight = 1.5f;

/// The names of the meshes of a lamp and of its pool, which each room has in its own tint.
constexpr std::string_view kShadeName = "House ceiling lamp";
constexpr std::string_view kPoolName = "Lamplight pool";

/// A lamp's shade, in the tint of the light of its room.
MeshPtr lampShade(const Room& room) {
    const Colour light = room.lamplight;
    return kit::model(fmt::format("{}, {}", kShadeName, room.name), [light](kit::Model& m) {
        // A rim on the ceiling round a glowing glass dome, its bulb showing through at the bottom.
        m.torus(kShadeRadius, 0.04f, palette::cream.mixed(light, 0.3f)).at(0, -0.02f, 0);
        m.ball(Vec3(kShadeRadius, kShadeDepth, kShadeRadius), light.lighter(0.35f)).glowing(0.8f);
        m.ball(Vec3(0.12f, 0.05f, 0.12f), palette::cream).at(0, -kShadeDepth + 0.03f, 0).glowing();
    });
}

/// The light that a lamp throws on the floor below it, added to what is there, in the tint of its room: brightest
/// under the lamp and falling off smoothly towards its edge, in rings that each fade out where the next is fainter.
float poolStrength(const Room& room) {
    const auto lightness = [](Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const float floor = std::max(lightness(room.floor.colour), lightness(room.floor.second));
    return std::min(kPoolStrength, kPoolOverFloor / floor);
}

MeshPtr lampPool(const Room& room) {
    const Colour light = room.lamplight;
    const float strength = poolStrength(room);
    return kit::model(fmt::format("{}, {}", kPoolName, room.name), [light, strength](kit::Model& m) {
        m.disc(Vec2(kPoolRadius * 0.3f), light.withAlpha(strength * 0.35f), light.withAlpha(0))
            .sides(24)
            .turned(90, 0, 0)
            .at(0, 0.004f, 0);
        m.disc(Vec2(kPoolRadius * 0.6f), light.withAlpha(strength * 0.35f), light.withAlpha(0))
            .sides(32)
            .turned(90, 0, 0)
            .at(0, 0.002f, 0);
        m.disc(Vec2(kPoolRadius), light.withAlpha(strength * 0.3f), light.withAlpha(0)).sides(32).turned(90, 0, 0);
    });
}

/// A lamp's light on the walls of its room: on the paper of each wall nearest it, a soft scallop that is brightest
/// just under the lamp's height and fades out all round, the fainter the further the wall, so that the walls near a
/// lamp are lit and its room's corners fall away into the dark. Each stays within a wall's own length, never over a
/// doorway, where it would hang in the air.
constexpr float kWashReach = 7;
constexpr Vec2 kWashRadii{1.2f, 1.35f};
constexpr float kWashStrength = 0.85f;
/// Off the paper, into the room.
constexpr float kWashOff = 0.02f;
MeshPtr wallWash(std::string_view name, const Room& room, Vec2 lamp, float height, const kit::TextMap& map) {
    const auto x = [&](float column) { return column * kCell - map.size.x / 2; };
    const auto z = [&](float row) { return map.size.y / 2 - row * kCell; };
    const Vec2 at(x(lamp.x + 0.5f), z(lamp.y + 0.5f));
    struct Wash {
        Vec3 at;
        bool isAlongX;
    };
    std::vector<Wash> washes;
    const int column = std::clamp(static_cast<int>(std::round(lamp.x)), room.left, room.right);
    const int row = std::clamp(static_cast<int>(std::round(lamp.y)), room.top, room.bottom);
    const float inside = kPaperThickness + kWashOff;
    const float middleX = x(static_cast<float>(column) + 0.5f);
    const float middleZ = z(static_cast<float>(row) + 0.5f);
    if (isWallCell(column, room.top - 1))
        washes.push_back({{middleX, height, z(static_cast<float>(room.top)) - inside}, true});
    if (isWallCell(column, room.bottom + 1))
        washes.push_back({{middleX, height, z(static_cast<float>(room.bottom + 1)) + inside}, true});
    if (isWallCell(room.left - 1, row))
        washes.push_back({{x(static_cast<float>(room.left)) + inside, height, middleZ}, false});
    if (isWallCell(room.right + 1, row))
        washes.push_back({{x(static_cast<float>(room.right + 1)) - inside, height, middleZ}, false});
    const Colour light = room.lamplight;
    return kit::model(name, [&](kit::Model& m) {
        for (const Wash& wash : washes) {
            const float distance = glm::distance(Vec2(wash.at.x, wash.at.z), at);
            const float near = std::clamp(1 - distance / kWashReach, 0.0f, 1.0f);
            if (near <= 0) continue;
            const float strength = kWashStrength * near;
            m.disc(kWashRadii, light.withAlpha(strength), light.withAlpha(0))
                .sides(28)
                .turned(0, wash.isAlongX ? 0.0f : 90.0f, 0)
                .at(wash.at);
        }
    });
}

}  // namespace

/// The lamps of the house and the pool of light that each throws on the floor, each in its room's tint; gives their
/// materials to the lights, to be dimmed together.
void hangLamps(Object& house, const kit::TextMap& map, HouseLights& lights) {
    const MaterialPtr light = makeMaterial({.blend = Blend::Additive, .unlit = true, .doubleSided = true});
    const MaterialPtr glow = makeMaterial();
    Object& lamps = house.addChild("Lamps");
    const auto roomUnder = [](Vec2 cell) { return roomOfCell(cell).value_or(kRooms.front()); };
    int washes = 0;
    const auto addPool = [&](Vec2 cell, float washHeight) {
        lamps.addChild("Pool", {.at = cellFloor(cell, map) + Vec3(0, kPoolHeight, 0)})
            .add<MeshRenderer>({.mesh = lampPool(roomUnder(cell)), .material = light, .castsShadow = false});
        lamps.addChild("WallWash")
            .add<MeshRenderer>({.mesh = wallWash(fmt::format("Lamplight on the walls {}", washes++), roomUnder(cell),
                                                 cell, washHeight, map),
                                .material = light,
                                .castsShadow = false});
    };
    for (const Vec2& cell : kLamps) {
        lamps.addChild("Lamp", {.at = cellFloor(cell, map) + Vec3(0, kWallHeight - 0.15f, 0)})
            .add<MeshRenderer>({.mesh = lampShade(roomUnder(cell)), .material = glow, .castsShadow = false});
        addPool(cell, kCeilingWashHeight);
        // The ceiling is lit round the lamp and falls off into the dark towards the walls, as a night-light's does.
        lamps
            .addChild("CeilingGlow", {.at = cellFloor(cell, map) + Vec3(0, kWallHeight - kCeilingGlowBelow, 0),
                                      .scale = Vec3(kCeilingGlowScale)})
            .add<MeshRenderer>({.mesh = lampPool(roomUnder(cell)), .material = light, .castsShadow = false});
    }
    addPool(kStandingLamp, kStandingWashHeight);
    lights.lamplight = {light};
    lights.shades = {glow};
}

}  // namespace funfair::houseescape
