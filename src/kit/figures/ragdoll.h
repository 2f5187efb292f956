#pragma once

#include "kit/figures/figure.h"

namespace engine {
class Rigidbody;
}

namespace funfair::kit {

/// Six jointed bodies below a figure, kinematic while it is animated.
///
/// Rules that cannot see the kit get the same effect as `goLimp` by disabling the animator and making every Rigidbody
/// below it dynamic, and as `recover` by undoing that.
class Ragdoll : public Component {
public:
    /// The trunk comes first.
    std::vector<Ref<Rigidbody>> bodies;

    /// Collapses from the present pose, thrown at this velocity.
    void goLimp(Vec3 velocity = Vec3(0));
    /// Stands up again where the figure's object is.
    void recover();
};

/// The limbs have colliders on the figure's layer, which are solid even while it is animated.
Ragdoll& addRagdoll(Figure& figure);

}  // namespace funfair::kit
