#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine::tween {

/// Swings between two tweens for as long as `owner` lives: `make(first)` now, then `make(!first)` when that one
/// completes, then `make(first)` again, and so on. Each tween is made only when the one before it has ended, so one
/// that goes by an amount goes on from where the last stopped. A tween that is killed ends the swinging.
void alternate(Component& owner, bool first, std::function<Tween(bool side)> make);

}  // namespace engine::tween
