#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

namespace navigation::detail {
class NavMesh;
}

/// Makes the colliders on its object and below it walkable for agents. Put it on a map's root.
///
/// Solid colliders that are switched on count, unless they belong to a body, a controller or an agent. The mesh is
/// built when it is first needed, from where they stand then, and a map that was seen before comes from a cache.
class NavSurface : public Component {
public:
    struct Options {
        /// How far agents keep from walls and edges.
        float radius = 0.5f;
        /// The headroom that they need.
        float height = 1.6f;
        /// The highest ledge that they walk onto.
        float step = 0.4f;
        /// The steepest slope that they walk on, in degrees.
        float slope = 45;
        /// Leave out the layers of doors and the like.
        LayerMask layers = LayerMask::all();

        bool operator==(const Options&) const = default;
    };

    NavSurface() : NavSurface(Options{}) {}
    explicit NavSurface(const Options& options) : options_(options) {}

    /// To be called after the map has changed or moved.
    void rebuild() { mesh_.reset(); }
    /// For the navigation module.
    const std::shared_ptr<navigation::detail::NavMesh>& mesh();

private:
    void onEnable() override;
    void onDisable() override;

    Options options_;
    std::shared_ptr<navigation::detail::NavMesh> mesh_;
};

}  // namespace engine
