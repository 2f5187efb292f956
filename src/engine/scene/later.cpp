/*
 * Waits, then calls the action; an empty one is skipped, since calling it would throw.
 */
#include "engine/scene/later.h"

namespace engine {

Routine later(float delay, std::function<void()> action) {
    co_await seconds(delay);
    if (action) action();
}

}  // namespace engine
