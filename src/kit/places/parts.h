#pragma once

#include <array>

#include "kit/mesh/model.h"

/// Colours and small ornaments that many props share.
namespace funfair::kit::parts {

/// For rows of flags, balloons and the like: neighbours differ clearly.
inline constexpr std::array kBright{palette::coral, palette::sun,    palette::sky,
                                    palette::pink,  palette::violet, palette::orange};
inline constexpr Colour kTimber = Colour::hex(0xdba56a);
inline constexpr Colour kLamplight = Colour::hex(0xfff2b8);
inline constexpr Colour kSteel = Colour::hex(0xb4bbdc);
inline constexpr Colour kWater = Colour::hex(0x5fd0f5);
/// Doorways and other hollows.
inline constexpr Colour kHollow = Colour::hex(0x4a3a7c);

inline Colour bright(int index) {
    return kBright[static_cast<std::size_t>(index) % kBright.size()];
}
/// Darker and cooler, as things are underneath.
inline Colour shade(Colour colour, float amount = 0.22f) {
    return colour.mixed(colour * Colour::hex(0x5a55a8), amount * 1.6f);
}

/// A model's name for one of its colours.
std::string key(std::string_view name, Colour colour);

/// The pose of something that floats about a point.
Pose afloat(Vec3 about, float seconds);

/// A plump star about its origin, facing z.
Shape& star(Model& m, float radius, Colour colour = palette::sun);
/// A short pole with a pennant, standing on its origin.
Shape& pennant(Model& m, float height, Colour colour);
/// A ball of foliage or cloud, darker below and cut more coarsely than most shapes.
Shape& puff(Model& m, Vec3 radii, Colour colour);
/// A striped, pointed roof with a scalloped edge. Its rim lies at y = 0.
Shape& canopy(Model& m, float radius, float height, Colour colour, int panels = 12);
/// A striped, sloping awning with a scalloped edge. Its back edge lies along x, and it reaches forward and down.
Shape& awning(Model& m, float width, float depth, Colour colour);
/// A wheel that turns about x.
Shape& cartWheel(Model& m, float radius, Colour colour);
/// Two eyes that look along +z, `apart` from each other.
Shape& eyes(Model& m, float apart, float size);
/// A pole in bands of a colour and white.
Shape& candyPole(Model& m, float radius, float height, Colour colour);
/// A balloon about its origin.
Shape& balloon(Model& m, float radius, Colour colour);

}  // namespace funfair::kit::parts
