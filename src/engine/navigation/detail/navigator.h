#pragma once

#include <deque>

#include "engine/navigation/detail/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine::navigation::detail {

class Walker;

/// A spot on one of the surfaces.
struct Place {
    Ref<NavSurface> surface;
    Spot spot;
};

/// The navigation service: it knows the surfaces, keeps recent meshes and moves the agents.
class Navigator : public Service {
public:
    /// How far from a surface an agent or the start of a path may be and still find it.
    static constexpr float kSnapReach = 8;

    Navigator();

    void add(NavSurface& surface) { surfaces_.emplace_back(surface); }
    void remove(NavSurface& surface) { std::erase(surfaces_, Ref(surface)); }
    void add(Walker& walker);

    std::shared_ptr<NavMesh> meshFor(Terrain terrain);
    std::optional<Place> nearest(Vec3 point, float reach) const;

private:
    void step();
    void separate();

    std::vector<Ref<NavSurface>> surfaces_;
    std::vector<Ref<Walker>> walkers_;
    /// Those that are on a surface in this frame.
    std::vector<Walker*> placed_;
    /// The newest first.
    std::deque<std::pair<Terrain, std::shared_ptr<NavMesh>>> cache_;
};

}  // namespace engine::navigation::detail
