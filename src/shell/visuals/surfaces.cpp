/*
 * Changes materials while the game runs: an offset that grows with frame time, a repeat worked out
 * from the object's scale, and sets of textures swapped by index. The first two reach their
 * material through `materialOf`, which needs a MeshRenderer on the same object.
 */
#include "shell/visuals/surfaces.h"

#include "engine/render/mesh_renderer.h"

namespace funfair {
namespace {

Material& materialOf(const Component& component) {
    return component.object().get<MeshRenderer>()->ownMaterial();
}

}  // namespace

void ScrollingTexture::onFrame() {
    materialOf(*this).textureOffset += Vec2(speedX, speedY) * Time::delta();
}

void TiledWall::setTiling() {
    Vec2& tiling = materialOf(*this).textureScale;
    // A scale of (10, 1, 20) with `scaleFactor` 5 gives (2, 0.2, 4), so XZ repeats the texture 2
    // by 4 times.
    const Vec3 tiles = object().localScale() / scaleFactor;
    if (axes == Axes::XY) tiling.x = tiles.x;
    if (axes == Axes::XZ) tiling = {tiles.x, tiles.z};
}

void BackgroundController::onFirstFrame() {
    if (!listTextures.empty()) switchTextures(Random::below(0, std::ssize(listTextures)));
}

void BackgroundController::switchTextures(int id) {
    for (std::size_t i = 0; i < backgroundMaterials.size(); ++i) {
        // The chosen set must hold a texture for each material, as `at` throws on an index past
        // the end.
        backgroundMaterials[i]->texture = listTextures.at(id).textureBackground.at(i);
    }
}

}  // namespace funfair
