#pragma once

#include "prelude/prelude.h"

namespace funfair::shell {

/// Builds the whole shell: its services, its interface and the holder of the running game. The menu offers the games
/// that are registered by then.
void buildShell(Object& scene);

}  // namespace funfair::shell
