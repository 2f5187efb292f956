#pragma once

#include "kit/mesh/model.h"

// Things that reach from one point to another, at any length.
namespace funfair::kit {

enum class FenceStyle {
    Pickets,
    /// Two wooden rails.
    Rails,
    /// A rope between golden posts.
    Rope,
    Hedge,
    /// Soft blocks in a colour and white.
    Bumper,
};

struct FenceOptions {
    FenceStyle style = FenceStyle::Pickets;
    /// Without one, each style has its own.
    std::optional<Colour> colour;
    /// Gives it a collider that is too tall to jump or be thrown over.
    bool solid = false;
    std::optional<Layer> layer;
};

/// About waist high.
Object& fence(Object& parent, Vec3 from, Vec3 to, const FenceOptions& options = {});
/// Four fences around a rectangle of this size along x and z.
Object& fenceAround(Object& parent, Vec3 centre, Vec2 size, const FenceOptions& options = {});

/// A sagging string of flags.
Object& bunting(Object& parent, Vec3 from, Vec3 to, float flagSize = 0.5f);
/// A sagging string of glowing bulbs.
Object& fairyLights(Object& parent, Vec3 from, Vec3 to);

/// How wide the chequered band of `finishLine` is, across the line: a finish that counts should cover it.
inline constexpr float kFinishLineWidth = 2;
/// A chequered band on the ground, one unit wide on either side of the line.
Object& finishLine(Object& parent, Vec3 from, Vec3 to, Colour colour = palette::ink);
/// A gateway of two striped towers and a bow of balloons. `height` is that of the towers.
Object& arch(Object& parent, Vec3 from, Vec3 to, float height = 4, Colour colour = palette::coral);

}  // namespace funfair::kit
