#pragma once

#include "engine/render/material.h"

// The fair's own advertisements. All posters are one picture and all frames of the film another, so any number of
// billboards are two draw calls, and neither is rendered until it is first seen.
namespace funfair::desktop {

/// Six by five. Any number will do: they wrap round.
engine::Material poster(int number);
/// Four by three: the frame of a short loop that shows at this time.
engine::Material filmFrame(double seconds);

}  // namespace funfair::desktop
