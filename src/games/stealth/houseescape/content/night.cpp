#include <vector>

#include "games/stealth/houseescape/content/house_map.h"
#include "kit/places/sky.h"

namespace funfair::houseescape {
namespace {

/// How far from the eye shadows are drawn: the length of a room or two, beyond which the dark hides them anyway.
constexpr float kShadowDistance = 14;

/// Night in the house: the moon's light through the windows is soft and cool, the shade a soft blue rather than black,
/// and the far end of a room falls off into the haze, so that the lamps' warm pools, and what can be used, stand out.
/// It is a night-light's night, not a dark one: the rooms keep the fair's bright, soft toy colours under it.
void darkenForNight(Environment& air) {
    air.sun.light = {0.2f, 0.21f, 0.32f};
    air.sun.shadowStrength = 0.7f;
    // Seen from a first-person eye, shadows fall on walls and floors close by. Fitted over the whole house, as far as
    // an outdoor level's, the map's nearest texels were 2.5 cm across, several pixels of the floor at one's feet,
    // and their edges stair-stepped; over this distance they are 1.6 cm.
    air.sun.shadowDistance = kShadowDistance;
    // Bright enough that each room's paper and floor show their colours across it, as the fair's toys do by day, and a
    // door or a wardrobe its own against them: at a third of the day's light from all round, the rooms read murky and
    // the papers grey. Only a little bluer than the day's, so that a paper keeps its own hue under it.
    air.ambient = {{0.36f, 0.35f, 0.45f}, {0.46f, 0.43f, 0.52f}, {0.4f, 0.33f, 0.36f}};
    air.fog = {.colour = Colour::hex(0x2a2450), .start = 9, .end = 38};
}

/// The nights of the rounds in turn: the first as the house was built, violet; then a moonlit blue, a green mist, a
/// rosy harvest moon and a deep starry indigo. Each keeps the house's brightness. The sky over the garden takes the
/// night's hue whole; inside, the rooms' shade and the haze of their far ends take only a touch of it, so that each
/// room keeps its own colours: tinted whole, the rooms read as murkier round by round, and a rose room as a warning.
std::vector<Night> roundNights(const Environment& built) {
    constexpr float kShadeShare = 0.3f;
    constexpr float kHazeShare = 0.4f;
    const auto night = [&](Vec3 shade, Colour haze, Colour skyTop, Colour skyHorizon) {
        return Night{Vec3(1) + (shade - Vec3(1)) * kShadeShare, built.fog.colour.mixed(haze, kHazeShare), skyTop,
                     skyHorizon};
    };
    return {
        {Vec3(1), built.fog.colour, built.sky.top, built.sky.horizon},
        night({0.75f, 1, 1.45f}, Colour::hex(0x122a50), Colour::hex(0x0a1a40), Colour::hex(0x2d5a90)),
        night({0.7f, 1.18f, 0.92f}, Colour::hex(0x123a36), Colour::hex(0x08222a), Colour::hex(0x2c6e62)),
        night({1.45f, 0.88f, 0.78f}, Colour::hex(0x3a1a2c), Colour::hex(0x2a0e30), Colour::hex(0x8a4050)),
        night({1.08f, 0.8f, 1.5f}, Colour::hex(0x22144c), Colour::hex(0x0c0828), Colour::hex(0x4a389a)),
    };
}

}  // namespace

HouseLights& bringNight(Object& house) {
    Environment& night = kit::sky(house, {.mood = kit::Mood::Night, .reach = 30, .yaw = 180});
    darkenForNight(night);
    auto& lights = house.add<HouseLights>();
    lights.night = night;
    lights.nights = roundNights(night);
    return lights;
}

}  // namespace funfair::houseescape
