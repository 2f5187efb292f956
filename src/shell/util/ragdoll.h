#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair {

/// The switch between a figure that its animator poses and one whose bodies fall as physics moves them. Content wires
/// it (`shell::addRagdoll` for a figure's jointed limbs); a game's rules only throw the switch:
///
///     ragdoll->goLimp();          // struck: it collapses from the pose it is in
///     ragdoll->recover();         // a new round: it stands and is animated again
class Ragdoll : public Component {
public:
    /// Poses the bodies while the figure stands.
    Ref<Animator> animator;
    /// Kinematic while the figure is animated. The trunk comes first.
    std::vector<Ref<Rigidbody>> bodies;

    bool isLimp() const { return isLimp_; }
    /// Collapses from the present pose; with a velocity, thrown at it, the trunk tumbling the way it is thrown. The
    /// bodies turn freely from here on, even those that were kept upright while animated. Limp already, it keeps its
    /// motion unless it is thrown again.
    void goLimp(Vec3 velocity = Vec3(0));
    /// Animated again, its bodies kinematic, from where the figure's object is.
    void recover();

private:
    bool isLimp_ = false;
};

}  // namespace funfair
