/*
 * Moves all agents once a frame and finds the surface for a point. A step runs in passes over all
 * walkers: they catch up with outside changes, walk, push each other apart and then finish. Pushes
 * are gathered before any is applied, so no pair sees a half-separated neighbour.
 */
#include "engine/navigation/detail/navigator.h"

#include "engine/core/time.h"
#include "engine/navigation/detail/walker.h"

namespace engine::navigation::detail {
namespace {

/// The last level's map lasts until the end of the frame in which the next one is made.
bool isLeaving(Ref<Object> object) {
    // Looks up through the parents, since a surface may sit below the object that is doomed.
    return object && (object->isDoomed() || isLeaving(object->parent()));
}

}  // namespace

Navigator::Navigator() {
    World::current().phase(Phase::Agents).add(this, &Navigator::step);
}

void Navigator::add(Walker& walker) {
    walkers_.emplace_back(walker);
}

std::shared_ptr<NavMesh> Navigator::meshFor(Terrain terrain) {
    constexpr std::size_t kKept = 8;
    for (const auto& [known, mesh] : cache_) {
        // Options and triangles must match exactly, so a map that has moved is baked anew. A hit
        // does not change the order; the oldest entry is dropped first.
        if (known == terrain) return mesh;
    }
    auto mesh = std::make_shared<NavMesh>(terrain);
    cache_.emplace_front(std::move(terrain), mesh);
    if (cache_.size() > kKept) cache_.pop_back();
    return mesh;
}

std::optional<Place> Navigator::nearest(Vec3 point, float reach) const {
    std::optional<Place> best;
    for (const Ref<NavSurface>& surface : surfaces_) {
        if (isLeaving(surface->object())) continue;
        if (const auto spot = surface->mesh()->nearest(point, reach)) {
            best = {surface, *spot};
            // Each find shortens the reach: after one at 3, the next surface is searched only
            // within 3.
            reach = glm::distance(point, spot->point);
        }
    }
    return best;
}

void Navigator::step() {
    // Empty references have to go before the loop dereferences them.
    std::erase(walkers_, Ref<Walker>());
    placed_.clear();
    for (const Ref<Walker>& walker : walkers_) {
        if (walker->catchUp()) placed_.push_back(walker.get());
    }
    for (Walker* walker : placed_) walker->walk(Time::delta());
    separate();
    for (Walker* walker : placed_) walker->finish(Time::delta());
}

void Navigator::separate() {
    constexpr float kSameFloor = 1.5f;
    struct Disc {
        Vec3 centre;
        float radius;
        Walker* walker;
    };
    std::vector<Disc> discs;
    discs.reserve(placed_.size());
    float widest = 0;
    for (Walker* walker : placed_) {
        if (walker->radius() > 0) discs.push_back({walker->position(), walker->radius(), walker});
        widest = std::max(widest, walker->radius());
    }
    std::ranges::stable_sort(discs, {}, [](const Disc& disc) { return disc.centre.x; });

    for (auto a = discs.begin(); a != discs.end(); ++a) {
        // The discs are sorted by x, so the scan can stop once no later one can touch. With a
        // radius of 0.4 and a widest of 1, that is at a gap of 1.4.
        for (auto b = a + 1; b != discs.end() && b->centre.x - a->centre.x < a->radius + widest; ++b) {
            const Vec3 apart = maths::flat(b->centre - a->centre);
            const float room = a->radius + b->radius;
            if (maths::squaredLength(apart) >= room * room || std::abs(b->centre.y - a->centre.y) > kSameFloor)
                continue;
            const float distance = glm::length(apart);
            // Two agents on the same point have no direction between them, so a fixed axis parts
            // them.
            const Vec3 away = distance > maths::kTiny ? apart / distance : axis::right;
            a->walker->giveWay(*b->walker, -away, room - distance);
            b->walker->giveWay(*a->walker, away, room - distance);
        }
    }
}

}  // namespace engine::navigation::detail
