#pragma once

#include "engine/render/texture.h"
#include "kit/mesh/model.h"

namespace funfair::kit {

/// The collider that suits a prop. Each is fitted to the prop's bounds.
enum class Body {
    Box,
    /// An upright drum.
    Round,
    Ball,
    /// Only the trunk or the pole, so that one can walk under the rest.
    Post,
};

/// A kind of thing that furnishes a place. It stands on its origin with its front towards +z, at a size that suits a
/// figure. The kit's are in props.h, and a game declares its own in the same way.
struct Prop {
    /// Unique among props.
    std::string_view name;
    /// Its main colour, unless another is asked for.
    Colour colour;
    Body body = Body::Box;
    void (*describe)(Model& m, Colour colour) = nullptr;
    /// Adds the parts that move, if it has any; see `moving`.
    void (*enliven)(Object& object, Colour colour) = nullptr;
};

struct PropOptions {
    Vec3 at{0};
    float yaw = 0;
    float scale = 1;
    std::optional<Colour> colour;
    /// Gives it a collider.
    bool solid = false;
    /// Without one it takes its parent's.
    std::optional<Layer> layer;
    bool castsShadow = true;
    /// How much of its colour it shows whatever the light, 0..1: what is to be found in the dark stands out by it.
    float glow = 0;
};

/// A new child, named after its kind: `kit::prop(level, props::barrel, {.at = {3, 0, 5}, .solid = true})`.
Object& prop(Object& parent, const Prop& kind, const PropOptions& options = {});

/// Without its moving parts.
MeshPtr propMesh(const Prop& kind, std::optional<Colour> colour = {}, float glow = 0);
/// The room that it takes at scale 1.
Bounds propBounds(const Prop& kind);
/// A picture of it on a transparent ground, which costs nothing until it is drawn.
Sprite propIcon(const Prop& kind, std::optional<Colour> colour = {});

/// A new child to put things under that stay where they are. They are drawn as a few large meshes.
Object& scenery(Object& parent, std::string name = "Scenery", const Pose& pose = {});

struct MovingOptions {
    Colour tint;
    Material material;
};

/// Shows a mesh on `object` in a pose that follows from the time alone. The pose is worked out only when it is drawn
/// and moves no object, so it is for what logic need not know of: a drifting cloud, a turning wheel.
void moving(Object& object, MeshPtr mesh, std::function<Pose(float seconds)> poseAt, MovingOptions options = {});

}  // namespace funfair::kit
