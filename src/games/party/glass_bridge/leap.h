#pragma once

#include "engine/core/ease.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::glass_bridge {

/// How long a leap is in the air.
constexpr float kLeapSeconds = 1.3f;

/// A jump of the player's or a bot's onto the panel or the platform at `target`, in the jumper's parent, along a low
/// arc with `ease`. The body is kinematic on the way and is put down exactly and at rest, so that the panel below feels
/// it at once. `jumps` counts this jump too: from the second on, the safe panel of the pair left behind, which the
/// jumper held, is free again.
Routine leap(Ref<Object> jumper, Ref<Rigidbody> body, Vec3 target, Ease ease, int jumps);

}  // namespace funfair::glass_bridge
