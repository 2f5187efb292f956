#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/detail/shape.h"

struct btDbvtNode;

namespace engine::physics::detail {

class Body;
class Obstacle;
class Space;

/// A controller keeps this far from what it walks on and into.
inline constexpr float kControllerSkin = 0.01f;
/// It sets off triggers across that gap, so that one which is no larger than a solid still works.
inline constexpr float kControllerReach = 2 * kControllerSkin;

/// A collider for as long as it is switched on. Each switching on makes a new one, which is why that gives a new enter
/// and why the contacts of the old one are dropped. What it tells is as of the last Space::sync.
class Proxy final : public Tracked, PoseWatcher {
public:
    explicit Proxy(Collider& collider);
    ~Proxy() override;

    /// Where a collider is now, switched on or not.
    static Shape shapeOf(const Collider& collider);

    Collider& collider;
    /// Counts up in the order of switching on, and settles every question of order.
    const std::uint32_t serial;
    const bool isTrigger;
    const bool isController;

    const Shape& shape() const { return shape_; }
    const Bounds& bounds() const { return bounds_; }
    Layer layer() const { return layer_; }
    /// The nearest body at or above it, if that is switched on.
    Body* body() const { return body_.get(); }
    /// The nearest object at or above it that has a Mover.
    Object* mover() const { return mover_.get(); }
    /// Whether the simulation moves it.
    bool isDynamic() const;
    /// Whether it has changed since the triggers were last looked at.
    bool isFresh() const { return fresh_; }

    /// Asks for another look at the next sync.
    void onMoved() override;
    void onRegrouped() override;

private:
    friend class Dynamics;
    friend class Space;

    /// True when anything has changed.
    bool refresh();
    void regroup();

    Space& space_;
    Shape shape_;
    Bounds bounds_;
    Layer layer_;
    Ref<Body> body_;
    Ref<Object> mover_;
    btDbvtNode* leaf_ = nullptr;
    /// What stands for it in the simulation, when it is solid and not dynamic.
    std::unique_ptr<Obstacle> obstacle_;
    bool stale_ = false;
    bool regrouped_ = false;
    bool fresh_ = false;
    bool awaitsSimulation_ = false;
};

}  // namespace engine::physics::detail
