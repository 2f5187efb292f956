#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace engine {

/// A routine that waits this much game time and then calls `action`: `run(later(2, show))`. Run by a component, it
/// dies, with `action` never called, if the component's object or one above is hidden or destroyed first. For a call
/// that must come even while the object is hidden, and dies only with the component, use `Component::after`.
Routine later(float delay, std::function<void()> action);

}  // namespace engine
