#pragma once

#include "bake/source.h"
#include "bake/wave.h"

namespace bake {

/// Mixes the layers of an effect, one to a line, in mono. docs/kit/sound.md describes them.
Wave cookRecipe(const Source& source, const std::string& fontPath, double reverb);

}  // namespace bake
