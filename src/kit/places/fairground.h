#pragma once

#include "kit/places/floor.h"
#include "kit/places/sky.h"
#include "kit/places/spans.h"

namespace funfair::kit {

/// The country around a fair: its ground, hills and plants.
enum class Land { Meadow, Autumn, Snow, Beach, Sweets };

struct FairgroundOptions {
    /// The middle of the play area's floor, and its size along x and z. Nothing stands inside it.
    Vec3 at{0};
    Vec2 size{20, 20};
    Mood mood = Mood::Day;
    Land land = Land::Meadow;
    Pattern pattern = Pattern::Stripes;
    /// Of the floor. Without one it suits the land.
    std::optional<Colour> colour;
    /// The floor pattern's other colour. Without one it is a slightly deeper shade.
    std::optional<Colour> second;
    /// None leaves the area open.
    std::optional<FenceStyle> fence = FenceStyle::Pickets;
    /// Gives the floor and the fence colliders, on `layer`. Nothing outside them ever has any.
    bool solid = false;
    std::optional<Layer> layer;
    /// Turns all of it. The rides stand beyond its +z side, and its -z side is kept low for the camera to look over.
    float yaw = 0;
    /// For a camera that stands inside and turns: the -z side is built up like the others.
    bool allRound = false;
    /// Another number arranges the stalls and trees differently.
    int seed = 0;
};

/// A whole outdoor place around a play area: floor, fence, lamps and bunting, stalls, trees, rides, hills, sky and
/// light.
Object& fairground(Object& parent, const FairgroundOptions& options = {});

/// Only the ground, at y = 0 less a little, and a ring of wooded hills some way beyond `reach`.
Object& countryside(Object& parent, Land land = Land::Meadow, float reach = 15);

}  // namespace funfair::kit
