/*
 * Checks the number and date helpers by their results, and the main thread's action queue by the
 * order in which actions leave their marks. Queue tests enqueue callbacks, run frames to let them
 * happen, and then read the collected letters or numbers. Waiting actions, failing ones and
 * several threads at once are covered.
 */
#include <thread>

#include "foundation/util/main_thread_queue.h"
#include "foundation/util/sdk_helpers.h"
#include "foundation_fixture.h"

namespace funfair {
namespace {

using namespace testing;
using SdkUtilTest = FoundationTest;

TEST_F(SdkUtilTest, WritesNumbers) {
    // Short forms cut off and do not round, so 999,999 is 999K. The negative amount is not
    // shortened, and hours run on past a day: 90,000 / 3,600 = 25.
    const std::pair<std::string, const char*> cases[] = {
        {SdkHelpers::convertMoneyToString(9999), "9999"},        {SdkHelpers::convertMoneyToString(10'000), "10K"},
        {SdkHelpers::convertMoneyToString(999'999), "999K"},     {SdkHelpers::convertMoneyToString(1'000'000), "1M"},
        {SdkHelpers::convertMoneyToString(2'500'000'000), "2B"}, {SdkHelpers::convertMoneyToString(-50'000), "-50000"},
        {SdkHelpers::formatNumber(1'234'567), "1.234.567"},      {SdkHelpers::formatNumber(-123'456), "-123.456"},
        {SdkHelpers::convertMoneyK(1'234'567), "1.234"},         {SdkHelpers::convertMoneyK(999), "999"},
        {SdkHelpers::int2TimeString(3725), "1:02:05"},           {SdkHelpers::int2TimeString(90'000), "25:00:00"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    EXPECT_THAT(SdkHelpers::genPlayerName(), MatchesRegex("Player_[a-z]{2}[0-9]{1,4}"));
}

TEST_F(SdkUtilTest, CountsDaysOnTheLocalCalendarInEitherUnit) {
    const std::int64_t lateOnNewYearsEve = Calendar{.year = 2025, .month = 12, .day = 31, .hour = 20}.toUnixMillis();
    const std::int64_t noon = lateOnNewYearsEve - 8 * 3'600'000;
    EXPECT_EQ(SdkHelpers::subDay(lateOnNewYearsEve, noon / 1000), 0);
    Time::simulateWallClock(noon, 7 * 60);
    // Seven hours ahead, 20:00 becomes 03:00 on 1 January while noon becomes 19:00 on 31 December,
    // hence one day apart. The first argument is in milliseconds, the second in seconds.
    EXPECT_EQ(SdkHelpers::subDay(lateOnNewYearsEve, noon / 1000), 1);
    EXPECT_EQ(SdkHelpers::toTimestamp(SdkHelpers::timeStamp2DateTime(noon / 1000)), noon);
}

TEST_F(SdkUtilTest, TabletsGetTallerBanners) {
    EXPECT_FLOAT_EQ(SdkHelpers::getSizeBanner(50), 50 * Device::description().dpi / 160);
    Device::describeFromText(R"({"screen": [1536, 2048]})");
    EXPECT_FLOAT_EQ(SdkHelpers::getSizeBanner(50), 90 * Device::description().dpi / 160);
}

class AdsProcessCBTest : public FoundationTest {
protected:
    Callback<> note(char letter) {
        return callback<>([this, letter] { order += letter; });
    }

    std::string order;
};

TEST_F(AdsProcessCBTest, AWaitingActionHoldsNobodyBackAndTheWallClockEndsItsWait) {
    Time::setScale(0);
    MainThreadQueue::enqueue(note('z'), 1);
    MainThreadQueue::enqueue(callback<>([&] { MainThreadQueue::enqueue(note('b')); }));
    MainThreadQueue::enqueue({});
    // This one comes before b, since b is queued only when the action that adds it runs. Neither
    // waits for z, which was queued first.
    MainThreadQueue::enqueue(note('a'), 0.0005f);
    runFrames();
    EXPECT_EQ(order, "ab");
    runSeconds(0.9);
    EXPECT_EQ(order, "ab");
    runSeconds(0.15);
    EXPECT_EQ(order, "abz");
}

TEST_F(AdsProcessCBTest, AFailingActionIsNotRetriedAndTheRestWaitOneFrame) {
    MainThreadQueue::enqueue(callback<>([] { throw std::runtime_error("broken"); }));
    MainThreadQueue::enqueue(note('a'));
    runFrames();
    // The failure ends the queue's work for that frame, so a is still waiting. The single error at
    // the end shows that the broken action did not run again.
    EXPECT_EQ(order, "");
    runFrames(2);
    EXPECT_EQ(order, "a");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(AdsProcessCBTest, KeepsEachThreadsOrder) {
    constexpr int kActions = 500;
    std::array<std::vector<int>, 4> seen;
    {
        // These threads join when the block closes, so all 4 × 500 actions are queued before the
        // last runFrames. The lists need no lock, as they are filled by the actions while frames
        // run and not by the threads themselves.
        std::vector<std::jthread> threads;
        for (std::vector<int>& list : seen) {
            threads.emplace_back([&list] {
                for (int i = 0; i < kActions; ++i) {
                    MainThreadQueue::instance().enqueue(callback<>([&list, i] { list.push_back(i); }));
                }
            });
        }
        runFrames(50);
    }
    runFrames();
    for (const std::vector<int>& list : seen) {
        EXPECT_EQ(list.size(), kActions);
        EXPECT_TRUE(std::ranges::is_sorted(list));
    }
}

TEST_F(WorldTest, TheActionQueueIsMissingWithoutTheSdkObject) {
    EXPECT_THROW(MainThreadQueue::instance(), std::logic_error);
}

}  // namespace
}  // namespace funfair
