#pragma once

#include "engine/render/mesh_renderer.h"
#include "games/brawler/character.h"

namespace funfair::brawler {

/// Holds a pose that was copied from a figure, for a ghost of it.
class FrozenPose : public BonePalette {
public:
    std::vector<Mat4> matrices;
    std::span<const Mat4> boneMatrices() override { return matrices; }
};

/// Leaves fading copies of a figure in its present pose behind it, every `interval` seconds while `emit` is set; its
/// character sets it while it dashes.
class ShurikenBakedMeshEmitter : public Component {
public:
    /// The figure's renderer and its pose.
    Ref<MeshRenderer> skin;
    Ref<BonePalette> pose;
    /// Dashing, it leaves copies.
    Ref<BaseCharacter> character;
    bool emit = false;
    float coolDown = 0;
    float interval = 0.06f;
    /// How long a copy takes to fade away.
    float duration = 0.35f;
    Colour colour = Colour::hex(0x3dc8ff);

    /// Leaves one copy now.
    void emitMesh();

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace funfair::brawler
