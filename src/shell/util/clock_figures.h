#pragma once

#include <string>

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// What a clock shows for a time: its whole seconds and what is left of the second, counted in `steps`, each in two
/// figures at the least. A time below 0 shows as 0. 12.34 s gives "12" and "34" in hundredths, "12" and "03" in tenths.
struct ClockFigures {
    std::string whole;
    std::string fraction;
};
ClockFigures clockFigures(float seconds, int steps);

/// Shows a time on the two sides of a clock's face.
void showClock(ui::Label& whole, ui::Label& fraction, float seconds, int steps);

/// The same on one label: "12:03".
std::string clockText(float seconds, int steps);

}  // namespace funfair
