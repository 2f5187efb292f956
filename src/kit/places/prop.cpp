/*
 * Turns a `Prop`, which is little more than a name, a colour and functions, into objects, meshes,
 * bounds and icons. All of them go through `propMesh`, which asks for the mesh under a key of
 * name, colour and glow, so that collider, bounds and picture agree on the shape. `prop` then adds
 * the moving parts and, if asked, a collider. `moving` shows a mesh whose pose follows the clock.
 */
#include "kit/places/prop.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/static_scenery.h"
#include "kit/places/parts.h"

namespace funfair::kit {
namespace {

constexpr float kPostRadius = 0.3f;
constexpr int kDrumSides = 12;
constexpr int kIconPixels = 256;

// Keeps nothing from one frame to the next: each draw works the pose out anew from the clock, so a
// skipped frame does not matter.
class Moving : public Drawable {
public:
    Moving(MeshPtr mesh, std::function<Pose(float)> poseAt, MovingOptions options)
        : mesh_(std::move(mesh)), poseAt_(std::move(poseAt)), options_(std::move(options)) {}

    void draw(DrawList& list) override {
        const Pose pose = poseAt_(static_cast<float>(Time::sinceStart()));
        // The pose is relative to the object, so the mesh goes along when the object is moved,
        // turned or scaled.
        const Mat4 matrix = object().matrix() * maths::compose(pose.at, maths::euler(pose.turn), pose.scale);
        list.add(*mesh_, options_.material, {.matrix = matrix, .tint = options_.tint, .castsShadow = false});
    }

private:
    MeshPtr mesh_;
    std::function<Pose(float)> poseAt_;
    MovingOptions options_;
};

void makeSolid(Object& object, Body body, const Bounds& box) {
    const Vec3 size = box.size();
    // On the prop's own axis, not in the middle of its bounds: a flag pole's flag pulls that
    // middle to about x = 0.59, while the pole stands at 0.
    const Vec3 middle(0, box.centre().y, 0);
    const float radius = std::min(size.x, size.z) / 2;
    switch (body) {
        case Body::Box: object.add<BoxCollider>({.size = size, .centre = box.centre()}); break;
        case Body::Ball: object.add<SphereCollider>({.radius = radius, .centre = box.centre()}); break;
        case Body::Post:
            object.add<CapsuleCollider>({.radius = kPostRadius, .height = size.y, .centre = middle});
            break;
        case Body::Round:
            object.add<MeshCollider>({.mesh = CollisionMesh::cylinder(radius, size.y, kDrumSides), .centre = middle});
            break;
    }
}

}  // namespace

Object& prop(Object& parent, const Prop& kind, const PropOptions& options) {
    Object& object = parent.addChild(std::string(kind.name),
                                     {.at = options.at, .turn = {0, options.yaw, 0}, .scale = Vec3(options.scale)});
    if (options.layer) object.setLayer(*options.layer);
    const MeshPtr mesh = propMesh(kind, options.colour, options.glow);
    object.add<MeshRenderer>({.mesh = mesh, .castsShadow = options.castsShadow});
    if (kind.enliven) kind.enliven(object, options.colour.value_or(kind.colour));
    // Fitted to the still mesh, so what `enliven` adds does not widen the collider.
    if (options.solid) makeSolid(object, kind.body, mesh->bounds());
    return object;
}

MeshPtr propMesh(const Prop& kind, std::optional<Colour> colour, float glow) {
    // Settled before the key is made, so asking for a prop's own colour gives the same key as
    // asking for none.
    const Colour main = colour.value_or(kind.colour);
    if (glow <= 0) return model(parts::key(kind.name, main), [&](Model& m) { kind.describe(m, main); });
    // Its own parts that glow more keep their glow.
    return model(fmt::format("{} glowing {}", parts::key(kind.name, main), glow),
                 [&](Model& m) { m.group([&](Model& g) { kind.describe(g, main); }).glowing(glow); });
}

Bounds propBounds(const Prop& kind) {
    return propMesh(kind)->bounds();
}

Sprite propIcon(const Prop& kind, std::optional<Colour> colour) {
    // The picture shows the thing's broad side: one longer from front to back than across, such as a boat, is turned
    // a quarter, or the front view would draw it edge-on as a stick.
    const Vec3 size = propBounds(kind).size();
    const float yaw = size.z > size.x ? 120 : 30;
    // Captured by value, as the picture is drawn after this call has returned. The tilt sits on
    // the parent, so the prop is turned first and then tipped.
    return Texture::portrait(kIconPixels, kIconPixels, [kind, colour, yaw](Object& root) {
        prop(root.addChild("Tilt", {.turn = {15, 0, 0}}), kind, {.yaw = yaw, .colour = colour});
    });
}

Object& scenery(Object& parent, std::string name, const Pose& pose) {
    Object& object = parent.addChild(std::move(name), pose);
    object.add<StaticScenery>();
    return object;
}

void moving(Object& object, MeshPtr mesh, std::function<Pose(float)> poseAt, MovingOptions options) {
    object.add<Moving>(std::move(mesh), std::move(poseAt), std::move(options));
}

}  // namespace funfair::kit
