/*
 * Checks how a level number becomes the index that plays: in order up to the count, and drawn at
 * random from the replayed ones beyond it.
 */
#include "shell/level/authored_level.h"

#include <set>

#include <gtest/gtest.h>

#include "prelude/prelude.h"

namespace funfair {
namespace {

TEST(AuthoredLevel, EachLevelPlaysItsOwnThenPastTheLastOneFromTheReplayedOnes) {
    // level, count, replayFrom: the index that plays
    const struct {
        int level, count, replayFrom, index;
    } cases[] = {{1, 5, 3, 0}, {5, 5, 3, 4}, {0, 5, 3, 0}, {-7, 5, 0, 0}};
    // Levels count from 1 and indices from 0, so level 5 plays index 4, while 0 and -7 are held at
    // index 0.
    for (const auto& each : cases) {
        EXPECT_EQ(authoredLevelIndex(each.level, each.count, each.replayFrom), each.index) << each.level;
    }

    // The seed makes the 200 draws the same on each run.
    Random::seed(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(authoredLevelIndex(6 + i, 5, 3));
    EXPECT_EQ(drawn, (std::set<int>{3, 4})) << "after the last, only the replayed levels, and all of them";
}

}  // namespace
}  // namespace funfair
