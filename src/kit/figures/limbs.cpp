#include "kit/figures/limbs.h"

#include "engine/physics/joint.h"

namespace funfair::kit {
namespace {

constexpr float kAngularDrag = 4;

struct Limb {
    int bone;
    /// In the model at rest.
    Vec3 centre;
    float radius;
    float mass;
    /// Degrees that it can swing, to any side of where `spread` turns it.
    float swing = 0;
    float spread = 0;
};

}  // namespace

std::vector<Ref<Rigidbody>> addLimbs(Figure& figure) {
    const Anatomy& a = figure.anatomy();
    const Vec3 left(-1, 1, 1);
    const float paw = a.hip.y / 3;
    const Vec3 foot(a.hip.x, paw * 1.1f, 0.04f);
    // Each body is one ball: the toys are round enough for that, and it is the cheapest shape. A foot set forward and a
    // heavy head make sure that it topples.
    const Limb limbs[] = {
        {bones::Body, a.body.centre, a.body.radii.z, 1.5f},
        {bones::Head, a.head.centre, a.head.radii.y, 1, 35},
        {bones::ArmRight, a.hand(), paw * 0.8f, 0.4f, 55, 80},
        {bones::ArmLeft, a.hand() * left, paw * 0.8f, 0.4f, 55, -80},
        {bones::LegRight, foot, paw, 0.5f, 60, 20},
        {bones::LegLeft, foot * left, paw, 0.5f, 60, -20},
    };

    std::vector<Ref<Rigidbody>> bodies;
    for (const Limb& limb : limbs) {
        Object& object = figure.addLimb(limb.bone, {0, 0, limb.spread});
        const Vec3 centre = limb.centre - object.localPosition();
        auto& body = object.add<Rigidbody>({.mass = limb.mass, .kinematic = true, .angularDrag = kAngularDrag});
        object.add<SphereCollider>({.radius = limb.radius, .centre = centre});
        if (!bodies.empty()) {
            object.add<Joint>({.to = bodies.front(), .axis = glm::normalize(centre), .swing = limb.swing});
        }
        bodies.emplace_back(body);
    }
    return bodies;
}

}  // namespace funfair::kit
