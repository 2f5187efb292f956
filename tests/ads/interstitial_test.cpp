#include "ads/support/sdk_fixture.h"
#include "engine/net/http.h"

namespace funfair {
namespace {

class InterstitialTest : public SdkTest {
protected:
    /// Asks, and lets whatever started run its course. Returns the call that started it, or nothing.
    std::string request(std::string_view placement = "Next", int level = 5) {
        // Calls left by earlier steps are dropped here, so that the first show call taken below
        // belongs to this request.
        takeCalls("");
        if (!showFull(placement, level)) return "";
        const std::string call = takeCalls("show").at(0);
        // The call text starts with the network id: std::stoi reads 3 from "3 showFull full_Next"
        // and stops at the space. Closing the advertisement on that network leaves nothing on
        // screen to block the next request.
        net(std::stoi(call)).shown(AdClose);
        return call;
    }
};

TEST_F(InterstitialTest, EachGateHoldsARequestBackUntilItsTime) {
    struct Step {
        double wait;
        int level;
        bool shows;
    };
    // Waits are in seconds and add up within a case. In "gap" a show at 0 is followed by a refusal
    // at 29.9 and a show at 30, so a refused request does not restart the gap. In "special gap"
    // the delta is in milliseconds: 49 seconds are too few for 50000, and one more is enough.
    const struct {
        const char* gate;
        Stored stored;
        std::vector<Step> steps;
    } cases[] = {
        {"gap", {}, {{0, 5, true}, {29.9, 5, false}, {0.1, 5, true}}},
        {"level", {{"cf_fullLevelStart", 4}}, {{0, 3, false}, {0, 4, true}}},
        {"session", {{"cf_fullSessionStart", 2}}, {{999, 5, false}}},
        {"time since install", {{"cf_fullTimeStart", 60}}, {{58, 5, false}, {2, 5, true}}},
        {"daily cap", {{"cf_fullTotalOfday", 2}}, {{0, 5, true}, {99, 5, true}, {99, 5, false}}},
        {"every second", {{"cf_fulldefaultnumover", 2}}, {{0, 5, true}, {40, 5, false}, {0, 5, true}}},
        {"every third on levels 3 to 5",
         {{"cf_fullNumover", "3,5,3"}},
         {{0, 3, true}, {40, 3, false}, {0, 5, false}, {0, 5, true}, {40, 6, true}}},
        {"placement", {{"cf_ads_placement", R"({"full_Next": {"flag": 0}})"}}, {{0, 5, false}}},
        {"mask", {{"cf_mask_ads_status", 13}}, {{0, 5, false}}},
        {"special gap",
         {{"cf_special_data", R"([{"start":1,"end":2,"delta":50000}])"}},
         {{0, 5, true}, {49, 5, false}, {1, 5, true}}},
    };
    for (const auto& [gate, stored, steps] : cases) {
        install(stored);
        net(3).ready = {"Full"};
        for (const Step& step : steps) {
            skip(step.wait);
            EXPECT_EQ(!request("Next", step.level).empty(), step.shows) << gate << ", step " << &step - steps.data();
        }
    }
}

TEST_F(InterstitialTest, TheDailyCapSurvivesARestartAndEndsWithTheDay) {
    install({{"cf_fullTotalOfday", 1}});
    // The relaunch keeps what is stored, so the refusal an hour after the first show must come
    // from a stored count. The last wait puts the request 90000 seconds after that show, which is
    // on another day.
    for (const auto& [wait, shows] : {std::pair{0, true}, {3600, false}, {86400, true}}) {
        skip(wait);
        relaunch();
        net(3).ready = {"Full"};
        EXPECT_EQ(!request().empty(), shows) << wait;
    }
}

TEST_F(InterstitialTest, TheSplashPassesEveryGateButItsOwnFiveSeconds) {
    // Each of these would stop an ordinary request: level 5 is below 50, the cap of 0 is already
    // reached, and 500 lets few requests through.
    install({{"cf_fullLevelStart", 50}, {"cf_fullTotalOfday", 0}, {"cf_fulldefaultnumover", 500}});
    net(3).ready = {"Full"};
    EXPECT_EQ(request("splash"), "3 showFull full_splash");
    skip(4);
    EXPECT_EQ(request("splash"), "");
    // Together with the 4 seconds above this makes 6 since the first splash, just past its own
    // limit.
    skip(2);
    EXPECT_NE(request("splash"), "");
}

TEST_F(InterstitialTest, ARequestDuringPlayNeedsItsSwitchAndMayLeaveTheGapAlone) {
    install();
    net(3).ready = {"Full"};
    EXPECT_FALSE(ads->showFull("Next", 5, {.when = FullOptions::When::DuringPlayKeepingTheGap}));
    ads->currentConfig.fullShowPlaying = 1;
    EXPECT_TRUE(ads->showFull("Next", 5, {.when = FullOptions::When::DuringPlayKeepingTheGap}));
    net(3).shown(AdClose);
    // No time has passed since the show, so this could not be true if that show had restarted the
    // gap.
    EXPECT_TRUE(ads->checkFullWillShow("Next", false, 5, false, true));
}

TEST_F(InterstitialTest, ShowsGoRoundTheCircleBeforeTheFallback) {
    // In "rotation" the circle goes 3, 8 and back to 3, and 0 is left alone although it is ready.
    // In "fallback" nothing in the circle is ready, so 0 serves both times, and 10 is passed over.
    const struct {
        const char* why;
        Stored stored;
        std::vector<int> ready;
        std::vector<int> served;
    } cases[] = {
        {"rotation", {}, {3, 8, 0}, {3, 8, 3}},
        {"only one of the circle", {}, {8, 0}, {8, 8}},
        {"fallback", {}, {10, 0}, {0, 0}},
        {"a circle of absent networks is refilled", {{"cf_step_full", "cir:9,77"}}, {0, 10, 3}, {0, 10, 3, 0}},
        {"the level's own order", {{"cf_fullsteplevel", "2;4;&1;5;cir:10,0#re:3"}}, {3, 8, 0, 10}, {10, 0, 10}},
        {"a special order", {{"cf_special_data", R"([{"start":1,"end":2,"full":"cir:8"}])"}}, {3, 8}, {8, 8}},
    };
    for (const auto& [why, stored, ready, served] : cases) {
        install(stored);
        for (int id : ready) net(id).ready = {"Full"};
        for (int id : served) {
            // Thirty seconds clear the default gap, so that only the order of networks decides the
            // result.
            skip(30);
            EXPECT_EQ(request(), fmt::format("{} showFull full_Next", id)) << why;
        }
    }
}

TEST_F(InterstitialTest, ThePlacementsRuleChoosesTheKind) {
    const std::pair<int, const char*> kinds[] = {
        {1, "3 showFull full_Next"},
        {2, "0 showNativeFull full_Next"},
        {3, "10 showFull full_Next"},
        {4, "60 showNativeFull full_Next"},
        {5, "0 showNativeFull full_Next"},
        {6, ""},
        {-1, ""},
    };
    install({{"cf_full2TypeShow", 0}});
    for (int id : {0, 10, 3, 60}) net(id).ready = {"Full", "NativeFull"};
    for (const auto& [flag, call] : kinds) {
        // The rule is changed in place, so one install serves all the kinds. With flags 6 and -1
        // no show call is made at all.
        ads->getConfigAdsPlacement("full_Next", 1)->flagShow = flag;
        skip(30);
        EXPECT_EQ(request(), call) << flag;
    }
}

TEST_F(InterstitialTest, AnImageFillsALongGapWithoutRestartingIt) {
    install({{"cf_fullDeltatime", 120000}});
    net(3).ready = net(10).ready = {"Full"};
    // The gap of 120 seconds is counted from here. At 95 seconds network 10 fills in, and at 95 +
    // 25 = 120 network 3 serves, which it could not do if the show at 95 had started the gap anew.
    ads->setTimeShowFull();
    skip(95);
    EXPECT_EQ(request(), "10 showFull full_Next");
    skip(25);
    EXPECT_EQ(request(), "3 showFull full_Next");
}

TEST_F(InterstitialTest, ARefusedShowCountsNothingAndTheNextNetworkIsTried) {
    install({{"cf_full2TypeShow", 0}});
    net(3).ready = {"Full"};
    net(3).refuses = true;
    Http::setReachable(false);
    EXPECT_FALSE(showFull());
    EXPECT_EQ(takeEvents("show_ads"), (Texts{"show_ads_full_call", "show_ads_full_fail_not_con"}));
    EXPECT_EQ(Settings::getInt("mem_ads_count_showFull"), 200);
    EXPECT_EQ(ads->count4AdShowing, 0);

    net(8).ready = {"Full"};
    // Network 3 still refuses, so the same request has to go on to 8. Only now does the stored
    // count drop from 200 to 199, and no failure event is sent for the refusal on the way.
    EXPECT_TRUE(showFull());
    EXPECT_EQ(takeEvents("show_ads"), (Texts{"show_ads_full_call", "show_ads_total", "show_ads_full", "show_ads_full_8",
                                             "show_ads_total_001"}));
    EXPECT_EQ(Settings::getInt("mem_ads_count_showFull"), 199);
    EXPECT_EQ(Settings::getInt("analy_pr_countShowAdsFull"), 1);
}

TEST_F(InterstitialTest, APreloadWalksTheOrderUntilOneNetworkLoads) {
    install({{"cf_full2TypeShow", 0}});
    ads->loadFull4ThisTurn("Next", false, 5, 0, true, listener());
    runFrames(10);
    EXPECT_EQ(takeCalls("loadFull"),
              (Texts{"3 loadFull full_Next", "8 loadFull full_Next", "0 loadFull full_Next", "10 loadFull full_Next"}));

    // With 8 able to load, the walk ends there and 10 is not asked. The listener has then heard
    // one failure for the whole first walk and one success for this one, not an answer for each
    // network.
    net(8).loadOutcome = AdLoadOk;
    ads->loadFull4ThisTurn("Next", false, 5, 0, true, listener());
    runFrames(10);
    EXPECT_EQ(takeCalls("load"), (Texts{"3 loadFull full_Next", "0 loadNativeFull full_Next", "8 loadFull full_Next"}));
    EXPECT_EQ(heard, (States{AdLoadFail, AdLoadOk}));

    ads->loadFull4ThisTurn("Next", false, 5, 2);
    EXPECT_EQ(takeCalls("load"), Texts{"10 loadFull full_Next"});
}

TEST_F(InterstitialTest, PreloadingBeginsAtHalfTheTimeOfTheFirstShow) {
    install({{"cf_fullTimeStart", 60}});
    skip(28);
    ads->loadFull4ThisTurn("Next", false, 5, 0, true, listener());
    // No frame has run since the call, so the refusal reaches the listener at once. At 28 + 2 = 30
    // seconds, half of 60, the same request goes out to network 3.
    EXPECT_EQ(heard, States{AdLoadFail});
    skip(2);
    ads->loadFull4ThisTurn("Next", false, 5, 0);
    EXPECT_EQ(takeCalls("loadFull"), Texts{"3 loadFull full_Next"});
}

}  // namespace
}  // namespace funfair
