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
    /// Whether the GPU holds this version of the mesh as it is now, so that drawing it needs no vertices of its own.
    bool holds(const Mesh& mesh, Detail detail) const;
    /// Once a frame: drops the copies of meshes that are gone, and of those that no frame has drawn for a while, such
    /// as the props of a picture that was painted once. Returns whether it dropped any.
    bool dropOrphans();
    /// Around the painting of a portrait, whose scene is gone once it is painted: the versions that portraits alone
    /// built for meshes that nothing else holds, such as a cache's props, are given back at the end of the frame, not
    /// two seconds later. Portraits painted in the same frame share them.
    void beginPortrait() { ++portraitsUnderWay_; }
    void endPortrait() { --portraitsUnderWay_; }

private:
    /// Two seconds of drawing, or of time in which frames were drawn: a screen whose only motion is ambient is
    /// drawn less often than every frame.
    static constexpr std::uint64_t kIdleFrames = 120;

    struct Version {
        VertexArray array;
        Buffer vertices;
        Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        int indexCount = 0;
        std::size_t vertexCount = 0;
        std::size_t vertexRoom = 0;
        std::optional<std::uint32_t> revision;
        std::uint64_t lastDrawn = 0;
        std::int64_t lastDrawnInFrame = 0;
        /// Whether only portraits have drawn it.
        bool forPortraits = false;

        void upload(const MeshData& data);
        /// Sends the vertices that it does not have yet.
        void extend(std::span<const Vertex> all);
        /// Sends these after those that it has.
        void append(std::span<const Vertex> added);
    };

    Mirror<Mesh, std::array<std::optional<Version>, kDetailCount>> meshes_;
    std::uint64_t frame_ = 0;
    int portraitsUnderWay_ = 0;
};

}  // namespace engine::gl
