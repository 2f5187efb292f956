#pragma once

#include "bake/source.h"
#include "bake/wave.h"

namespace bake {

/// The finished sound: rendered, looped or faded at its ends, and brought to the loudness of its kind.
Wave master(const Source& source, const std::string& fontPath);

}  // namespace bake
