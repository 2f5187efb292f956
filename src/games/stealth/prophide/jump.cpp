#include "games/stealth/prophide/jump.h"

#include "engine/tween/motion.h"
#include "games/stealth/prophide/jump_collider.h"

namespace funfair::prophide {
namespace {

constexpr tween::Jump kHop{.height = 2, .count = 1};
constexpr float kTakeOffSeconds = 0.5f;

}  // namespace

Routine jumpOver(Ref<Object> body, Ref<JumpCollider> jump, float seconds) {
    const Vec3 landing = jump->landingPoint->position();
    if (body->position().y < jump->takeOffPoint->position().y) {
        jump->playJump();
        co_await tween::jump(*body, jump->takeOffPoint->position(), kTakeOffSeconds, kHop);
    } else {
        jump->playFall();
    }
    co_await tween::jump(*body, landing, std::max(seconds, 0.1f), kHop);
}

}  // namespace funfair::prophide
