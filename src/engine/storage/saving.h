#pragma once

#include "engine/core/event.h"

namespace engine::saving {

/// True from a save of the settings that failed, even after folding the log back and trying again, until one that
/// works. The game goes on meanwhile, and tries again each frame; what is set is lost if it ends first.
bool isFailing();

/// Told as saves start to fail, once for each run of failures.
Event<>& failing();

}  // namespace engine::saving
