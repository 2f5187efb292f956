#include "engine/render/static_scenery.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Where `object` is in the space of `root`; none if it is not below it, or is switched off.
std::optional<Mat4> placeBelow(const Object& object, const Object& root) {
    Mat4 matrix(1);
    for (const Object* step = &object; step != &root; step = step->parent().get()) {
        if (!step || !step->isActive()) return {};
        matrix = maths::compose(step->localPosition(), step->localRotation(), step->localScale()) * matrix;
    }
    return matrix;
}

/// A material without what merging moves into the vertices.
Material sharedPart(Material material) {
    material.colour = {};
    material.textureScale = Vec2(1);
    material.textureOffset = Vec2(0);
    material.name.clear();
    return material;
}

}  // namespace

/// A renderer as it was when it was merged.
struct StaticScenery::Member {
    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
    Colour tint;
    bool castsShadow;
    std::uint32_t meshRevision;
    Material material;
    Mat4 place;
    std::uint32_t poseVersion;

    bool isUnchanged(const Object& root) {
        if (!renderer || !renderer->isActiveAndEnabled() || renderer->object().layer() != root.layer()) return false;
        const MeshRenderer& now = *renderer;
        if (now.mesh != mesh || now.mesh->revision() != meshRevision || now.tint != tint ||
            now.castsShadow != castsShadow || now.bones || now.shownMaterial() != material) {
            return false;
        }
        const std::uint32_t version = now.object().poseVersion();
        return std::exchange(poseVersion, version) == version || placeBelow(now.object(), root) == place;
    }

    void appendTo(MeshData& data, Detail detail) const {
        const std::size_t first = data.vertices.size();
        data.append(mesh->data(detail), place);
        for (Vertex& vertex : std::span(data.vertices).subspan(first)) {
            vertex.colour = vertex.colour * material.colour * colours::white.mixed(tint, vertex.tint);
            vertex.uv = vertex.uv * material.textureScale + material.textureOffset;
        }
    }
};

struct StaticScenery::Chunk {
    glm::ivec2 cell;
    Material material;
    bool castsShadow;
    std::vector<Member> members;
    MeshPtr mesh;

    void rebuild() {
        Bounds bounds;
        for (const Member& member : members) bounds.include(member.mesh->bounds().transformed(member.place));
        mesh = Mesh::lazy(bounds, [this](Detail detail) {
            MeshData data;
            for (const Member& member : members) member.appendTo(data, detail);
            return data;
        });
    }
};

StaticScenery::StaticScenery() = default;

StaticScenery::~StaticScenery() = default;

void StaticScenery::prepareFrame() {
    if (!std::exchange(merged_, true)) merge();
    for (Chunk& chunk : chunks_) dropChanged(chunk);
}

void StaticScenery::draw(DrawList& list) {
    const bool isHigh = list.tier() == Tier::High;
    for (const Chunk& chunk : chunks_) {
        list.add(*chunk.mesh, chunk.material,
                 {.matrix = object().matrix(),
                  .castsShadow = chunk.castsShadow && (isHigh || castsShadowsOnLowTier),
                  .finest = isHigh ? finest.high : finest.low,
                  .coarsest = Detail::Silhouette});
    }
}

void StaticScenery::onDisable() {
    for (const Chunk& chunk : std::exchange(chunks_, {})) {
        for (const Member& member : chunk.members) {
            if (member.renderer) member.renderer->mergedInto_ = nullptr;
        }
    }
    merged_ = false;
}

void StaticScenery::merge() {
    for (const Ref<MeshRenderer>& renderer : object().getAllInChildren<MeshRenderer>()) {
        const Material& material = renderer->shownMaterial();
        const bool solid = material.blend == Blend::Opaque && material.colour.a * renderer->tint.a >= 1;
        if (!solid || !renderer->mesh || renderer->bones || renderer->mergedInto_ || !renderer->isEnabled() ||
            renderer->object().layer() != object().layer()) {
            continue;
        }

        const Mat4 place = *placeBelow(renderer->object(), object());
        const Vec3 centre = renderer->mesh->bounds().transformed(place).centre();
        const glm::ivec2 cell(glm::round(Vec2(centre.x, centre.z) / chunkSide));
        const Material shared = sharedPart(material);
        auto chunk = std::ranges::find_if(chunks_, [&](const Chunk& one) {
            return one.cell == cell && one.castsShadow == renderer->castsShadow && one.material == shared;
        });
        if (chunk == chunks_.end()) chunk = chunks_.insert(chunk, {cell, shared, renderer->castsShadow});
        chunk->members.push_back({renderer, renderer->mesh, renderer->tint, renderer->castsShadow,
                                  renderer->mesh->revision(), material, place, renderer->object().poseVersion()});
        renderer->mergedInto_ = this;
    }
    // The list is complete, so the chunks now stay where their meshes' builders will find them.
    for (Chunk& chunk : chunks_) chunk.rebuild();
}

void StaticScenery::dropChanged(Chunk& chunk) {
    const auto dropped = std::erase_if(chunk.members, [this](Member& member) {
        if (member.isUnchanged(object())) return false;
        if (member.renderer) member.renderer->mergedInto_ = nullptr;
        return true;
    });
    if (dropped > 0) chunk.rebuild();
}

}  // namespace engine
