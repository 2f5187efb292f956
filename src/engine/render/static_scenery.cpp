/*
 * Copies solid meshes below one object into a shared vertex pool per material, while each stays a
 * separate piece for the draw list. On its first run after enabling, prepareFrame merges; on each
 * run it drops members whose renderer no longer matches its snapshot, and draw lists the rest.
 * Vertices are baked late, when faces is first asked for a detail. A renderer's mergedInto_ names
 * the scenery that holds it and is cleared when the member is dropped or the scenery disabled.
 */
#include "engine/render/static_scenery.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Where `object` is in the space of `root`; none if it is not below it, or is switched off.
std::optional<Mat4> placeBelow(const Object& object, const Object& root) {
    // Each parent's transform multiplies on the left, and the walk ends before root's own, so root
    // can move without changing the result. Root itself gives the identity.
    Mat4 matrix(1);
    for (const Object* step = &object; step != &root; step = step->parent().get()) {
        if (!step || !step->isActive()) return {};
        matrix = maths::compose(step->localPosition(), step->localRotation(), step->localScale()) * matrix;
    }
    return matrix;
}

/// A material without what merging moves into the vertices.
Material sharedPart(Material material) {
    // The first three are baked in by addToPool; the name goes too, so that it cannot split a
    // batch.
    material.colour = {};
    material.textureScale = Vec2(1);
    material.textureOffset = Vec2(0);
    material.name.clear();
    return material;
}

/// Room costs nothing until it is written to, whereas growing would copy megabytes while a level loads.
MeshPtr emptyPool() {
    constexpr std::size_t kUsualVertices = 1 << 16;
    return Mesh::pool(kUsualVertices);
}

}  // namespace

/// A renderer as it was when it was merged.
struct StaticScenery::Member final : Piece {
    // mesh is declared before meshRevision and so is already set when its revision is read. The
    // source must have a mesh.
    Member(MeshRenderer& source, const Mat4& place, Mesh& pool, std::vector<std::pair<MeshPtr, Detail>>& pooled)
        : renderer(source),
          mesh(source.mesh),
          tint(source.tint),
          castsShadow(source.castsShadow),
          meshRevision(mesh->revision()),
          material(source.shownMaterial()),
          place(place),
          poseVersion(source.object().poseVersion()),
          pool(&pool),
          pooled(&pooled) {
        bounds = mesh->bounds().transformed(place);
        // The longest axis stands for an uneven scale: lengths 1, 2 and 3 give 3.
        scale = std::max({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
    }

    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
    Colour tint;
    bool castsShadow;
    std::uint32_t meshRevision;
    Material material;
    Mat4 place;
    std::uint32_t poseVersion;
    /// Where the vertices of each version go when it is first drawn.
    Mesh* pool;
    // Borrowed from the scenery, as pool is from the batch, so both must outlive the member.
    // Pointers, unlike references, keep members assignable, which erase_if needs.
    std::vector<std::pair<MeshPtr, Detail>>* pooled;
    std::array<std::optional<std::vector<Face>>, kDetailCount> versions;

    bool isUnchanged(const Object& root) {
        if (!renderer || !renderer->isActiveAndEnabled() || renderer->object().layer() != root.layer()) return false;
        const MeshRenderer& now = *renderer;
        // The stored mesh is never null, so a renderer that lost its mesh fails the first test,
        // before its revision is read.
        if (now.mesh != mesh || now.mesh->revision() != meshRevision || now.tint != tint ||
            now.castsShadow != castsShadow || now.bones || now.shownMaterial() != material) {
            return false;
        }
        const std::uint32_t version = now.object().poseVersion();
        // An equal version settles it cheaply. Otherwise the place is worked out again, and if it
        // is the same, the new version is kept: after 5 becomes 7, the next check compares 7 with
        // 7.
        return std::exchange(poseVersion, version) == version || placeBelow(now.object(), root) == place;
    }

    std::span<const Face> faces(Detail detail) override {
        // A mesh without details uses slot 0 for every detail, so it is pooled once.
        auto& version = versions[mesh->hasDetails() ? static_cast<int>(detail) : 0];
        if (!version) {
            // The empty list goes in first: if building throws, later calls return no faces
            // instead of trying again.
            version.emplace();
            guarded("building a mesh", [&] { version = addToPool(mesh->data(detail)); });
            if (mesh->hasDetails()) pooled->emplace_back(mesh, detail);
        }
        return *version;
    }

    std::vector<Face> addToPool(const MeshData& own) const {
        MeshData data;
        data.append(own, place);
        for (Vertex& vertex : data.vertices) {
            vertex.colour = vertex.colour * material.colour * colours::white.mixed(tint, vertex.tint);
            // With scale 2 and offset 0.25, a coordinate of 0.5 becomes 1.25.
            vertex.uv = vertex.uv * material.textureScale + material.textureOffset;
        }
        const std::uint32_t first = pool->extend(data.vertices);
        std::vector<Face> made(data.triangleCount());
        auto index = data.indices.begin();
        for (Face& face : made) {
            std::array<Vec3, 3> points;
            for (int i = 0; i < 3; ++i, ++index) {
                points[i] = data.vertices.at(*index).position;
                // Indices count from the mesh's own first vertex, so they shift by where the pool
                // put it: 3 becomes 103 if first is 100.
                face.corners[i] = first + *index;
            }
            const Vec3 normal = glm::cross(points[1] - points[0], points[2] - points[0]);
            // The normal is not of unit length, so only the sign of a distance to this plane is
            // direct. Corners (0,0,2), (1,0,2), (0,1,2) give (0,0,1,-2).
            face.plane = Vec4(normal, -glm::dot(normal, points[0]));
        }
        return made;
    }
};

/// The members that can share a call.
struct StaticScenery::Batch {
    Material material;
    MeshPtr pool = emptyPool();
    std::vector<Member> members;
};

// Defined here, like the destructor, because Batch is incomplete in the header.
StaticScenery::StaticScenery() = default;

StaticScenery::~StaticScenery() = default;

void StaticScenery::prepareFrame() {
    for (const auto& [mesh, detail] : std::exchange(pooled_, {})) mesh->forget(detail);
    // The flag is set whatever merge finds, so renderers added later stay separate until the
    // scenery is disabled and enabled again.
    if (!std::exchange(merged_, true)) merge();
    for (Batch& batch : batches_) dropChanged(batch);
}

void StaticScenery::draw(DrawList& list) {
    // Pooled vertices are in this object's space, so its current matrix places every member.
    const Mat4 matrix = object().matrix();
    for (Batch& batch : batches_) {
        for (Member& member : batch.members) {
            list.addPiece(*batch.pool, member, batch.material, {.matrix = matrix, .castsShadow = member.castsShadow});
        }
    }
}

void StaticScenery::onDisable() {
    for (const Batch& batch : std::exchange(batches_, {})) {
        for (const Member& member : batch.members) {
            if (member.renderer) member.renderer->mergedInto_ = nullptr;
        }
    }
    merged_ = false;
}

void StaticScenery::merge() {
    for (const Ref<MeshRenderer>& renderer : object().getAllInChildren<MeshRenderer>()) {
        const Material& material = renderer->shownMaterial();
        // Both alphas count: an opaque material with a tint alpha of 0.5 is left out.
        const bool solid = material.blend == Blend::Opaque && material.colour.a * renderer->tint.a >= 1;
        if (!solid || !renderer->mesh || renderer->bones || renderer->mergedInto_ || !renderer->isEnabled() ||
            renderer->object().layer() != object().layer()) {
            continue;
        }

        const Material shared = sharedPart(material);
        auto batch = std::ranges::find(batches_, shared, &Batch::material);
        // insert may move the batches, so its returned iterator replaces the old one. Members'
        // pool pointers still hold, as they point to the mesh and not to the batch.
        if (batch == batches_.end()) batch = batches_.insert(batch, {shared});
        // placeBelow's result is used unchecked, so each renderer must be on this object or active
        // all the way up to it.
        batch->members.emplace_back(*renderer, *placeBelow(renderer->object(), object()), *batch->pool, pooled_);
        renderer->mergedInto_ = this;
    }
}

void StaticScenery::dropChanged(Batch& batch) {
    // Only the member goes; its vertices stay in the pool without faces to draw them.
    std::erase_if(batch.members, [this](Member& member) {
        if (member.isUnchanged(object())) return false;
        if (member.renderer) member.renderer->mergedInto_ = nullptr;
        return true;
    });
}

}  // namespace engine
