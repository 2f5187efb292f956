/*
 * Gathers the triangles of the fitting colliders into a Terrain and gets its mesh from the
 * Navigator. The mesh is then kept until it is reset.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/detail/navigator.h"
#include "engine/physics/collider.h"
#include "engine/physics/mover.h"

namespace engine {

using namespace navigation::detail;

const std::shared_ptr<NavMesh>& NavSurface::mesh() {
    if (mesh_) return mesh_;
    Terrain terrain{options_};
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) {
        if (!collider->isEnabled() || collider->isTrigger() || Mover::nearestTo(collider->object())) continue;
        if (options_.layers.contains(collider->object().layer())) {
            // The convex flag decides whether the bake blanks the solid's inside.
            terrain.solids.push_back({collider->triangles(), collider->isConvex()});
        }
    }
    return mesh_ = service<Navigator>().meshFor(std::move(terrain));
}

void NavSurface::onEnable() {
    service<Navigator>().add(*this);
}

void NavSurface::onDisable() {
    service<Navigator>().remove(*this);
    // Enabling it again gathers the colliders anew.
    mesh_.reset();
}

}  // namespace engine
