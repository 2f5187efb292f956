#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair {

/// The body of a toy that breaks into loose pieces: the animator, bodies and colliders below it, found once, and the
/// pieces with bodies that wait hidden under `fractureRoot` until it breaks. A game derives its enemy's body from it.
class BreakableBody : public Component {
public:
    /// The trunk: the pieces are put where it stands, facing its way.
    Ref<Object> root;
    /// Pieces with bodies, hidden until the body breaks apart. It must not lie below the body.
    Ref<Object> fractureRoot;
    /// A volume around the body for the game's own tests, which is not one of its limbs. May be none.
    Ref<Collider> boundingBox;
    bool isDead = false;

    Animator& animator();
    std::vector<Ref<Rigidbody>>& rigidbodies();
    /// The limbs' colliders: all below it but `boundingBox`.
    std::vector<Ref<Collider>>& colliders();

protected:
    /// Shows the pieces where the trunk stands, and answers their root, for the game to push them apart.
    Object& showPieces();

private:
    Ref<Animator> animator_;
    std::optional<std::vector<Ref<Rigidbody>>> rigidbodies_;
    std::optional<std::vector<Ref<Collider>>> colliders_;
};

}  // namespace funfair
