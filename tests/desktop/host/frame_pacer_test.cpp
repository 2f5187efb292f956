/*
 * Feeds FramePacer the time between pictures and counts the logic frames it hands back, on steady,
 * jittery and stalled displays.
 */
#include "desktop/host/frame_pacer.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace funfair::desktop {
namespace {

TEST(FramePacer, LogicKeepsRealTimeOnAnyDisplay) {
    for (const double hertz : {24.0, 59.94, 60.0, 65.0, 144.0}) {
        FramePacer pacer;
        int frames = 0;
        for (int picture = 0; picture < 100 * hertz; ++picture) frames += pacer.framesDue(1 / hertz);
        // 100 seconds at 60 logic frames a second.
        EXPECT_NEAR(frames, 6000, 3) << hertz;
    }
}

TEST(FramePacer, AJitteryDisplayGetsOneFrameAPictureAndAStallIsNotMadeUp) {
    FramePacer pacer;
    pacer.framesDue(0);
    engine::RandomStream noise;
    double lateness = 0;
    for (int picture = 0; picture < 600; ++picture) {
        // Lateness is taken as a difference, so the errors cancel instead of adding up.
        const double before = std::exchange(lateness, noise.range(-0.0008f, 0.0008f));
        ASSERT_EQ(pacer.framesDue(1 / 60.0 + lateness - before), 1);
    }
    EXPECT_EQ(pacer.framesDue(30), FramePacer::kMostFrames);
    // The rest of the 30 seconds is dropped, not owed.
    EXPECT_EQ(pacer.framesDue(0.001), 0);
}

}  // namespace
}  // namespace funfair::desktop
