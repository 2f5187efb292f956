/*
 * Checks how banner requests become calls to the ad networks: waiting for start-up, walking from
 * network to network, retrying, and choosing between a collapsible banner and a normal one. Each
 * test sets what the numbered networks answer, makes requests, moves the clock and compares the
 * recorded calls. takeCalls() hands over the matching calls made since it was last asked, so the
 * order of the expectations matters.
 */
#include "ads/support/sdk_fixture.h"
#include "engine/net/http.h"

namespace funfair {
namespace {

constexpr auto kBottom = BannerPosition::Bottom;
constexpr auto kUpright = AppOpenAdOrientation::OrientationPortrait;

class BannerTest : public SdkTest {
protected:
    void installReady(const Stored& stored = {}) {
        install(stored);
        ads->onAdsInitSuc();
    }
    void banner(std::string_view name = "home") { ads->showBanner(name, kBottom, kUpright, false, 320); }
    bool collapsible(int level = -1) {
        // The two names tell the outcomes apart in the record: cl_home for the collapsible banner,
        // bn_spare for the normal one.
        return ads->showBannerCollapse("home", "spare", kBottom, kUpright, 0, 0, 1, level);
    }
};

TEST_F(BannerTest, RequestsWaitForTheNetworksAndOnlyTheLastOneStillWantedIsShown) {
    install();
    // Start-up is never reported in this test, so the requests are held until about six seconds
    // have passed.
    net(3).loadOutcome = AdLoadOk;
    banner("first");
    banner("cl_last");
    ads->showBannerRect("game_win", kBottom, 0, 0, 0, 1);
    // Withdraws the rectangle request while it still waits, so it must not turn up among the
    // calls.
    ads->hideBannerRect();
    runSeconds(5.9);
    EXPECT_EQ(takeCalls("show"), Texts{});
    runSeconds(0.3);
    // The second request replaced the first, and its cl_ prefix became bn_ for a normal banner.
    EXPECT_EQ(takeCalls("show"), Texts{"3 showBanner bn_last"});
}

TEST_F(BannerTest, TheWalkAsksEveryNetworkAndTheWatchdogTriesAgainUntilOneHasLoaded) {
    installReady();
    const Texts walk{"3 showBanner bn_home", "8 showBanner bn_home", "0 showBanner bn_home"};
    banner();
    runSeconds(1);
    EXPECT_EQ(takeCalls("showBanner"), walk);
    // One error for the whole walk, not one for each network that failed.
    EXPECT_EQ(takeEvents("Err"), Texts{"ErrShowBanner"});

    Http::setReachable(false);
    runSeconds(40);
    EXPECT_EQ(takeCalls("showBanner"), Texts{});
    Http::setReachable(true);
    // Network 0 is the last in the walk, so the retry still asks all three, and then stops.
    net(0).loadOutcome = AdLoadOk;
    runSeconds(20);
    EXPECT_EQ(takeCalls("showBanner"), walk);

    // A failure reported after the banner has loaded must not set off the retries again.
    ads->onBannerLoadFail(0);
    runSeconds(60);
    EXPECT_EQ(takeCalls("showBanner"), Texts{});
}

TEST_F(BannerTest, SuccessiveBannersGoRoundTheCircleAndMayCarryANativeLayer) {
    installReady();
    net(3).loadOutcome = net(8).loadOutcome = AdLoadOk;
    banner();
    ads->showBanner("shop", kBottom, kUpright, true, 0);
    runFrames(2);
    // The second banner starts at network 8 although 3 would load again. Only the request that
    // asked for the native layer gets one, from network 0.
    EXPECT_EQ(takeCalls("bn_"),
              (Texts{"3 showBanner bn_home", "8 showBanner bn_shop", "0 loadNtCl bn_shop", "0 showNtCl bn_shop"}));
}

TEST_F(BannerTest, TheLowestSystemVersionSurvivesLaunches) {
    install({{"android_build_ver_show_bn", 999}});
    // The stored bound must still hold once the configuration has run.
    ads->configWithRegion(false);
    ads->onAdsInitSuc();
    banner();
    EXPECT_EQ(takeCalls("showBanner"), Texts{});
}

TEST_F(BannerTest, TheRulePacesTheCollapsibleBannerAndANormalOneTakesItsPlace) {
    struct Step {
        double wait;
        int level;
        bool collapses;
    };
    // Each wait is added to those before it: under del_time 5, the call at 3 s is refused and the
    // one at 5 s passes. Under num 1, the third call on level 5 is refused and level 6 opens the
    // way again.
    const struct {
        const char* rule;
        std::vector<Step> steps;
    } cases[] = {
        {R"("flag": 0)", {{0, 1, false}}},
        {R"("flag": -1)", {{0, 1, true}}},
        {R"("lv": 2)", {{0, 5, false}}},
        {R"("num": 1)", {{9, 5, true}, {9, 5, true}, {9, 5, false}, {9, 6, true}}},
        {R"("del_time": 5)", {{0, 1, true}, {3, 1, false}, {2, 1, true}}},
        {R"("apply_interval": 1)", {{9, 1, true}, {9, 1, false}, {9, 9, false}, {9, 9, true}, {9, 10, true}}},
    };
    for (const auto& [rule, steps] : cases) {
        // The doubled braces come out single, giving for instance {"cl_home": {"flag": 0}}.
        installReady({{"cf_ads_placement", fmt::format(R"({{"cl_home": {{{}}}}})", rule)},
                      {"cf_clNumover", "1,10,3"},
                      {"cf_step_banner", "cir:3"}});
        net(0).ready = {"CollapseBanner"};
        for (const Step& step : steps) {
            SCOPED_TRACE(fmt::format("{}, step {}", rule, &step - steps.data()));
            skip(step.wait);
            EXPECT_EQ(collapsible(step.level), step.collapses);
            EXPECT_EQ(takeCalls("show"),
                      Texts{step.collapses ? "0 showCollapseBanner cl_home" : "3 showBanner bn_spare"});
        }
    }
}

TEST_F(BannerTest, ANormalBannerStandsInWhileTheCollapsibleOneLoadsAndGivesWayToIt) {
    installReady();
    net(0).ready = {"CollapseBanner"};
    collapsible();
    // Copied so that the test can report to this same request later, after other banners have been
    // asked for.
    const AdCallback onCollapsible = net(0).shown;
    onCollapsible(AdLoadFail);
    onCollapsible(AdLoadFail);
    EXPECT_EQ(takeCalls("showBanner"), Texts{"3 showBanner bn_spare"});
    onCollapsible(AdLoadOk);
    EXPECT_FALSE(ads->isShowBanner);

    banner();
    onCollapsible(AdLoadOk);
    EXPECT_TRUE(ads->isShowBanner) << "the normal banner was asked for since";
    // The late collapsible banner is hidden instead of taking over.
    EXPECT_EQ(takeCalls("hideCollapse"), Texts{"0 hideCollapseBanner"});
}

}  // namespace
}  // namespace funfair
