/*
 * Answers ray, ball and overlap queries from the simulation's space, and reports gravity, drawn
 * positions and the body count. A raycast is a sphereCast of radius 0; it and raycastAll both run
 * through cast, while the two volume queries share overlap. The space hands over candidates, each
 * is tested against its own shape, and the serial settles ties and list order, so the order of the
 * search does not show in the results.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace engine {

QueryFilter::QueryFilter() {
    // Worked out for the first default filter and reused by later ones.
    static const LayerMask seenByRays = ~LayerMask(Layer::ignoreRays());
    layers = seenByRays;
}

namespace physics {
namespace {

using namespace detail;

struct Found {
    Proxy* proxy;
    Contact contact;

    // Orders by distance first; the serial decides between equal distances.
    auto rank() const { return std::pair(contact.distance, proxy->serial); }
    RayHit hit() const { return {proxy->collider, contact.point, contact.normal, contact.distance}; }
};

Selection selectionOf(QueryFilter filter) {
    // Solids and triggers have a mask each, so leaving triggers out only swaps the second for a
    // default one.
    return {filter.layers, filter.triggers ? filter.layers : LayerMask()};
}

/// Sends a ball, which may have no radius, along a ray. `take` may shorten `length`.
template <class Take>
void cast(Ray ray, float radius, float& length, QueryFilter filter, Take take) {
    const Simulation* simulation = Simulation::synced();
    ray.direction = maths::normalised(ray.direction);
    // With no simulation, or a direction that has no length to normalise, `take` is not called and
    // the caller reports no hit.
    if (!simulation || ray.direction == Vec3(0)) return;
    // A capsule whose two ends coincide is a ball.
    const Capsule ball{ray.origin, ray.origin, radius};
    const float whole = length;
    simulation->space.search(ray, radius, length, selectionOf(filter), [&](Proxy& proxy) {
        // A ball skips what it already overlaps at its origin. With radius 0 that case is left to
        // detail::raycast.
        if (radius > 0 && overlaps(ball, proxy.shape())) return;
        // Always the whole length, or the last bits of a distance would depend on the order of the search.
        const auto contact =
            radius > 0 ? sweep(ball, ray.direction, whole, proxy.shape()) : detail::raycast(proxy.shape(), ray, whole);
        if (contact) take(Found{&proxy, *contact});
    });
}

std::vector<Ref<Collider>> overlap(const Shape& shape, QueryFilter filter) {
    std::vector<const Proxy*> found;
    if (const Simulation* simulation = Simulation::synced()) {
        simulation->space.search(shape.bounds(), selectionOf(filter), [&](const Proxy& proxy) {
            if (overlaps(shape, proxy.shape())) found.push_back(&proxy);
        });
    }
    // The search may find colliders in any order; sorting by serial makes the list repeatable.
    std::ranges::sort(found, {}, &Proxy::serial);
    std::vector<Ref<Collider>> colliders;
    for (const Proxy* proxy : found) colliders.emplace_back(proxy->collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float length, QueryFilter filter) {
    return sphereCast(ray, 0, length, filter);
}

std::vector<RayHit> raycastAll(const Ray& ray, float length, QueryFilter filter) {
    std::vector<Found> all;
    cast(ray, 0, length, filter, [&](const Found& found) { all.push_back(found); });
    std::ranges::sort(all, {}, &Found::rank);
    std::vector<RayHit> hits;
    for (const Found& found : all) hits.push_back(found.hit());
    return hits;
}

std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length, QueryFilter filter) {
    std::optional<Found> first;
    cast(ray, radius, length, filter, [&](const Found& found) {
        // Contacts are measured over the whole length, so one beyond the shortened length can
        // still arrive, and the rank turns it away. With hits at 5, 3 and 4, `length` becomes 5,
        // then 3, and stays 3.
        if (!first || found.rank() < first->rank()) first = found;
        length = first->contact.distance;
    });
    if (!first) return {};
    return first->hit();
}

std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, QueryFilter filter) {
    return overlap({Form::capsule(radius, 0), centre, {}}, filter);
}

std::vector<Ref<Collider>> overlapBox(Vec3 centre, Vec3 size, Quat rotation, QueryFilter filter) {
    return overlap({Form::box(size), centre, rotation}, filter);
}

Vec3 gravity() {
    return service<Simulation>().rules.gravity();
}

Vec3 shownPosition(const Object& object) {
    for (Ref<Rigidbody> owner = object.getInParents<Rigidbody>(); owner;) {
        const Body* body = Body::of(*owner);
        // A child has its own position but borrows the offset of the dynamic body above it, so
        // both are drawn shifted alike. An owner that is not dynamic does not end the climb, since
        // a body higher up may still carry it.
        if (body && body->isDynamic()) return object.position() + Smoothing::offsetOf(*body);
        const Ref<Object> above = owner->object().parent();
        owner = above ? above->getInParents<Rigidbody>() : nullptr;
    }
    return object.position();
}

int bodyCount() {
    // Looks at the running simulation directly, and gives 0 when there is none, instead of going
    // through service as gravity does.
    return World::running<Simulation> ? World::running<Simulation>->population : 0;
}

}  // namespace physics
}  // namespace engine
