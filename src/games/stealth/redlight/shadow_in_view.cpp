/*
 * Joins the bounds of the active meshes each late frame and switches their shadows when the main
 * camera's view of them changes.
 */
#include "games/stealth/redlight/shadow_in_view.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace funfair::redlight {

void ShadowInView::onLateFrame() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Bounds box;
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>()) box.include(renderer->bounds());
    const std::optional<Rect> drawn = camera->screenRectOf(box);
    const bool isInView = drawn && drawn->max.y > 0;
    if (std::exchange(castsShadow_, isInView) == isInView) return;
    // Inactive meshes are switched too, or one shown later would keep the old setting.
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->castsShadow = isInView;
    }
}

}  // namespace funfair::redlight
