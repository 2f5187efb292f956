/*
 * Pins down the conventions and edge cases of the core helpers: rotations, smoothing, easing
 * curves, random ranges, segment tests and number parsing. Most cases compare a call with a value
 * worked out by hand, while the trail, the curves and the random stream are sampled many times to
 * check a property that holds throughout. The cases share no state, so they can run in whatever
 * order.
 */
#include <set>

#include "engine/core/ease.h"
#include "engine/core/random.h"
#include "engine/core/segment_entry.h"
#include "engine/core/strings.h"
#include "engine/core/trail.h"
#include "support/near.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Maths, YawTurnsRightPitchLooksDownAndRollComesFirst) {
    EXPECT_THAT(maths::euler(0, 90, 0) * axis::forward, IsAt(1, 0, 0));
    EXPECT_THAT(maths::euler(90, 0, 0) * axis::forward, IsAt(0, -1, 0));
    // The order shows in the trace: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward to right. Another order would end elsewhere.
    EXPECT_THAT(maths::euler(90, 90, 90) * axis::right, IsAt(1, 0, 0));
    // The direction need not be of unit length. It rises by 45 degrees, a pitch of -45 read as
    // 315, and points left, a yaw of -90 read as 270.
    EXPECT_THAT(maths::eulerAngles(maths::lookRotation({-1, 1, 0})), IsAt(315, 270, 0));
    EXPECT_THAT(maths::lookRotation(axis::down) * axis::forward, IsAt(0, -1, 0));
    EXPECT_FLOAT_EQ(maths::signedAngle(axis::forward, axis::right, axis::up), 90);
}

TEST(Maths, EulerAnglesReadBackInTheirPromisedRanges) {
    EXPECT_THAT(maths::eulerAngles(maths::euler(-10, -20, -30)), IsAt(350, 340, 330));
    // A pitch past the vertical is folded back: 180 - 120 gives 60, with yaw and roll each turned
    // by 180 to describe the same rotation.
    EXPECT_THAT(maths::eulerAngles(maths::euler(120, 0, 0)), IsAt(60, 180, 180));
    // Looking straight down, yaw and roll turn about the same line, so the split between them is a
    // choice: yaw takes it all and roll reads 0.
    EXPECT_THAT(maths::eulerAngles(maths::euler(90, 40, 0)), IsAt(90, 40, 0));
    EXPECT_THAT(maths::eulerAngles(maths::euler(0, 360, 0)), IsAt(0, 0, 0));
}

TEST(Maths, DegenerateInputGivesSoundAnswers) {
    // A vector this short counts as having no direction and gives zero instead of being scaled up.
    EXPECT_EQ(maths::normalised(Vec3(0, 9e-6f, 0)), Vec3(0));
    EXPECT_EQ(maths::lookRotation({}), Quat(1, 0, 0, 0));
    EXPECT_EQ(maths::moveTowards(Vec3(0.3f), Vec3(0.1f), 5), Vec3(0.1f));
    // Opposite directions leave the plane of the turn open; the answer goes by way of the right.
    EXPECT_THAT(maths::rotateTowards(axis::forward, axis::back, 90), IsAt(1, 0, 0));
    EXPECT_EQ(maths::roundHalfEven(2.5), 2);
    EXPECT_EQ(maths::roundHalfAway(-2.5), -3);
    // A value too large for an int is held at the limit, where a plain cast would be undefined.
    EXPECT_EQ(maths::truncate(1e30), INT_MAX);
}

TEST(Trail, EachAxisClosesWithItsOwnLagAndWithoutOvershooting) {
    Trail trail{.lag = {0.2f, 0.1f, 0.1f}};
    Vec3 at(0);
    // Six frames make 0.1 s, exactly the lag of y and z and half that of x. The trail carries its
    // velocity from step to step, so one Trail must follow one moving value.
    for (int frame = 0; frame < 6; ++frame) at = trail.step(at, Vec3(1), 1 / 60.0f);
    EXPECT_LT(at.x, at.y) << "the longer lag is further behind";
    EXPECT_EQ(at.y, at.z);
    EXPECT_GT(at.y, 0.5f) << "a tenth of a second's lag closes most of the gap in that time";
    for (int frame = 0; frame < 120; ++frame) {
        at = trail.step(at, Vec3(1), 1 / 60.0f);
        EXPECT_LE(at.x, 1);
    }
    EXPECT_NEAR(at.x, 1, 1e-3f);
    EXPECT_NEAR(glm::length(trail.velocity), 0, 1e-2f);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Walks the enumeration by number, so InOutBounce has to remain its last value for every curve
    // to be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(eased(Ease(ease), i / 1000.0f), eased(Ease(ease), (i + 1) / 1000.0f), 0.05f) << ease;
        }
    }
    // Worked by hand: 1 - 0.5² is 0.75, and 0.5 to the fifth is 1/32. OutBack is meant to pass 1
    // on its way.
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(eased(Ease::InQuint, 0.5f), 1 / 32.0f);
    EXPECT_GT(eased(Ease::OutBack, 0.7f), 1);
}

TEST(Random, RangesHoldTheirBounds) {
    RandomStream stream(7);
    std::set<int> below;
    std::set<int> inclusive;
    for (int i = 0; i < 200; ++i) {
        below.insert(stream.below(-1, 2));
        inclusive.insert(stream.inclusive(-1, 2));
        // Bounds given in reverse still yield values between 3 and 5.
        EXPECT_NEAR(stream.range(5, 3), 4, 1);
    }
    EXPECT_THAT(below, ElementsAre(-1, 0, 1));
    EXPECT_THAT(inclusive, ElementsAre(-1, 0, 1, 2));
    // A range with nothing in it returns its first bound.
    EXPECT_EQ(stream.below(4, 4), 4);
    EXPECT_EQ(stream.inclusive(4, 1), 4);
}

// Where a segment first meets a box: the share of its way there, from within the box 0, touching only at its end 1,
// and nothing for one that stops short of it, runs beside it or passes by a corner.
TEST(SegmentEntry, SaysHowFarAlongTheSegmentFirstMeetsTheBox) {
    const Bounds box{Vec3(0), Vec3(1)};
    // The segment is 4 long and meets the face x = 0 after 1, hence 0.25. Run backwards it meets x
    // = 1 after 2, hence 0.5.
    EXPECT_THAT(whereSegmentEnters(box, Vec3(-1, 0.5f, 0.5f), Vec3(3, 0.5f, 0.5f)), testing::Optional(0.25f));
    EXPECT_THAT(whereSegmentEnters(box, Vec3(3, 0.5f, 0.5f), Vec3(-1, 0.5f, 0.5f)), testing::Optional(0.5f));
    EXPECT_THAT(whereSegmentEnters(box, Vec3(0.5f), Vec3(5)), testing::Optional(0.0f));
    EXPECT_THAT(whereSegmentEnters(box, Vec3(-1, 0.5f, 0.5f), Vec3(0, 0.5f, 0.5f)), testing::Optional(1.0f));
    EXPECT_FALSE(whereSegmentEnters(box, Vec3(-1, 0.5f, 0.5f), Vec3(-0.1f, 0.5f, 0.5f)));
    EXPECT_FALSE(whereSegmentEnters(box, Vec3(-1, 2, 0.5f), Vec3(3, 2, 0.5f)));
    // Here y leaves the box's range a fifth of the way along, before x enters it at two thirds, so
    // the two never overlap.
    EXPECT_FALSE(whereSegmentEnters(box, Vec3(-1, 0.5f, 0.5f), Vec3(0.5f, 3, 0.5f)));
}

TEST(Strings, NumbersAreWholeTextsOrNothing) {
    EXPECT_EQ(strings::toInt(" +12 "), 12);
    EXPECT_EQ(strings::toFloat("-1.5e1"), -15);
    // 2147483648 is one more than an int can hold, and is refused instead of wrapping.
    for (const char* bad : {"", "12x", "+-1", "2147483648", "1.0"}) EXPECT_FALSE(strings::toInt(bad)) << bad;
    EXPECT_FALSE(strings::toFloat("nan"));
    // Separators at either end leave empty pieces, so joining the pieces gives back the text.
    EXPECT_THAT(strings::split(";s;a;s;", ";s;"), ElementsAre("", "a", ""));
}

}  // namespace
}  // namespace engine
