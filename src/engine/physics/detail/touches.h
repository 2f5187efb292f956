#pragma once

#include <vector>

#include "engine/physics/detail/proxy.h"

namespace engine::physics::detail {

/// Two colliders that are in contact in this step.
struct Touch {
    Touch(Proxy& first, Proxy& second);

    /// The same whichever comes first.
    std::uint64_t key;
    /// The one that is told first.
    Ref<Proxy> first;
    Ref<Proxy> second;
    // For a collision, as the first sees it.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// Turns each step's touches into enter, stay and exit.
class Touches {
public:
    enum class Kind { Trigger, Collision };

    explicit Touches(Kind kind) : kind_(kind) {}

    /// Those of the last step, by key. Some may have lost a collider since.
    const std::vector<Touch>& previous() const { return previous_; }
    /// Of several for one pair, the earliest counts.
    void add(const Touch& touch) { current_.push_back(touch); }
    /// Tells of exits, then of the rest, and ends the step.
    void deliver();

private:
    enum Stage { Enter, Stay, Exit };

    void send(const Touch& touch, Stage stage) const;

    Kind kind_;
    std::vector<Touch> previous_;
    std::vector<Touch> current_;
};

}  // namespace engine::physics::detail
