#pragma once

#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::perfect_match {

/// One square of the grid: a solid top, a trigger above it that feels the player, and a picture that is shown or not.
class Tile : public Component {
public:
    /// The picture. It counts as shown while its object is active.
    Ref<MeshRenderer> picture;

    /// Shows the target, as the first level's check found.
    bool isWinning = false;
    /// The player is inside the trigger.
    bool hasPlayer = false;

    /// Puts a picture on the tile, which is no longer marked.
    void setPicture(MaterialPtr material);
    /// The name of the picture that lies on it.
    const std::string& pictureName() const { return picture->material->name; }
    bool isShown() const { return picture->object().isActive(); }
    /// Whether it bears this picture, by name: the picture's name contains the target's.
    bool matches(const Material& target) const { return pictureName().find(target.name) != std::string::npos; }
    /// Back in play where it was built, whatever shook it.
    void restore();

private:
    void onCreate() override { home_ = object().localPosition(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Vec3 home_{0};
};

}  // namespace funfair::perfect_match
