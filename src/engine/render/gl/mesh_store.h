#pragma once

#include "engine/render/gl/mirror.h"
#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// The meshes that have been drawn, on the GPU.
class MeshStore {
public:
    /// Binds a vertex array that feeds inputs 0 to 4 of mesh.vert, and returns its number of indices.
    int bind(const Mesh& mesh, Detail detail);
    void dropOrphans() { meshes_.dropOrphans(); }

private:
    struct Version {
        VertexArray array;
        Buffer vertices;
        Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        int indexCount = 0;
        std::size_t vertexCount = 0;
        std::size_t vertexRoom = 0;
        std::optional<std::uint32_t> revision;

        void upload(const MeshData& data);
        /// Sends the vertices that it does not have yet.
        void extend(std::span<const Vertex> all);
    };

    Mirror<Mesh, std::array<std::optional<Version>, kDetailCount>> meshes_;
};

}  // namespace engine::gl
