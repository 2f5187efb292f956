#include "shell/visuals/surfaces.h"

#include "engine/render/mesh_renderer.h"

namespace funfair {
namespace {

/// The drawing order of a fading object at z = 0. Those further from there are drawn earlier.
constexpr int kFaderOrder = 4000;

Material& materialOf(const Component& component) {
    return component.object().get<MeshRenderer>()->ownMaterial();
}

}  // namespace

void AnimatedTexture1::onFrame() {
    materialOf(*this).textureOffset += Vec2(speedX, speedY) * Time::delta();
}

void ObjectFader::onFirstFrame() {
    Material& material = materialOf(*this);
    originOpacity = material.colour.a;
    material.order = kFaderOrder - maths::truncate(std::abs(object().position().z));
}

void ObjectFader::onFrame() {
    float& alpha = materialOf(*this).colour.a;
    const float wanted = doFade ? fadeAmount : originOpacity;
    alpha = maths::lerp(alpha, wanted, fadeSpeed * Time::delta());
    // It must arrive, or a wall that was once faded would be drawn as see-through for good.
    if (std::abs(alpha - wanted) < 1.0f / 255) alpha = wanted;
}

void TiledWall::setTiling() {
    Vec2& tiling = materialOf(*this).textureScale;
    const Vec3 tiles = object().localScale() / scaleFactor;
    if (asix == Asix::XY) tiling.x = tiles.x;
    if (asix == Asix::XZ) tiling = {tiles.x, tiles.z};
}

void BackgroundController::onFirstFrame() {
    if (!listTextures.empty()) switchMat(Random::below(0, std::ssize(listTextures)));
}

void BackgroundController::switchMat(int id) {
    for (std::size_t i = 0; i < matBackGround.size(); ++i) {
        matBackGround[i]->texture = listTextures.at(id).textureBackground.at(i);
    }
}

}  // namespace funfair
