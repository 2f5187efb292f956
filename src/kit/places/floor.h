#pragma once

#include "kit/mesh/model.h"

namespace funfair::kit {

enum class Pattern {
    Plain,
    /// Bands that run along x, so that motion along z shows.
    Stripes,
    Checks,
    /// Squares of slightly different shades, with joints.
    Tiles,
    /// Boards that run along z.
    Planks,
    /// Rounded stones in staggered rows.
    Cobbles,
    /// Spots on a plain ground.
    Dots,
    /// Borders within borders: a rug, an arena.
    Rings,
    /// Wedges from the middle: a circus ring.
    Rays,
};

struct FloorOptions {
    /// The middle of its top.
    Vec3 at{0};
    /// Along x and z.
    Vec2 size{10};
    Pattern pattern = Pattern::Stripes;
    Colour colour = palette::sand;
    /// The pattern's other colour. Without one it is a slightly deeper shade.
    std::optional<Colour> second;
    /// The width of a stripe or a tile, roughly. Planks are half as wide.
    float cell = 2;
    /// An ellipse that fills the size. Only Plain, Rings and Rays can be round; the others become Rings.
    bool round = false;
    /// Above 0 it is a platform with sides that reach this far down.
    float thickness = 0;
    bool solid = false;
    std::optional<Layer> layer;
};

/// A level, patterned surface.
Object& floor(Object& parent, const FloorOptions& options = {});

/// A bordered mat that lies just above the floor at `at`.
Object& rug(Object& parent, Vec3 at, Vec2 size, Colour colour, bool round = true);

}  // namespace funfair::kit
