/*
 * Finds the body's parts on first use and keeps them, and puts the loose pieces in its place when
 * it breaks.
 */
#include "shell/util/breakable_body.h"

namespace funfair {

Animator& BreakableBody::animator() {
    if (!animator_) animator_ = object().getInChildren<Animator>(Search::IncludeInactive);
    return *animator_;
}

std::vector<Ref<Rigidbody>>& BreakableBody::rigidbodies() {
    // The optional tells "not searched yet" from "none found", so an empty result is kept too.
    // Hidden objects are included, which is why the pieces must not lie below the body.
    if (!rigidbodies_) rigidbodies_ = object().getAllInChildren<Rigidbody>(Search::IncludeInactive);
    return *rigidbodies_;
}

std::vector<Ref<Collider>>& BreakableBody::colliders() {
    if (!colliders_) {
        colliders_ = object().getAllInChildren<Collider>(Search::IncludeInactive);
        // `boundingBox` must be set before the first call, as the list is not built again.
        if (boundingBox) std::erase(*colliders_, boundingBox);
    }
    return *colliders_;
}

Object& BreakableBody::showPieces() {
    Object& pieces = *fractureRoot;
    pieces.setPosition(root->position());
    pieces.setForward(root->forward());
    // Shown only once placed, so that the pieces do not appear at their old spot.
    pieces.setActive(true);
    return pieces;
}

}  // namespace funfair
