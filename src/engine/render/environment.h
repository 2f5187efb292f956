#pragma once

#include "engine/core/colour.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Light is given in linear red, green and blue. A surface that gets 1 in all shows its own colour.

struct Sun {
    /// The way its light travels. It suits a camera that looks along +z.
    Vec3 direction{0.5f, -0.78f, 0.38f};
    Vec3 light{0.56f, 0.48f, 0.30f};
    /// How much of its light a shadow takes away; at 0 none are drawn.
    float shadowStrength = 1;
    /// How far from the camera there are shadows. The shorter, the sharper they are.
    float shadowDistance = 55;
};

/// The light that comes from all around, by the way a surface faces.
struct Ambient {
    Vec3 sky{0.50f, 0.56f, 0.76f};
    Vec3 equator{0.48f, 0.47f, 0.58f};
    Vec3 ground{0.46f, 0.38f, 0.40f};

    static Ambient flat(Vec3 light) { return {light, light, light}; }
};

/// A gradient behind everything.
struct Sky {
    Colour top = Colour::hex(0x4fadff);
    Colour horizon = Colour::hex(0xd6edff);
    /// What is seen when looking down past the level.
    Colour bottom = Colour::hex(0xb5dfff);

    bool operator==(const Sky&) const = default;
};

/// Fades things into a colour between two distances from the camera. It looks best in the colour of the horizon.
struct Fog {
    bool enabled = true;
    Colour colour = Sky{}.horizon;
    float start = 35;
    float end = 160;
};

struct Atmosphere {
    Sun sun;
    Ambient ambient;
    Sky sky;
    Fog fog;
};

/// The light and air of a level. Being a component, it leaves with its level.
class Environment : public Component, public Atmosphere {
public:
    using Options = Atmosphere;
    explicit Environment(Options options = {});

    /// The newest environment that is active and enabled, or else the world's own, which starts as a sunny day.
    static Atmosphere& current();
};

}  // namespace engine
