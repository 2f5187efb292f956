/*
 * Tints a character's meshes with one colour drawn from `colors`, either at the first frame or,
 * with `isDoors`, whenever `initialize` is called.
 */
#include "shell/shop/skin_char.h"

#include "engine/render/mesh_renderer.h"

namespace funfair {

void SkinChar::onFirstFrame() {
    if (setInEnable && !isDoors) pickColour();
}

void SkinChar::initialize() {
    if (isDoors) pickColour();
}

void SkinChar::pickColour() {
    if (colors.empty()) return;
    // Drawn once, before the loop, so that all the meshes share it.
    rand = Random::below(0, std::ssize(colors));
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->tint = colors[rand];
    }
}

}  // namespace funfair
