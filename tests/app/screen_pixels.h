#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace funfair {

/// A pixel of what an X display shows, counted from the top left of its screen; none if it cannot be read.
std::optional<engine::Pixel> pixelOnDisplay(const std::string& display, int x, int y);

}  // namespace funfair
