/*
 * Copies the triangles of rendered meshes into surface colliders on the same objects. Renderers
 * with no mesh, no indices or a MeshCollider already in place are passed over, so a second call
 * adds nothing to what the first made solid.
 */
#include "shell/visuals/solid_scenery.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace funfair {

void SolidScenery::makeSolid() {
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || renderer->object().get<MeshCollider>()) continue;
        const MeshData& shape = renderer->mesh->data();
        if (shape.indices.empty()) continue;
        std::vector<Vec3> points;
        std::ranges::transform(shape.vertices, std::back_inserter(points), &Vertex::position);
        renderer->object().add<MeshCollider>({.mesh = CollisionMesh::surface(std::move(points), shape.indices)});
    }
}

}  // namespace funfair
