#include "games/stealth/prophide/jump.h"

#include "engine/tween/motion.h"
#include "games/stealth/prophide/jump_collider.h"

namespace funfair::HN {
namespace {

constexpr tween::Jump kHop{.height = 2, .count = 1};
constexpr float kTakeOffSeconds = 0.5f;

}  // namespace

Routine jumpOver(Ref<Object> body, Ref<JumpCollider> jump, float seconds) {
    const Vec3 landing = jump->posJump->position();
    if (body->position().y < jump->posStartJump->position().y) {
        jump->JumpAction();
        co_await tween::jump(*body, jump->posStartJump->position(), kTakeOffSeconds, kHop);
    } else {
        jump->FallAction();
    }
    co_await tween::jump(*body, landing, std::max(seconds, 0.1f), kHop);
}

}  // namespace funfair::HN
