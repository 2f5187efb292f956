/*
 * Checks that a spline passes through its points, that projecting a position finds the nearest
 * place on it, and that both ends hold for input beyond them. Fractions run from 0 at the first
 * point to 1 at the last.
 */
#include "engine/core/spline.h"

#include "support/near.h"

namespace engine {
namespace {

TEST(Spline, ProjectsOntoItsNearestPointAndClampsAtTheEnds) {
    const Spline road({{0, 0, 10}, {0, 0, 0}, {0, 0, -10}});
    EXPECT_NEAR(road.length(), 20, 1e-3);

    // Three units off the middle of a road 20 long: the offset drops out and the fraction is 10 /
    // 20.
    const Spline::Sample middle = road.project({3, 0, 0});
    EXPECT_NEAR(middle.fraction, 0.5f, 1e-3);
    EXPECT_THAT(middle.position, IsAt(0, 0, 0));
    EXPECT_THAT(middle.forward, IsAt(0, 0, -1));
    EXPECT_THAT(middle.right, IsAt(-1, 0, 0)) << "level, and to the right of the way it runs";

    EXPECT_EQ(road.project({0, 0, 30}).fraction, 0);
    EXPECT_EQ(road.project({0, 0, -30}).fraction, 1);
    EXPECT_THAT(road.evaluate(2).position, IsAt(0, 0, -10));
}

TEST(Spline, BendsSmoothlyThroughItsPoints) {
    const Spline bend({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_THAT(bend.evaluate(0).position, IsAt(0, 0, 0));
    EXPECT_THAT(bend.evaluate(1).position, IsAt(10, 0, 10));
    // The way in runs along z and the way out along x; at the shared point the direction must
    // already have a good part of both.
    const Spline::Sample corner = bend.project({0, 0, 10});
    EXPECT_GT(corner.forward.x, 0.3f) << "turning already at the corner";
    EXPECT_GT(corner.forward.z, 0.3f);
}

TEST(Spline, OfFewerThanTwoPointsHasNoLength) {
    EXPECT_EQ(Spline().project({1, 2, 3}).fraction, 0);
    // With a single point there is no length to divide, so every projection lands on that point.
    EXPECT_THAT(Spline({{1, 2, 3}}).project({5, 5, 5}).position, IsAt(1, 2, 3));
}

}  // namespace
}  // namespace engine
