/*
 * Paints or clears a marker's image: index 1 gives yellow, while -1 or 3 leaves the present
 * colour.
 */
#include "games/party/memory_light/step_marker.h"

namespace funfair::memory_light {

void StepMarker::setColour(int _color) {
    static constexpr Colour kColours[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    if (_color < 0 || _color >= std::ssize(kColours)) return;
    color->colour = kColours[_color];
}

void StepMarker::reset() {
    color->colour = {0, 0, 0, 0};
}

}  // namespace funfair::memory_light
