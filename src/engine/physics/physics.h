#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    Object& object() const { return collider->object(); }
};

/// Which colliders a query sees. A mask converts to one: `raycast(ray, 3, LayerMask{"Ground"})`.
struct QueryFilter {
    /// Every layer but Layer::ignoreRays.
    QueryFilter();
    QueryFilter(LayerMask layers) : layers(layers) {}
    QueryFilter(Layer layer) : layers(layer) {}

    /// The same without triggers: `QueryFilter(mask).solidOnly()`.
    QueryFilter solidOnly() const {
        QueryFilter filter = *this;
        filter.triggers = false;
        return filter;
    }

    LayerMask layers;
    bool triggers = true;
};

/// Questions to the physical world. They see every object where it is now, not where the last step left it.
namespace physics {

inline constexpr float kUnlimited = 1e6f;

/// The nearest collider along a ray, other than those it starts in. The direction may have any length; one of none
/// hits nothing.
std::optional<RayHit> raycast(const Ray& ray, float length = kUnlimited, QueryFilter filter = {});
/// All of them, nearest first.
std::vector<RayHit> raycastAll(const Ray& ray, float length = kUnlimited, QueryFilter filter = {});
inline std::optional<RayHit> linecast(Vec3 from, Vec3 to, QueryFilter filter = {}) {
    return raycast({from, to - from}, glm::distance(from, to), filter);
}
/// The first collider that a moving ball meets, other than those it starts in. `distance` is how far the ball got.
std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length = kUnlimited, QueryFilter filter = {});

/// The colliders that reach into a volume, in the order they were switched on.
std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> overlapBox(Vec3 centre, Vec3 size, Quat rotation = {}, QueryFilter filter = {});

Vec3 gravity();

/// Where an object is drawn. Bodies move in steps that do not keep time with the frames, so they are drawn between
/// their last two steps; a camera that follows one should follow this. For anything else it is the position.
Vec3 shownPosition(const Object& object);

/// The rigid bodies and colliders that are switched on. Asking does not start the simulation.
int bodyCount();

}  // namespace physics
}  // namespace engine
