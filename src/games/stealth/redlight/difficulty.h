#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"

namespace funfair::HideAndSeek {

/// The race's own level, from 1. Every win raises it.
inline constexpr StoredInt StartLevelHS{"StartLevelHS", 1};

struct Difficulty {
    float timeLimit;
    float playerSpeed;
    float runnerSpeed;
};

/// That of the stored level.
const Difficulty& difficulty();

}  // namespace funfair::HideAndSeek
