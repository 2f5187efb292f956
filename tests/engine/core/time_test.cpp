/*
 * Drives the simulated clock and the dispatcher frame by frame, telling apart game time, which
 * halts and scales, from the calendar and delayed actions, which follow the frames regardless.
 */
#include "engine/core/time.h"

#include <thread>

#include "engine/core/dispatcher.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using Clock = WorldTest;

TEST_F(Clock, TheSimulatedCalendarFollowsFramesEvenWhileGameTimeIsHalted) {
    const Calendar lateEvening{.year = 2028, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59};
    Time::simulateWallClock(lateEvening.toUnixMillis(120), 120);
    // 2028 is a leap year. One second later it is Monday, 1 January 2029, by local time, and 22:00
    // the evening before by UTC, two hours behind.
    EXPECT_EQ(Time::local().dayOfYear, 366);
    {
        const TimeHalt halt;
        runSeconds(1);
    }
    EXPECT_EQ(Time::now(), 0);
    EXPECT_EQ(Time::local().year, 2029);
    EXPECT_EQ(Time::local().dayOfWeek, 1);
    EXPECT_EQ(Time::utc().hour, 22);
    Time::setScale(0.5f);
    runSeconds(1);
    EXPECT_NEAR(Time::now(), 0.5, 1e-9);
}

TEST_F(Clock, TheDispatcherRunsActionsInALaterFrameEvenAtTimeScaleZero) {
    Time::setScale(0);
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(Time::frameCount()); };
    Dispatcher::postAfter(0.5f, note);
    // The outer action runs in frame 1, and what it posts waits for frame 2. The delay of 0.5 s
    // falls due in frame 30.
    Dispatcher::post([&] { Dispatcher::post(note); });
    runSeconds(1);
    EXPECT_THAT(frames, testing::ElementsAre(2, 30));
}

TEST_F(Clock, TheDispatcherKeepsEachThreadsOrder) {
    constexpr int kEach = 2000;
    std::array<int, 4> next{};
    {
        std::vector<std::jthread> threads;
        for (int& expected : next) {
            threads.emplace_back([&expected] {
                // The counters have no lock: they are touched only as the actions run, on the
                // thread that steps the frames.
                for (int i = 0; i < kEach; ++i) Dispatcher::post([&expected, i] { EXPECT_EQ(expected++, i); });
            });
        }
        runFrames(200);
    }
    // Leaving the block has joined the threads, so this frame picks up whatever they posted after
    // the last of the 200.
    runFrames();
    EXPECT_THAT(next, testing::Each(kEach));
}

}  // namespace
}  // namespace engine
