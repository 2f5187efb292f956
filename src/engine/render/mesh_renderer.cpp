/*
 * Hands a mesh, its material and its object's matrix to the draw list, and measures where the
 * meshes of a thing show on the screen.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

Material& MeshRenderer::ownMaterial() {
    // A count of 1 means that only this renderer holds it; having none counts as 0 and gets a copy
    // of the plain one.
    if (material.use_count() != 1) material = makeMaterial(shownMaterial());
    return *material;
}

const Material& MeshRenderer::shownMaterial() const {
    static const Material plain;
    return material ? *material : plain;
}

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().transformed(object().matrix()) : Bounds{};
}

void MeshRenderer::draw(DrawList& list) {
    if (!mesh || mergedInto_) return;
    const Instance instance{.matrix = object().matrix(),
                            .tint = tint,
                            .castsShadow = castsShadow,
                            .finest = finest,
                            .fadesWhole = fadesWhole};
    // With bones, the list is asked first, so boneMatrices is not called for a figure that it does
    // not want.
    if (!bones) {
        list.add(*mesh, shownMaterial(), instance);
    } else if (list.wants(DrawList::reach(*mesh, instance.matrix, true), castsShadow)) {
        list.add(*mesh, shownMaterial(), instance, bones->boneMatrices());
    }
}

std::optional<Rect> screenRectOf(const Object& thing, const Camera& camera, bool wholly) {
    std::optional<Rect> drawn;
    for (const Ref<MeshRenderer>& mesh : thing.getAllInChildren<MeshRenderer>()) {
        const std::optional<Rect> part = camera.screenRectOf(mesh->bounds(), wholly);
        if (!part) {
            // For `wholly`, one mesh without a rectangle settles the answer; otherwise the
            // remaining ones still count.
            if (wholly) return std::nullopt;
            continue;
        }
        drawn = drawn ? Rect{glm::min(drawn->min, part->min), glm::max(drawn->max, part->max)} : part;
    }
    return drawn;
}

}  // namespace engine
