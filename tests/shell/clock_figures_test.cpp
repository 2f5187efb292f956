/*
 * Checks that a time is written as whole seconds and a part of a second, two digits each, cut and
 * not rounded: 9.999 in hundredths gives 09:99, and 75.5 stays 75 seconds.
 */
#include "shell/util/clock_figures.h"

#include <gtest/gtest.h>

namespace funfair {
namespace {

TEST(ClockFigures, CutsTheTimeDownAndNeverShowsItBelowZero) {
    const struct {
        float seconds;
        int steps;
        const char* shown;
    } cases[] = {{12.34f, 100, "12:34"}, {12.34f, 10, "12:03"}, {9.999f, 100, "09:99"},
                 {0.05f, 10, "00:00"},   {-0.5f, 100, "00:00"}, {75.5f, 10, "75:05"}};
    for (const auto& [seconds, steps, shown] : cases) {
        EXPECT_EQ(clockText(seconds, steps), shown) << seconds << " s in " << steps << " a second";
    }
}

}  // namespace
}  // namespace funfair
