#include "engine/render/gl/mesh_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace engine::gl {
namespace {

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel colour;
    /// Tint weight, glow and bone.
    Pixel traits;
};

PackedVertex pack(const Vertex& vertex) {
    Pixel traits = Pixel::from({vertex.tint, vertex.glow});
    traits.b = vertex.bone;
    return {vertex.position, vertex.normal, vertex.uv, Pixel::from(vertex.colour), traits};
}

}  // namespace

int MeshStore::bind(const Mesh& mesh, Detail detail) {
    std::optional<Version>& version = meshes_.of(mesh)[static_cast<int>(detail)];
    if (!version) version.emplace();
    version->array.bind();
    if (std::exchange(version->revision, mesh.revision()) != mesh.revision()) {
        guarded("building a mesh", [&] { version->upload(mesh.data(detail)); });
    }
    return version->indexCount;
}

void MeshStore::Version::upload(const MeshData& data) {
    indexCount = 0;
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= data.vertices.size(); })) {
        throw std::out_of_range("a triangle uses a vertex that the mesh does not have");
    }
    std::vector<PackedVertex> packed(data.vertices.size());
    std::ranges::transform(data.vertices, packed.begin(), pack);
    vertices.upload(packed, GL_STATIC_DRAW);
    indices.upload(data.indices, GL_STATIC_DRAW);
    indexCount = data.triangleCount() * 3;

    constexpr int kStride = sizeof(PackedVertex);
    attribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    attribute(1, 3, GL_FLOAT, kStride, offsetof(PackedVertex, normal));
    attribute(2, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, colour));
    attribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, traits));
}

}  // namespace engine::gl
