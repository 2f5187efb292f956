/*
 * Chains tweens: each one's completion callback calls the function again with the side flipped.
 */
#include "engine/tween/alternate.h"

namespace engine::tween {

void alternate(Component& owner, bool first, std::function<Tween(bool side)> make) {
    const Tween tween = make(first);
    tween.onComplete({&owner, [&owner, first, make] { alternate(owner, !first, make); }});
}

}  // namespace engine::tween
