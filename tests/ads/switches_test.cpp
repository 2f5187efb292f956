/*
 * Checks the switches that take advertisements away: bought removals, the remote mask, a
 * time-limited removal and the region. The tests store a switch, launch the app and let
 * shownFormats() ask for five formats in a fixed order. The answer is a string of initials such as
 * "FGBRN", in which a missing letter is a format that reached no network. Rewards are also judged
 * by giftAnswer and heard, since one may be granted without a network.
 */
#include "ads/native/ads_native_object.h"
#include "ads/support/sdk_fixture.h"
#include "engine/net/http.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

class SwitchesTest : public SdkTest {
protected:
    /// Asks for one of each, and names those that reached a network.
    std::string shownFormats() {
        net(3).ready = {"Full", "Gift"};
        ads->onAdsInitSuc();
        showFull();
        // Closes the interstitial, because a reward asked for while one is showing is refused.
        // Clearing heard next leaves the reward's states alone in it.
        net(3).shown.callOnce(AdClose);
        heard.clear();
        giftAnswer = showGift();
        ads->showBanner("home", BannerPosition::Bottom, {}, false, 0);
        ads->showBannerRect("win", BannerPosition::Bottom, 0, 0, 0, 1);
        ads->showNative("main", {}, false, false, {});

        std::string formats;
        // Takes the letter after "show": "3 showFull full_Next" gives F. The letters keep the
        // order of the calls, so a format shown twice or out of turn would fail the comparison as
        // well.
        for (const std::string& call : takeCalls(" show")) formats += call[call.find("show") + 4];
        return formats;
    }

    int giftAnswer = 0;
};

TEST_F(SwitchesTest, EachSwitchTakesAwayItsOwnFormats) {
    // The stored start is counted in minutes. At an age of 240 the interstitial and both banners
    // are still held back, and at 241 they return.
    const int thisMinute = static_cast<int>(Time::unixMillis() / 60000);
    // Full, Gift, Banner, Rectangle, Native.
    const struct {
        const char* key;
        int value;
        const char* formats;
        bool isRewardFree;
    } cases[] = {
        {"key_mem_rm_ads", 0, "FGBRN", false},
        {"key_mem_rm_ads", 1, "G", false},
        {"key_mem_rm_ads", 2, "", true},
        {"key_mem_rm_ads", 4, "", true},
        {"key_mem_rm_ads", 8, "G", false},
        {"cf_mask_ads_status", 14, "FGN", false},
        {"cf_mask_ads_status", 13, "GBRN", false},
        {"cf_mask_ads_status", 11, "FBRN", false},
        {"time_start_noads_fi", thisMinute - 240, "GN", false},
        {"time_start_noads_fi", thisMinute - 241, "FGBRN", false},
    };
    // The mask rows each clear one bit of 15: 14 lacks bit 1 and loses both banners, 13 lacks bit
    // 2 and loses the interstitial, 11 lacks bit 4 and loses the reward. With a removal of 2 or 4
    // no network is asked, yet the player still hears AdRewardOk.
    for (const auto& [key, value, formats, isRewardFree] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, value));
        install({{key, value}});
        EXPECT_EQ(shownFormats(), formats);
        EXPECT_EQ(heard, isRewardFree ? States{AdRewardOk} : States{});
    }
}

TEST_F(SwitchesTest, APurchaseTakesEffectOverDamagedBits) {
    // As an int, -1 has every bit set, so a plain bit test would find each removal bought.
    install({{"key_mem_rm_ads", -1}});
    EXPECT_FALSE(AdsHelper::isRemoveAds(0));
    AdsHelper::setRemoveAds(AdsHelper::kRemovedForGood);
    EXPECT_EQ(shownFormats(), "G");
}

TEST_F(SwitchesTest, ARegionWithoutAdvertisementsGetsNoneOfAnyKind) {
    Device::describeFromText(R"({"country": "cn"})");
    install();
    // With the second that install() runs, this is 29 seconds after the launch and open ads are
    // still allowed. The next two seconds cross the point where the region's rule takes hold.
    runSeconds(28);
    EXPECT_GT(ads->isShowOpenAds(false), 0);
    runSeconds(2);
    EXPECT_THAT(takeCalls("hide"), testing::Contains("3 hideBanner"));
    EXPECT_EQ(shownFormats(), "");
    EXPECT_EQ(giftAnswer, -2);
    EXPECT_EQ(ads->isShowOpenAds(false), 0);
    EXPECT_EQ(AdsHelper::instance, ads);
}

TEST_F(SwitchesTest, ATimedRemovalRunsOutEvenAcrossARestartAndLeavesOtherPurchases) {
    install({{"key_mem_rm_ads", 4}});
    // The timed removal adds bit 8 to the stored 4, giving 12. resetAdsSub() then takes out the 4
    // and setRemoveAds(2) adds 2, which makes the 10 expected below.
    AdsHelper::setRemoveAds(1, 24);
    EXPECT_EQ(Settings::getInt("key_mem_rm_ads"), 12);
    EXPECT_EQ(AdsHelper::timePurchaseRemoveAdWithTime(), Time::unixMillis() / 1000 * 1000);
    EXPECT_THAT(takeCalls("hide"), testing::IsSupersetOf({"3 hideBanner", "0 hideCollapseBanner", "0 hideRectBanner"}));
    AdsHelper::resetAdsSub();
    AdsHelper::setRemoveAds(2);

    // Leaves ten seconds. The relaunch uses one and the run after it five, so bit 8 is still there
    // with four to go; ten more seconds end it, and 10 becomes 2.
    skip(24 * 3600 - 10);
    relaunch();
    runSeconds(5);
    EXPECT_EQ(Settings::getInt("key_mem_rm_ads"), 10);
    runSeconds(10);
    EXPECT_EQ(Settings::getInt("key_mem_rm_ads"), 2);
    EXPECT_EQ(Settings::getInt("key_mem_rm_time_ads", -1), 0);
}

TEST_F(SwitchesTest, ABoughtIntervalIsMeasuredOnTheOnlineClock) {
    LoopbackServer clock;
    clock.answer("/", {.headers = {{"Date", "Tue, 01 Jan 2030 10:00:00 GMT"}}});
    Device::describe(Json::object({{"clock_url", clock.url("/")}}));
    const auto letTheClockAnswer = [&] {
        Http::waitForReplies(10);
        runFrames(2);
    };
    install();
    ads->removeAdsWithTimeInterval(2, {});
    letTheClockAnswer();

    // Half an hour has passed online but hardly a second on the device. Of the two hours bought at
    // 10:00, ninety minutes are left: after 89 the interstitial is still missing, and after one
    // more it is back.
    clock.answer("/", {.headers = {{"Date", "Tue, 01 Jan 2030 10:30:00 GMT"}}});
    relaunch();
    letTheClockAnswer();
    skip(89 * 60);
    EXPECT_EQ(shownFormats(), "GBRN");
    skip(60);
    EXPECT_EQ(shownFormats(), "FGBRN");
}

}  // namespace
}  // namespace funfair
