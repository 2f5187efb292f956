#pragma once

#include "kit/places/floor.h"
#include "kit/places/sky.h"

namespace funfair::kit {

struct PlayroomOptions {
    /// The middle of the play area's floor, and its size along x and z. Furniture and walls stand outside it.
    Vec3 at{0};
    Vec2 size{16, 16};
    /// Indoors, or Night for a room by night-light.
    Mood mood = Mood::Indoors;
    Pattern pattern = Pattern::Planks;
    Colour floorColour = Colour::hex(0xf0c58e);
    Colour wallColour = Colour::hex(0x9fdcf2);
    /// Tall enough to fill the top of a level camera's picture; a camera that looks up or stands high needs more.
    float wallHeight = 16;
    /// Gives the floor and the low border of the play area colliders, on `layer`.
    bool solid = false;
    std::optional<Layer> layer;
    /// Turns all of it. Its -z side has no wall, for the camera to look in.
    float yaw = 0;
    /// For a camera that stands inside and turns: the -z side is built like the others.
    bool allRound = false;
    /// Another number arranges the furniture differently.
    int seed = 0;
    /// A ceiling of this colour over the walls, under a white cornice, for a camera that looks up from inside or a
    /// sky that should not show over the walls, as a night sky shows as a dark band.
    std::optional<Colour> ceiling;
};

/// A whole indoor place around a play area: floor, papered walls, windows, bunting, furniture, toys and light.
Object& playroom(Object& parent, const PlayroomOptions& options = {});

}  // namespace funfair::kit
