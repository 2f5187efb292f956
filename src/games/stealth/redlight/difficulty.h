#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// The race's own level, from 1. Every win raises it.
inline constexpr StoredInt kLevel{"StartLevelHS", 1};

struct Difficulty {
    float timeLimit;
    float playerSpeed;
    float runnerSpeed;
};

/// That of the stored level.
const Difficulty& difficulty();

}  // namespace funfair::redlight
