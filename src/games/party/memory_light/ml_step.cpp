/*
 * Paints or clears a step's image; the bounds check follows the table's size, so a colour added
 * there is accepted.
 */
#include "games/party/memory_light/ml_step.h"

namespace funfair::memory_light {

void MLStep::SetColor(int _color) {
    static constexpr Colour kColours[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    if (_color < 0 || _color >= std::ssize(kColours)) return;
    color->colour = kColours[_color];
}

void MLStep::Reseto() {
    color->colour = {0, 0, 0, 0};
}

}  // namespace funfair::memory_light
