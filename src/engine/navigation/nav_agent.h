#pragma once

#include <memory>
#include <optional>

#include "engine/physics/mover.h"
#include "engine/scene/object.h"

namespace engine {

namespace navigation::detail {
class Walker;
}

/// They may be changed at any time.
struct NavAgentOptions {
    float speed = 3.5f;
    /// It only gathers speed gradually; slowing down is immediate.
    float acceleration = 40;
    /// Degrees a second; 0 leaves the rotation alone.
    float turnSpeed = 720;
    float stoppingDistance = 0;
    /// How much room it keeps from other agents; 0 walks through them.
    float radius = 0.4f;
    /// The height of the object's position above the ground.
    float baseOffset = 0;
};

/// Walks its object over a NavSurface, around walls and past other agents.
///
/// It snaps to the nearest walkable point when it is enabled. Something else may move the object at any time: the agent
/// follows as far as the surface lets it. While it is disabled, it has no destination and its calls do nothing.
class NavAgent : public Component, public Mover, public NavAgentOptions {
public:
    using Options = NavAgentOptions;

    NavAgent() : NavAgent(Options{}) {}
    explicit NavAgent(const Options& options);
    ~NavAgent() override;

    /// Cheap enough for every frame. A point that cannot be reached is approached as nearly as possible.
    void setDestination(Vec3 point);
    /// As it was given, until the path is cleared.
    std::optional<Vec3> destination() const;
    void clearPath();

    /// A stopped agent keeps its destination, and takes new ones, but stands until it resumes or is enabled anew.
    void stop();
    void resume();
    bool isStopped() const;

    /// Jumps to the walkable point nearest to `point`, walls or not, and clears the path.
    void warp(Vec3 point);

    Vec3 velocity() const;
    /// Along the path, to where it really ends; 0 without one.
    float remainingDistance();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// Null while it is switched off.
    std::unique_ptr<navigation::detail::Walker> walker_;
};

}  // namespace engine
