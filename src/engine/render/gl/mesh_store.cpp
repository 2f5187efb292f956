/*
 * Keeps vertex and index buffers on the GPU for each detail of a mesh that is drawn, and decides
 * when they are built, extended and given back. Binding builds a version if the mesh's revision
 * differs from the one it was built from, and otherwise sends only the vertices added since. The
 * clean-up advances the store's own frame count, which together with Time's count tells how long a
 * version has gone undrawn. The upload and append steps rely on the vertex array that bind() has
 * just bound.
 */
#include "engine/render/gl/mesh_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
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

PackedVertex packOne(const Vertex& vertex) {
    Pixel traits = Pixel::from({vertex.tint, vertex.glow});
    // The bone is a number, not a share, so it is stored as it is. The input still arrives divided
    // by 255: bone 51 reaches the shader as 0.2.
    traits.b = vertex.bone;
    return {vertex.position, vertex.normal, vertex.uv, Pixel::from(vertex.colour), traits};
}

std::vector<PackedVertex> pack(std::span<const Vertex> vertices) {
    std::vector<PackedVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), packOne);
    return packed;
}

}  // namespace

int MeshStore::bind(const Mesh& mesh, Detail detail) {
    std::optional<Version>& version = meshes_.of(mesh)[static_cast<int>(detail)];
    if (!version) {
        // Vertices that were taken from a pool are not in the mesh any more, so a store without a
        // version has nothing to build one from.
        if (mesh.isPool() && mesh.revision() == mesh.takenRevision()) {
            throw std::logic_error(
                "a pool of vertices is drawn by the renderer that took its first ones, and by no other");
        }
        version.emplace().forPortraits = portraitsUnderWay_ > 0;
    }
    // One draw outside a portrait clears the mark for good, as it is set only when the version is
    // made.
    if (portraitsUnderWay_ == 0) version->forPortraits = false;
    version->lastDrawn = frame_;
    version->lastDrawnInFrame = Time::frameCount();
    version->array.bind();
    // A new version has no revision, which is unequal to any number, so it is built here too.
    if (std::exchange(version->revision, mesh.revision()) != mesh.revision()) {
        guarded("building a mesh", [&] { version->upload(mesh.data(detail)); });
        // A version that can be built again is not kept twice: the GPU has it, and it is built anew only if the GPU
        // lets it go and it is drawn again.
        mesh.forget(detail);
    } else if (mesh.isPool()) {
        // A pool's data holds just the additions, while that of an ordinary mesh holds all its
        // vertices, of which extend() skips those already sent.
        version->append(mesh.data().vertices);
    } else if (!mesh.hasDetails()) {
        version->extend(mesh.data().vertices);
    }
    // Comes last, because both the building and the appending above read the additions from the
    // mesh.
    if (mesh.isPool()) mesh.takeAdded();
    return version->indexCount;
}

bool MeshStore::holds(const Mesh& mesh, Detail detail) const {
    const auto* versions = meshes_.find(mesh);
    if (!versions) return false;
    const std::optional<Version>& version = (*versions)[static_cast<int>(detail)];
    return version && version->revision == mesh.revision();
}

bool MeshStore::dropOrphans() {
    bool dropped = meshes_.dropOrphans();
    ++frame_;
    meshes_.forEach([&](const Mesh& mesh, std::array<std::optional<Version>, kDetailCount>& versions) {
        // Nothing in a scene shows it, only one owner keeps it besides this visit: building a version again waits for
        // the next picture that shows it.
        const bool isUnused = mesh.weak_from_this().use_count() <= 2;
        for (int detail = 0; detail < kDetailCount; ++detail) {
            // Idle by either clock is enough. By the store's own, a version last drawn at 10 goes
            // when the count reaches 131, as 121 is more than 120.
            std::optional<Version>& version = versions[detail];
            // A pool's vertices are only here.
            const bool isIdle =
                version && !mesh.isPool() &&
                (frame_ - version->lastDrawn > kIdleFrames ||
                 Time::frameCount() - version->lastDrawnInFrame > static_cast<std::int64_t>(kIdleFrames));
            // Only portraits drew it, and their scenes are gone.
            const bool onlyPainted = version && version->forPortraits && isUnused;
            if (isIdle || onlyPainted) version.reset(), dropped = true;
            if (isUnused && !version) mesh.forget(static_cast<Detail>(detail));
        }
    });
    return dropped;
}

void MeshStore::Version::upload(const MeshData& data) {
    indexCount = 0;
    vertexCount = vertexRoom = data.vertices.size();
    // Checked before anything is sent. The count of indices is 0 by now, so after the throw the
    // version draws no triangles.
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= data.vertices.size(); })) {
        throw std::out_of_range("a triangle uses a vertex that the mesh does not have");
    }
    // This leaves the vertex buffer bound, and attribute() ties each input to the buffer bound at
    // that moment. The index buffer is remembered by the bound vertex array itself.
    vertices.upload(pack(data.vertices), GL_STATIC_DRAW);
    indices.upload(data.indices, GL_STATIC_DRAW);
    indexCount = data.triangleCount() * 3;

    constexpr int kStride = sizeof(PackedVertex);
    attribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    attribute(1, 3, GL_FLOAT, kStride, offsetof(PackedVertex, normal));
    attribute(2, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, colour));
    attribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, traits));
}

void MeshStore::Version::extend(std::span<const Vertex> all) {
    // Within one revision a mesh may only grow at its end: with 100 vertices sent and 120 now, the
    // last 20 go. A shorter list would break subspan's precondition.
    append(all.subspan(vertexCount));
}

void MeshStore::Version::append(std::span<const Vertex> added) {
    if (added.empty()) return;
    vertices.bind();
    if (vertexCount + added.size() > vertexRoom) {
        // What the buffer holds is kept aside while it grows: for a pool, nothing else has it.
        const std::size_t keptBytes = vertexCount * sizeof(PackedVertex);
        const Buffer kept(GL_COPY_WRITE_BUFFER);
        if (keptBytes > 0) {
            kept.bind();
            glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(keptBytes), nullptr, GL_STREAM_COPY);
            glCopyBufferSubData(GL_ARRAY_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, static_cast<GLsizeiptr>(keptBytes));
        }
        // Room is doubled so that small additions seldom copy: 100 held and 20 added make room for
        // 240. The buffer keeps its name, so the inputs set in upload() stay valid.
        vertexRoom = (vertexCount + added.size()) * 2;
        glBufferData(GL_ARRAY_BUFFER, vertexRoom * sizeof(PackedVertex), nullptr, GL_DYNAMIC_DRAW);
        if (keptBytes > 0) {
            glCopyBufferSubData(GL_COPY_WRITE_BUFFER, GL_ARRAY_BUFFER, 0, 0, static_cast<GLsizeiptr>(keptBytes));
        }
    }
    const std::vector<PackedVertex> packed = pack(added);
    glBufferSubData(GL_ARRAY_BUFFER, vertexCount * sizeof(PackedVertex), std::span(packed).size_bytes(), packed.data());
    vertexCount += added.size();
}

}  // namespace engine::gl
