#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Colour colour;
    Vec2 uv;
    /// How much of the renderer's tint it takes: 1 on a figure's suit and 0 on its face lets all colours share a mesh.
    float tint = 1;
    /// 1 shows the colour as it is, whatever the light: lamps, glints.
    float glow = 0;
    /// Its place in the renderer's BonePalette, if that has one.
    std::uint8_t bone = 0;
};

/// Triangles. The front of (a, b, c) is the side from which they run clockwise, where cross(b - a, c - a) points.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds bounds() const;
    /// Gives each vertex the mean normal of the triangles that use it.
    void computeNormals();
    /// Adds a copy of `other`, moved by `matrix`, which may stretch and mirror.
    void append(const MeshData& other, const Mat4& matrix = Mat4(1));
};

/// A version of a mesh. It is chosen by how many pixels one unit of the mesh covers, so a builder should give a
/// large shape more segments than a small one at every level.
enum class Detail {
    /// For close-ups. A figure has about 6,000 triangles.
    Fine,
    /// A unit covers up to about 130 pixels (220 on the low tier). A figure has about 1,200.
    Medium,
    /// A unit covers up to about 45 pixels (70 on the low tier). A figure has about 400.
    Coarse,
    /// A unit covers up to about 16 pixels (26 on the low tier). A figure has about 200.
    Far,
    /// A unit covers up to about 7 pixels (11 on the low tier). It also casts the shadow of the far one.
    Distant,
    /// Only casts the shadow of the coarse one, so it needs no small parts. A figure has about 150.
    Silhouette,
};
inline constexpr int kDetailCount = 6;

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// A shape. Renderers that share one are drawn together.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    using Builder = std::function<MeshData(Detail)>;

    /// A mesh with one version.
    static MeshPtr from(MeshData data = {});
    /// A mesh whose versions are built when first needed. `bounds` holds all of them, at rest. `build` must not
    /// touch Random or the scene: drawing may run it on another thread.
    static MeshPtr lazy(const Bounds& bounds, Builder build);

    /// Builds the versions that are about to be drawn on another thread, in the order given, while the caller gets on
    /// with other work; `data` waits for a version that is under way. Those that are built or under way already are
    /// left out. The meshes must not be changed while the result is kept, and letting go of it waits for the last.
    using Wanted = std::pair<const Mesh*, Detail>;
    static std::future<void> buildAhead(std::span<const Wanted> wanted);
    /// A white unit square about the origin, in the xy plane, with its front towards -z.
    static const MeshPtr& quad();

    const Bounds& bounds() const { return bounds_; }
    const MeshData& data(Detail detail = Detail::Fine) const;
    bool hasDetails() const { return static_cast<bool>(build_); }
    /// Gives back a version that has been built, which is built again if it is asked for again; a mesh with one
    /// version keeps it. Drawing does this for the versions that it has not drawn for a while, of meshes that nothing
    /// but one owner holds, such as the props of a picture that was painted once, which a cache keeps by name.
    void forget(Detail detail) const;

    /// Replaces the shape with one that has one version. Cheap enough for every frame.
    void set(MeshData data);
    /// Adds vertices to a mesh that has one version, and returns the index of the first. Only they are sent to the
    /// driver, and its bounds stay as they are.
    std::uint32_t extend(const std::vector<Vertex>& vertices);
    /// A mesh of one version with room for this many vertices, which only grows by `extend` and whose vertices are
    /// given to the driver, which keeps the only copy: for pools of vertices that are never built again. It is drawn
    /// by one renderer, whose copy is kept for as long as the mesh lives.
    static MeshPtr pool(std::size_t room);
    bool isPool() const { return isPool_; }
    /// For a pool: the vertices added since the last call, which it gives up.
    std::vector<Vertex> takeAdded() const;
    /// The revision whose vertices were last taken, if any were.
    std::optional<std::uint32_t> takenRevision() const { return taken_ > 0 ? std::optional(revision_) : std::nullopt; }
    /// Changes with each `set`.
    std::uint32_t revision() const { return revision_; }

private:
    Mesh() = default;

    Bounds bounds_;
    Builder build_;
    mutable std::array<std::optional<MeshData>, kDetailCount> versions_;
    /// Versions that another thread is building.
    mutable std::array<std::future<MeshData>, kDetailCount> building_;
    std::uint32_t revision_ = 0;
    bool isPool_ = false;
    /// The vertices of a pool that were taken.
    mutable std::size_t taken_ = 0;
};

}  // namespace engine
