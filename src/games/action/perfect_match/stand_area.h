#pragma once

#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::FallGuys {

/// One square of the grid: a solid top, a trigger above it that feels the player, and a picture that is shown or not.
class StandArea : public Component {
public:
    /// The picture. It counts as shown while its object is active.
    Ref<MeshRenderer> m_Mesh;

    /// Shows the target, as the first level's check found.
    bool isMatWin = false;
    /// The player is inside the trigger.
    bool isContainsPlayer = false;

    /// Puts a picture on the tile, which is no longer marked.
    void SetMat(MaterialPtr material);
    /// The name of the picture that lies on it.
    const std::string& GetMat() const { return m_Mesh->material->name; }
    bool CheckActive() const { return m_Mesh->object().isActive(); }
    /// Whether it bears this picture, by name: the picture's name contains the target's.
    bool Matches(const Material& target) const { return GetMat().find(target.name) != std::string::npos; }
    /// Back in play where it was built, whatever shook it.
    void Restore();

private:
    void onCreate() override { home = object().localPosition(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Vec3 home{0};
};

}  // namespace funfair::FallGuys
