/*
 * While its character dashes, drops a still copy of the figure at set intervals, each fading out
 * and then destroyed.
 */
#include "games/brawler/afterimage.h"

#include "games/brawler/game_manager.h"

namespace funfair::brawler {

void ShurikenBakedMeshEmitter::onFirstFrame() {
    if (!skin || !pose) setEnabled(false);
}

void ShurikenBakedMeshEmitter::onFrame() {
    // With a character set, its state overrides emit on every frame.
    if (character) emit = character->state == State::Dash;
    if (!emit) return;
    coolDown -= Time::delta();
    // At the default 0.06 seconds and a life of 0.35, about six copies show at once.
    if (coolDown >= 0) return;
    emitMesh();
    coolDown = interval;
}

void ShurikenBakedMeshEmitter::emitMesh() {
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game || !skin || !pose) return;
    Object& figure = skin->object();
    Object& ghost = game->object().addChild("Afterimage");
    ghost.setPosition(figure.position());
    ghost.setRotation(figure.rotation());
    ghost.setLocalScale(figure.worldScale());
    auto& frozen = ghost.add<FrozenPose>();
    // Copied, because the figure's own matrices go on moving.
    const std::span<const Mat4> now = pose->boneMatrices();
    frozen.matrices.assign(now.begin(), now.end());
    auto& renderer = ghost.add<MeshRenderer>(
        {.mesh = skin->mesh, .tint = colour.withAlpha(0.5f), .castsShadow = false, .bones = frozen});
    tween::value(&renderer, 0.5f, 0.0f, duration,
                 [&renderer](float alpha) { renderer.tint = renderer.tint.withAlpha(alpha); });
    ghost.destroy(duration);
}

}  // namespace funfair::brawler
