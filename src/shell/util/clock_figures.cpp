/*
 * Splits a time into zero-padded texts. Both display helpers go through the same split, so two
 * labels and a single text agree on the same time.
 */
#include "shell/util/clock_figures.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/maths.h"

namespace funfair {

ClockFigures clockFigures(float seconds, int steps) {
    const float left = std::max(seconds, 0.0f);
    const int whole = maths::truncate(left);
    // Cut off rather than rounded, so the count stays below `steps`: 1.99 s in tenths gives 9, not
    // a 10 that would need a carry.
    const int fraction = maths::truncate((left - static_cast<float>(whole)) * static_cast<float>(steps));
    return {fmt::format("{:02}", whole), fmt::format("{:02}", fraction)};
}

void showClock(ui::Label& whole, ui::Label& fraction, float seconds, int steps) {
    ClockFigures shown = clockFigures(seconds, steps);
    whole.text = std::move(shown.whole);
    fraction.text = std::move(shown.fraction);
}

std::string clockText(float seconds, int steps) {
    const ClockFigures shown = clockFigures(seconds, steps);
    return shown.whole + ":" + shown.fraction;
}

}  // namespace funfair
