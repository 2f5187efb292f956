#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/detail/nav_mesh.h"
#include "engine/navigation/nav_agent.h"

namespace engine::navigation::detail {

/// A NavAgent for as long as it is switched on.
///
/// It keeps to the taut line of its path instead of steering, as Detour's crowd would: games drive agents at up to 50
/// units a second and expect them to take every corner, and to stand the moment their speed is 0.
class Walker final : public Tracked {
public:
    explicit Walker(NavAgent& agent);

    void setDestination(std::optional<Vec3> point);
    std::optional<Vec3> destination() const { return destination_; }
    /// Goes to the walkable point that is nearest to the object, if there is one.
    void snap();
    float remainingDistance();
    Vec3 velocity() const { return velocity_; }

    // A frame, in order.
    /// Follows outside moves and plans. False while it is on no surface.
    bool catchUp();
    void walk(float elapsed);
    /// `away` leads from the other to this one, and they overlap by `depth`.
    void giveWay(const Walker& other, Vec3 away, float depth);
    void finish(float elapsed);

    Vec3 position() const { return {corridor_.getPos()[0], corridor_.getPos()[1], corridor_.getPos()[2]}; }
    float radius() const { return agent_.radius; }

    bool stopped = false;

private:
    Spot spot() const { return {position(), corridor_.getFirstPoly()}; }
    /// Where the object says that it stands.
    Vec3 objectFeet() const { return agent_.object().position() - axis::up * agent_.baseOffset; }
    void settleAt(const Spot& spot);
    void followObject();
    void plan();
    void moveTo(Vec3 point) { corridor_.movePosition(&point.x, mesh_->query(), mesh_->filter()); }
    void placeObject();

    NavAgent& agent_;
    Ref<NavSurface> surface_;
    std::shared_ptr<NavMesh> mesh_;
    dtPathCorridor corridor_;
    std::optional<Vec3> destination_;
    bool planned_ = false;
    /// Where it last put the object.
    Vec3 placedAt_;
    float speed_ = 0;
    Vec3 velocity_;
    int framesWalked_ = 0;

    // Within a frame.
    Vec3 start_;
    /// The way that it wants to go; zero when it stands or has arrived.
    Vec3 heading_;
    /// How far it may go; 0 when it is made to stand.
    float stride_ = 0;
    /// From those that it waits for, and from those that it presses past.
    Vec3 firmPush_;
    Vec3 softPush_;
};

}  // namespace engine::navigation::detail
