#pragma once

#include "kit/places/fairground.h"
#include "kit/places/playroom.h"
#include "kit/places/prop.h"

namespace funfair::kit {

/// What stands around a walled map: a fair outdoors, or a playroom indoors.
struct Surroundings {
    /// Outdoors at a fair, or with none indoors in a playroom.
    std::optional<Land> land;
    Mood mood = Mood::Day;
    Pattern pattern = Pattern::Stripes;
};

/// A prop that a map sets down as cover, and its colour there.
struct Cover {
    const Prop& kind;
    Colour colour;
};

struct SurroundingsOptions {
    /// The middle of the map's floor, and its size along x and z.
    Vec3 at{0};
    Vec2 size{16, 16};
    /// Of a playroom's walls.
    float wallHeight = 16;
    /// How far the sun casts shadows.
    float shadowDistance = 40;
    /// For a camera that stands inside and turns: the side towards -z is built up like the others.
    bool allRound = false;
    int seed = 0;
    /// Of a playroom: a ceiling of this colour over its walls, at their height.
    std::optional<Colour> ceiling;
};

/// Builds the fair, without a fence since the map brings its own walls, or the playroom around a map.
Object& surround(Object& parent, const Surroundings& look, const SurroundingsOptions& options = {});

}  // namespace funfair::kit
