/*
 * Plays a jump as a coroutine: two hops with the volume's jump animation for a body below the
 * take-off point, one hop with its fall animation otherwise.
 */
#include "games/stealth/prophide/jump.h"

#include "engine/tween/motion.h"
#include "games/stealth/prophide/jump_collider.h"

namespace funfair::prophide {
namespace {

constexpr tween::Jump kHop{.height = 2, .count = 1};
constexpr float kTakeOffSeconds = 0.5f;

}  // namespace

Routine jumpOver(Ref<Object> body, Ref<JumpCollider> jump, float seconds) {
    Vec3 shift(0);
    if (jump->keepsAcross) {
        const Vec3 across = jump->object().rotation() * axis::right;
        // Only the offset along the volume's right axis is kept: with that axis at (1, 0, 0), a
        // body at offset (2, 0, -1) shifts both points by (2, 0, 0).
        shift = across * glm::dot(body->position() - jump->object().position(), across);
    }
    const Vec3 landing = jump->landingPoint->position() + shift;
    if (body->position().y < jump->takeOffPoint->position().y) {
        jump->playJump();
        co_await tween::jump(*body, jump->takeOffPoint->position() + shift, kTakeOffSeconds, kHop);
    } else {
        jump->playFall();
    }
    co_await tween::jump(*body, landing, std::max(seconds, 0.1f), kHop);
}

}  // namespace funfair::prophide
